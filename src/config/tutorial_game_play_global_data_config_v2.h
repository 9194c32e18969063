// The scripted data of gameplay tutorials 1 and 2: the tutor's bubbles, positions and hand offsets, the fixed
// heroes, cards and spin results, their rewards, delays (seconds) and thresholds. Dialog fields hold the text
// of a bubble; the numbers in field names follow the steps of the tutorial scripts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/tutorial_rows.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace ember {
// A forward declaration is enough here because Random appears only as a reference parameter; the
// .cpp that calls it includes engine/core/random.h.
class Random;
}

namespace emberwall {

// Public data with const lookups over it. The lookups scan their row vectors on every call and
// keep no index or cache, so a changed row shows at once and row order matters where two rows
// share a key. The tutorials have parallel hero, card, spin and reward lists, the second's marked
// Tut2, while the highlights, tutor positions and hand offsets are single lists for the whole
// table. A new field also has to go into one of the two description lists at the end of the class.
class TutorialGamePlayGlobalDataConfigV2 final : public GlobalDataConfig {
 public:
  // The ends of the range GetRandomStopDistance draws from. The rule TutorialRewardsAndLimits
  // reports a maximum below the minimum; equal values pass and give the same distance on every
  // draw.
  float minStopDistance = 0;
  float maxStopDistance = 0;
  float delayNextStep = 0;
  std::string goSubBg;
  std::vector<std::string> blacklistCardIds;
  // Searched by session, not by position: when two rows have the same session, the later one is
  // never returned by GetSpriteHighlightBySession.
  std::vector<TutorialSpriteHighlightDataConfig> spriteHighlights;
  // Rows here and in handPlacements are found by their id field, so they can be reordered freely
  // as long as the ids stay unique within each list.
  std::vector<TutorialTutorPositionDataConfig> tutorPositions;
  std::vector<TutorialHandPlacementDataConfig> handPlacements;
  // One row per hero is expected. GetHeroSummonLimitDict turns the rows into a map, and the rule
  // in the .cpp reports a hero listed twice, because the later limit would be dropped.
  std::vector<TutorialGamePlayHeroSummonLimit> heroSummonLimits;
  std::vector<std::string> witchSprites;
  std::vector<std::string> heroIdsTut1;
  std::vector<std::string> cardIds;
  // The index stored in a row picks the spin, not the row's place in the list. With rows of index
  // 1 and 3, asking for 2 finds nothing, even though a second row exists.
  std::vector<TutorialSpinResultDataConfig> spinResults;
  std::vector<std::string> heroIdsTut2;
  std::vector<std::string> cardIdsTut2;
  std::vector<TutorialSpinResultDataConfig> spinResultsTut2;
  // GetTut1RewardToReset takes the first item of a type from this list, so an amount split over
  // two items of one type is not added up: Scroll 5 followed by Scroll 3 answers 5.
  GameResourceList rewardResourcesTut1;
  // Tied to the lobby table: SecondTutorialPaysLessonUpgrade compares this list with the level-1
  // upgrade price of the lobby lesson's hero. Lowering an amount here, raising that price or
  // changing that hero can make the rule report.
  GameResourceList rewardResourcesTut2;
  int spinCount = 0;
  std::string dialogStep11;
  float delayChangeStep11 = 0;
  std::string dialogStep12;
  double delayChangeStep2 = 0;
  std::string dialogStep21;
  std::string dialogStepPost21;
  std::string fixedEpicCardId;
  std::string dialogStep22;
  double delayChangeStep24 = 0;
  std::string dialogStep24;
  int toCgId = 0;
  std::string heroDragId;
  float delaySpawnBoss = 0;
  std::string dialogStep13;
  std::string bossId;
  std::string dialogStep14;
  std::string dialogStep15;
  std::string dialogStep16;
  int bossFightCoins = 0;
  int hpPercentageLeft = 0;
  std::string dialogStep17;
  std::string dialogStep18;
  std::string dialogStep19;
  std::string dialogStep110;
  std::vector<std::string> mythicIds;
  float dragonHpPercent = 0;
  std::string dialogStep111;
  std::string dialogStep112;
  std::string dialogStep113;
  std::string dialogStep114;
  std::string bossHumanForm;
  ember::Vec2 shadowStart{0, 0};
  ember::Vec2 shadowEnd{0, 0};
  float delayFourthWave = 0;
  std::string dialogStep31;
  std::string dialogStep32;
  std::string dialogStep33;
  std::string dialogStep34;
  int luckyCount = 0;
  std::string dialogStep38;
  std::string luckyHeroId;
  int spinCountTut2 = 0;
  float delayStep42 = 0;
  std::string dialogStep42;
  double delayStep43 = 0;
  std::string dialogStep43;
  std::string dialogStep46;
  float delayCompleteTutorial = 0;
  EnemyBasicStatDataConfig golemStatConfig;  // the second tutorial's golem

