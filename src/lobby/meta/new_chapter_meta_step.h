// When the campaign selection has moved past the last chapter marked on the map, brings the player to the
// map and walks the heroes to the new chapter, with input blocked meanwhile.
#pragma once

#include "lobby/meta/meta_step.h"

namespace emberwall {

class MappingMainData;
class UserData;

class NewChapterAnimationMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "NewChapter"; }
  int Priority() const override { return 24; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  // The flat number of the selected sub-chapter when the map has not reached it yet; 0 otherwise.
  static int PendingChapter();
  // The map's save section, made from the map table when the save has none (saved on the debounce).
  static MappingMainData* EnsureMappingData(UserData& userData);
  // The furthest chapter the map has opened; 1 when none is further.
  static int GetCurrentUnlockedMapChapter(const MappingMainData& mappingData);
  // Completes once no scene transition is opening.
  static ember::Task<> WaitForTransitionAsync(ember::CancellationToken token);

 private:
  static ember::Task<> Run(ember::CancellationToken token);
};

}  // namespace emberwall
