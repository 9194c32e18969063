// The Legion screens' cells, the Mythic tab's counter and the new-hero screen's splash art, on nodes built
// here rather than the shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../config/table_fixture.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_rig_global_data_config.h"
#include "engine/ui/label.h"
#include "lobby/legion/canvas_hero_info.h"
#include "lobby/legion/canvas_unlock_hero.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "lobby/legion/ui_mark_favorite.h"
#include "lobby/legion/ui_tab_legion_mythic.h"
#include "lobby/legion/ui_upgrade_level_hero.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

// Two Mythic heroes in the table, "dragon" and "phoenix"; the player holds dragon's pieces, owns neither.
class LegionScreensTest : public ::testing::Test {
 protected:
  LegionScreensTest() {
    manager = &tables.PlaceService<UserDataManager>();
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++saves; });
    auto data = std::make_shared<UserData>();
    data->Initialize();
    // The entry exists because the player holds 12 pieces, but it is not unlocked. "phoenix" has
    // no entry at all, so the two heroes cover both ways of not being owned.
    dragon = std::make_shared<LegionSaveData>("dragon", HeroTier::Mythic, 1, 0, false, false);
    dragon->pieces = 12;
    data->LegionData->legionDataList = {dragon};
    manager->SetData(data);
  }

  // Builds one sector with its own grid for the cells. Both sectors of the tab get the same cell
  // template.
  UILegionMythicSector& Sector(ember::Node& parent, const std::string& name, UILegionHeroSelector& prefab) {
    ember::Node& node = parent.AddChild(name);
    auto& sector = node.AddComponent<UILegionMythicSector>();
    sector.rectTfGrid = &node.AddChild("grid");
    sector.heroSelector = &prefab;
    return sector;
  }

  // The tab with its two sectors, a switched-off cell template and the counter's text.
  UITabLegionMythic& BuildTab() {
    // The shelf is switched off and not the cell on it, so the template stays hidden while its own
    // active flag is left alone.
    ember::Node& shelf = scene.AddChild("shelf");
    shelf.SetActive(false);
    UILegionHeroSelector& prefab = shelf.AddChild("cell").AddComponent<UILegionHeroSelector>();
    ember::Node& node = scene.AddChild("tabMythic");
    // Off while its references are filled in; the tab is switched on only once both sectors and
    // the counter are in place.
    node.SetActive(false);
    auto& tab = node.AddComponent<UITabLegionMythic>();
    tab.ownedSector = &Sector(node, "owned", prefab);
    tab.notOwnedSector = &Sector(node, "notOwned", prefab);
    ember::Node& counter = node.AddChild("counter");
    auto& lse = counter.AddComponent<LocalizeStringEvent>();
    // The pattern behind the counter's text: the first place takes the owned heroes, the second
    // all Mythic heroes, which gives "0/2" at the start.
    lse.fallback = "{0}/{1}";
    tab.heroCollectionLse = &lse;
    tab.txtHeroCollection = &counter.AddComponent<ember::ui::Label>();
    node.SetActive(true);
    return tab;
  }

  // Has to stay above `scene`, whose initialiser asks this engine for a new scene.
  testing::TableFixture tables{"legion"};
  ember::Node& scene = tables.Engine().CreateScene("SceneLobby");
  UserDataManager* manager = nullptr;
  LegionSaveDataPtr dragon;
  int saves = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Saves() {
    manager->WaitForWrites();
    return saves;
  }
};

TEST_F(LegionScreensTest, UnlockingAMythicHeroMovesItsCellAndCountsIt) {
  UITabLegionMythic& tab = BuildTab();
  tab.Setup();
  EXPECT_TRUE(tab.ownedSector->HeroIds().empty());
  // Dragon comes first with 12 pieces against none for phoenix. The total of 2 in the counter
  // below comes from the hero table, since the save lists only one of them.
  EXPECT_EQ(tab.notOwnedSector->HeroIds(), (std::vector<std::string>{"dragon", "phoenix"}))
      << "most pieces first";
  EXPECT_EQ(tab.txtHeroCollection->text, "0/2");

  // Unlocks through the save data and never calls `Setup` again: the tab has to notice the change
  // by itself. The frames give it time to do so before the cells are read.
  manager->GetUserData()->LegionData->UnlockExistingHero(dragon);
  tables.Engine().Frame(1.0 / 60);
  tables.Engine().Frame(1.0 / 60);
  EXPECT_EQ(tab.ownedSector->HeroIds(), (std::vector<std::string>{"dragon"}));
  EXPECT_EQ(tab.notOwnedSector->HeroIds(), (std::vector<std::string>{"phoenix"}));
  EXPECT_EQ(tab.txtHeroCollection->text, "1/2") << "the counter follows the move";
}

TEST_F(LegionScreensTest, TheNewHeroScreenPlacesSplashArtFromItsOwnPosition) {
  ember::Node& node = scene.AddChild("CanvasUnlockHero");
  node.SetActive(false);
  auto& screen = node.AddComponent<CanvasUnlockHero>();
  ember::Node& splash = node.AddChild("splash");
  splash.SetPosition({10, 20});
  screen.oUIHeroSplashArt = &splash;

  // The row's offset is added to a position passed in, here 10 + 5 and 20 - 3, so the result
  // depends on the authored place and not on where an earlier hero's art ended up.
  SplashArtSpriteDataConfig row;
  row.offsetRecruit = {5, -3};
  EXPECT_EQ(CanvasUnlockHero::SplashArtPosition({10, 20}, row), (ember::Vec2{15, 17}));

  // No splash-art rows in these tables: the art hides rather than showing the last hero's.
  screen.NewSetUp("dragon");
  EXPECT_FALSE(splash.ActiveSelf());
  EXPECT_EQ(splash.Position(), (ember::Vec2{10, 20}));

  int closed = 0;
  // Tied to the screen's lifetime, so the listener cannot outlast the screen it listens to. The
  // counter it writes to is a local of this test.
  screen.Closed.Add(ember::Lifetime(screen), [&] { ++closed; });
  screen.CloseDirectly();
  // The second close must reach nobody, which leaves the count at 1.
  screen.CloseDirectly();
  EXPECT_EQ(closed, 1) << "each opening needs a new listener";
}

