/*
 * Drives the UI with synthetic pointer and back events and checks who receives them. A test builds
 * a small node tree, runs a frame, then sends events at points in a 1080 x 1920 space whose y
 * grows upwards. Results are read from the clicked names, from the node HitTestUi returns, from
 * component state or from the draw list. Covered are buttons, stacked canvases, masks, scrolling,
 * the back key, pop-ups, tabs and sliders.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/modal.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/reports.h"
#include "ui_fixture.h"

namespace ember::ui {
namespace {

using testing::UiFixture;

struct InputFixture : UiFixture {
  // A 300 x 120 button at the canvas centre plus `offset`, counting its clicks.
  Button& AddButton(Node& parent, std::string name, Vec2 offset = {0, 0}) {
    Image& image = AddPanel(parent, std::move(name), {300, 120}, offset);
    Button& button = image.GetNode().AddComponent<Button>();
    // The listener is registered as static and keeps references to the fixture and the button, so
    // both must outlive the last click sent.
    button.onClick.Add(Lifetime::Static(), [this, &button] { clicked.push_back(button.Name()); });
    return button;
  }
  // Names are appended in click order, so a test can tell both which button fired and how often;
  // it is not cleared between taps.
  std::vector<std::string> clicked;
  const Vec2 centre{540, 960};
};

TEST_F(InputFixture, AClickNeedsTheReleaseInsideWhatWasPressed) {
  Button& button = AddButton(canvas_node, "Play");
  Frame();
  Tap(centre);
  EXPECT_EQ(clicked, std::vector<std::string>{"Play"});

  // Pressed, then released off it: no click, and the button is let go.
  Send(window::InputType::PointerDown, centre);
  EXPECT_TRUE(button.IsPressed());
  // The button reaches 60 above its centre, so 300 is well outside it.
  Send(window::InputType::PointerUp, centre + Vec2(0, 300));
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicked.size(), 1u);

  // A tap beside it misses; a disabled button swallows the tap without a click.
  Tap(centre + Vec2(200, 0));
  button.SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_EQ(input.HitTestUi(centre), &button.GetNode()) << "a disabled button still covers what is behind";
}

TEST_F(InputFixture, ButtonsSquashWhilePressedAndAnnounceTheirSound) {
  Button& button = AddButton(canvas_node, "Claim");
  std::vector<std::string> sounds;
  // Clicks() belongs to the class rather than to one button, so the listener is tied to this
  // button's lifetime.
  Button::Clicks().Add(button, [&](const std::string& sound) { sounds.push_back(sound); });
  Frame();
  Send(window::InputType::PointerDown, centre);
  Frames(0.2);
  EXPECT_LT(button.GetNode().Scale().x, 1.0f);
  Send(window::InputType::PointerUp, centre);
  Frames(0.5);
  EXPECT_FLOAT_EQ(button.GetNode().Scale().x, 1.0f);
  // The test sets no sound, so "click" is what a button announces by default.
  EXPECT_EQ(sounds, std::vector<std::string>{"click"});
}

TEST_F(InputFixture, AButtonThatLooksOffStaysGreyThroughAPressAndStillClicks) {
  Button& button = AddButton(canvas_node, "LevelUp");
  Image& image = *button.GetNode().GetComponent<Image>();
  Frame();
  button.SetLookOff(true);
  Frame();
  EXPECT_TRUE(image.greyscale);
  Send(window::InputType::PointerDown, centre);
  // Checked before a frame runs and again after the release, so neither the press itself nor a
  // later update may restore the colour.
  EXPECT_TRUE(image.greyscale) << "a press does not bring the bright look back";
  Send(window::InputType::PointerUp, centre);
  Frame();
  EXPECT_EQ(clicked, std::vector<std::string>{"LevelUp"}) << "its tap is what tells the player why";
  EXPECT_TRUE(image.greyscale);
  button.SetLookOff(false);
  Frame();
  EXPECT_FALSE(image.greyscale);
}

TEST_F(InputFixture, ASpritePaintedOnAButtonStaysThroughItsLookChanges) {
  ember::testing::ExpectReports no_atlas;  // the sprites are only names here: drawing reports them missing
  Image& image = AddPanel(canvas_node, "Confirm", {300, 120});
  image.SetSprite("kit/button/grey");  // as the template made it
  Button& button = image.GetNode().AddComponent<Button>();
  // This frame runs while the sprite is still grey, giving the button a chance to pick that up as
  // its normal look. The later checks fail if it ever puts it back.
  Frame();
  // Disabled until the choice is made, then painted gold and enabled in one go, as a screen does.
  button.SetInteractable(false);
  Frame();
  image.SetSprite("kit/button/gold");
  // No frame separates the new sprite from the enabling, so the look change that enabling causes
  // must keep the gold already painted.
  button.SetInteractable(true);
  Frame();
  EXPECT_EQ(image.sprite, "kit/button/gold");
  EXPECT_FALSE(image.greyscale);
  Send(window::InputType::PointerDown, centre);
  Send(window::InputType::PointerUp, centre);
  Frame();
  EXPECT_EQ(image.sprite, "kit/button/gold") << "a press does not bring the old sprite back";
}

TEST_F(InputFixture, ACoveringScreenBlocksTapsUnlessItsGroupLetsThemThrough) {
  AddButton(canvas_node, "Behind");
  Node& popup_canvas = MakeCanvas("PopupCanvas", 10);
  Image& cover = AddPanel(popup_canvas, "Dim", {0, 0});
  cover.GetRect().Fill();
  Frame();
  Tap(centre);
  EXPECT_TRUE(clicked.empty()) << "the higher canvas covers the button";
  EXPECT_EQ(input.HitTestUi(centre), &cover.GetNode());

  // Nested canvases sort by their own order, whatever the tree says.
  popup_canvas.GetComponent<Canvas>()->order = -1;
  // No frame runs between these changes and the taps, so hit testing has to read the canvas order,
  // the group's flag and the image's flag as they are at that moment.
  Tap(centre);
  EXPECT_EQ(clicked.size(), 1u);

  popup_canvas.GetComponent<Canvas>()->order = 10;
  CanvasGroup& group = popup_canvas.AddComponent<CanvasGroup>();
  group.blocks_raycasts = false;
  // The canvas is on top again, yet the tap passes: the group's flag applies to the cover beneath
  // it although the image is still a raycast target.
  Tap(centre);
  EXPECT_EQ(clicked.size(), 2u);

  // A non-raycast image never covers anything.
  group.blocks_raycasts = true;
  cover.raycast_target = false;
  Tap(centre);
  EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(InputFixture, TheSpotlightsHoleLetsTapsThroughToTheOneButtonBeneath) {
  AddButton(canvas_node, "Target");
  AddButton(canvas_node, "Other", {0, -400});
  // The tutorial's overlay: a dark cover under an inverse mask whose hole sits on the target.
  Node& tutorial = MakeCanvas("Tutorial", 50);
  Rect& spotlight = AddRect(tutorial, "Spotlight", {0, 0});
  spotlight.Fill();
  Mask& mask = spotlight.GetNode().AddComponent<Mask>();
  mask.inverse = true;
  // The hole leaves 10 units around the 300 x 120 button on all sides. "Other" sits 400 below the
  // centre, far past the hole's half height of 70.
  Rect& hole = AddRect(spotlight.GetNode(), "Hole", {320, 140});
  mask.hole = Ref<Rect>(hole);
  Image& dim = AddPanel(spotlight.GetNode(), "Dim", {0, 0});
  dim.GetRect().Fill();
  dim.color = Color{0, 0, 0, 0.7f};
  Frame();

  Tap(centre + Vec2(0, -400));
  EXPECT_TRUE(clicked.empty()) << "outside the hole the overlay takes the tap";
  Tap(centre);
  EXPECT_EQ(clicked, std::vector<std::string>{"Target"});

  // Drawn as an inverse mask around the dim cover.
  Frame();
  const auto& masks = ui.DrawList().Masks();
  // One push and its matching pop: the scene holds a single mask, and an unbalanced stack would
  // show up here as a different count.
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_EQ(masks[0].op, render::MaskOp::PushInverse);
  EXPECT_EQ(masks[1].op, render::MaskOp::Pop);
}

TEST_F(InputFixture, AnImageOutsideItsMaskCoversAllButTheMasksShape) {
  AddButton(canvas_node, "Target");
  AddButton(canvas_node, "Other", {0, -400});
  // A plain mask shaped like the hole, and under it a cover that shows only outside that shape; the
  // label beside the cover is clipped by the mask as usual.
  Node& tutorial = MakeCanvas("Tutorial", 50);
  Rect& hole = AddRect(tutorial, "Hole", {320, 140});
  hole.GetNode().AddComponent<Mask>();
  // Larger than the 1080 x 1920 canvas in both directions, so although it is a child of the small
  // hole it still reaches past the screen's edges.
  Rect& cover = AddRect(hole.GetNode(), "Cover", {2400, 4000});
  ImageCustomMask& dim = cover.GetNode().AddComponent<ImageCustomMask>();
  dim.color = Color{0, 0, 0, 0.7f};
  // Placed 400 above the centre, outside the 140-high mask, so it is clipped away and the tap
  // there must fall to the cover.
  Image& inside = AddPanel(hole.GetNode(), "Inside", {40, 40}, {0, 400});
  Frame();

  Tap(centre + Vec2(0, -400));
  EXPECT_TRUE(clicked.empty()) << "outside the hole the cover takes the tap";
  Tap(centre);
  EXPECT_EQ(clicked, std::vector<std::string>{"Target"}) << "inside it the tap reaches the button";
  EXPECT_EQ(input.HitTestUi(centre + Vec2(0, 400)), &cover.GetNode()) << "the clipped panel takes none";

  Frame();
  std::vector<bool> outside;
  for (const render::Quad& quad : ui.DrawList().Quads()) {
    // Stencil 1 picks out what is drawn under one mask, which leaves out the two buttons on the
    // other canvas.
    if (quad.stencil == 1) outside.push_back(quad.outside_mask);
  }
  EXPECT_EQ(outside, (std::vector<bool>{true, false})) << "the cover outside the mask, the panel inside";

  // With no mask above it, it is a plain image.
  hole.GetNode().GetComponent<Mask>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(input.HitTestUi(centre), &cover.GetNode());
  // Without the mask nothing is clipped, and the panel, added after the cover, lies in front of
  // it.
  EXPECT_EQ(input.HitTestUi(centre + Vec2(0, 400)), &inside.GetNode());
}

TEST_F(InputFixture, AMaskClipsTapsOnWhatItHides) {
  Rect& window = AddRect(canvas_node, "Window", {400, 200});
  window.GetNode().AddComponent<Mask>();
  AddButton(window.GetNode(), "Inside", {0, 0});
  AddButton(window.GetNode(), "HalfOut", {0, 150});
  Frame();
  Tap(centre + Vec2(0, 200));  // on HalfOut, but outside the mask
  // The window spans 100 either side of the centre and HalfOut runs from 90 to 210. The tap at 200
  // hits the button's box but not the window; 90 is the button's very edge, which counts as
  // inside, and lies clear of the other button, which ends at 60.
  Tap(centre + Vec2(0, 90));   // on HalfOut, inside the mask
  EXPECT_EQ(clicked, std::vector<std::string>{"HalfOut"});
}

TEST_F(InputFixture, ADragPastTheThresholdGoesToTheScrollViewAndLetsTheButtonGo) {
  Rect& view = AddRect(canvas_node, "List", {600, 600});
  view.GetNode().AddComponent<Image>();
  Rect& content = AddRect(view.GetNode(), "content", {600, 2000});
  ScrollView& scroll = view.GetNode().AddComponent<ScrollView>();
  scroll.content = Ref<Rect>(content);
  Button& button = AddButton(content.GetNode(), "Row");
  button.GetNode().GetComponent<Rect>()->SetAnchor(Anchor::Top);
  button.GetNode().GetComponent<Rect>()->offset = {0, -100};
  Frame();
  Vec2 on_button = input.ScreenRectOf(button.GetNode()).Centre();
  // ScreenRectOf answers with y growing downwards while Send expects it growing upwards, hence the
  // flip by the height of 1920.
  Vec2 ui_point{on_button.x, 1920 - on_button.y};
  // A small wobble is still a tap.
  Send(window::InputType::PointerDown, ui_point);
  Send(window::InputType::PointerMove, ui_point + Vec2(0, 5));
  Send(window::InputType::PointerUp, ui_point + Vec2(0, 5));
  EXPECT_EQ(clicked.size(), 1u);
  // A drag scrolls and does not click.
  Drag(ui_point, ui_point + Vec2(0, 200));
  // Still the one click from the wobble: once the drag passes to the scroll view, the release no
  // longer counts for the button.
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_FALSE(button.IsPressed());
  // Less than the 200 the finger travels, so the test does not fix how much of the drag the
  // threshold uses up.
  EXPECT_GT(scroll.Position().y, 150);
}

TEST_F(InputFixture, BackGoesToTheNewestLiveHandler) {
  std::vector<std::string> got;
  Node& a = scene.AddChild("A");
  Node& b = scene.AddChild("B");
  // Returning true marks the event as handled, which is why the first Back reaches B and does not
  // go on to A.
  input.PushBackHandler(a, [&] {
    got.push_back("A");
    return true;
  });
  ListenerId b_id = input.PushBackHandler(b, [&] {
    got.push_back("B");
    return true;
  });
  input.back_unhandled.Add(Lifetime::Static(), [&] { got.push_back("quit?"); });
  window::InputEvent back;
  back.type = window::InputType::Back;
  input.Dispatch(back);
  input.RemoveBackHandler(b_id);
  input.Dispatch(back);
  // B was removed by its id; A goes with its node. With both gone, the third Back falls through to
  // back_unhandled.
  a.Destroy();
  Frame();
  input.Dispatch(back);
  EXPECT_EQ(got, (std::vector<std::string>{"B", "A", "quit?"}));
}

TEST_F(InputFixture, PopupsSpringInCloseOnBackNewestFirstAndSwitchOff) {
  Node& first = canvas_node.AddChild("Settings");
  first.AddComponent<Modal>();
  Node& second = canvas_node.AddChild("Confirm");
  second.AddComponent<Modal>();
  Frames(0.1);
  // Early on, the scale has only an upper bound; the exact value is checked once the animation has
  // had time to settle.
  EXPECT_LT(second.Scale().x, 1.05f);
  Frames(0.5);
  EXPECT_FLOAT_EQ(second.Scale().x, 1.0f);
  // The test adds no CanvasGroup itself; the one read here comes with the Modal.
  EXPECT_FLOAT_EQ(second.GetComponent<CanvasGroup>()->alpha, 1.0f);

  EXPECT_TRUE(input.Back());
  Frames(0.5);
  // Closing deactivates the node and does not destroy it, so the references stay usable. The half
  // second before this check lets the closing finish.
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_TRUE(input.Back());
  Frames(0.5);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(input.Back()) << "nothing left open";
}

TEST_F(InputFixture, TogglesInAGroupActAsTabs) {
  Rect& tabs = AddRect(canvas_node, "Tabs", {900, 120});
  tabs.GetNode().AddComponent<Row>();
  tabs.GetNode().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Image& image = AddPanel(tabs.GetNode(), "Tab" + std::to_string(i), {300, 120});
    // Nothing links a toggle to the group explicitly; being a child of the group's node is enough.
    toggles.push_back(&image.GetNode().AddComponent<Toggle>());
  }
  toggles[0]->SetOn(true);
  Frame();
  // Three tabs of 300 fill the 900-wide row, so x = 840 is the middle of the third.
  Tap({540 + 300, 960});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  Tap({540 + 300, 960});
  EXPECT_TRUE(toggles[2]->IsOn()) << "the chosen tab stays on";
}

TEST_F(InputFixture, ASliderFollowsTheFingerWithinItsRange) {
  Image& track = AddPanel(canvas_node, "Volume", {400, 60});
  Slider& slider = track.GetNode().AddComponent<Slider>();
  slider.max_value = 10;
  slider.whole_numbers = true;
  std::vector<float> values;
  slider.onChanged.Add(slider, [&](float v) { values.push_back(v); });
  Frame();
  Tap({540 + 100, 960});  // three quarters along
  // The track spans x 340 to 740. The tap at 640 is 0.75 along, 7.5 of 10, which whole numbers
  // round to 8; the drag ends at 1440, far past the track, and the value stops at 10.
  Drag({540 + 100, 960}, {540 + 900, 960});
  EXPECT_EQ(values.front(), 8);
  EXPECT_EQ(slider.Value(), 10);
}

}  // namespace
}  // namespace ember::ui
