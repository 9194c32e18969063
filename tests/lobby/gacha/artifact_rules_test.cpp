// The artifact chest and upgrades on the run fixture's artifacts: Dagger (1), Boot (3) and Sword (12) are
// Common, Skull (11) Epic. A Common artifact's level 1 -> 2 costs 2 pieces and 100 gold, 2 -> 3 (the maximum)
// 3 pieces and 200 gold.
#include <gtest/gtest.h>

#include <string>

#include "../../battle/run/run_fixture.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/run/in_game_artifact_manager.h"
#include "config/artifact_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/node.h"
#include "foundation/extension_text.h"
#include "foundation/game_events.h"
#include "lobby/gacha/artifact_chest.h"
#include "lobby/gacha/canvas_artifact.h"
#include "lobby/gacha/canvas_artifact_info.h"
#include "lobby/gacha/canvas_talent_gacha.h"
#include "player/user_artifact_data.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Opens the artifact chest and buys upgrades against the run fixture's save, then checks that the
// level reached gives the same number on the artifact's page and in the run. A draw adds a record
// or a piece to the save, and an upgrade spends pieces and Gold to raise the record's level, from
// which both the shown text and the run's bonus follow. Tests first own an artifact, then set its
// pieces and the wallet to the exact price or just under it. The texts of the screens are checked
// without the fixture, and the chest screen is driven frame by frame.
class ArtifactRulesTest : public ::testing::Test {
 protected:
  // Looks the record up anew on each call, so a check after an upgrade reads what the save holds
  // then. The artifact has to be owned before its fields are used.
  ArtifactSaveDataPtr Record(int id) { return run.Save().ArtifactData->GetArtifactSaveDataById(id); }
  void Hold(int gold) { run.Save().ResourceData->GetGameResource(EResourceType::Gold)->SetAmount(gold); }
  int Gold() { return run.Save().ResourceData->GetGameResource(EResourceType::Gold)->GetAmount().ToInt(); }

  testing::RunFixture run;
};

TEST_F(ArtifactRulesTest, EachKeyDrawsOneArtifactNewOnesUnlockOwnedOnesGainAPiece) {
  ArtifactChestResult first = OpenArtifactChest(3);
  ASSERT_EQ(first.ids.size(), 3u);
  int pieces = 0;
  int owned = 0;
  for (const auto& record : run.Save().ArtifactData->GetArtifactDataList()) {
    ++owned;
    pieces += record->pieces;
    EXPECT_EQ(record->level, 1);
  }
  // The draws are random and may repeat, so only the sum is certain: three different artifacts
  // give 3 + 0, the same one three times gives 1 + 2.
  EXPECT_EQ(owned + pieces, 3) << "every draw is either an unlock or a piece";

  // The second argument names the artifact to draw, which takes chance out of the result. Skull is
  // Epic, and as the sole draw it sets the highest tier.
  ArtifactChestResult tutorial = OpenArtifactChest(1, 11);
  EXPECT_EQ(tutorial.ids, (std::vector<int>{11}));
  EXPECT_EQ(tutorial.highestTier, HeroTier::Epic);
  EXPECT_TRUE(Record(11)->isNew);
  OpenArtifactChest(1, 11);
  EXPECT_EQ(Record(11)->pieces, 1) << "the same one again is a piece";

  // One opening spends the smaller of the keys held and the limit: 3 of 10 spends 3, 25 spends 10,
  // and no keys spend none.
  EXPECT_EQ(KeysForOneOpening(BigNumber(3), 10), 3);
  EXPECT_EQ(KeysForOneOpening(BigNumber(25), 10), 10);
  EXPECT_EQ(KeysForOneOpening(BigNumber(0), 10), 0);
}

