// The first version of the gameplay tutorial's script data. It is loaded at start-up and nothing reads it;
// the second version replaced it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "engine/core/type_info.h"

namespace emberwall {

// Holds data only: no lookups and no DescribeMore, so the single DESCRIBE list below has to name
// every field. The members have initial values, so a new object starts with zeros, empty texts and
// lists, and the Common tier.
class TutorialGlobalDataConfig final : public GlobalDataConfig {
 public:
  float defaultDelay = 0;
  std::string defaultHeroID;
  std::string fixedSecondMergeHeroID;
  // Ids are kept as plain strings, here and in the fields named for a single hero; this class does
  // not check that such a hero exists.
  std::vector<std::string> fixedHeroIds;
  std::string dialogStep1;
  float distanceToWallFirstWave = 0;
  float delayNextStep2 = 0;
  int fixedGroupIDStep1 = 0;
  float delayPreviewAttackRange = 0;
  float delayShowHand = 0;
  int targetGroupIDStep3 = 0;
  std::string dialogStep5;
  float distanceToWallSecondWave = 0;
  float delayShowUI = 0;
  float delayShowDialog = 0;
  float delayNextStep6 = 0;
  int heroSummonedStep7 = 0;
  std::string dialogStep8;
  int heroSummonedStep9 = 0;
  std::string dialogStep10;
  // Common is the starting value of both tier fields, so a tier that was never set cannot be told
  // from one set to Common.
  HeroTier heroTierStep11 = HeroTier::Common;
  float delayShowHandStep11 = 0;
  HeroTier heroTierStep13 = HeroTier::Common;
  std::string dialogStep13;
  std::string fixedRareHeroIDStep13;
  int heroSummonedStep13 = 0;
  std::string dialogStep14;
  int targetGroupIDStep14 = 0;
  std::string dialogStep16;
  int heroSummonedStep16 = 0;
  std::string dialogStep17;
  std::string fixedRareHeroIDStep17;
  std::string dialogStep18;
  std::string fixedRareHeroIDStep18;
  std::vector<std::string> fixedRecipeHeroIds;
  std::string dialogStep19;
  std::string fixedMythicHeroIDStep19;

  // Matches the name given to EMBER_TABLE for this class; change the two together.
  std::string_view SheetLoadName() const override { return "TutorialGlobalDataConfig"; }

  // Names the fields in the order they are declared. Adding a member above does not describe it,
  // and removing one that is still listed here breaks the build.
  DESCRIBE(TutorialGlobalDataConfig, void, defaultDelay, defaultHeroID, fixedSecondMergeHeroID, fixedHeroIds,
           dialogStep1, distanceToWallFirstWave, delayNextStep2, fixedGroupIDStep1, delayPreviewAttackRange,
           delayShowHand, targetGroupIDStep3, dialogStep5, distanceToWallSecondWave, delayShowUI,
           delayShowDialog, delayNextStep6, heroSummonedStep7, dialogStep8, heroSummonedStep9, dialogStep10,
           heroTierStep11, delayShowHandStep11, heroTierStep13, dialogStep13, fixedRareHeroIDStep13,
           heroSummonedStep13, dialogStep14, targetGroupIDStep14, dialogStep16, heroSummonedStep16,
           dialogStep17, fixedRareHeroIDStep17, dialogStep18, fixedRareHeroIDStep18, fixedRecipeHeroIds,
           dialogStep19, fixedMythicHeroIDStep19)
};

}  // namespace emberwall
