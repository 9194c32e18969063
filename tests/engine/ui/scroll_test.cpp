#include <gtest/gtest.h>

#include <set>

#include "engine/ui/layout_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace ember::ui {
namespace {

using testing::UiFixture;

struct ScrollFixture : UiFixture {
  // A 600 x 800 view at the canvas centre over a content `height` tall.
  ScrollView& MakeView(float height) {
    Rect& view = AddRect(canvas_node, "List", {600, 800});
    Rect& content = AddRect(view.GetNode(), "content", {0, height});
    content.SetAnchor(Anchor::StretchTop);
    ScrollView& scroll = view.GetNode().AddComponent<ScrollView>();
    scroll.content = Ref<Rect>(content);
    Frame();
    return scroll;
  }
  const Vec2 centre{540, 960};
};

TEST_F(ScrollFixture, AFlingGlidesSlowsAndStops) {
  ScrollView& scroll = MakeView(5000);
  Drag(centre, centre + Vec2(0, 300), 5);  // fast: 300 px in 5 frames
  float released = scroll.Position().y;
  EXPECT_NEAR(released, 300, 1);
  EXPECT_GT(scroll.Velocity().y, 1000);
  Frames(0.5);
  float glided = scroll.Position().y;
  EXPECT_GT(glided, released + 200) << "inertia carries it on";
  Frames(5);
  EXPECT_EQ(scroll.Velocity().y, 0) << "and it comes to rest";
  float rest = scroll.Position().y;
  Frames(1);
  EXPECT_EQ(scroll.Position().y, rest);
  // The content moved with it: its top is `rest` above the view's.
  EXPECT_NEAR(scroll.Content().UiBounds().max.y, 960 + 400 + rest, 0.5f);
}

TEST_F(ScrollFixture, PullingPastAnEndStretchesThenSpringsBackAndAFlingStopsAtTheEnd) {
  ScrollView& scroll = MakeView(2000);  // 1200 to scroll
  Drag(centre, centre + Vec2(0, -400), 10, /*release=*/false);
  float pulled = scroll.Position().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -400) << "the pull past the start is damped";
  Send(window::InputType::PointerUp, centre + Vec2(0, -400));
  Frames(1);
  EXPECT_EQ(scroll.Position().y, 0);

  // A hard fling toward the end glides past it and settles exactly on it.
  Drag(centre, centre + Vec2(0, 600), 3);
  Frames(3);
  EXPECT_EQ(scroll.Position().y, 1200);
  EXPECT_EQ(scroll.Velocity().y, 0);

  // With no elasticity it never goes past.
  scroll.elasticity = 0;
  scroll.SetPosition({0, 0});
  Drag(centre, centre + Vec2(0, -300));
  EXPECT_EQ(scroll.Position().y, 0);
}

// As a template builds it: the content's anchor preset is only applied when it wakes, after the view's.
TEST_F(ScrollFixture, AContentPinnedByAPresetHangsFromTheViewsTopLeft) {
  for (Anchor preset : {Anchor::Top, Anchor::TopLeft, Anchor::Centre}) {
    Rect& view = AddRect(canvas_node, "List", {600, 800});
    view.GetNode().SetActive(false);
    Rect& content = AddRect(view.GetNode(), "content", {400, 2000});
    content.anchor = preset;
    ScrollView& scroll = view.GetNode().AddComponent<ScrollView>();
    scroll.content = Ref<Rect>(content);
    view.GetNode().SetActive(true);
    Frame();
    Box box = content.UiBounds();
    EXPECT_NEAR(box.min.x, 540 - 300, 0.5f) << static_cast<int>(preset);
    EXPECT_NEAR(box.max.y, 960 + 400, 0.5f) << static_cast<int>(preset);
    scroll.ScrollTo({0, 1});
    Frame();
    EXPECT_NEAR(content.UiBounds().min.y, 960 - 400, 0.5f) << "the end shows the content's bottom";
    view.GetNode().Destroy();
    Frame();
  }
}

TEST_F(ScrollFixture, TheWheelAndScrollToClamp) {
  ScrollView& scroll = MakeView(2000);
  Send(window::InputType::PointerMove, centre);
  window::InputEvent wheel;
  wheel.type = window::InputType::Wheel;
  wheel.wheel = {0, -2};  // towards the player: down the list
  input.Dispatch(wheel);
  EXPECT_EQ(scroll.Position().y, 240);
  wheel.wheel = {0, 10};
  input.Dispatch(wheel);
  EXPECT_EQ(scroll.Position().y, 0);
  scroll.ScrollTo({0, 1});
  EXPECT_EQ(scroll.Position().y, 1200);
  EXPECT_EQ(scroll.NormalizedPosition().y, 1);
}

TEST_F(ScrollFixture, ARecyclingListBindsTheRightIndicesAndReusesRows) {
  Rect& view = AddRect(canvas_node, "Mail", {600, 800});
  RecyclingList& list = view.GetNode().AddComponent<RecyclingList>();
  Rect& content = AddRect(view.GetNode(), "content", {0, 0});
  content.SetAnchor(Anchor::StretchTop);
  ScrollView& scroll = *view.GetNode().GetComponent<ScrollView>();
  scroll.content = Ref<Rect>(content);
  Rect& row = AddRect(content.GetNode(), "row", {0, 0});
  row.GetNode().AddComponent<Image>();
  row.GetNode().SetActive(false);
  list.row = Ref<Node>(row.GetNode());
  list.row_height = 100;
  list.spacing = 20;

  std::vector<int> binds;
  list.SetData(5000, [&](Node& node, int index) {
    binds.push_back(index);
    node.SetName("Item" + std::to_string(index));
  });
  Frame();
  EXPECT_EQ(scroll.MaxPosition().y, 5000 * 120 - 20 - 800);
  EXPECT_EQ(binds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  std::size_t made = list.RowsMade();
  EXPECT_LE(made, 8u);

  // Far down the list: the rows show the items now in view, in their places.
  list.ScrollToIndex(2500);
  Frame();
  for (int index = 2500; index <= 2506; ++index) {
    Node* shown = list.RowFor(index);
    ASSERT_TRUE(shown) << index;
    EXPECT_EQ(shown->Name(), "Item" + std::to_string(index));
    Box box = shown->GetComponent<Rect>()->UiBounds();
    EXPECT_NEAR(box.max.y, 960 + 400 - (index - 2500) * 120, 0.5f) << index;
  }
  EXPECT_FALSE(list.RowFor(2499));
  EXPECT_EQ(list.RowsMade(), made) << "rows were reused, not made";

  // Scrolling back a little binds only the rows that came into view.
  binds.clear();
  scroll.SetPosition(scroll.Position() - Vec2(0, 240));
  Frame();
  EXPECT_EQ(std::set<int>(binds.begin(), binds.end()), (std::set<int>{2498, 2499}));
}

}  // namespace
}  // namespace ember::ui
