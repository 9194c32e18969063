/*
 * Checks the layout helpers at three levels: the centring arithmetic as a plain function, the
 * persistent node across scene loads, and the scrolling components on a real canvas. The scrolling
 * tests use the UI fixture, which steps frames and plays drags, and then compare scroll positions
 * and focus. Many effects arrive only some frames after the call, so the place of each Frame or
 * Frames call is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_fixture.h"
#include "presentation/layout/center_grid_layout_group.h"
#include "presentation/layout/dont_destroy_on_load_behavior.h"
#include "presentation/layout/product_build_markers.h"
#include "presentation/layout/scroll_helpers.h"

namespace emberwall {
namespace {

// A full row of three is 3 * 100 + 2 * 10 = 320 wide, so it starts at 20 + (400 - 320) / 2 = 60.
// The last row holds two cells, 210 wide, and starts at 20 + 95 = 115.
TEST(CenterGridLayoutGroup, EveryRowAndTheLastIsCentredInTheWidth) {
  // 5 cells of 100 with 10 between, 3 a row, in 400 from a left padding of 20.
  EXPECT_EQ(CenteredCellLefts(5, 400, 20, 100, 10, 3), (std::vector<float>{60, 170, 280, 115, 225}));
  // The one column is centred even when it sticks out: (50 - 100) / 2 = -25, the same for both
  // rows.
  EXPECT_EQ(CenteredCellLefts(2, 50, 0, 100, 0, 0), (std::vector<float>{-25, -25}))
      << "too narrow for one cell: still one column";
  // Zero columns means flexible: three cells need 320 of the 330 and a fourth would need 430. The
  // full row starts at 5 and the single cell left over at (330 - 100) / 2 = 115.
  EXPECT_EQ(CenteredCellLefts(4, 330, 0, 100, 10, 0), (std::vector<float>{5, 115, 225, 115}))
      << "a flexible grid fits as many as the width holds";
  EXPECT_TRUE(CenteredCellLefts(0, 400, 0, 100, 10, 3).empty());
}

TEST(DontDestroyOnLoadBehavior, TheFirstSurvivesLoadsAndALaterCopyGoesUntilTheFirstIsGone) {
  ember::Engine engine;
  ember::Node& first = engine.CreateScene("SceneLoading").AddChild("Services");
  first.AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_EQ(&first.Root(), &engine.Persistent());
  // Held by a Ref because this copy is marked for destruction as soon as the component is added.
  ember::Ref<ember::Node> second = &engine.CreateScene("SceneLoading").AddChild("Services");
  second->AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_TRUE(second->IsDestroying());
  first.Destroy();
  // The frame lets the destruction finish, so that the third node finds no earlier instance and
  // can take its place.
  engine.Frame(0.02);
  ember::Node& third = engine.CreateScene("SceneLobby").AddChild("Services");
  third.AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_FALSE(third.IsDestroying());
  EXPECT_EQ(DontDestroyOnLoadBehavior::Instance()->GetNode().Name(), "Services");
  EXPECT_EQ(&third.Root(), &engine.Persistent());
}

// A swipe menu: a 400-wide view over a row of four 400-wide pages, each of which knows when it has the focus.
struct Page final : ember::Component, ISwipyElement {
  bool focused = false;
  int index = 0;
  void SetFocus(bool focus) override { focused = focus; }
  int GetIndex() const override { return index; }
  DESCRIBE(Page, ember::Component)
};

// The members build on one another in the order written: the view's rect, the content inside it,
// then the scroll component on the view. The constructor adds the four pages in index order, so
// page i is in the middle of the view at scroll position i * 400.
struct SwipyMenuTest : ember::ui::testing::UiFixture {
  ember::ui::Rect& view_rect = AddRect(canvas_node, "Menu", {400, 300});
  ember::ui::Rect& content = AddRect(view_rect.GetNode(), "content", {1600, 300});
  ScrollRect_WithEvent& view = view_rect.GetNode().AddComponent<ScrollRect_WithEvent>();
  SwipyMenuScrollController& menu =
      canvas_node.AddChild("Controller").AddComponent<SwipyMenuScrollController>();
  std::vector<Page*> pages;

  SwipyMenuTest() {
    content.SetAnchor(ember::ui::Anchor::StretchTop);
    content.size = {1600, 0};
    content.GetNode().AddComponent<ember::ui::Row>();
    std::vector<ember::Ref<ember::Node>> elements;
    for (int i = 0; i < 4; ++i) {
      ember::ui::Rect& page = AddRect(content.GetNode(), "Page" + std::to_string(i), {400, 300});
      pages.push_back(&page.GetNode().AddComponent<Page>());
      pages.back()->index = i;
      elements.emplace_back(&page.GetNode());
    }
    view.content = ember::Ref<ember::ui::Rect>(content);
    view.horizontal = true;
    view.vertical = false;
    menu.scrollRect = ember::Ref<ScrollRect_WithEvent>(view);
    menu.SetElementList(elements);
    Frame();
  }
  // Gives -1 when no page has the focus, and fails the test if more than one has.
  int Focused() const {
    int found = -1;
    for (const Page* page : pages) {
      if (page->focused) {
        EXPECT_EQ(found, -1) << "one page at a time";
        found = page->index;
      }
    }
    return found;
  }
};

TEST_F(SwipyMenuTest, NextWrapsFromTheLastToTheFirstAndTheContentGlidesToThePage) {
  menu.FocusToElement(3, true);
  Frames(0.3);
  EXPECT_EQ(Focused(), 3);
  EXPECT_NEAR(view.Position().x, 1200, 1) << "page 3 stands in the middle of the view";
  menu.FocusNextElement();
  Frames(0.3);
  EXPECT_EQ(menu.CurrentFocusIndex(), 0);
  EXPECT_EQ(Focused(), 0);
  EXPECT_NEAR(view.Position().x, 0, 1);
  menu.FocusPreviousElement();
  // Read without a frame in between: the index changes at once, from 0 back round to 3, while the
  // content still has to glide there.
  EXPECT_EQ(menu.CurrentFocusIndex(), 3);
}

// At scroll position 260 the middle of the view is at 460 in the content. Page 1's middle at 600
// is 140 away and page 0's at 200 is 260 away, so the menu settles on page 1.
TEST_F(SwipyMenuTest, ADragThatEndsBetweenPagesSnapsToTheNearest) {
  int ended = 0;
  view.onEndDrag().Add(ember::Lifetime(menu), [&] { ++ended; });
  // 260 px to the left, slowly: page 1 is nearer the middle than page 0.
  Drag({540 + 130, 960}, {540 - 130, 960}, 40);
  Frames(1.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Focused(), 1);
  EXPECT_NEAR(view.Position().x, 400, 1);
}

using ScrollToTopTest = ember::ui::testing::UiFixture;

TEST_F(ScrollToTopTest, ItWaitsAMomentAndDoesNothingWhileSwitchedOff) {
  ember::ui::Rect& view_rect = AddRect(canvas_node, "List", {400, 300});
  ember::ui::Rect& content = AddRect(view_rect.GetNode(), "content", {0, 1200});
  content.SetAnchor(ember::ui::Anchor::StretchTop);
  auto& view = view_rect.GetNode().AddComponent<ember::ui::ScrollView>();
  view.content = ember::Ref<ember::ui::Rect>(content);
  auto& to_top = view_rect.GetNode().AddComponent<ScrollRectScrollToTop>();
  // Switched off so that only the explicit calls below can move the list.
  to_top.scrollOnStart = false;
  Frame();
  // The content is 1200 high in a view of 300, so 500 lies inside the scroll range of 900.
  view.SetPosition({0, 500});
  to_top.ScrollContentToTop();
  EXPECT_EQ(view.Position().y, 500) << "not before the layout settled";
  Frames(0.1);
  EXPECT_EQ(view.Position().y, 0);
  view.SetPosition({0, 500});
  view_rect.GetNode().SetActive(false);
  // A call made while the node is inactive is dropped, not saved up: after it is active again, the
  // same 0.1 seconds that were enough above leave the list at 500.
  to_top.ScrollContentToTop();
  view_rect.GetNode().SetActive(true);
  Frames(0.1);
  EXPECT_EQ(view.Position().y, 500);
}

TEST_F(SwipyMenuTest, AHighlightGetsACanvasOfItsOwnAboveTheScreenAndGivesItBack) {
  auto& highlight = pages[1]->GetNode().AddComponent<HighlightByCanvasOrder>();
  highlight.EnableHighlight(true);
  ASSERT_NE(pages[1]->GetComponent<ember::ui::Canvas>(), nullptr);
  EXPECT_EQ(pages[1]->GetComponent<ember::ui::Canvas>()->order, 1);
  highlight.EnableHighlight(false);
  // The canvas is gone only after a frame has run, so the check can't come straight after the
  // call.
  Frame();
  EXPECT_EQ(pages[1]->GetComponent<ember::ui::Canvas>(), nullptr);
}

}  // namespace
}  // namespace emberwall