TEST_F(ArtifactRulesTest, AnUpgradeChangesTheNextRunByWhatThePageShows) {
  run.Own(1, 1);
  Record(1)->pieces = 2;
  Hold(100);
  int updates = 0;
  auto listener = GameEvents::OnArtifactUpdate().Add([&](ArtifactUpdateSignal signal) {
    // Counts just the upgrade signals of this artifact, so the total of 1 below means the purchase
    // announced itself exactly once.
    updates += signal.artifactId == 1 && signal.receivedType == EArtifactReceivedType::Upgrade;
  });
  ASSERT_EQ(UpgradeArtifactLevel(1), EArtifactUpgradeResult::Upgraded);
  // The handler refers to a local counter, so it has to be gone before the test returns.
  GameEvents::OnArtifactUpdate().Remove(listener);
  EXPECT_EQ(Record(1)->level, 2);
  EXPECT_EQ(Record(1)->pieces, 0);
  EXPECT_EQ(Gold(), 0) << "exactly enough leaves nothing";
  EXPECT_EQ(updates, 1);

  const ArtifactDataConfig* dagger = GlobalDataConfigLoader::Ins().ArtifactConfig()->GetArtifactDataByID(1);
  float shown = dagger->artifactType->ShownValue(Record(1)->level);
  EXPECT_FLOAT_EQ(shown, 6.5f);
  EXPECT_NE(dagger->artifactType->FormatDescription("+{0}% damage", Record(1)->level).find("6.5"),
            std::string::npos);
  // Nothing is reloaded between the upgrade and this read, so the run's manager has to answer with
  // the new level at once.
  EXPECT_DOUBLE_EQ(InGameArtifactManager::Ins().GetArtifactOwnedValue(EArtifactType::Dagger).ToDouble(),
                   shown)
      << "what the run adds is what the page says";
}

// A hero of the next run hits harder by exactly the percent the Dagger's page shows, before and after an
// upgrade bought on that page.
TEST_F(ArtifactRulesTest, TheDaggersPagePercentIsWhatTheNextRunsHeroesGain) {
  run.Own(1, 1);
  Record(1)->pieces = 2;
  Hold(100);
  const ArtifactDataConfig* dagger = GlobalDataConfigLoader::Ins().ArtifactConfig()->GetArtifactDataByID(1);
  HeroBasicStatDataConfig hero;
  hero.id = "squire";
  hero.atk = BigNumber(1000);
  hero.cd = 1;
  ember::Node* field = run.Engine().FindScene("SceneGamePlay");
  ASSERT_NE(field, nullptr);
  // Builds a new hero on each call, so the level 2 figure carries nothing over from the hero
  // measured at level 1.
  auto runDamage = [&] {
    auto& stats = field->AddChild("hero").AddComponent<HeroBasicStatModifier>();
    stats.Setup(nullptr, &hero);
    return stats.FinalDamage().ToDouble();
  };
  for (int level : {1, 2}) {
    // The first pass measures level 1 as owned; the second buys level 2 with the two pieces and
    // 100 Gold set above.
    if (level == 2) ASSERT_EQ(UpgradeArtifactLevel(1), EArtifactUpgradeResult::Upgraded);
    const float shown = dagger->artifactType->ShownValue(Record(1)->level);
    EXPECT_NE(dagger->artifactType->FormatDescription("+{0}% damage", Record(1)->level)
                  .find(DefaultNumberText(shown, 7)),
              std::string::npos);
    // At level 2 the page shows 6.5, so the base attack of 1000 has to come out as 1065.
    EXPECT_DOUBLE_EQ(runDamage(), 1000 * (1 + shown / 100))
        << "level " << level << " shows +" << shown << "%";
  }
}

TEST_F(ArtifactRulesTest, WhatCannotBePaidOrIsAtTheTopChangesNothing) {
  run.Own(1, 2);
  Record(1)->pieces = 3;
  // One Gold short while the three pieces suffice: the refusal must not take the pieces that were
  // there.
  Hold(199);
  EXPECT_EQ(UpgradeArtifactLevel(1), EArtifactUpgradeResult::NotEnough);
  EXPECT_EQ(Record(1)->level, 2);
  EXPECT_EQ(Record(1)->pieces, 3);
  EXPECT_EQ(Gold(), 199);
  EXPECT_FALSE(CanUpgradeArtifact(*Record(1)));

  Hold(200);
  ASSERT_EQ(UpgradeArtifactLevel(1), EArtifactUpgradeResult::Upgraded);
  EXPECT_TRUE(GetArtifactLevelCost(*Record(1)).atMaximum);
  // Far more than any price in the table, so the answer below can only come from the level and not
  // from the means.
  Record(1)->pieces = 50;
  Hold(10000);
  EXPECT_EQ(UpgradeArtifactLevel(1), EArtifactUpgradeResult::AtMaximum) << "the last row is never paid";
  EXPECT_EQ(UpgradeArtifactLevel(3), EArtifactUpgradeResult::NotOwned);
}

