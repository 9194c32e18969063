// The level flow of the campaign and the crown missions: the chapter and sub-chapter played.
#pragma once

#include <utility>

#include "battle/flow/level_manager.h"

namespace emberwall {

// TODO(level-flow): the campaign's waves, end and rewards.
class CampaignLevelManager : public LevelManager {
 public:
  std::pair<int, int> GetCurrentChapterAndSubChapter() const { return {currentChapter, currentSubChapter}; }

  int currentChapter = 0;
  int currentSubChapter = 0;

  DESCRIBE(CampaignLevelManager, LevelManager)
};

}  // namespace emberwall
