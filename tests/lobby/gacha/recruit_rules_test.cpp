// The recruit gacha's rules on the legion fixture's heroes: "squire" and "locked_scout" are Common, "dragon"
// and "phoenix" Mythic. The table draws Common 90 and Mythic 10; the first pity gives phoenix on roll 10 and
// the loop pity forces a mythic hero after 20 rolls without one. Only dragon is a mythic candidate: itself
// while not owned, its 7 pieces once owned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "config/recruit_reward_config.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "presentation/screens/ui_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Casts on the reward's dynamic type, so a null pointer or a reward of another kind gives an empty
// string rather than a crash. PiecesOf works the same way for hero pieces, and IsMythic relies on
// the empty string to tell the two apart.
std::string HeroOf(const GameResourcePtr& result) {
  if (auto* hero = dynamic_cast<const GameResourceHero*>(result.get())) return hero->HeroId.Value();
  return {};
}

std::string PiecesOf(const GameResourcePtr& result) {
  if (auto* pieces = dynamic_cast<const GameResourceHeroPiece*>(result.get())) return pieces->HeroId.Value();
  return {};
}

// Tries the whole hero first and falls back to the pieces, so seven pieces of dragon count as
// mythic just as dragon does. The two ids repeat the fixture table: a mythic hero added there has
// to be added here too, or the tests that look for mythic results would pass over it.
bool IsMythic(const GameResourcePtr& result) {
  std::string id = HeroOf(result).empty() ? PiecesOf(result) : HeroOf(result);
  return id == "dragon" || id == "phoenix";
}

class RecruitRulesTest : public ::testing::Test {
 protected:
  // The save gets its data before the recruit manager's Init, because Init refills the day's
  // counters in that save. The replaced file writer only counts its calls, so the tests can tell
  // that something was saved without touching a file.
  RecruitRulesTest() {
    save = &tables.PlaceService<UserDataManager>();
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    auto data = std::make_shared<UserData>();
    data->Initialize();
    save->SetData(data);
    testing::PlaceLobbyManagers(tables.Engine().CreateScene("SceneLobby"));
    recruit = &RecruitNewManager::Ins();
    recruit->Init();
  }

  UserRecruitData& Counters() { return *save->GetUserData()->UserRecruitData; }
  void Hold(EResourceType type, int amount) {
    save->GetUserData()->ResourceData->GetGameResource(type)->SetAmount(amount);
  }
  int Held(EResourceType type) {
    return save->GetUserData()->ResourceData->GetGameResource(type)->GetAmount().ToInt();
  }
  // Appends without looking for an existing entry, so owning an id twice would leave two entries
  // in the list.
  void Own(const std::string& id, HeroTier tier) {
    save->GetUserData()->LegionData->legionDataList.push_back(
        std::make_shared<LegionSaveData>(id, tier, 1, 0, true, false));
  }
  // Past the first pity, with `since` rolls since the last mythic.
  void AfterFirstPity(int since) {
    // 50 is well beyond roll 10, where the first pity falls, and the flag marks it as claimed,
    // which leaves the loop pity alone in play. With `since` at 19 the next roll is the twentieth
    // and is forced.
    Counters().recruitCounter = 50;
    Counters().hasClaimedFirstPity = true;
    Counters().pityCounter = since;
  }

  testing::TableFixture tables{"legion"};
  UserDataManager* save = nullptr;
  RecruitNewManager* recruit = nullptr;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    // The wait has to come before the read. Without it a write still in progress would be missed,
    // or would be counted later against the wrong step of a before-and-after comparison.
    save->WaitForWrites();
    return writes;
  }
};

TEST_F(RecruitRulesTest, TheFreeRecruitThenTheFirstAffordableCostAndTheNameOfWhatIsMissing) {
  EXPECT_EQ(Counters().recruitFreeRemaining, 1) << "a new save is refilled on the first look";
  GameResourcePtr cost;
  // A null cost beside a true result is how a free recruit differs from a paid one, which names
  // the resource it takes.
  EXPECT_TRUE(recruit->IsEnoughX1(cost));
  EXPECT_EQ(cost, nullptr) << "free";
  int before = Writes();
  ASSERT_TRUE(recruit->TryConsumeRecruitX1(cost));
  EXPECT_EQ(cost, nullptr);
  EXPECT_GT(Writes(), before) << "the spent free recruit is in the file at once";

  // One scroll and 150 gems pay for exactly two recruits: the first takes the scroll, the second
  // finds none and takes 100 gems, leaving 50. The third attempt has 0 scrolls and 50 gems, so it
  // fails.
  Hold(EResourceType::Scroll, 1);
  Hold(EResourceType::Gem, 150);
  ASSERT_TRUE(recruit->TryConsumeRecruitX1(cost));
  EXPECT_TRUE(cost->IsType(EResourceType::Scroll));
  EXPECT_EQ(Held(EResourceType::Scroll), 0);
  ASSERT_TRUE(recruit->TryConsumeRecruitX1(cost));
  EXPECT_TRUE(cost->IsType(EResourceType::Gem)) << "the second choice";
  EXPECT_EQ(Held(EResourceType::Gem), 50);

  EXPECT_FALSE(recruit->TryConsumeRecruitX1(cost));
  EXPECT_TRUE(cost->IsType(EResourceType::Scroll)) << "a failed x1 names the first choice";
  EXPECT_FALSE(recruit->IsEnoughX10(cost));
  EXPECT_TRUE(cost->IsType(EResourceType::Gem)) << "a failed x10 names its second choice";
  EXPECT_EQ(Held(EResourceType::Gem), 50) << "nothing is taken";

  // The two ad recruits use up the day's allowance. After the refused third, no ad, free recruit
  // or scroll is left, and the 50 gems do not light the red dot.
  EXPECT_TRUE(recruit->TryConsumeRecruitAds());
  EXPECT_TRUE(recruit->TryConsumeRecruitAds());
  EXPECT_FALSE(recruit->TryConsumeRecruitAds());
  EXPECT_FALSE(recruit->IsNotify());
}

