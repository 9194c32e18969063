// The dungeon hub as the lobby ships it: its tabs made on first use, the tabs' red dots, and the banners'
// locks, unlock captions, quick-clear captions and taps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "engine/render/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/canvas_infinity_tower.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "lobby/modes/ui_game_mode_banner.h"
#include "player/blood_path_data.h"
#include "player/dungeon_gate_data.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

// The constructor leaves out StartManager, so each test calls it when its own state is ready; the
// banner test, for one, loads conditions and unlocks first. The two quick clears set here feed the
// warehouse banner's caption and dot.
struct DungeonHubTest : testing::LobbyFixture {
  DungeonHubTest() {
    // The shipped screens, drawn from the baked art.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "places"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    testing::ShippedTemplates().Instantiate("Canvas/Dungeon", shelf).SetActive(false);
    testing::ShippedTemplates().Instantiate("Canvas/InfinityTower", shelf).SetActive(false);
    AddTemplate<CanvasGoldenDwarfWarehouse>(false);
    AddTemplate<CanvasSpellCasterArchives>(false);
    AddTemplate<CanvasResource>(false);
    data->GoldenDwarfWarehouseData->bliztChanceRemain.Set(2);
  }

  // Adds to the saved list and then has the unlock manager load it again. Nothing is removed, so a
  // test that needs a smaller set has to replace the list first.
  void Unlock(std::vector<EFeatureUnlock> features) {
    for (EFeatureUnlock feature : features) data->TutorialData->unlockedFeatures.push_back(feature);
    FeatureUnlockManager::Ins().LoadUnlockedFeatures();
  }
  CanvasDungeon& OpenHub() {
    CanvasDungeon* hub = manager->OpenUI<CanvasDungeon>();
    EXPECT_NE(hub, nullptr);
    Frames(3 / 60.0);
    return *hub;
  }
  // Gives the first banner that is active through all its parents. One that exists but is switched
  // off, or sits on a hidden tab, counts as absent, so null means the player sees none.
  template <typename Banner>
  Banner* Find() {
    std::vector<Banner*> found;
    main_parent.GetComponentsInChildren(found);
    for (Banner* banner : found)
      if (banner->GetNode().ActiveInHierarchy()) return banner;
    return nullptr;
  }
  static bool Shown(const ember::Ref<UINotification>& dot) { return dot && dot->GetNode().ActiveSelf(); }
  // A missing caption and one switched off both read as "(hidden)", so old text left in a hidden
  // label is not taken for shown. Only the caption's own node is asked, not its parents.
  static std::string Text(const ember::Ref<LocalizeStringEvent>& caption) {
    ember::ui::Label* label = caption ? caption->GetNode().GetComponent<ember::ui::Label>() : nullptr;
    return label && caption->GetNode().ActiveSelf() ? label->text : "(hidden)";
  }
};

TEST_F(DungeonHubTest, OpensOnAdventureAndMakesEachTabOnceOnFirstChoice) {
  StartManager();
  CanvasDungeon& hub = OpenHub();
  EXPECT_EQ(hub.currentTab, ETabDungeon::Adventure);
  ASSERT_TRUE(hub.uiTabAdventure);
  EXPECT_FALSE(hub.uiTabDaily) << "the Daily content waits for its tab";
  EXPECT_FALSE(Opened<CanvasResource>()) << "the hub covers the top bar";

  hub.OpenTab(ETabDungeon::Daily);
  ASSERT_TRUE(hub.uiTabDaily);
  EXPECT_FALSE(hub.uiTabAdventure->GetNode().ActiveSelf());
  // The address is kept to compare after the round trip; a tab destroyed and built again would not
  // do.
  UITabDungeonAdventure* adventure = hub.uiTabAdventure.Get();
  hub.OpenTab(ETabDungeon::Adventure);
  EXPECT_EQ(hub.uiTabAdventure.Get(), adventure) << "kept, not made again";
  EXPECT_TRUE(adventure->GetNode().ActiveSelf());
  EXPECT_FALSE(hub.uiTabDaily->GetNode().ActiveSelf());

  hub.CloseDirectly();
  ASSERT_TRUE(Opened<CanvasResource>()) << "closing brings the top bar back";
}

TEST_F(DungeonHubTest, AskingForATabBeforeTheFirstFrameIsSafeAndTheHubStillOpensOnAdventure) {
  StartManager();
  CanvasDungeon* hub = manager->OpenUI<CanvasDungeon>();
  ASSERT_NE(hub, nullptr);
  // No frame has run since OpenUI, so this request comes before the hub's first update. It must
  // not crash, and the hub's own start on Adventure wins over it.
  hub->OpenTab(ETabDungeon::Daily);
  Frames(3 / 60.0);
  EXPECT_EQ(hub->currentTab, ETabDungeon::Adventure);
  EXPECT_TRUE(hub->uiTabAdventure);
}

