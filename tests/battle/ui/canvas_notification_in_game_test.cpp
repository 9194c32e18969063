// The notice layer's row of mythic heroes the board can make: at most three, the favourite last and marked,
// each once; nothing without a hero to show. The blood path's curse row: one slot per curse, in order. The
// short refusals: never over the buttons of a screen that asks the player for something.
#include "battle/ui/canvas_notification_in_game.h"

#include <gtest/gtest.h>

#include "battle/run/hero_manager.h"
#include "battle/ui/ui_blood_path_debuff_views.h"
#include "battle/ui/ui_notify_mythic_hero_can_merge.h"
#include "battle/ui/ui_notify_text.h"
#include "config/blood_path_global_data_config.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// Checks what the in-game notice layer shows: the row of mergeable heroes, the row of curses and
// the short refusals. The first fixture builds a bare layer by hand, with a cell prefab and a
// container, and reads back the active cells; the curse test adds its own slots to the opened
// layer. The second fixture gives the layer real rects and a rival screen, and compares the
// layer's centre with the spot it should have moved to. Both build their templates before starting
// the manager and opening the layer.
struct MythicRowTest : testing::RunUiFixture {
  CanvasNotificationInGame* notices = nullptr;
  // Being a member initialiser, this puts the hero manager in the scene before the constructor
  // body builds and opens the layer.
  HeroManager& heroes = scene.AddChild("Heroes").AddComponent<HeroManager>();

  MythicRowTest() {
    CanvasNotificationInGame& made = AddTemplate<CanvasNotificationInGame>();
    ember::Node& node = made.GetNode();
    ember::Node& cell = node.AddChild("cell");
    cell.SetActive(false);
    auto& prefab = cell.AddComponent<UINotifyMythicHeroCanMerge>();
    prefab.btnSummon = &cell.AddChild("btn").AddComponent<ember::ui::Button>();
    prefab.goFavoriteMark = &cell.AddChild("favorite");
    made.uiNotifyMythicHeroCanMergePrefab = &prefab;
    made.containerMythicHeroCanMerge = &node.AddChild("row");
    StartManager();
    notices = manager->OpenUI<CanvasNotificationInGame>();
  }

  // The shown ids in order, a "*" after the favourite.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& cell : notices->MythicHeroCanMerges()) {
      // Cells may outlive the row that needed them, so inactive ones are skipped: after a row of
      // three, a row of one must read as one id.
      if (!cell || !cell->GetNode().ActiveSelf()) continue;
      ids.push_back(cell->HeroId() + (cell->goFavoriteMark->ActiveSelf() ? "*" : ""));
    }
    return ids;
  }
};

TEST_F(MythicRowTest, AtMostThreeWithTheFavouriteLastAndOnce) {
  struct Case {
    std::vector<std::string> mergeable;
    std::string favorite;
    std::vector<std::string> shown;
  };
  // The favourite counts towards the three: with A to D mergeable and F the favourite, F takes the
  // last place and C drops out; with no favourite, C stays. A favourite that is also mergeable
  // moves to the end and is not repeated.
  const Case cases[] = {
      {{"A", "B", "C", "D"}, "F", {"A", "B", "F*"}},
      {{"A", "B", "C", "D"}, "", {"A", "B", "C"}},
      {{}, "F", {"F*"}},
      {{"F", "A"}, "F", {"A", "F*"}},
      {{}, "", {}},
  };
  for (const Case& c : cases) {
    // One layer serves all the cases, so each call has to replace the row before it. The second
    // argument names only A, so the other heroes are shown without an entry there.
    notices->ShowNotifyMythicHeroCanMerges(c.mergeable, {{"A", 1.f}}, c.favorite);
    EXPECT_EQ(Shown(), c.shown) << "favourite '" << c.favorite << "'";
  }
}