// The red dot lights for what waits for the player, not for gems that could buy a recruit.
TEST_F(RecruitRulesTest, TheRedDotLightsForAnAdAFreeRecruitOrScrollsButNotForGems) {
  struct Case {
    int ads, free, scrolls, gems;
    bool lit;
  };
  // Each lit row has a single source, so a source that stopped counting would fail its own row.
  // The 500 gems would buy five recruits and still leave the dot dark.
  for (const Case& c : {Case{0, 0, 0, 500, false}, Case{0, 0, 1, 0, true}, Case{1, 0, 0, 0, true},
                        Case{0, 1, 0, 0, true}, Case{0, 0, 0, 0, false}}) {
    Counters().recruitAdsRemaining = c.ads;
    Counters().recruitFreeRemaining = c.free;
    Hold(EResourceType::Scroll, c.scrolls);
    Hold(EResourceType::Gem, c.gems);
    EXPECT_EQ(recruit->IsNotify(), c.lit)
        << c.ads << " ads, " << c.free << " free, " << c.scrolls << " scrolls, " << c.gems << " gems";
  }
}

TEST_F(RecruitRulesTest, ANewDayRefillsToTheTableNotOnTopOfWhatIsLeft) {
  // One ad is left from yesterday: a refill to the table gives 2, while adding to the remainder
  // would give 3.
  Counters().recruitAdsRemaining = 1;
  Counters().recruitFreeRemaining = 0;
  Counters().lastDailyClaimDayIndex = TimeManagerUTC::ToDayIndexUtc() - 1;
  // A new manager in its own scene stands for the next start of the game. It works on the same
  // save, so its Init sees yesterday's day index.
  RecruitNewManager& second =
      tables.Engine().CreateScene("Again").AddChild("m").AddComponent<RecruitNewManager>();
  second.Init();
  EXPECT_EQ(Counters().recruitAdsRemaining, 2);
  EXPECT_EQ(Counters().recruitFreeRemaining, 1);
  // Init has moved the saved day index to today, so a free recruit spent now must stay spent for
  // the third manager.
  Counters().recruitFreeRemaining = 0;
  RecruitNewManager& third =
      tables.Engine().CreateScene("Same").AddChild("m").AddComponent<RecruitNewManager>();
  third.Init();
  EXPECT_EQ(Counters().recruitFreeRemaining, 0) << "the same day refills nothing";
}

TEST_F(RecruitRulesTest, NoMythicBeforeTheFirstPityAndItsRewardOnItsRoll) {
  // The draws are random. If the table's tenth leaked through, nine rolls would still show no
  // mythic about 39% of the time (0.9 to the ninth power); five attempts in a row bring that below
  // 1%.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Starts the rolls over, which lets the first pity fall again in each attempt and makes the
    // counter read 10 after ten rolls.
    Counters().TutResetData(2, 1, TimeManagerUTC::ToDayIndexUtc());
    Counters().pityCounter = 30;  // past the loop pity, which must wait for the first
    GameResourceList results = recruit->RandomRewards(10);
    ASSERT_EQ(results.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(IsMythic(results[i])) << "roll " << i + 1;
    EXPECT_EQ(HeroOf(results[9]), "phoenix");
    EXPECT_EQ(results[9]->GetAmount().ToInt(), 1);
    EXPECT_EQ(Counters().pityCounter, 0);
    EXPECT_EQ(Counters().recruitCounter, 10);
  }
  // The eleventh roll may still be mythic by chance, but dragon is the one mythic candidate of the
  // table, so phoenix here could only come from the first pity being given twice.
  GameResourceList later = recruit->RandomRewards(1);
  EXPECT_EQ(Counters().recruitCounter, 11) << "the first pity is spent";
  EXPECT_NE(HeroOf(later.front()), "phoenix");
}