TEST(ArtifactScreenTextTest, CountersRatesAndColumns) {
  // Rates are in hundredths of a percent: 2500 is 25 with no decimals kept, 1234 is 12.34, and 5
  // needs the padding zero to read 0.05.
  EXPECT_EQ(CanvasArtifactRate::RateText(2500), "25%");
  EXPECT_EQ(CanvasArtifactRate::RateText(1234), "12.34%");
  EXPECT_EQ(CanvasArtifactRate::RateText(5), "0.05%");
  EXPECT_EQ(CanvasArtifact::GridColumns(345, 0, 0, 10, 230), 1) << "one and a half cells";
  // Narrower than a single cell, yet one column remains, so the grid never drops to zero columns
  // here.
  EXPECT_EQ(CanvasArtifact::GridColumns(100, 0, 0, 10, 230), 1);
  // Four cells of 230 take 920 of the 1008; five would need 1150.
  EXPECT_EQ(CanvasArtifact::GridColumns(1008, 0, 0, 14, 230), 4);
  const DescriptionColors& colours = CurrentDescriptionColors();
  // With no keys the text drops the part after the slash and colours icon and number alike;
  // otherwise the slash is followed by what one press spends, 3 for three keys and 10 for 25.
  EXPECT_EQ(CanvasArtifact::KeyCounterText(BigNumber(0), 10),
            "<color=#" + colours.not_enough + "FF><sprite index=6>0</color>");
  EXPECT_EQ(CanvasArtifact::KeyCounterText(BigNumber(3), 10),
            "<sprite index=6><color=#" + colours.buff + ">3</color>/3")
      << "what one press spends";
  EXPECT_EQ(CanvasArtifact::KeyCounterText(BigNumber(25), 10),
            "<sprite index=6><color=#" + colours.buff + ">25</color>/10");
}

// The chest screen on nodes built here: Continue during the reveal ends it, and the tutorial that waits for
// the reveal hears of it exactly once.
TEST_F(ArtifactRulesTest, ContinueDuringTheRevealStillCompletesItOnce) {
  ::emberwall::testing::Placed<UIManager>();  // the lobby scene's screen manager, which the chest opens with
  ember::Node& scene = run.Engine().CreateScene("SceneLobby");
  ember::Node& root = scene.AddChild("CanvasTalentGacha");
  ember::Node& cards = root.AddChild("cards");
  auto& pool = cards.AddComponent<GameObjectPoolController>();
  ember::Node& shelf = root.AddChild("shelf");
  // The shelf is switched off before the card is added, so the card serves as a pattern to copy
  // and is not itself seen.
  shelf.SetActive(false);
  auto& prefab = shelf.AddChild("card").AddComponent<UIArtifactInfo>();
  auto& chest = root.AddComponent<CanvasTalentGacha>();
  chest.gameObjectPoolController = &pool;
  chest.cardPrefab = &prefab;
  chest.cardContainer = &cards;
  int completions = 0;
  auto listener = CanvasTalentGacha::OnGachaComplete().Add(ember::Lifetime(chest), [&] { ++completions; });

  chest.GachaTalent(3);
  EXPECT_EQ(chest.listArtifact.size(), 3u);
  EXPECT_EQ(run.Save().ArtifactData->GetArtifactDataList().empty(), false)
      << "granted before the chest opens";
  chest.ShowArtifactInfo();  // the opening animation has ended
  // One short frame starts the reveal but does not finish it, which is the state Continue has to
  // interrupt.
  run.Engine().Frame(0.05);
  EXPECT_TRUE(chest.IsRevealing());
  chest.OnClickTapToContinue();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(chest.listArtifact.empty());
  // A second of frames, long enough for a whole reveal as the second opening below shows, so a
  // leftover step of the interrupted one would have been counted.
  for (int i = 0; i < 60; ++i) run.Engine().Frame(1.0 / 60);
  EXPECT_EQ(completions, 1) << "the cancelled reveal raises nothing more";

  chest.GachaTalent(2);
  chest.ShowArtifactInfo();
  for (int i = 0; i < 60; ++i) run.Engine().Frame(1.0 / 60);
  EXPECT_EQ(completions, 2) << "a reveal that runs its course completes once";
  // After a finished reveal Continue only closes up; the count stays at 2.
  chest.OnClickTapToContinue();
  EXPECT_EQ(completions, 2);
  (void)listener;
}

}  // namespace
}  // namespace emberwall
