// When the campaign selection has moved past the last chapter marked on the map, brings the player to the
// map and walks the heroes to the new chapter, with input blocked meanwhile.
#pragma once

#include "lobby/meta/meta_step.h"

namespace emberwall {

class NewChapterAnimationMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "NewChapter"; }
  int Priority() const override { return 24; }
  // TODO(chapter-map): the map's save section and its walk; until the map is built nothing is due.
  bool ShouldRun() override { return false; }
  ember::Task<> RunAsync(ember::CancellationToken token) override;
};

}  // namespace emberwall
