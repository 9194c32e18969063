// The rows the tutorial tables share: fixed spin results, highlights by session, the tutor's positions and
// the pointing hand's offsets.
#pragma once

#include <string>
#include <vector>

#include "config/shared_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

EMBER_ENUM(ETutorialSession, None = 0, Merge = 1, Card = 2, Golem = 3, Lucky = 4, MythicRecipe = 5,
           SummonMythic = 6, Spin = 7, ShowLucky = 8, ShowMythic = 9, Legion = 10, Recruit = 11,
           SelectChapter = 12, Play = 13, TabMythic = 14, SelectMythic = 15, IntroduceMythicStone = 16,
           UpgradeMythic = 17)

struct TutorialGamePlayHeroSummonLimit {
  std::string heroId;
  int maxCount = 0;
  DESCRIBE(TutorialGamePlayHeroSummonLimit, void, heroId, maxCount)
};

struct TutorialSpinResultDataConfig {
  int index = 0;   // the spin's number
  std::string id;  // the hero or card it yields
  EInGameResourceType inGameResourceType = EInGameResourceType::None;
  HeroTier tier = HeroTier::Common;
  DESCRIBE(TutorialSpinResultDataConfig, void, index, id, inGameResourceType, tier)
};

struct TutorialSpriteHighlightDataConfig {
  ETutorialSession session = ETutorialSession::None;
  std::string sprite;
  ember::Vec2 size{0, 0};
  DESCRIBE(TutorialSpriteHighlightDataConfig, void, session, sprite, size)
};

struct TutorialTutorPositionDataConfig {
  int id = 0;
  ember::Vec2 position{0, 0};
  DESCRIBE(TutorialTutorPositionDataConfig, void, id, position)
};

struct TutorialHandPlacementDataConfig {
  int id = 0;
  ember::Vec2 offset{0, 0};
  DESCRIBE(TutorialHandPlacementDataConfig, void, id, offset)
};

// The lookups both the gameplay and the lobby tutorial tables answer: first match; no row answers null or
// the zero vector.
const TutorialSpriteHighlightDataConfig* HighlightBySession(
    const std::vector<TutorialSpriteHighlightDataConfig>& rows, ETutorialSession session);
ember::Vec2 TutorPositionById(const std::vector<TutorialTutorPositionDataConfig>& rows, int id);
ember::Vec2 HandPlacementById(const std::vector<TutorialHandPlacementDataConfig>& rows, int id);

}  // namespace emberwall
