// When the campaign selection has moved past the last chapter marked on the map, brings the player to the
// map and walks the heroes to the new chapter, with input blocked meanwhile.
#pragma once

#include "lobby/meta/meta_step.h"

namespace emberwall {

class NewChapterAnimationMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "NewChapter"; }
  int Priority() const override { return 24; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  // The flat number of the selected sub-chapter when the map has not reached it yet; 0 otherwise.
  static int PendingChapter();

 private:
  static ember::Task<> Run(ember::CancellationToken token);
};

}  // namespace emberwall