TEST_F(MythicRowTest, TheCurseRowShowsOneSlotPerCurseInOrder) {
  ember::Node& row = notices->GetNode().AddChild("curses");
  // Starts hidden, so the later check proves that ShowDebuff switched the row on.
  row.SetActive(false);
  auto& views = row.AddComponent<UIBloodPathDebuffViews>();
  // Three slots for at most two curses, which leaves a spare one that must stay hidden.
  for (int i = 0; i < 3; ++i) {
    ember::Node& slot = row.AddChild("slot" + std::to_string(i));
    auto& view = slot.AddComponent<UIBloodPathDebuffView>();
    view.imgIcon = &slot.AddChild("icon").AddComponent<ember::ui::Image>();
    views.uiBloodPathDebuffViews.emplace_back(&view);
  }
  notices->uiBloodPathDebuffViews = &views;
  // The slots are compared by the address of their config, so both objects have to live until the
  // last check.
  BloodPathDebuffDataConfig pricey, mist;
  pricey.sprIcon = "icon/debuff_1";
  mist.sprIcon = "icon/debuff_6";

  notices->ShowDebuff({&pricey, &mist});
  EXPECT_TRUE(row.ActiveSelf());
  const auto& slots = views.uiBloodPathDebuffViews;
  EXPECT_EQ(slots[0]->Config(), &pricey);
  EXPECT_EQ(slots[0]->imgIcon->sprite, "icon/debuff_1");
  EXPECT_EQ(slots[1]->imgIcon->sprite, "icon/debuff_6");
  EXPECT_TRUE(slots[1]->GetNode().ActiveSelf());
  EXPECT_FALSE(slots[2]->GetNode().ActiveSelf());

  // A shorter list moves mist from slot 1 to slot 0 and must hide slot 1, which the first call had
  // shown.
  notices->ShowDebuff({&mist});
  EXPECT_EQ(slots[0]->Config(), &mist);
  EXPECT_FALSE(slots[1]->GetNode().ActiveSelf());
}

// Sets a notice layer at order 150 against an offer at order 320. The layer starts at offset 0,
// while the home spot is at -260 and the offer's spot at -530, so its centre tells which spot was
// chosen, or that it never moved.
struct RefusalTest : testing::RunUiFixture {
  CanvasNotificationInGame* notices = nullptr;
  ember::ui::Rect* layer = nullptr;

  static ember::ui::Rect& AddRect(ember::Node& parent, const std::string& name, ember::Vec2 offset) {
    auto& rect = parent.AddChild(name).AddComponent<ember::ui::Rect>();
    rect.size = {860, 96};
    rect.offset = offset;
    return rect;
  }
  RefusalTest() {
    CanvasNotificationInGame& made = AddTemplate<CanvasNotificationInGame>();
    ember::Node& node = made.GetNode();
    node.AddComponent<ember::ui::Canvas>().order = 150;
    AddRect(node, "noticesHome", {0, -260});
    ember::Node& text = AddRect(node, "notices", {0, 0}).GetNode().AddChild("soul");
    text.SetActive(false);
    made.uiNotifyTextSoul = &text.AddComponent<UINotifyText>();
    // Stands in for a card offer: a screen that asks the player for something, with its spot for refusals.
    CanvasBlockRaycast& offer = AddTemplate<CanvasBlockRaycast>(false);
    offer.GetNode().AddComponent<ember::ui::Canvas>().order = 320;
    AddRect(offer.GetNode(), "noticeAnchor", {0, -530});
    StartManager();
    notices = manager->OpenUI<CanvasNotificationInGame>();
    layer = notices->GetNode().Find("notices")->GetComponent<ember::ui::Rect>();
  }
  ember::Vec2 Shown() {
    // The layer's new place only counts once it is laid out, so a frame runs before the box is
    // read; each call therefore also moves time on.
    Frame();
    return layer->UiBounds().Centre();
  }
  static ember::Vec2 CentreOf(const UICanvas& screen, const char* name) {
    return screen.GetNode().FindDescendant(name)->GetComponent<ember::ui::Rect>()->UiBounds().Centre();
  }
  bool SoulShown() const { return notices->uiNotifyTextSoul->GetNode().ActiveSelf(); }
};

TEST_F(RefusalTest, ARefusalShowsOnTheOpenScreensSpotAndOneOfTheRunBeneathGoesWhenItOpens) {
  notices->ShownotifySoul();
  EXPECT_EQ(Shown(), CentreOf(*notices, "noticesHome")) << "over the board";
  EXPECT_TRUE(SoulShown());
  CanvasBlockRaycast* offer = manager->OpenUI<CanvasBlockRaycast>();
  // The first refusal is still up when the offer opens; one frame is all the layer gets to take it
  // down.
  Frame();
  EXPECT_FALSE(SoulShown()) << "the run's refusal goes under the offer";
  notices->ShownotifySoul();
  EXPECT_EQ(Shown(), CentreOf(*offer, "noticeAnchor")) << "clear of the offer's buttons";
  EXPECT_TRUE(SoulShown()) << "the offer's own refusal stays";
  offer->CloseDirectly();
  // No frame runs between the close and this refusal, so a closed offer must stop counting at
  // once.
  notices->ShownotifySoul();
  EXPECT_EQ(Shown(), CentreOf(*notices, "noticesHome"));
}

}  // namespace
}  // namespace emberwall