  // The same text the table is registered under in the .cpp and that the rules there use to fetch
  // it, so a rename has to touch all of these places.
  std::string_view SheetLoadName() const override { return "TutorialGamePlayGlobalDataConfigV2"; }

  // A new map each call; a repeated hero keeps its first limit.
  std::map<std::string, int> GetHeroSummonLimitDict() const;
  // Both spin lookups return a pointer into this table's own vector, or null when no row has that
  // index. The caller must test for null, must not delete the pointer, and must not keep it past a
  // change to the list.
  const TutorialSpinResultDataConfig* GetSpinResultByIndex(int index) const;
  const TutorialSpinResultDataConfig* GetSpinResultTut2ByIndex(int index) const;
  // The result points into spriteHighlights and is null for a session without a row, so test it
  // before use.
  const TutorialSpriteHighlightDataConfig* GetSpriteHighlightBySession(ETutorialSession session) const {
    return HighlightBySession(spriteHighlights, session);
  }
  // An id without a row gives the zero vector, which the caller cannot tell from a row whose
  // position really is the origin. The same holds for the hand offsets below.
  ember::Vec2 GetTutorPositionById(int id) const { return TutorPositionById(tutorPositions, id); }
  ember::Vec2 GetHandPlacementById(int id) const { return HandPlacementById(handPlacements, id); }
  // From [minStopDistance, maxStopDistance], both ends included.
  float GetRandomStopDistance(ember::Random& random) const;
  // Zero when the first tutorial pays no item of the type.
  BigNumber GetTut1RewardToReset(EResourceType resourceType) const;

  // Appends the fields that the DESCRIBE list at the end of the class leaves out, from
  // dialogStep18 to golemStatConfig, in the order they are declared. Each field belongs in one of
  // the two lists, not both; a field in neither has no description, so code that works through the
  // type information cannot see it.
  static void DescribeMore(ember::TypeInfo& info) {
    // The member pointer is a template argument, so the compiler checks that the member exists and
    // knows its type. The quoted name is plain text that nothing compares with the member, so
    // renaming a member means changing both by hand.
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep18>("dialogStep18"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep19>("dialogStep19"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep110>("dialogStep110"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::mythicIds>("mythicIds"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dragonHpPercent>("dragonHpPercent"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep111>("dialogStep111"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep112>("dialogStep112"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep113>("dialogStep113"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep114>("dialogStep114"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::bossHumanForm>("bossHumanForm"));
    // Vectors, numbers, lists and nested structs go through the same call as strings, because the
    // field's type is taken from the member pointer.
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::shadowStart>("shadowStart"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::shadowEnd>("shadowEnd"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::delayFourthWave>("delayFourthWave"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep31>("dialogStep31"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep32>("dialogStep32"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep33>("dialogStep33"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep34>("dialogStep34"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::luckyCount>("luckyCount"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep38>("dialogStep38"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::luckyHeroId>("luckyHeroId"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::spinCountTut2>("spinCountTut2"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::delayStep42>("delayStep42"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep42>("dialogStep42"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::delayStep43>("delayStep43"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep43>("dialogStep43"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::dialogStep46>("dialogStep46"));
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::delayCompleteTutorial>(
            "delayCompleteTutorial"));
    // A whole struct described as one field; its own members are not listed here.
    info.fields.push_back(
        ember::detail::MakeField<&TutorialGamePlayGlobalDataConfigV2::golemStatConfig>("golemStatConfig"));
  }

  // Covers the first forty fields, minStopDistance to dialogStep17, in declaration order;
  // DescribeMore carries on from dialogStep18.
  DESCRIBE(TutorialGamePlayGlobalDataConfigV2, void, minStopDistance, maxStopDistance, delayNextStep, goSubBg,
           blacklistCardIds, spriteHighlights, tutorPositions, handPlacements, heroSummonLimits, witchSprites,
           heroIdsTut1, cardIds, spinResults, heroIdsTut2, cardIdsTut2, spinResultsTut2, rewardResourcesTut1,
           rewardResourcesTut2, spinCount, dialogStep11, delayChangeStep11, dialogStep12, delayChangeStep2,
           dialogStep21, dialogStepPost21, fixedEpicCardId, dialogStep22, delayChangeStep24, dialogStep24,
           toCgId, heroDragId, delaySpawnBoss, dialogStep13, bossId, dialogStep14, dialogStep15, dialogStep16,
           bossFightCoins, hpPercentageLeft, dialogStep17)
};

}  // namespace emberwall
