/*
 * Pins down where rectangles end up, comparing whole boxes edge by edge. Place is checked first as
 * a plain function; the later tests build nodes under the fixture's 1080 x 1920 canvas, set fields
 * on their Rect and layout components, then run Rebuild or a frame, and read positions only after
 * that. Layout groups are covered by a table of cases run through one parameterised test, followed
 * by tests for children that opt out, fits nested in groups, and groups that are switched off. The
 * y axis points up, so a "top" edge is the larger number.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "support/reports.h"
#include "ui_fixture.h"

namespace ember::ui {
namespace {

using testing::UiFixture;

// The box a child ends up with, in UI space.
Box Bounds(const Node& node) { return node.GetComponent<Rect>()->UiBounds(); }

// Size is added to the span between the anchors, so it is the full size where they coincide and a
// difference where they stretch. In "stretch both", the 1000 x 800 parent with size -80 gives 920
// x 720, hence -460 to 460 and -360 to 360. The pivot then says which point of the box sits at
// anchor plus offset: for the top-right case that point is (500 - 36, 400 - 36) = (464, 364), and
// the box reaches 96 back from it.
TEST(RectPlace, AnchorsPivotOffsetAndSize) {
  Box parent{{-500, -400}, {500, 400}};  // 1000 x 800 around its pivot
  struct Case {
    const char* what;
    Vec2 amin, amax, pivot, offset, size;
    Box expected;  // in the parent's space
  };
  const Case cases[] = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {{-100, -50}, {100, 50}}},
      {"top-right corner, pivot there",
       {1, 1},
       {1, 1},
       {1, 1},
       {-36, -36},
       {96, 96},
       {{368, 268}, {464, 364}}},
      {"bottom-left, centred pivot",
       {0, 0},
       {0, 0},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       {{-550, -450}, {-450, -350}}},
      {"stretch both, 40 in", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}, {{-460, -360}, {460, 360}}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {{-500, 280}, {500, 400}}},
      {"stretch down the left", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {200, 0}, {{-490, -400}, {-290, 400}}},
  };
  for (const Case& c : cases) {
    Placement p = Place(parent, c.amin, c.amax, c.pivot, c.offset, c.size);
    // The local box is measured from the pivot, so the pivot's position is added to bring both
    // corners into the parent's space.
    Box got{p.position + p.local.min, p.position + p.local.max};
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// Expected boxes are in UI space with the origin at the canvas's bottom-left. Insets run left,
// top, right, bottom: "fill with margin" has {36, 100, 36, 50}, so its box starts at (36, 50) and
// ends at (1080 - 36, 1920 - 100) = (1044, 1820). With a corner or edge anchor the margin pushes
// the box inward from that edge, so the top-right case ends at (1044, 1884).
TEST_F(UiFixture, ShorthandsPlaceInTheCanvas) {
  struct Case {
    const char* what;
    Anchor anchor;
    FillMode fill;
    Insets margin;
    Vec2 size;
    Box expected;
  };
  const Case cases[] = {
      {"top-right with margin",
       Anchor::TopRight,
       FillMode::None,
       {36, 36, 36, 36},
       {96, 96},
       {{948, 1788}, {1044, 1884}}},
      {"bottom centre", Anchor::Bottom, FillMode::None, {0, 0, 0, 20}, {300, 100}, {{390, 20}, {690, 120}}},
      {"fill with margin",
       Anchor::None,
       FillMode::Parent,
       {36, 100, 36, 50},
       {0, 0},
       {{36, 50}, {1044, 1820}}},
      {"stretch-top with margin",
       Anchor::StretchTop,
       FillMode::None,
       {36, 10, 36, 0},
       {0, 200},
       {{36, 1710}, {1044, 1910}}},
      {"stretch", Anchor::Stretch, FillMode::None, {}, {0, 0}, {{0, 0}, {1080, 1920}}},
  };
  for (const Case& c : cases) {
    // The rects pile up on the one canvas from case to case; it has no layout group, so earlier
    // ones don't move later ones.
    Rect& rect = AddRect(canvas_node, c.what, c.size);
    rect.anchor = c.anchor;
    rect.fill = c.fill;
    rect.margin = c.margin;
    // The fields were written directly, so the shorthands have to be turned into a placement
    // before Rebuild works out the box.
    rect.ApplyShorthands();
    rect.Rebuild();
    EXPECT_EQ(Bounds(rect.GetNode()), c.expected) << c.what;
  }
}

TEST_F(UiFixture, ATallerWindowGrowsTheCanvasAndStretchedChildrenFollow) {
  Rect& bar = AddRect(canvas_node, "TopBar", {0, 120});
  bar.SetAnchor(Anchor::StretchTop);
  Rect& bottom = AddRect(canvas_node, "Tabs", {0, 200});
  bottom.SetAnchor(Anchor::StretchBottom);
  // 540 pixels stand for the 1080 reference width, two UI units to a pixel, and 1200 pixels of
  // height become 2400. There is no explicit Rebuild: the frame alone must carry the new size to
  // both bars. The top bar then spans 2400 - 120 = 2280 to 2400, while the bottom one stays at 0
  // to 200.
  ui.SetWindowSize({540, 1200});  // 1080 x 2400 in reference pixels
  Frame();
  EXPECT_EQ(Bounds(bar.GetNode()), (Box{{0, 2280}, {1080, 2400}}));
  EXPECT_EQ(Bounds(bottom.GetNode()), (Box{{0, 0}, {1080, 200}}));
  // Window pixels map back: the top bar's top-left corner is the window's.
  EXPECT_EQ(input.ScreenRectOf(bar.GetNode()).min, Vec2(0, 0));
}

TEST_F(UiFixture, ScaleAndRotationTurnAboutThePivotAndSurviveLayout) {
  // The pivot lands at the canvas centre plus the offset, (540 + 200, 960) = (740, 960). Doubling
  // the 100 x 100 box about it reaches 100 each way, giving 640 to 840 and 860 to 1060. The scale
  // is set before the frame, so a layout that reset it would show up as a 100-wide box.
  Rect& rect = AddRect(canvas_node, "Badge", {100, 100}, {200, 0});
  rect.GetNode().SetScale({2, 2});
  Frame();
  EXPECT_EQ(Bounds(rect.GetNode()), (Box{{640, 860}, {840, 1060}}));
  // The two conversions are inverses about the pivot: (740, 960) is local zero, and local (50, 50)
  // is scaled to 100 units before being added, giving (840, 1060).
  Vec2 local = rect.UiToLocal({740, 960});
  EXPECT_EQ(local, Vec2(0, 0));
  EXPECT_EQ(rect.LocalToUi({50, 50}), Vec2(840, 1060));
}

// One row of the table for the three kinds of group. The expand flags apply to rows and columns
// alone, and for a grid the sizes merely set how many children there are, since the cell size
// decides their boxes. Entry i of the expected boxes belongs to child i, so both lists need the
// same length.
struct GroupCase {
  const char* what;
  int kind;  // 0 row, 1 column, 2 grid
  Insets padding;
  float spacing;
  Alignment align;
  bool expand_width, expand_height;
  std::vector<Vec2> sizes;
  std::vector<Box> expected;  // in the group's own space, whose rect is 600 x 400 around its centre
};

class GroupLayout : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupLayout, PlacesChildren) {
  const GroupCase& c = GetParam();
  Rect& holder = AddRect(canvas_node, "Holder", {600, 400});
  LayoutGroup* group = nullptr;
  // Grid has settings of its own and is filled in separately; padding and alignment are set
  // further down through the shared LayoutGroup pointer.
  if (c.kind == 2) {
    Grid& grid = holder.GetNode().AddComponent<Grid>();
    grid.cell_size = {100, 80};
    grid.spacing = {c.spacing, c.spacing};
    grid.constraint = GridConstraint::Columns;
    grid.count = 3;
    group = &grid;
  } else {
    // Row and Column are sibling types, so the conditional needs one side cast to their common
    // base. The result is still a reference to the component on the node, not a copy.
    LinearLayout& linear = c.kind == 0 ? static_cast<LinearLayout&>(holder.GetNode().AddComponent<Row>())
                                       : holder.GetNode().AddComponent<Column>();
    linear.spacing = c.spacing;
    linear.expand_width = c.expand_width;
    linear.expand_height = c.expand_height;
    group = &linear;
  }
  group->padding = c.padding;
  group->child_align = c.align;
  std::vector<Rect*> children;
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    // The offset of 999 is far outside the holder, so a child the group failed to place could not
    // match by accident.
    children.push_back(&AddRect(holder.GetNode(), "Child" + std::to_string(i), c.sizes[i], {999, 999}));
  }
  holder.Rebuild();
  for (std::size_t i = 0; i < children.size(); ++i) {
    Node& node = children[i]->GetNode();
    // Read from the node's position rather than from UI bounds, which keeps the canvas out of the
    // numbers: the holder's edges are at -300, 300, -200 and 200.
    Box got{node.Position() + children[i]->LocalRect().min, node.Position() + children[i]->LocalRect().max};
    EXPECT_EQ(got, c.expected[i]) << c.what << ", child " << i;
  }
}

// The expanding row has 600 - 400 = 200 to spare and splits it evenly, so widths 100 and 300
// become 200 and 400. The bottom-aligned column keeps child order from top to bottom and rests the
// last child on the floor: the second takes -200 to -120 and the first sits above it, up to -70.
// Grid columns step by 100 + 10, and the fourth child drops 80 + 10 to start a new row, from 200
// down to 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupLayout,
    ::testing::Values(GroupCase{"row from the top-left with padding and spacing",
                                0,
                                {10, 20, 10, 20},
                                5,
                                Alignment::TopLeft,
                                false,
                                false,
                                {{100, 50}, {200, 80}},
                                {{{-290, 130}, {-190, 180}}, {{-185, 100}, {15, 180}}}},
                      GroupCase{"row centred",
                                0,
                                {},
                                0,
                                Alignment::Centre,
                                false,
                                false,
                                {{100, 50}, {100, 50}},
                                {{{-100, -25}, {0, 25}}, {{0, -25}, {100, 25}}}},
                      GroupCase{"row expanding shares the width and fills the height",
                                0,
                                {},
                                0,
                                Alignment::TopLeft,
                                true,
                                true,
                                {{100, 50}, {300, 50}},
                                {{{-300, -200}, {-100, 200}}, {{-100, -200}, {300, 200}}}},
                      GroupCase{"column from the top, right-aligned",
                                1,
                                {0, 0, 20, 0},
                                10,
                                Alignment::TopRight,
                                false,
                                false,
                                {{100, 50}, {200, 80}},
                                {{{180, 150}, {280, 200}}, {{80, 60}, {280, 140}}}},
                      GroupCase{"column stretching across from the bottom",
                                1,
                                {},
                                0,
                                Alignment::Bottom,
                                true,
                                false,
                                {{100, 50}, {200, 80}},
                                {{{-300, -120}, {300, -70}}, {{-300, -200}, {300, -120}}}},
                      GroupCase{"grid of three columns wraps to a second row",
                                2,
                                {},
                                10,
                                Alignment::TopLeft,
                                false,
                                false,
                                {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                                {{{-300, 120}, {-200, 200}},
                                 {{-190, 120}, {-90, 200}},
                                 {{-80, 120}, {20, 200}},
                                 {{-300, 30}, {-200, 110}}}}));

// The column starts at the holder's top, y = 200, so 100-tall children have centres at 150 and 50.
// If the hidden child or the badge were counted, the second would land lower than 50.
TEST_F(UiFixture, IgnoredAndInactiveChildrenKeepOutOfAGroup) {
  Rect& holder = AddRect(canvas_node, "Holder", {600, 400});
  holder.GetNode().AddComponent<Column>().child_align = Alignment::Top;
  Rect& first = AddRect(holder.GetNode(), "First", {100, 100});
  Rect& hidden = AddRect(holder.GetNode(), "Hidden", {100, 100});
  hidden.GetNode().SetActive(false);
  Rect& badge = AddRect(holder.GetNode(), "Badge", {40, 40}, {280, 180});
  badge.ignore_layout = true;
  Rect& second = AddRect(holder.GetNode(), "Second", {100, 100});
  holder.Rebuild();
  EXPECT_EQ(first.GetNode().Position(), Vec2(0, 150));
  EXPECT_EQ(second.GetNode().Position(), Vec2(0, 50)) << "the hidden one takes no room";
  EXPECT_EQ(badge.GetNode().Position(), Vec2(280, 180)) << "an ignored child follows its own anchors";
}

TEST_F(UiFixture, ContentFitGrowsWithItsGroupAndNestsInAnother) {
  Rect& list = AddRect(canvas_node, "List", {500, 0});
  Column& column = list.GetNode().AddComponent<Column>();
  column.padding = {10, 10, 10, 10};
  column.spacing = 10;
  // Width stays at the authored 500; the fit drives the height alone. The inner row leaves both
  // directions on.
  list.GetNode().AddComponent<ContentFit>().horizontal = false;
  // A row inside that sizes to its own children.
  Rect& row = AddRect(list.GetNode(), "Row", {0, 0});
  row.GetNode().AddComponent<Row>().spacing = 4;
  row.GetNode().AddComponent<ContentFit>();
  AddRect(row.GetNode(), "A", {50, 60});
  AddRect(row.GetNode(), "B", {70, 30});
  AddRect(list.GetNode(), "Footer", {200, 40});
  // One rebuild of the outer list must settle both levels, because the list's height depends on
  // the row's fitted one. The row comes to 50 + 4 + 70 = 124 wide and as tall as its tallest
  // child, 60.
  list.Rebuild();
  EXPECT_EQ(row.Size(), Vec2(124, 60));
  EXPECT_EQ(list.Size(), Vec2(500, 10 + 60 + 10 + 40 + 10));
}

// A long list built once is frozen by switching its group and fit off: what they placed and sized stays put
// through later layouts, while a child outside the group still follows its own anchors.
TEST_F(UiFixture, AGroupAndAFitSwitchedOffKeepWhatTheyLastGave) {
  Rect& list = AddRect(canvas_node, "List", {500, 0});
  Column& column = list.GetNode().AddComponent<Column>();
  column.spacing = 10;
  ContentFit& fit = list.GetNode().AddComponent<ContentFit>();
  fit.horizontal = false;
  Rect& first = AddRect(list.GetNode(), "First", {100, 100});
  Rect& second = AddRect(list.GetNode(), "Second", {200, 50});
  Rect& badge = AddRect(list.GetNode(), "Badge", {40, 40}, {200, 0});
  badge.ignore_layout = true;
  // This pass runs with both components on and gives the list its height, 100 + 10 + 50 = 160; the
  // badge is ignored and adds nothing. The boxes recorded next are the reference for what must
  // survive.
  list.Rebuild();
  const Box placed[] = {Bounds(first.GetNode()), Bounds(second.GetNode())};
  column.SetEnabled(false);
  fit.SetEnabled(false);
  list.Rebuild();
  Frame();
  EXPECT_EQ(Bounds(first.GetNode()), placed[0]);
  EXPECT_EQ(Bounds(second.GetNode()), placed[1]);
  EXPECT_EQ(list.Size(), Vec2(500, 160));
  // Moving the badge shows that layout still runs under the list, so the kept boxes above are not
  // just the result of a rebuild that did nothing.
  badge.offset = {-200, 0};
  list.Rebuild();
  EXPECT_EQ(badge.GetNode().Position(), Vec2(-200, 0));
}

}  // namespace
}  // namespace ember::ui
