/*
 * Opens the lobby's home screens through the fixture's screen manager and compares what they show
 * with the save. The usual path is to build a template, fill the save through `data`, call
 * StartManager, open the screen, let some frames pass and read the opened screen rather than the
 * template. Features are opened in two steps, first in the save and then by the unlock event,
 * because the screens read the save when the event arrives. Some plain tests call static text and
 * grid functions without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "../meta/lobby_fixture.h"
#include "battle/flow/game_manager.h"
#include "battle/ui/ui_notify_text.h"
#include "config/campaign_chapter_global_data_config.h"
#include "engine/anim/feedback.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/ui/rect.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_inventory.h"
#include "lobby/home/canvas_level_up.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_notification_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/home/canvas_settings.h"
#include "lobby/home/canvas_speed_play.h"
#include "lobby/home/ui_main_menu_feature.h"
#include "lobby/home/ui_tab_home.h"
#include "lobby/legion/canvas_legion.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/profile/canvas_user_profile.h"
#include "lobby/quests/canvas_campaign_wave_reward.h"
#include "player/legion_save_data.h"
#include "player/user_artifact_data.h"
#include "player/user_campaign_data.h"
#include "player/user_legion_data.h"
#include "player/user_setting_data.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"
#include "support/reports.h"

namespace emberwall {
namespace {

struct HomeScreensTest : testing::LobbyFixture {
  // Sets the amount without holding it to maxEnergy, which the test with 1200 energy over a
  // maximum of 60 depends on.
  void SetEnergy(int amount) {
    data->ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(amount));
  }
  // The bag with its pool, a blank cell to copy and the grid the copies go in.
  void AddBag() {
    CanvasInventory& bag = AddTemplate<CanvasInventory>(false);
    ember::Node& node = bag.GetNode();
    bag.resourcePoolController = &node.AddChild("pool").AddComponent<GameObjectPoolController>();
    ember::Node& cell = node.AddChild("cellPrefab");
    cell.AddComponent<UIGameResource>();
    // The model cell stays inactive so that it does not appear as one more cell beside its copies.
    cell.SetActive(false);
    bag.cellPrefab = &cell;
    bag.cellParent = &node.AddChild("grid");
  }
  // The wallet holds only what is given here.
  void EmptyWallet() {
    // Zeroes the entries instead of removing them, so GetGameResource still finds each one when a
    // test fills it again.
    for (const GameResourcePtr& item : data->ResourceData->gameResources) item->SetAmount(BigNumber(0));
  }
  void Hold(EResourceType type, double amount) {
    data->ResourceData->GetGameResource(type)->SetAmount(BigNumber(amount));
  }
  // A home tab as its template builds it: the button, the lock and the badge of each look.
  static UITabHome& AddTab(ember::Node& parent, EFeature feature) {
    // The parent owns the new node, so the returned reference lasts as long as the parent does.
    // The node carries a Rect because the tab bar's layout sets its width, which the widening test
    // reads.
    ember::Node& node = parent.AddChild(std::string(ember::EnumName(feature)));
    node.AddComponent<ember::ui::Rect>();
    auto& tab = node.AddComponent<UITabHome>();
    tab.feature = feature;
    // 0.2 seconds is 12 frames at 60 a second. The widening test depends on it: 3 frames must
    // catch the tab part of the way and 20 more must see it finished.
    tab.animDuration = 0.2f;
    tab.btnSelect = &node.AddChild("btnSelect").AddComponent<ember::ui::Button>();
    tab.btnLocked = &node.AddChild("btnLocked").AddComponent<ember::ui::Button>();
    tab.goLock = &node.AddChild("goLock");
    // Goes over the addresses of the two fields, so one body builds both badges and the address
    // tells which look is being built. The badges start hidden, and Badge therefore reads "none"
    // until the tab itself turns one on.
    for (auto* dot : {&tab.uiNotificationSelect, &tab.uiNotificationDeSelect}) {
      ember::Node& badge = node.AddChild(dot == &tab.uiNotificationSelect ? "dotSelect" : "dotDeSelect");
      auto& notification = badge.AddComponent<UINotification>();
      notification.goNew = &badge.AddChild("goNew");
      notification.goUpgrade = &badge.AddChild("goUpgrade");
      badge.SetActive(false);
      *dot = &notification;
    }
    return tab;
  }
  // "none", or the mark ("New", "Upgrade") and the look it hangs on ("chosen", "resting").
  static std::string Badge(const UITabHome& tab) {
    // Joins the marks when both badges show, so a badge left behind on the old look gives "Upgrade
    // chosen and Upgrade resting" and fails the comparison with a readable text. Within a badge,
    // an active upgrade mark decides the word; otherwise it reads as "New".
    std::string shown;
    for (const auto* dot : {&tab.uiNotificationSelect, &tab.uiNotificationDeSelect}) {
      if (!(*dot)->GetNode().ActiveSelf()) continue;
      if (!shown.empty()) shown += " and ";
      shown += (*dot)->goUpgrade->ActiveSelf() ? "Upgrade" : "New";
      shown += dot == &tab.uiNotificationSelect ? " chosen" : " resting";
    }
    return shown.empty() ? "none" : shown;
  }
  // Pieces are told by their dynamic type, since they need the id as well as the amount: three
  // pieces of squire give "hero squire x3". Anything else is named by its resource type. The
  // amount goes through ToStringUI, so an expected text has to be built the same way for large
  // numbers.
  static std::string Describe(const GameResource& item) {
    if (auto* hero = dynamic_cast<const GameResourceHeroPiece*>(&item))
      return "hero " + hero->HeroId.Value() + " x" + item.GetAmount().ToStringUI();
    if (auto* artifact = dynamic_cast<const GameResourceArtifactPiece*>(&item))
      return "artifact " + artifact->ArtifactId.Value() + " x" + item.GetAmount().ToStringUI();
    return std::string(ember::EnumName(item.GetResourceType())) + " x" + item.GetAmount().ToStringUI();
  }
};

// A tab locked when the lobby opened opens when its own feature is announced, and only once the save holds
// it.
TEST_F(HomeScreensTest, ALockedTabOpensWhenItsFeatureIsAnnounced) {
  ember::Node& node = scene.AddChild("tabArtifact");
  auto& tab = node.AddComponent<UITabHome>();
  tab.feature = EFeature::Artifact;
  tab.btnSelect = &node.AddChild("btnSelect").AddComponent<ember::ui::Button>();
  ember::Node& lock = node.AddChild("goLock");
  tab.goLock = &lock;
  // Setup takes the lock from the save as it stands now, and the save does not hold the Artifact
  // yet.
  tab.Setup();
  ASSERT_TRUE(tab.isLocked);
  ASSERT_TRUE(lock.ActiveSelf());

  FeatureUnlockEvent::Trigger(EFeatureUnlock::Artifact);
  EXPECT_TRUE(tab.isLocked) << "announced before the save holds it";
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::Artifact);
  // The save already holds the Artifact here, so a tab that looked at the save on any announcement
  // would open. Staying locked shows that it answers its own feature alone.
  FeatureUnlockEvent::Trigger(EFeatureUnlock::FortressWall);
  EXPECT_TRUE(tab.isLocked) << "another tab's feature";
  FeatureUnlockEvent::Trigger(EFeatureUnlock::Artifact);
  EXPECT_FALSE(tab.isLocked);
  EXPECT_FALSE(lock.ActiveSelf());
  EXPECT_TRUE(tab.btnSelect->IsInteractable());
}

TEST_F(HomeScreensTest, TheWaveRewardButtonReopensItsScreenAfterItWasClosed) {
  AddTemplate<CanvasMainMenu>(false);
  AddTemplate<CanvasCampaignWaveReward>(false);
  StartManager();
  CanvasMainMenu* menu = manager->OpenUI<CanvasMainMenu>();
  ASSERT_NE(menu, nullptr);
  menu->OnClickChapterReward();
  ASSERT_TRUE(Opened<CanvasCampaignWaveReward>());
  manager->CloseUI<CanvasCampaignWaveReward>();
  // Frames takes seconds, so this is two frames at 60 a second, enough for the close to finish
  // before the button is pressed again.
  Frames(2 / 60.0);
  ASSERT_FALSE(Opened<CanvasCampaignWaveReward>());
  menu->OnClickChapterReward();
  EXPECT_TRUE(Opened<CanvasCampaignWaveReward>());
}

// The wave list focuses a row at a time: the chosen row comes to the middle of the view (the first rests at
// the list's top), and every row wears the template's "scroll" clip as a pose of its place, whole in the
// middle and smaller towards the edges.
TEST_F(HomeScreensTest, TheWaveListBringsTheChosenRowToTheMiddleAndPosesRowsByPlace) {
  // The shipped screen, drawn from the baked art.
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    // The art is optional: the checks below are the same with and without the atlas.
    engine.Service<ember::ui::UiSystem>().AddAtlas(
        std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
  }
  testing::ShippedTemplates().Instantiate("Canvas/CampaignWaveReward", shelf).SetActive(false);
  StartManager();
  CanvasCampaignWaveReward* screen = manager->OpenUI<CanvasCampaignWaveReward>();
  ASSERT_NE(screen, nullptr);
  // The small tables have no campaign: one stage of twenty wave rewards, none earned yet.
  auto stage = std::make_shared<SubChapterWaveRewardDataConfig>();
  stage->rewards.emplace();
  for (int wave = 1; wave <= 20; ++wave) stage->rewards->push_back({wave, {}});
  // The opened screen has its stages replaced in place, so LoadData has to run again afterwards.
  // It rebuilds the rows and returns the index that Focus should go to.
  screen->database.chapters = {{1, {stage}}};
  // Without the animation Focus moves the list within the call, which lets the checks read the
  // scroll position with no frames in between.
  screen->useAnimation = false;
  screen->Focus(screen->LoadData());
  ASSERT_EQ(screen->currentItems.size(), 20u);
  EXPECT_EQ(screen->selectedIndex, 0) << "nothing earned yet: the first row";
  ember::ui::RecyclingList& list = *screen->scrollView;
  auto* scroll = list.GetNode().GetComponent<ember::ui::ScrollView>();
  EXPECT_EQ(scroll->Position().y, 0) << "the first row cannot come to the middle: the list rests at its top";

  // Row 8 of 20 has enough rows on both sides to reach the middle. PlaceInView then reads 0.5,
  // halfway along the view, with a small tolerance.
  screen->Focus(8);
  EXPECT_EQ(screen->selectedIndex, 8);
  EXPECT_GT(scroll->Position().y, 0);
  EXPECT_FLOAT_EQ(scroll->Position().y, screen->CentredPosition(8));
  EXPECT_NEAR(screen->PlaceInView(8), 0.5f, 0.01f);
  ember::Node* middle = list.RowFor(8);
  // Row 6 lies two places above the middle. It must be near enough to still have a node in the
  // recycling list, yet far enough out for its pose to have shrunk it below 0.99.
  ember::Node* edge = list.RowFor(6);
  ASSERT_NE(middle, nullptr);
  ASSERT_NE(edge, nullptr);
  EXPECT_NEAR(middle->Scale().x, 1.0f, 0.001f);
  EXPECT_LT(edge->Scale().x, 0.99f);

  // Index 19 is the last of the twenty rows. Centring it would need a scroll past the end, so the
  // position stops at the maximum, as it stopped at zero for the first row.
  screen->Focus(19);
  EXPECT_FLOAT_EQ(scroll->Position().y, scroll->MaxPosition().y) << "the last row rests at the list's end";
}

TEST_F(HomeScreensTest, TheMultiplierStepsThroughItsListAndScalesTheCost) {
  AddTemplate<CanvasMainMenu>(false);
  StartManager();
  // The multiplier lives in GameManager and not in the menu, so the test sets its own starting
  // point.
  GameManager::Ins().SetRewardMulti(1);
  CanvasMainMenu* menu = manager->OpenUI<CanvasMainMenu>();
  Frame();
  // 1 is the lowest step, so going down from it must leave the multiplier where it is.
  menu->OnMinusMultiplierClick();
  EXPECT_EQ(GameManager::Ins().RewardMultiplier(), 1);
  menu->OnPlusMultiplierClick();
  menu->OnPlusMultiplierClick();
  menu->OnPlusMultiplierClick();
  EXPECT_EQ(GameManager::Ins().RewardMultiplier(), 3);
  // A play costs 5 energy at a multiplier of 1, and 3 times 5 gives 15.
  EXPECT_EQ(menu->EnergyCost().ToDouble(), 15);
}

TEST_F(HomeScreensTest, PlayWithoutEnoughEnergyChangesNothingAndEnoughEnergyIsPaidOnce) {
  AddTemplate<CanvasMainMenu>(false);
  AddTemplate<CanvasBlockRaycast>(false);
  StartManager();
  GameManager::Ins().SetRewardMulti(1);
  CanvasMainMenu* menu = manager->OpenUI<CanvasMainMenu>();
  Frame();
  // One energy short of the 5 that a single play costs.
  SetEnergy(4);
  // Taken after the energy is set, so a write counted from here on would come from the refused
  // play.
  const int before = Writes();
  {
    // The reports are counted while this object lives, so the inner block limits the count to the
    // click.
    ember::testing::ExpectReports toast;  // the notice has no template here: the game says why all the same
    menu->OnClickPlay();
    EXPECT_EQ(toast.Count(), 1u);
  }
  EXPECT_EQ(Amount(EResourceType::Energy), 4);
  EXPECT_EQ(Writes(), before);
  // The screen that blocks input belongs to a play that starts. Opening it on a refusal would
  // leave the player stuck on the menu.
  EXPECT_FALSE(Opened<CanvasBlockRaycast>());
}

TEST_F(HomeScreensTest, ASavedFlagShowsItsSwitchOffAndSwitchingStoresTheNegation) {
  AddTemplate<CanvasSettings>(false);
  // Index 0 is right as long as CanvasSettings is the first template put on the shelf.
  auto& settings = shelf.Child(0);
  auto& music = settings.AddChild("toggleMusic").AddComponent<ember::ui::Toggle>();
  settings.GetComponent<CanvasSettings>()->toggleMusic = &music;
  // The saved flag means muted while the switch means sound, so the two are opposites: a saved
  // true shows the switch off, and switching it on stores false.
  data->SettingData->musicSetting.Set(true);  // music muted
  StartManager();
  CanvasSettings* screen = manager->OpenUI<CanvasSettings>();
  ASSERT_NE(screen, nullptr);
  Frame();
  ASSERT_TRUE(screen->toggleMusic);
  EXPECT_FALSE(screen->toggleMusic->IsOn());
  EXPECT_TRUE(data->SettingData->musicSetting.Value()) << "showing the switch changes nothing";
  screen->toggleMusic->SetOn(true);
  EXPECT_FALSE(data->SettingData->musicSetting.Value());
}

TEST_F(HomeScreensTest, TheLanguageScreenStartsFromTheSavedChoiceAndAppliesOnlyOnConfirm) {
  AddTemplate<CanvasLanguage>(false);
  StartManager();
  // Saved before the screen opens, since the selection is taken from the save at that moment.
  data->SettingData->languageSetting.Set(ELanguage::Vietnamese);
  CanvasLanguage* screen = manager->OpenUI<CanvasLanguage>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedLanguage, ELanguage::Vietnamese);
  // A tap moves the screen's own selection. The saved language stays Vietnamese until the choice
  // is confirmed.
  screen->OnClickChangeLanguage(ELanguage::Korean);
  EXPECT_EQ(data->SettingData->languageSetting.Value(), ELanguage::Vietnamese);
}

TEST_F(HomeScreensTest, TheBagShowsTheWalletThenPiecesRarestFirstAndPadsItsGrid) {
  AddBag();
  StartManager();
  EmptyWallet();
  data->ResourceData->GetGameResource(EResourceType::Gem)->SetAmount(BigNumber(40));
  data->ResourceData->GetGameResource(EResourceType::Gold)->SetAmount(BigNumber(1200));
  // Saved common first: the table's tiers order them, not the save.
  auto& heroes = data->LegionData->GetLegionDataList();
  heroes.clear();
  // Each entry is saved as Common, even dragon and phoenix, so an order taken from the save's tier
  // could not put phoenix first. Dragon has no pieces and must be left out of the bag.
  for (auto [id, pieces] : {std::pair{"squire", 3}, {"dragon", 0}, {"locked_scout", 5}, {"phoenix", 2}}) {
    heroes.push_back(std::make_shared<LegionSaveData>(id, HeroTier::Common, 1, 0, true, false));
    heroes.back()->pieces = pieces;
  }
  // Artifact 11 is Epic and has to come before the Common artifact 1, although it is saved after
  // it. Artifact 13 has no pieces and is left out.
  data->ArtifactData->artifactDataList = {
      std::make_shared<ArtifactSaveData>(1, HeroTier::Common, 1, 4, true, false),
      std::make_shared<ArtifactSaveData>(11, HeroTier::Epic, 1, 1, true, false),
      std::make_shared<ArtifactSaveData>(13, HeroTier::Rare, 1, 0, true, false)};
  const int before = Writes();

  CanvasInventory* bag = manager->OpenUI<CanvasInventory>();
  ASSERT_NE(bag, nullptr);
  bag->OpenInventory();
  // The wallet part of the expected list follows the save's own order and wording, so the test
  // fixes the order of the pieces alone by hand.
  std::vector<std::string> wallet;
  for (const GameResourcePtr& item : data->ResourceData->gameResources)
    if (item->GetAmount() > BigNumber(0)) wallet.push_back(Describe(*item));
  std::vector<std::string> expected = wallet;
  // Heroes come before artifacts, rarest first within each group. The number of pieces does not
  // decide between equal tiers: squire with 3 stands before locked_scout with 5.
  for (const char* piece :
       {"hero phoenix x2", "hero squire x3", "hero locked_scout x5", "artifact 11 x1", "artifact 1 x4"})
    expected.push_back(piece);
  std::vector<std::string> shown;
  for (const GameResourcePtr& item : bag->Resources()) shown.push_back(Describe(*item));
  EXPECT_EQ(shown, expected);
  // Gold and gems are the two amounts above zero. Without this check an empty wallet would make
  // the comparison above weaker without failing it.
  ASSERT_EQ(wallet.size(), 2u);

  // Seven items: the row is filled with three blanks, then a whole empty row.
  ASSERT_EQ(bag->Cells().size(), 15u);
  for (std::size_t i = 0; i < bag->Cells().size(); ++i)
    EXPECT_EQ(bag->Cells()[i]->HasContent(), i < 7) << "cell " << i;
  EXPECT_EQ(Writes(), before) << "the bag only shows";

  // Opening again refills from the save and hands the same cells out again.
  data->ArtifactData->artifactDataList.clear();
  // The last hero saved is phoenix. Gold, gems, squire and locked_scout remain: four items, one
  // blank to fill the row and five more make 10 cells. The pool still holds the 15 objects of the
  // first opening, so the second one created none.
  heroes.back()->pieces = 0;
  bag->OpenInventory();
  EXPECT_EQ(bag->Resources().size(), 4u);
  EXPECT_EQ(bag->Cells().size(), 10u);
  EXPECT_EQ(bag->resourcePoolController->ObjectList().size(), 15u);
}

TEST(BagGrid, AlwaysEndsWithItsLastRowFullAndOneEmptyRow) {
  // The expected total is items / 5 + 2 rows of five, with the division rounded down. Four items
  // give 10 cells and five give 15, so a row that is exactly full is followed by ten blanks rather
  // than five, and an empty bag shows two blank rows.
  for (auto [items, blanks] : {std::pair{0, 10}, {1, 9}, {4, 6}, {5, 10}, {7, 8}, {10, 10}, {12, 8}})
    EXPECT_EQ(CanvasInventory::BlankCount(items), blanks) << items << " items";
}

// An entry button that opens while the main menu shows appears with its own effect; the others stay put.
TEST_F(HomeScreensTest, AnEntryButtonAppearsWithItsEffectWhenItsFeatureOpens) {
  CanvasMainMenu& menu = AddTemplate<CanvasMainMenu>(false);
  // Pairs each button's name with the addresses of the fields to wire, so both get the same effect
  // and differ in nothing but their feature.
  for (auto [name, node, effect] : {std::tuple{"goRecruit", &menu.goRecruit, &menu.fbUnlockRecruit},
                                    {"goCrown", &menu.goCrown, &menu.fbUnlockCrown}}) {
    ember::Node& button = menu.GetNode().AddChild(name);
    *node = &button;
    *effect = &button.AddChild("effect").AddComponent<ember::anim::Feedback>();
    (*effect)->steps = "punch target=.. amount=0.3 time=0.45";
  }
  StartManager();
  CanvasMainMenu* open = manager->OpenUI<CanvasMainMenu>();
  ASSERT_NE(open, nullptr);
  Frame();
  EXPECT_FALSE(open->goRecruit->ActiveSelf());
  // The save comes first, because the menu looks there when the event arrives. The Crown stays out
  // of the save, so its button must stay hidden and its effect still.
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::Recruit);
  FeatureUnlockEvent::Trigger(EFeatureUnlock::Recruit);
  EXPECT_TRUE(open->goRecruit->ActiveSelf());
  EXPECT_TRUE(open->fbUnlockRecruit->IsPlaying());
  EXPECT_FALSE(open->goCrown->ActiveSelf());
  EXPECT_FALSE(open->fbUnlockCrown->IsPlaying());
}

TEST_F(HomeScreensTest, TheBagButtonShowsWithItsFeatureAndOpensTheBag) {
  AddBag();
  StartManager();
  ember::Node& column = scene.AddChild("feature");
  auto& feature = column.AddComponent<UIMainMenuFeature>();
  ember::Node& goBag = column.AddChild("goBag");
  feature.goBag = &goBag;
  feature.btnBag = &goBag.AddChild("btnBag").AddComponent<ember::ui::Button>();
  // Setup hides the button while the save lacks the feature and keeps it listening for the
  // announcement made below.
  feature.Setup();
  EXPECT_FALSE(goBag.ActiveSelf());
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::Bag);
  FeatureUnlockEvent::Trigger(EFeatureUnlock::Bag);
  EXPECT_TRUE(goBag.ActiveSelf());
  feature.btnBag->Click();
  ASSERT_TRUE(Opened<CanvasInventory>());
  // The click alone has to fill the bag, since the test never calls OpenInventory here. Ten is the
  // least a padded grid can hold, even with nothing to show.
  EXPECT_GE(manager->GetUI<CanvasInventory>()->Cells().size(), 10u);
}

TEST_F(HomeScreensTest, TheFirstSwitchToDoubleSpeedGivesItsGemsOnceAndTheMenuFollows) {
  AddTemplate<CanvasMainMenu>(false);
  AddTemplate<CanvasSpeedPlay>(false);
  AddTemplate<CanvasRewardRecap>(false);
  StartManager();
  // The speed belongs to GameManager, so the test starts from normal speed explicitly.
  GameManager::Ins().SetSpeed(false);
  CanvasMainMenu* menu = manager->OpenUI<CanvasMainMenu>();
  ASSERT_NE(menu, nullptr);
  CanvasSpeedPlay* dialog = manager->OpenUI<CanvasSpeedPlay>();
  ASSERT_NE(dialog, nullptr);
  Frame();
  // The gift is measured as a difference, so the gems the save starts with do not matter.
  const double gems = Amount(EResourceType::Gem);
  const int before = Writes();

  // The argument is the status being left, not the one wanted: false leaves normal speed and turns
  // double speed on, true goes back.
  dialog->OnChangeStatus(false);  // the switch leaves normal speed
  EXPECT_TRUE(GameManager::Ins().IsSpeed());
  EXPECT_TRUE(data->CampaignData->HasClaimedFirstX2SpeedReward);
  EXPECT_EQ(Amount(EResourceType::Gem), gems + CanvasSpeedPlay::kFirstSpeedGems);
  EXPECT_GT(Writes(), before) << "the gift is saved before its recap plays";

  dialog->OnChangeStatus(true);
  EXPECT_FALSE(GameManager::Ins().IsSpeed());
  // Double speed is switched on a second time here, and the claimed flag must hold back a second
  // gift.
  dialog->OnChangeStatus(false);
  EXPECT_EQ(Amount(EResourceType::Gem), gems + CanvasSpeedPlay::kFirstSpeedGems) << "once per save";
  EXPECT_EQ(CanvasMainMenu::GetTextSpeed(GameManager::Ins().IsSpeed()), "X2");
  // Puts normal speed back in the shared manager before the test ends.
  GameManager::Ins().SetSpeed(false);
}

// The top bar is drawn in the frame it opens, before its OnInit: the template's sample amounts never show.
TEST_F(HomeScreensTest, TheTopBarShowsTheSavesAmountsAndLevelFromItsFirstFrame) {
  CanvasResource& bar = AddTemplate<CanvasResource>(false);
  ember::Node& cell = bar.GetNode().AddChild("gold");
  auto& gold = cell.AddComponent<UIHomeResource>();
  gold.resourceType = EResourceType::Gold;
  gold.txtAmount = &cell.AddChild("amount").AddComponent<ember::ui::Label>();
  // A sample amount that differs from the saved 1200, so a cell that was not refreshed in time is
  // caught. The level's sample "1" does the same against the saved 2.
  gold.txtAmount->SetText("48,250");
  bar.uiHomeResources.push_back(&gold);
  ember::Node& block = bar.GetNode().AddChild("profile");
  auto& profile = block.AddComponent<UIUserProfileInfo>();
  profile.txtLevel = &block.AddChild("txtLevel").AddComponent<ember::ui::Label>();
  profile.txtLevel->SetText("1");
  profile.animatedBar = &block.AddChild("bar").AddComponent<ember::ui::BarFill>();
  profile.txtXp = &block.AddChild("count").AddComponent<ember::ui::Label>();
  bar.uiUserProfileInfo = &profile;
  Hold(EResourceType::Gold, 1200);
  Profile().SetLevel(2);
  Profile().currentExp.Set(75);
  StartManager();

  // No frame runs between opening and the checks below, so the texts have to be right when OpenUI
  // returns.
  CanvasResource* shown = manager->OpenUI<CanvasResource>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->uiHomeResources[0]->txtAmount->Text(), BigNumber(1200).ToStringUI());
  ASSERT_NE(shown->uiUserProfileInfo, nullptr);
  EXPECT_EQ(shown->uiUserProfileInfo->txtLevel->Text(), "2");
  EXPECT_EQ(shown->uiUserProfileInfo->txtXp->Text(), "75 / 150");

  // The bar follows the save: a level-up empties it and counts towards the next level's requirement.
  Profile().currentExp.Set(20);
  Profile().SetLevel(3);
  // Half a second lets the fill settle. Level 3 asks for 200 experience, so 20 of it fills a tenth
  // of the bar.
  Frames(30 / 60.0);
  EXPECT_EQ(shown->uiUserProfileInfo->txtLevel->Text(), "3");
  EXPECT_EQ(shown->uiUserProfileInfo->txtXp->Text(), "20 / 200");
  EXPECT_FLOAT_EQ(shown->uiUserProfileInfo->animatedBar->value, 0.1f);
}

// Every amount follows the wallet; the energy shows its maximum and counts down only while it refills, and
// a screen's list chooses the entries shown.
TEST_F(HomeScreensTest, TheTopBarFollowsTheWalletAndCountsTheEnergyDownOnlyWhileItRefills) {
  CanvasResource& bar = AddTemplate<CanvasResource>(false);
  // Builds one entry and returns it for the bar's named field. It also goes into uiHomeResources,
  // the list through which the last checks read which entries are visible.
  auto entry = [&bar](const char* name, EResourceType type) {
    ember::Node& cell = bar.GetNode().AddChild(name);
    auto& shown = cell.AddComponent<UIHomeResource>();
    shown.resourceType = type;
    shown.txtAmount = &cell.AddChild("amount").AddComponent<ember::ui::Label>();
    bar.uiHomeResources.push_back(&shown);
    return &shown;
  };
  bar.uiHomeResourceGold = entry("gold", EResourceType::Gold);
  bar.uiHomeResourceGem = entry("gem", EResourceType::Gem);
  bar.uiHomeResourceEnergy = entry("energy", EResourceType::Energy);
  ember::Node& countdown = bar.uiHomeResourceEnergy->GetNode().AddChild("countdown");
  bar.goCountdownRestoreEnergy = &countdown;
  bar.txtCountdownRestoreEnergy = &countdown.AddChild("text").AddComponent<ember::ui::Label>();
  // The energy equals its maximum before the bar opens, so the countdown has to start out hidden.
  data->ResourceData->maxEnergy = 30;
  SetEnergy(30);
  StartManager();
  CanvasResource* shown = manager->OpenUI<CanvasResource>();
  ASSERT_NE(shown, nullptr);
  Frame();
  auto text = [](const ember::Ref<UIHomeResource>& cell) { return cell->txtAmount->Text(); };
  EXPECT_EQ(text(shown->uiHomeResourceEnergy), "30/30");
  EXPECT_FALSE(shown->goCountdownRestoreEnergy->ActiveSelf()) << "full";

  // One below the maximum starts the refill. The amount and the countdown are checked without a
  // frame in between, so both have to follow the wallet's change directly. The time left depends
  // on the clock, which is why the text is only searched for a colon.
  SetEnergy(29);
  EXPECT_EQ(text(shown->uiHomeResourceEnergy), "29/30");
  EXPECT_TRUE(shown->goCountdownRestoreEnergy->ActiveSelf());
  EXPECT_NE(shown->txtCountdownRestoreEnergy->Text().find(':'), std::string::npos);

  data->ResourceData->maxEnergy = 60;
  // The amount is shortened or grouped by ToStringUI while the maximum is written plainly. Being
  // over the maximum counts as full, so the countdown goes away.
  SetEnergy(1200);  // a refill goes past the maximum
  EXPECT_EQ(text(shown->uiHomeResourceEnergy), BigNumber(1200).ToStringUI() + "/60");
  EXPECT_FALSE(shown->goCountdownRestoreEnergy->ActiveSelf());

  Hold(EResourceType::Gold, 777);
  EXPECT_EQ(text(shown->uiHomeResourceGold), "777") << "at once, not on the next refresh";

  // Of these three entries the Fortress list names gold alone, the Blood Path list names none, and
  // the main menu list brings all three back.
  shown->SetVisibleResourceType(CanvasHome::VisibleResourcesFortress(), false);
  EXPECT_TRUE(shown->uiHomeResourceGold->GetNode().ActiveSelf());
  EXPECT_FALSE(shown->uiHomeResourceGem->GetNode().ActiveSelf());
  EXPECT_FALSE(shown->uiHomeResourceEnergy->GetNode().ActiveSelf());
  shown->SetVisibleResourceType(CanvasHome::VisibleResourcesBloodPath(), false);
  for (const auto& cell : shown->uiHomeResources) EXPECT_FALSE(cell->GetNode().ActiveSelf());
  shown->SetVisibleResourceType(CanvasHome::VisibleResourcesMainMenu(), true);
  for (const auto& cell : shown->uiHomeResources) EXPECT_TRUE(cell->GetNode().ActiveSelf());
}

// Before any screen has chosen, the bar shows the Battle tab's entries, not every one its template holds.
TEST_F(HomeScreensTest, TheTopBarShowsTheBattleTabsEntriesUntilAScreenChooses) {
  CanvasResource& bar = AddTemplate<CanvasResource>(false);
  // Scroll and blood stone are the two entries outside the Battle tab's choice. The flags below
  // follow the order of this list.
  for (auto [name, type] : {std::pair{"gold", EResourceType::Gold},
                            {"gem", EResourceType::Gem},
                            {"energy", EResourceType::Energy},
                            {"scroll", EResourceType::Scroll},
                            {"bloodStone", EResourceType::BloodStone}}) {
    auto& cell = bar.GetNode().AddChild(name).AddComponent<UIHomeResource>();
    cell.resourceType = type;
    bar.uiHomeResources.push_back(&cell);
  }
  StartManager();
  CanvasResource* shown = manager->OpenUI<CanvasResource>();
  ASSERT_NE(shown, nullptr);
  Frame();
  std::vector<bool> active;
  for (const auto& cell : shown->uiHomeResources) active.push_back(cell->GetNode().ActiveSelf());
  EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
  // The Recruit list includes the scroll, which the default hides, so a visible scroll after
  // closing and reopening proves that the choice was kept. `shown` is still read then, because the
  // manager brings back the same screen.
  shown->SetVisibleResourceType(CanvasHome::VisibleResourcesRecruit(), false);
  shown->CloseDirectly();
  manager->OpenUI<CanvasResource>();
  EXPECT_TRUE(shown->uiHomeResources[3]->GetNode().ActiveSelf()) << "a screen's choice is kept";
}

constexpr const char* kLevelUpRig = R"({ "name": "test_level_up", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "core", "parent": "", "x": 0, "y": 0, "sprite": "level_up/core" } ] })";
// The times fit the frames run below: the "level" event comes at 0.3 seconds and "appear" ends at
// 0.6, so 30 frames (0.5 seconds) pass the event but not the end, and 60 frames reach the loop.
constexpr const char* kLevelUpClips = R"({ "clips": {
  "appear": { "duration": 0.6, "events": [[0.3, "level"]], "bones": { "core": { "scale": [[0, 0.2], [0.6, 1]] } } },
  "loop": { "duration": 1.2, "bones": { "core": { "rotate": [[0, 0], [1.2, 10]] } } } } })";

// The two rigs appear, then loop; the back one's event turns the number to the new level. A second level-up
// in the same visit replaces the first one's handlers.
TEST_F(HomeScreensTest, TheLevelUpRigsAppearThenLoopAndTheBackOneTurnsTheNumber) {
  // The figures look their rig up by name, so it has to be in the library before the pop-up is
  // opened.
  ember::anim::RigLibrary::Current().Add(
      ember::anim::RigData::Parse(kLevelUpRig, "test_level_up.json"),
      ember::anim::ClipSet::Parse(kLevelUpClips, "test_level_up.anim.json"));
  CanvasLevelUp& popup = AddTemplate<CanvasLevelUp>(false);
  popup.txtLevelUp = &popup.GetNode().AddChild("txtLevelUp").AddComponent<ember::ui::Label>();
  for (auto [name, rig] : {std::pair{"rigBack", &popup.rigBack}, {"rigFront", &popup.rigFront}}) {
    auto& figure = popup.GetNode().AddChild(name).AddComponent<ember::ui::SkeletonGraphic>();
    figure.rig = "test_level_up";
    // No animation of its own, so what plays on the tracks comes from SetupLevelUp.
    figure.animation = "";
    *rig = &figure;
  }
  StartManager();
  CanvasLevelUp* shown = manager->OpenUI<CanvasLevelUp>();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->rigBack->HasRig());
  shown->SetupLevelUp({}, 4, 5);
  EXPECT_EQ(shown->ShownLevel(), 4);
  // Counted after the first setup, so these include its handlers. If the second setup added
  // handlers instead of replacing them, the counts would grow and the level would be turned more
  // than once.
  const std::size_t events = shown->rigBack->Instance().State().on_event.Count();
  const std::size_t completions = shown->rigFront->Instance().State().on_complete.Count();
  // An empty track has no current entry and reads as "-", which keeps the comparison from
  // following a null.
  auto playing = [](const ember::Ref<ember::ui::SkeletonGraphic>& rig, int track) {
    auto entry = rig->Instance().State().Current(track);
    return entry ? entry->Name() : std::string("-");
  };
  EXPECT_EQ(playing(shown->rigFront, 0), CanvasLevelUp::APPEAR_ANIM);
  Frames(30 / 60.0);
  EXPECT_EQ(shown->ShownLevel(), 5) << "the back rig's event";
  // The second half second passes the end of "appear". The loop runs on track 1, while the
  // appearance was on track 0.
  Frames(30 / 60.0);
  EXPECT_EQ(playing(shown->rigBack, 1), CanvasLevelUp::LOOP_ANIM);
  EXPECT_EQ(playing(shown->rigFront, 1), CanvasLevelUp::LOOP_ANIM);

  // The number goes back to the old level, 5, until the back rig's event comes round again.
  shown->SetupLevelUp({}, 5, 6);
  EXPECT_EQ(shown->ShownLevel(), 5);
  EXPECT_EQ(shown->rigBack->Instance().State().on_event.Count(), events);
  EXPECT_EQ(shown->rigFront->Instance().State().on_complete.Count(), completions);
  Frames(30 / 60.0);
  EXPECT_EQ(shown->ShownLevel(), 6);
  shown->CloseDirectly();
  EXPECT_EQ(playing(shown->rigBack, 0), "-") << "the tracks are cleared when the pop-up goes";
}

TEST(UserProfileInfoTest, ExperienceCountsGroupTheirThousands) {
  // 999 is the largest number without a separator. The last row has more experience than required,
  // and the text shows it as it is, without a cap.
  for (auto [exp, required, text] : {std::tuple{0, 999, "0 / 999"},
                                     {12345, 20000, "12,345 / 20,000"},
                                     {1234567, 1000, "1,234,567 / 1,000"}}) {
    EXPECT_EQ(FormatXpProgress(exp, required), text);
  }
}

// The header over the battle button numbers the selected stage; the training chapter, which stays selected
// through the first lobby lesson and has no stage number, shows its name rather than "Stage 0".
TEST(MainMenuHeaderTest, NumbersTheSelectedStageAndNamesTheTrainingChapter) {
  // A bare engine is enough here: the header needs the string tables and the locale, not the
  // lobby.
  ember::Engine engine;
  StringTables& strings = StringTables::Of(engine);
  strings.LoadTable(
      "Lobby", "key\ten-US\tja-JP\tvi-VN\tko-KR\nStage\tStage {0}\tステージ {0}\tMàn {0}\t스테이지 {0}\n",
      "Lobby.tsv");
  strings.LoadTable("CampaignName",
                    "key\ten-US\tja-JP\tvi-VN\tko-KR\n0\tTraining Grounds\t訓練場\tBãi Huấn Luyện\t훈련장\n",
                    "CampaignName.tsv");
  AppLocalizationBridge::SetLocale(ELanguage::Japanese);
  CampaignChapterGlobalDataConfig table;
  // Chapter 2 is absent from the table on purpose of the check below: stage 8 for chapter 3,
  // sub-chapter 2 equals (3 - 1) x 3 + 2, which counts chapter 2's stages by the chapter's number
  // and not by its row.
  for (int id : {0, 1, 3}) {
    CampaignChapterDataConfig chapter;
    chapter.id = id;
    table.campaignChapterDataConfigs.push_back(chapter);
  }
  struct Case {
    int chapter, sub;
    const char* text;
  };
  // Chapter 0 gives its name whatever the sub-chapter is, while chapter 1 starts the numbering at
  // 1.
  for (const Case& c :
       {Case{0, 2, "訓練場"}, Case{0, 1, "訓練場"}, Case{1, 1, "ステージ 1"}, Case{3, 2, "ステージ 8"}}) {
    EXPECT_EQ(CanvasMainMenu::ChapterHeaderText(&table, c.chapter, c.sub), c.text)
        << c.chapter << "-" << c.sub;
  }
  EXPECT_EQ(CanvasMainMenu::ChapterHeaderText(nullptr, 0, 2), "ステージ 0") << "no table to name the chapter";
}

// The recruit counter reads as a count where one scroll pays a recruit, and as held against the price where
// a recruit costs more.
TEST(RecruitCounterTest, CountsTheScrollsAloneUnlessARecruitCostsMoreThanOne) {
  struct Case {
    BigNumber held, price;
    const char* text;
  };
  // A price of 0 or 1 leaves the count alone; from 2 upwards the price follows a slash. Holding
  // more than the price is not capped, so 12 held against 10 reads "12/10".
  for (const Case& c : {Case{10, 1, "10"}, Case{0, 1, "0"}, Case{1234, 1, "1,234"}, Case{3, 0, "3"},
                        Case{3, 5, "3/5"}, Case{12, 10, "12/10"}}) {
    EXPECT_EQ(CanvasMainMenu::ScrollCounterText(c.held, c.price), c.text)
        << c.held.ToStringUI() << " held, " << c.price.ToStringUI() << " a recruit";
  }
}

// The recruit button counts the scrolls held, and the crown button's dot stays while a crown waits to be
// claimed.
TEST_F(HomeScreensTest, TheRecruitCounterAndTheCrownDotFollowTheSave) {
  CanvasMainMenu& menu = AddTemplate<CanvasMainMenu>(false);
  menu.txtScroll = &menu.GetNode().AddChild("txtScroll").AddComponent<ember::ui::Label>();
  ember::Node& badge = menu.GetNode().AddChild("crownNotification");
  menu.crownNotification = &badge.AddComponent<UINotification>();
  badge.SetActive(false);
  Hold(EResourceType::Scroll, 3);
  StartManager();
  CanvasMainMenu* open = manager->OpenUI<CanvasMainMenu>();
  Frame();
  EXPECT_EQ(open->txtScroll->Text(), "3") << "these tables price no recruit";
  // Checked without a frame in between: the counter follows the wallet's change directly.
  Hold(EResourceType::Scroll, 12);
  EXPECT_EQ(open->txtScroll->Text(), "12");
  EXPECT_FALSE(open->crownNotification->GetNode().ActiveSelf()) << "no crown earned";

  UserCampaignData& campaign = *data->CampaignData;
  // Claimed starts level with the total, so the crown completed below is the one unclaimed crown.
  campaign.SetClaimedCrowns(campaign.GetTotalCrowns());
  auto chapter = std::make_shared<UserChapterData>();
  chapter->id = 9;
  auto sub = std::make_shared<UserSubChapterData>(1, EObjectStatus::Completed);
  chapter->subChapters.push_back(sub);
  campaign.UserChapterDataList.push_back(chapter);
  // The sub-chapter's constructor has to create its crown entries, or front() below would have
  // nothing to return.
  ASSERT_FALSE(sub->subChapterCrownDataList.empty());
  sub->subChapterCrownDataList.front()->isCompleted = true;
  // The dot is given 20 frames to catch up, unlike the scroll counter, which is read straight
  // after the change.
  Frames(20 / 60.0);
  EXPECT_TRUE(open->crownNotification->GetNode().ActiveSelf());
  campaign.SetClaimedCrowns(campaign.GetTotalCrowns());
  Frames(20 / 60.0);
  EXPECT_FALSE(open->crownNotification->GetNode().ActiveSelf());
}

// A locked tab says why it does not open: the campaign opens it, play in general does, or nothing yet.
TEST_F(HomeScreensTest, ATapOnALockedTabFlashesTheNoticeThatSaysWhy) {
  CanvasNotificationMainMenu& notices = AddTemplate<CanvasNotificationMainMenu>(false);
  auto notice = [&](const char* name) {
    ember::Node& node = notices.GetNode().AddChild(name);
    // The notices start inactive, so an active one must have been flashed by a tap.
    node.SetActive(false);
    return &node.AddComponent<UINotifyText>();
  };
  notices.uINotifyTextDummy = notice("dummy");
  notices.uINotifyTextPlayCampaign = notice("campaign");
  notices.uINotifyTextLockedContent = notice("locked");
  notices.uINotifyTextLimitReach = notice("limit");
  StartManager();
  // The notice depends on how a feature is opened, so the manager that knows this is set up before
  // the first tap.
  FeatureUnlockManager::Ins().Init();
  // The fixture opens the Artifact at a level, the FortressWall with a stage, and the Shop not at all.
  struct Case {
    EFeature feature;
    const char* shown;
  };
  for (Case c : {Case{EFeature::Artifact, "locked"}, Case{EFeature::FortressWall, "campaign"},
                 Case{EFeature::Shop, "dummy"}}) {
    UITabHome& tab = AddTab(scene, c.feature);
    tab.Setup();
    ASSERT_TRUE(tab.isLocked);
    EXPECT_FALSE(tab.btnSelect->IsInteractable());
    // The locked tab takes its tap on btnLocked, since btnSelect does not respond while the lock
    // is on.
    tab.btnLocked->Click();
    CanvasNotificationMainMenu* open = manager->GetUI<CanvasNotificationMainMenu>();
    ASSERT_NE(open, nullptr);
    // Checks the four notices and not just the expected one, so the notice flashed by the previous
    // tab must be gone by the next tap.
    for (const char* name : {"dummy", "campaign", "locked", "limit"}) {
      ember::Node* flashed = open->GetNode().Find(name);
      ASSERT_NE(flashed, nullptr);
      EXPECT_EQ(flashed->ActiveSelf(), std::string(name) == c.shown)
          << ember::EnumName(c.feature) << " " << name;
    }
  }
  // An open tab answers its tap itself and flashes nothing.
  UITabHome& legion = AddTab(scene, EFeature::Legion);
  legion.Setup();
  // The Shop's tap, the last of the loop, left this notice showing. It is hidden first, so that a
  // new flash would be noticed.
  manager->GetUI<CanvasNotificationMainMenu>()->GetNode().Find("dummy")->SetActive(false);
  legion.OnClickLocked();
  EXPECT_FALSE(manager->GetUI<CanvasNotificationMainMenu>()->GetNode().Find("dummy")->ActiveSelf());
}

// The Artifact tab's badge follows the wallet: an affordable upgrade, else a key to spend, else nothing; it
// hangs on the look the tab wears, and a locked tab wears none.
TEST_F(HomeScreensTest, TheArtifactTabsBadgeFollowsTheWalletAndTheLookItWears) {
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::Artifact);
  // Level 1 to 2 of a Common artifact costs 2 pieces and 100 gold.
  data->ArtifactData->artifactDataList = {
      std::make_shared<ArtifactSaveData>(1, HeroTier::Common, 1, 2, true, false)};
  Hold(EResourceType::Gold, 0);
  Hold(EResourceType::KeyGacha, 0);
  CanvasHome& home = AddTemplate<CanvasHome>(false);
  // The Artifact is opened in the save above and the FortressWall is not, which gives one open and
  // one locked tab.
  home.tabs = {&AddTab(home.GetNode(), EFeature::Artifact), &AddTab(home.GetNode(), EFeature::FortressWall)};
  StartManager();
  CanvasHome* open = manager->OpenUI<CanvasHome>();
  Frame();
  UITabHome& artifact = *open->tabs[0];
  UITabHome& wall = *open->tabs[1];

  struct Case {
    double gold, keys;
    const char* badge;
  };
  // With 2 pieces held, gold decides the upgrade: 100 is just enough and 99 is one short. At 99 a
  // key still earns the "New" mark, and without a key nothing is left to show.
  for (Case c : {Case{0, 0, "none"}, Case{100, 0, "Upgrade resting"}, Case{99, 1, "New resting"},
                 Case{99, 0, "none"}}) {
    Hold(EResourceType::Gold, c.gold);
    Hold(EResourceType::KeyGacha, c.keys);
    EXPECT_EQ(Badge(artifact), c.badge) << c.gold << " gold, " << c.keys << " keys";
  }
  Hold(EResourceType::Gold, 100);
  // The upgrade is affordable again, and the same mark has to move from the resting look to the
  // chosen one and back, never showing on both.
  artifact.SelectTab();
  EXPECT_EQ(Badge(artifact), "Upgrade chosen");
  artifact.DeSelectTab();
  EXPECT_EQ(Badge(artifact), "Upgrade resting");
  EXPECT_EQ(Badge(wall), "none") << "a locked tab shows no badge";
}

// A tab's screen closed by its own button takes the home back to the Battle tab, and the Legion's tab opens
// the Legion again: no tab stays lit over a screen that is gone.
TEST_F(HomeScreensTest, ATabsScreenClosedByItselfTakesTheHomeBackToTheBattleTab) {
  CanvasHome& home = AddTemplate<CanvasHome>(false);
  home.tabs = {&AddTab(home.GetNode(), EFeature::Legion), &AddTab(home.GetNode(), EFeature::Lobby)};
  AddTemplate<CanvasLegion>(false);
  AddTemplate<CanvasMainMenu>(false);
  // Both features go into the save before the manager starts, or the tabs would begin locked and
  // could not be opened.
  for (EFeatureUnlock feature : {EFeatureUnlock::Legion, EFeatureUnlock::Lobby})
    data->TutorialData->unlockedFeatures.push_back(feature);
  StartManager();
  CanvasHome* open = manager->OpenUI<CanvasHome>();
  ASSERT_NE(open, nullptr);
  Frame();
  ASSERT_TRUE(open->IsOpenTab(EFeature::Lobby));
  open->OpenTabLegion();
  ASSERT_TRUE(Opened<CanvasLegion>());
  // Closes the screen itself and not through the home, which then has a frame to notice that its
  // tab's screen is gone.
  manager->GetUI<CanvasLegion>()->CloseDirectly();
  Frame();
  EXPECT_TRUE(open->IsOpenTab(EFeature::Lobby));
  EXPECT_TRUE(Opened<CanvasMainMenu>());
  open->OpenTabLegion();
  EXPECT_TRUE(Opened<CanvasLegion>()) << "its tab opens it again";
}

// The chosen tab takes a larger share of the bar, eased in, and gives it back when another is chosen.
TEST_F(HomeScreensTest, AChosenTabWidensToItsShareAndGivesItBackWhenLeft) {
  CanvasHome& home = AddTemplate<CanvasHome>(false);
  ember::Node& bar = home.GetNode().AddChild("tabBar");
  bar.AddComponent<ember::ui::Rect>();
  home.tfTabContainer = &bar;
  home.tabs = {&AddTab(bar, EFeature::Legion), &AddTab(bar, EFeature::Shop)};
  StartManager();
  CanvasHome* open = manager->OpenUI<CanvasHome>();
  // Two frames for the bar to lay its tabs out before one is chosen.
  Frames(2 / 60.0);
  UITabHome& legion = *open->tabs[0];
  auto width = [](UITabHome& tab) { return tab.GetComponent<ember::ui::Rect>()->size.x; };
  legion.SelectTab();
  // Three frames are 0.05 of the animation's 0.2 seconds, so the share must have left 1 without
  // having reached 1.5.
  Frames(3 / 60.0);
  EXPECT_GT(legion.flexibleWidth, 1.0f);
  EXPECT_LT(legion.flexibleWidth, 1.5f) << "eased, not jumped";
  Frames(20 / 60.0);
  EXPECT_FLOAT_EQ(legion.flexibleWidth, 1.5f);
  // The widths are compared as a ratio, which holds for a bar of any width: shares of 1.5 and 1
  // split it 60 to 40. Once the tab is left, the two are equal again.
  EXPECT_NEAR(width(legion) / width(*open->tabs[1]), 1.5f, 1e-3f);
  legion.DeSelectTab();
  Frames(20 / 60.0);
  EXPECT_FLOAT_EQ(legion.flexibleWidth, 1.0f);
  EXPECT_NEAR(width(legion), width(*open->tabs[1]), 1e-3f);
}

}  // namespace
}  // namespace emberwall