TEST_F(RecruitRulesTest, TheLoopPityForcesAMythicHeroNeverPieces) {
  AfterFirstPity(19);
  GameResourceList forced = recruit->RandomRewards(1);
  ASSERT_EQ(forced.size(), 1u);
  EXPECT_EQ(HeroOf(forced[0]), "dragon");
  EXPECT_EQ(forced[0]->GetAmount().ToInt(), 2) << "the loop pity's copies";
  EXPECT_EQ(Counters().pityCounter, 0);
  EXPECT_EQ(recruit->GetCurrentProgress(), (std::pair<int, int>{0, 20}));

  Own("dragon", HeroTier::Mythic);  // its hero weight is now 0, and the forced roll takes no pieces
  AfterFirstPity(19);
  // With no weighted candidate left, the roll falls back to the hero table, where either mythic
  // hero may come up. The check reads HeroOf and not IsMythic, so pieces would fail it.
  GameResourceList fallback = recruit->RandomRewards(1);
  ASSERT_EQ(fallback.size(), 1u);
  EXPECT_TRUE(HeroOf(fallback[0]) == "dragon" || HeroOf(fallback[0]) == "phoenix")
      << "a uniform mythic hero from the hero table";
}

TEST_F(RecruitRulesTest, AnOwnedCandidateComesAsItsPiecesFromAMythicRow) {
  Own("dragon", HeroTier::Mythic);
  int mythics = 0;
  // Resetting the counter before each roll keeps the loop pity out, so a mythic result comes from
  // the table's own weights. About 30 are expected in 300 rolls, which leaves the bound of 10 far
  // enough away not to fail by bad luck.
  for (int i = 0; i < 300; ++i) {
    AfterFirstPity(0);
    for (const GameResourcePtr& result : recruit->RandomRewards(1)) {
      if (!IsMythic(result)) continue;
      ++mythics;
      EXPECT_EQ(PiecesOf(result), "dragon");
      EXPECT_EQ(result->GetAmount().ToInt(), 7);
      EXPECT_EQ(Counters().pityCounter, 0);
    }
  }
  EXPECT_GT(mythics, 10) << "a mythic row is a tenth of the draws";
}

TEST_F(RecruitRulesTest, DuplicatesAreFlaggedAndEverythingIsSavedBeforeTheChestOpens) {
  ::emberwall::testing::Placed<UIManager>();  // the lobby scene's screen manager, which the recruit opens
                                              // with
  Own("squire", HeroTier::Common);
  auto& screen = tables.Engine().CreateScene("Screens").AddChild("recruit").AddComponent<CanvasRecruitNew>();
  // One reward of each kind the conversion has to handle: a copy of an owned hero, pieces, a new
  // hero, and a null. The null still gets its own false flag, so the flags keep the same indexes
  // as the rewards.
  GameResourceList rewards{std::make_shared<GameResourceHero>("squire", BigNumber(1)),
                           std::make_shared<GameResourceHeroPiece>("dragon", BigNumber(7)),
                           std::make_shared<GameResourceHero>("phoenix", BigNumber(1)), nullptr};
  std::vector<bool> flags;
  int before = Writes();
  screen.AddRecruitRewardsAndBuildConvertFlags(rewards, flags);
  EXPECT_EQ(flags, (std::vector<bool>{true, false, false, false}));
  EXPECT_GT(Writes(), before) << "at once, not after the animation";
  UserLegionData& legion = *save->GetUserData()->LegionData;
  EXPECT_TRUE(legion.HasUnlockHero("phoenix"));
  EXPECT_EQ(legion.GetLegionSaveDataByIdNoFallback("squire")->pieces, 10)
      << "a copy of an owned hero is its unlock price in pieces";
  EXPECT_EQ(legion.GetLegionSaveDataByIdNoFallback("dragon")->pieces, 7);

  EXPECT_STREQ(CanvasRecruitNew::OpenAnimationFor(rewards), CanvasRecruitNew::STR_OPEN_MYTHIC)
      << "pieces of a mythic hero count";
  EXPECT_STREQ(CanvasRecruitNew::OpenAnimationFor({rewards[0]}), CanvasRecruitNew::STR_OPEN_COMMON);
}

TEST(RecruitRatesTest, EachRowsShareOfThePositiveWeights) {
  // The positive weights add up to 100, so each share equals its weight. If the -3 were added to
  // the total, it would be 97 and the first row would read about 82.5.
  RecruitRewardConfig table;
  for (int weight : {80, 15, 4, 1, -3})
    table.recruitRewards.push_back({"row", HeroTier::Common, BigNumber(1), weight});
  std::vector<float> shares;
  for (const RecruitReward& row : table.recruitRewards) shares.push_back(table.RatePercent(row));
  EXPECT_THAT(shares, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{80, 15, 4, 1, 0}));
  // With every weight at zero the total is zero too, and the rate has to be 0 rather than the
  // result of a division by zero.
  for (RecruitReward& row : table.recruitRewards) row.weight = 0;
  EXPECT_EQ(table.RatePercent(table.recruitRewards[0]), 0);
}

}  // namespace
}  // namespace emberwall