TEST_F(DungeonHubTest, TabDotsFollowTheBloodPathAndTheLastDailyGate) {
  struct Case {
    std::vector<EFeatureUnlock> unlocked;
    bool pathWaits, adventureDot, dailyDot;
  };
  // A dot needs the feature unlocked and something waiting. The first row has an open stage but no
  // unlock, and the third has the unlock but a won stage; neither shows a dot. The warehouse has
  // two quick clears left in every row, yet in the fourth it does not light the Daily tab alone.
  const std::vector<Case> cases = {
      {{}, true, false, false},
      {{EFeatureUnlock::BloodPath}, true, true, false},
      {{EFeatureUnlock::BloodPath}, false, false, false},
      {{EFeatureUnlock::GoldenDwarfWarehouse}, true, false, false},  // the archives' step decides
      {{EFeatureUnlock::GoldenDwarfWarehouse, EFeatureUnlock::SpellCasterArchives}, true, false, true},
  };
  StartManager();
  for (const Case& c : cases) {
    // Unlock only appends, so without this the unlocks of earlier rows would pile up and the later
    // rows would test the wrong set.
    data->TutorialData->unlockedFeatures = {EFeatureUnlock::Lobby};
    Unlock(c.unlocked);
    // One open sub-chapter of the path, finished or not.
    auto chapter = std::make_shared<BloodPathChapterData>();
    chapter->id = 1;
    auto sub = std::make_shared<BloodPathSubChapterData>();
    sub->id = 1;
    sub->isUnlocked = true;
    sub->isFinishedFirstTime = !c.pathWaits;
    chapter->subChapters = {sub};
    data->BloodPathData->chapters = {chapter};
    // The hub from the row before is closed so that the next opening meets this row's unlocks and
    // chapters.
    manager->CloseUI<CanvasDungeon>();
    Frames(2 / 60.0);
    CanvasDungeon& hub = OpenHub();
    hub.currentTab = ETabDungeon::None;  // recompute both tabs' dots
    hub.OpenTab(ETabDungeon::Daily);
    // Each tab's dots are read while that tab is the chosen one. The entry at index 1 carries the
    // dot then, and the one at index 0 has to stay dark.
    EXPECT_EQ(Shown(hub.notificationTabDaily[1]), c.dailyDot) << c.unlocked.size();
    EXPECT_FALSE(Shown(hub.notificationTabDaily[0]));
    hub.OpenTab(ETabDungeon::Adventure);
    EXPECT_EQ(Shown(hub.notificationTabAdventure[1]), c.adventureDot) << c.unlocked.size() << c.pathWaits;
    EXPECT_FALSE(Shown(hub.notificationTabAdventure[0]));
  }
}

TEST_F(DungeonHubTest, BannersShowTheirLockAndWhatOpensThemAndOnlyAnOpenOneOpensItsScreen) {
  // One condition of each kind, since a chapter condition and a level condition fill different
  // captions. The archives get none on purpose, to show a locked banner with no caption at all.
  std::vector<FeatureUnlockDataConfig> configs(2);
  configs[0].feature = EFeatureUnlock::InfinityTower;
  auto chapter = std::make_shared<ChapterCompleteConditionDataConfig>();
  chapter->chapterId = 2;
  chapter->subChapterId = 1;
  configs[0].condition = chapter;
  configs[1].feature = EFeatureUnlock::GoldenDwarfWarehouse;
  auto level = std::make_shared<LevelRequirementConditionDataConfig>();
  level->requiredLevel = 6;
  configs[1].condition = level;
  // Conditions and unlocks are loaded before the hub opens, so that the banners find them when
  // they are made.
  FeatureUnlockManager::Ins().LoadUnlockConfigs(configs);
  Unlock({EFeatureUnlock::GoldenDwarfWarehouse});
  StartManager();
  CanvasDungeon& hub = OpenHub();

  UIGameModeInfinityTower* tower = Find<UIGameModeInfinityTower>();
  ASSERT_NE(tower, nullptr);
  EXPECT_FALSE(tower->isUnlocked);
  EXPECT_TRUE(tower->goLock->ActiveSelf());
  // Chapter 2, sub-chapter 1 is worded as one running stage number, here 4. The level caption
  // stays hidden because this condition is of the other kind.
  EXPECT_EQ(Text(tower->txtUnlockChapter), "Unlocks after stage 4");
  EXPECT_EQ(Text(tower->txtUnlockLevel), "(hidden)");
  EXPECT_EQ(Find<UIGameModeBloodPath>(), nullptr) << "a mode whose screen the lobby lacks shows no banner";
  tower->OnClickSelect();
  EXPECT_FALSE(Opened<CanvasInfinityTower>()) << "a locked banner ignores the tap";

  // The Daily content is made on the first choice of its tab, so its banners cannot be found
  // before this.
  hub.OpenTab(ETabDungeon::Daily);
  Frames(2 / 60.0);
  UIGameModeGoldenDwarf* dwarf = Find<UIGameModeGoldenDwarf>();
  ASSERT_NE(dwarf, nullptr);
  EXPECT_FALSE(dwarf->goLock->ActiveSelf());
  // The warehouse is unlocked and its lock is off, yet the caption's own node still holds its
  // text, which is why Text returns it.
  EXPECT_EQ(Text(dwarf->txtUnlockLevel), "Unlocks at level 6");
  EXPECT_EQ(Text(dwarf->lseBliztChance), "Quick clears left: 2");
  EXPECT_TRUE(Shown(dwarf->notification));
  UIGameModeSpellCasterArchives* caster = Find<UIGameModeSpellCasterArchives>();
  ASSERT_NE(caster, nullptr);
  EXPECT_EQ(Text(caster->txtUnlockLevel), "(hidden)") << "no condition: no caption";
  EXPECT_EQ(Text(caster->txtUnlockChapter), "(hidden)");
  EXPECT_FALSE(Shown(caster->notification)) << "locked";

  // A quick clear elsewhere: the caption follows at once, the dot keeps its state until the banner is made
  // again.
  data->GoldenDwarfWarehouseData->bliztChanceRemain.Set(0);
  // No frame runs between the change and this check, so the caption has to be updated by the
  // change itself and not by a later update.
  EXPECT_EQ(Text(dwarf->lseBliztChance), "Quick clears left: 0");
  EXPECT_TRUE(Shown(dwarf->notification));
  // Opening depends on the unlock alone: the banner still works with no quick clear left.
  dwarf->OnClickSelect();
  EXPECT_TRUE(Opened<CanvasGoldenDwarfWarehouse>());
}

}  // namespace
}  // namespace emberwall
