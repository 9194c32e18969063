// The small shared widgets: the badge's marks, one light sweep at a time, the countdown that never shows
// zero, the mana bar's text and fill, the grid's height and the scroll clamp.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/time_helper.h"
#include "presentation/widgets/scroll_rect_inertia_clamp.h"
#include "presentation/widgets/ui_canvas_progress.h"
#include "presentation/widgets/ui_grid_auto_sizer.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_separate_text_update.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Shared by the tests that need a running engine but no laid-out canvas from the fixture. Each
// test builds its own nodes under scene.
struct WidgetTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(WidgetTest, TheBadgeShowsOnlyTheMarkOfItsKind) {
  ember::Node& node = scene.AddChild("Badge");
  UINotification& badge = node.AddComponent<UINotification>();
  ember::Node& fresh = node.AddChild("New");
  ember::Node& upgrade = node.AddChild("Upgrade");
  badge.goNew = &fresh;
  badge.goUpgrade = &upgrade;
  badge.SetNotification(ENotificationType::Upgrade);
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_FALSE(fresh.ActiveSelf());
  EXPECT_TRUE(upgrade.ActiveSelf());
  // Goes straight from one mark to the other without passing through None, so showing the new mark
  // must also hide the upgrade mark.
  badge.ShowNotification(true);
  EXPECT_TRUE(fresh.ActiveSelf());
  EXPECT_FALSE(upgrade.ActiveSelf());
  // None switches off the badge's own node, not just the marks under it.
  badge.SetNotification(ENotificationType::None);
  EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(WidgetTest, ASecondSweepRestartsFromTheStartWithOneSequence) {
  ember::Node& node = scene.AddChild("Sweep");
  UILightSweep& sweep = node.AddComponent<UILightSweep>();
  ember::Node& light = node.AddChild("Light");
  ember::ui::Rect& rect = light.AddComponent<ember::ui::Rect>();
  sweep.goLightSweep = &light;
  sweep.rectTfLight = &rect;
  sweep.startPosX = -100;
  sweep.endPosX = 100;
  sweep.duration = 1;
  sweep.interval = 1;
  // One round is a 1 s sweep from -100 to 100 and then a 1 s rest.
  sweep.PlayLightSweep();
  Frames(0.5);
  EXPECT_GT(rect.offset.x, -100);
  // The restart comes in the middle of a sweep and puts the light back at -100 within the call,
  // before a frame has run.
  sweep.PlayLightSweep();
  EXPECT_FLOAT_EQ(rect.offset.x, -100);
  // 1.5 s after the restart the light has swept for 1 s and rested for 0.5 s. The first sequence,
  // had it survived, would be 2 s old and starting its next round, which would move the light away
  // from 100.
  Frames(1.5);
  EXPECT_FLOAT_EQ(rect.offset.x, 100) << "resting at the end, the first sweep gone";
  // 2.1 s after the restart the second round is 0.1 s old, so the light is still in the left half.
  Frames(0.6);
  EXPECT_LT(rect.offset.x, 0) << "round again";
  // Switching the node off must end the sequence and hide the light as well, so that nothing is
  // left on show when the node comes back.
  node.SetActive(false);
  EXPECT_FALSE(sweep.Sweeping());
  EXPECT_FALSE(light.ActiveSelf());
}

TEST_F(WidgetTest, TheShippedSweepNeverShowsPastAButtonsRoundedCorners) {
  // A claim button as the login calendars size it, its sweep from the shipped widget.
  ember::Node& canvas = scene.AddChild("Canvas");
  canvas.AddComponent<ember::ui::Canvas>();
  ember::Node& button = canvas.AddChild("btnClaim");
  ember::ui::Rect& face = button.AddComponent<ember::ui::Rect>();
  face.size = {420, 120};
  // The sweep is made as a child of the button, so its mask is tested against the bounds of that
  // button's face.
  ember::Node& sweep = testing::ShippedTemplates().Instantiate("Widget/LightSweep", button);
  Frames(1.0 / 60);
  const ember::ui::Mask* mask = sweep.GetComponent<ember::ui::Mask>();
  ASSERT_NE(mask, nullptr);
  const ember::Box box = face.UiBounds();
  constexpr float kIn = 8;  // well outside the rounded outline, inside the button's rectangle
  for (ember::Vec2 corner :
       {ember::Vec2{box.min.x + kIn, box.min.y + kIn}, ember::Vec2{box.max.x - kIn, box.min.y + kIn},
        ember::Vec2{box.min.x + kIn, box.max.y - kIn}, ember::Vec2{box.max.x - kIn, box.max.y - kIn}})
    EXPECT_FALSE(mask->Passes(corner)) << corner.x << ", " << corner.y;
  EXPECT_TRUE(mask->Passes(box.Centre()));
  // The face is 420 wide, so its left edge lies 210 from the centre and this point is 50 inside
  // it. Without this check and the one at the centre, a mask that rejects everything would pass
  // the corner test.
  EXPECT_TRUE(mask->Passes({box.Centre().x - 160, box.Centre().y}))
      << "the band still crosses most of the face";
}

TEST_F(WidgetTest, TheCountdownStopsOnItsLastTextAndNeverShowsZero) {
  ember::Node& node = scene.AddChild("Countdown");
  UISeparateTextUpdate& countdown = node.AddComponent<UISeparateTextUpdate>();
  ember::ui::Label& label = node.AddChild("Text").AddComponent<ember::ui::Label>();
  countdown.txtUpdate = &label;
  countdown.SetCountdown(TimeSpan::FromSeconds(2.5));
  countdown.StartCountdown();
  EXPECT_EQ(label.Text(), TimeHelperUtc::FormatCountdown(TimeSpan::FromSeconds(2.5)));
  // The extra 0.05 s puts the check clearly past the one-second tick. The time left goes 2.5, 1.5,
  // 0.5, and another tick would take it below zero, so the text from 0.5 has to stay.
  Frames(1.05);
  EXPECT_EQ(label.Text(), TimeHelperUtc::FormatCountdown(TimeSpan::FromSeconds(1.5)));
  Frames(1);
  const std::string last = TimeHelperUtc::FormatCountdown(TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(label.Text(), last);
  Frames(3);
  EXPECT_EQ(label.Text(), last);
  // A new start cancels the running one.
  countdown.SetCountdown(TimeSpan::FromSeconds(10));
  countdown.StartCountdown();
  // The second start comes before any tick of the first. One second later the label reads 9 s,
  // which shows that the two starts do not both count down.
  countdown.StartCountdown();
  Frames(1.05);
  EXPECT_EQ(label.Text(), TimeHelperUtc::FormatCountdown(TimeSpan::FromSeconds(9)));
}

TEST_F(WidgetTest, TheManaBarWritesBothValuesAndFillsByTheirRatio) {
  ember::Node& node = scene.AddChild("Mana");
  UICanvasProgress& mana = node.AddComponent<UICanvasProgress>();
  ember::ui::Slider& slider = node.AddChild("Bar").AddComponent<ember::ui::Slider>();
  ember::ui::Label& label = node.AddChild("Text").AddComponent<ember::ui::Label>();
  mana.slider = &slider;
  mana.txtMp = &label;
  struct Case {
    float current, max;
    const char* text;
    float fill;
  };
  // A maximum of 0 shows a full bar instead of dividing by zero. 2.5 keeps its fraction in the
  // text, and 150 of 100 keeps the true numbers in the text while the fill stops at 1.
  const Case cases[] = {
      {30, 0, "30/0", 1}, {0, 100, "0/100", 0}, {2.5f, 10, "2.5/10", 0.25f}, {150, 100, "150/100", 1}};
  for (const Case& c : cases) {
    mana.SetProgress(c.current, c.max);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_FLOAT_EQ(slider.Value(), c.fill) << c.text;
  }
}

// An empty fixture gives these tests a suite name of their own, since GoogleTest takes the suite
// name from the class.
struct ScrollClampTest : ember::ui::testing::UiFixture {};

TEST_F(ScrollClampTest, APositionPastTheBoundSnapsBackAndStops) {
  ember::ui::Rect& view_rect = AddRect(canvas_node, "List", {400, 400});
  ember::ui::ScrollView& view = view_rect.GetNode().AddComponent<ember::ui::ScrollView>();
  // Content of 1200 in a view of 400 leaves 800 to scroll, so the position has a range to move in
  // and can be sent past the upper bound.
  ember::ui::Rect& content = AddRect(view_rect.GetNode(), "Content", {400, 1200});
  view.content = &content;
  ScrollRectInertiaClamp& clamp = view_rect.GetNode().AddComponent<ScrollRectInertiaClamp>();
  clamp.minPos = 0.2f;
  clamp.maxPos = 0.8f;
  // The clamp's inertia setting reaches the view during this frame, so it cannot be checked
  // earlier.
  Frame();
  EXPECT_FALSE(view.inertia) << "the clamp's own inertia setting";
  view.ScrollTo({0, 1});
  // The clamp acts during the frame, not inside ScrollTo. It also clears the velocity, since
  // leftover speed could push the list past the bound again.
  Frame();
  EXPECT_NEAR(view.NormalizedPosition().y, 0.8f, 1e-4f);
  EXPECT_EQ(view.Velocity(), ember::Vec2(0, 0));
  view.ScrollTo({0, 0.5f});
  Frame();
  EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 1e-4f) << "inside the bounds it is left alone";
}

TEST(GridAutoSizer, ColumnsFromTheWidthRowsFromTheActiveChildren) {
  ember::ui::Grid grid;
  grid.cell_size = {200, 150};
  grid.spacing = {50, 20};
  int columns = 0, rows = 0;
  // Four cells with three gaps take 4 * 200 + 3 * 50 = 950 of the 1000, and a fifth would need
  // 1200. Nine children in rows of four need three rows. The 10 is added once to the height, which
  // comes to 500.
  const float height = UIGridAutoSizer::PreferredHeight(grid, 1000, 9, 10, &columns, &rows);
  EXPECT_EQ(columns, 4);
  EXPECT_EQ(rows, 3);
  EXPECT_FLOAT_EQ(height, 3 * 150 + 2 * 20 + 10);
  grid.constraint = ember::ui::GridConstraint::Columns;
  grid.count = 2;
  // A fixed column count wins over the width, which has room for four. Nine children in two
  // columns need five rows.
  UIGridAutoSizer::PreferredHeight(grid, 1000, 9, 0, &columns, &rows);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(rows, 5);
  grid.constraint = ember::ui::GridConstraint::Flexible;
  // A width of 10 does not hold even one cell of 200. The count is raised to one, as zero columns
  // would leave nothing to divide the children by.
  UIGridAutoSizer::PreferredHeight(grid, 10, 3, 0, &columns, &rows);
  EXPECT_EQ(columns, 1) << "at least one column";
}

}  // namespace
}  // namespace emberwall