// The recipe row, one letter a place: h a hero, t a tier, + and =, r the hero the recipe makes.
std::string RecipePicture(HeroTier tier, std::vector<std::string> ids, std::vector<HeroTier> tiers) {
  HeroBasicStatDataConfig row;
  // The id the recipe's result has to carry; the Result case below compares with it.
  row.id = "queen";
  row.tier = tier;
  row.recipeRequirement.requiredIds = std::move(ids);
  row.recipeRequirement.requiredTiers = std::move(tiers);
  std::string picture;
  for (const RecipeSlot& slot : CanvasHeroInfo::RecipeSlots(row)) {
    switch (slot.kind) {
      case RecipeSlot::Kind::Hero: picture += 'h'; break;
      case RecipeSlot::Kind::Tier: picture += 't'; break;
      case RecipeSlot::Kind::Plus: picture += '+'; break;
      case RecipeSlot::Kind::Equal: picture += '='; break;
      // A result slot for any other hero becomes "?", so a wrong id breaks the comparison instead
      // of passing as an "r".
      case RecipeSlot::Kind::Result: picture += slot.heroId == "queen" ? "r" : "?"; break;
    }
  }
  return picture;
}

TEST(HeroRecipeRowTest, IngredientsPlusEachOtherEqualTheMythicHero) {
  // Named heroes come before tiers, with a plus between neighbours and one equal sign before the
  // result: two ids and one tier give five signs and letters, then "=r" closes the row at
  // "h+h+t=r".
  EXPECT_EQ(RecipePicture(HeroTier::Mythic, {"a", "b"}, {HeroTier::Epic}), "h+h+t=r");
  EXPECT_EQ(RecipePicture(HeroTier::Mythic, {}, {}), "") << "no recipe, no row";
  EXPECT_EQ(RecipePicture(HeroTier::Mythic, {"a", ""}, {}), "hr") << "an empty id counts but shows nothing";
  // The recipe is ignored for a hero below Mythic, although this row names an ingredient.
  EXPECT_EQ(RecipePicture(HeroTier::Epic, {"a"}, {}), "r") << "any other hero shows itself";
}

TEST(HeroLevelButtonTest, NamesThePricesEssenceElseItsFirstItem) {
  auto gold = std::make_shared<GameResource>(EResourceType::Gold, BigNumber(440));
  auto pieces = std::make_shared<GameResource>(EResourceType::HeroPiece, BigNumber(5));
  auto essence = std::make_shared<GameResource>(EResourceType::Essence, BigNumber(3));
  // Essence wins even from the last place in the list; the order matters only when there is none.
  // The comparison is by pointer, so the button gets the price's own item, and an empty price
  // gives null.
  EXPECT_EQ(UIUpgradeLevelHero::DisplayUpgradeResourceOf({gold, pieces, essence}), essence);
  EXPECT_EQ(UIUpgradeLevelHero::DisplayUpgradeResourceOf({gold, pieces}), gold);
  EXPECT_EQ(UIUpgradeLevelHero::DisplayUpgradeResourceOf({}), nullptr);
}

}  // namespace
}  // namespace emberwall

namespace emberwall {
namespace {

// Only an owned Mythic hero can become the favourite; making it one saves and tells the run, once.
TEST_F(LegionScreensTest, TheFavouriteMarkTakesOnlyAnOwnedMythicHero) {
  ember::Node& node = scene.AddChild("favorite");
  auto& mark = node.AddComponent<UIMarkFavorite>();
  mark.goFavoriteOn = &node.AddChild("on");
  mark.goFavoriteOff = &node.AddChild("off");
  UserLegionData& legion = *manager->GetUserData()->LegionData;
  // Set directly, past the ownership check, to give the refused call a value it could wrongly
  // overwrite.
  legion.favoriteMythicHeroId = "phoenix";
  int announced = 0;
  // The event is global and the listener writes to a local, so it has to be removed before the
  // test returns. The checks below are therefore EXPECT and not ASSERT, which would leave early
  // and skip the removal.
  auto handle = GameEvents::OnMarkFavorite().Add([&](const MarkFavoriteHeroSignal&) { ++announced; });

  mark.Setup("dragon");
  EXPECT_FALSE(mark.MarkFavorite()) << "dragon is still locked";
  EXPECT_EQ(legion.favoriteMythicHeroId, "phoenix");
  EXPECT_EQ(Saves(), 0);
  EXPECT_FALSE(mark.goFavoriteOn->ActiveSelf());

  legion.UnlockExistingHero(dragon);
  // Unlocking may cause writes of its own. They have to finish before the counter is cleared;
  // clearing first would let a late one be counted as the favourite's.
  manager->WaitForWrites();
  saves = 0;
  EXPECT_TRUE(mark.MarkFavorite());
  EXPECT_EQ(legion.favoriteMythicHeroId, "dragon");
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(mark.goFavoriteOn->ActiveSelf());
  EXPECT_FALSE(mark.goFavoriteOff->ActiveSelf());

  // The hero is already the favourite, so the call answers false and adds neither a write nor a
  // signal to the one of each made before.
  EXPECT_FALSE(mark.MarkFavorite()) << "a second tap on the favourite does nothing";
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(announced, 1);
  GameEvents::OnMarkFavorite().Remove(handle);
}

}  // namespace
}  // namespace emberwall
