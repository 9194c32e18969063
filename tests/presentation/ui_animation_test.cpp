// The small behaviours authors put on screens: presses, pop-ins, pulses, bursts and self-movers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "engine/window/input_event.h"
#include "presentation/ui_anim/button_animation.h"
#include "presentation/ui_anim/disable_after_anim.h"
#include "presentation/ui_anim/disable_after_for_a_while.h"
#include "presentation/ui_anim/item_fly_to_slot_controller.h"
#include "presentation/ui_anim/rotate_self.h"
#include "presentation/ui_anim/scale_in_out_controller.h"
#include "presentation/ui_anim/scale_self.h"
#include "presentation/ui_anim/scroll_loop_infinity.h"
#include "presentation/ui_anim/toggle_animation.h"
#include "presentation/ui_anim/ui_pulse_canvas_group.h"

namespace emberwall {
namespace {

class UiAnimationTest : public ::testing::Test {
 protected:
  // Advances in whole frames, rounding up: 0.2 s is ten frames of 0.02 s, while 0.05 s takes
  // three. The margin keeps rounding in the sum from adding another.
  void Step(double seconds, double frame = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }
  ember::Node& Add(const std::string& name) { return scene.AddChild(name); }

  ember::Engine engine;
  // Made from the engine, which must therefore be declared before it.
  ember::Node& scene = engine.CreateScene("Lobby");
};

TEST_F(UiAnimationTest, APressSquashesOnlyAnInteractableButtonAndASwitchedOffOneComesBackWhole) {
  ember::Node& node = Add("Button");
  auto& button = node.AddComponent<ember::ui::Button>();
  auto& squash = node.AddComponent<ButtonAnimation>();
  // A resting scale other than 1 shows that the squash is relative: 0.9 times 2 gives the 1.8
  // expected below.
  node.SetScale({2, 2});
  engine.Frame(0.02);
  button.interactable = false;
  squash.OnPointerDown();
  squash.OnPointerUp();
  Step(0.2);
  EXPECT_EQ(node.Scale(), (ember::Vec2{2, 2})) << "a button that cannot be pressed does not squash";

  button.interactable = true;
  engine.SetTimeScale(0);  // the press runs in real time: a paused game's buttons still answer
  squash.OnPointerDown();
  Step(0.2);
  EXPECT_NEAR(node.Scale().x, 1.8f, 1e-4);
  squash.OnPointerUp();
  // Three frames, 0.06 s, catch the release while it is above 2; the next 0.1 s let it settle.
  Step(0.05);
  EXPECT_GT(node.Scale().x, 2.0f) << "springs past its size";
  Step(0.1);
  EXPECT_NEAR(node.Scale().x, 2.0f, 1e-4);

  squash.OnPointerDown();
  Step(0.04);
  // Two frames into the press the scale is somewhere between 2 and 1.8. Without the reset on
  // disable the button would keep that size.
  squash.SetEnabled(false);
  EXPECT_EQ(node.Scale(), (ember::Vec2{2, 2})) << "switched off mid-press: back at its own scale";

  ember::Node& other = Add("Toggle");
  other.AddComponent<ember::ui::Toggle>();
  auto& toggle_squash = other.AddComponent<ToggleAnimation>();
  engine.Frame(0.02);
  // Time scale is still 0 here, so the shrinking seen below shows that the toggle's press runs in
  // real time too.
  toggle_squash.OnPointerDown();
  Step(0.04);
  float shrunk = other.Scale().x;
  toggle_squash.SetEnabled(false);
  EXPECT_LT(other.Scale().x, 1.0f);
  EXPECT_EQ(other.Scale().x, shrunk) << "a toggle keeps the scale it had";
}

TEST_F(UiAnimationTest, APopInGrowsFromNothingAndAScaleInWithoutLoopStaysLarger) {
  ember::Node& node = Add("Badge");
  node.SetScale({2, 2});
  auto& pop = node.AddComponent<ScaleInOutController>();  // both flags: scale-in and appear together
  // A frame of 1 ms samples the very start of the pop-in, when the scale is still under a tenth of
  // its final 2.
  engine.Frame(0.001);
  EXPECT_LT(node.Scale().x, 0.2f) << "the appear starts from nothing";
  Step(0.5);
  EXPECT_NEAR(node.Scale().x, 2.0f, 1e-3) << "and settles at its own scale";
  pop.ScaleIn();
  Step(0.4);
  // 1.1 times the resting 2 is 2.2, and without the loop nothing brings it back.
  EXPECT_NEAR(node.Scale().x, 2.2f, 1e-3) << "once, without a loop: it stays at 1.1 times";
  pop.isLoop = true;
  pop.ScaleIn();
  Step(0.3);
  EXPECT_LT(node.Scale().x, 2.2f - 1e-3) << "looping: on its way back";

  ember::Node& delayed = Add("Late");
  // Enabling starts the show, so the fields have to be set while the node is off.
  delayed.SetActive(false);  // set up before its first enable
  auto& late = delayed.AddComponent<ScaleInOutController>();
  late.delayOnShow = 0.5f;
  late.isScaleInOnEnable = false;
  delayed.SetActive(true);
  // Cancelled before the 0.5 s delay runs out. The second that follows is long enough for the show
  // to have played, had it survived.
  late.CancelShowWithDelay();
  Step(1.0);
  EXPECT_NEAR(delayed.Scale().x, 1.0f, 1e-4) << "a cancelled delayed show never plays";
}

TEST_F(UiAnimationTest, APulseRunsInRealTimeAndLeavesItsGroupFullyShown) {
  ember::Node& node = Add("Hint");
  auto& pulse = node.AddComponent<UIPulseCanvasGroup>();
  // With game time stopped, any change in alpha has to come from real time.
  engine.SetTimeScale(0);
  Step(0.2);
  auto* group = node.GetComponent<ember::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "one is added when there is none";
  EXPECT_LT(group->alpha, 0.9f);
  // Switching off mid-pulse must not leave the group half faded.
  pulse.SetEnabled(false);
  EXPECT_EQ(group->alpha, 1.0f) << "1, not fromAlpha";
  engine.SetTimeScale(1);
}

TEST_F(UiAnimationTest, ABurstCallsOncePerItemAndReusesItsItems) {
  ember::Templates templates("unused");
  templates.AddSource("Widget/Coin", R"(<Node id="Coin"/>)");
  ItemFlyToSlotController::UseTemplates(&templates);
  ember::Node& slot = Add("Slot");
  slot.SetPosition({500, 900});
  ember::Node& node = Add("Burst");
  auto& burst = node.AddComponent<ItemFlyToSlotController>();
  burst.slotTarget = &slot;
  burst.itemTemplate = "Widget/Coin";
  int landed = 0;
  // The callback runs once for each item as it lands and writes to a local, so all three flights
  // have to end within this test.
  burst.PlayFlyToSlot({0, 0}, 3, [&] { ++landed; });
  EXPECT_EQ(burst.MadeItems(), 3u);
  Step(1.1);
  EXPECT_EQ(landed, 3);
  // Landed items stay as switched-off children, which is what lets the next burst take them again.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) EXPECT_FALSE(node.Child(i).ActiveSelf());
  // Two of the three idle items are enough, so none is made and the count goes from 3 to 5.
  burst.PlayFlyToSlot({0, 0}, 2, [&] { ++landed; });
  EXPECT_EQ(burst.MadeItems(), 3u) << "landed items are reused";
  Step(1.1);
  EXPECT_EQ(landed, 5);
  // The template set is a local, so the static pointer to it is cleared before it goes out of
  // scope.
  ItemFlyToSlotController::UseTemplates(nullptr);
}

TEST_F(UiAnimationTest, SelfMoversTurnScaleScrollAndSwitchOffByTheirRules) {
  ember::Node& spinner = Add("Spinner");
  auto& turn = spinner.AddComponent<RotateSelf>();
  // At 90 degrees a second, half a second would turn 45 degrees; the cap on a single frame cuts
  // that to 0.1.
  turn.rotateSpeed = 90;
  engine.Frame(0.5);
  EXPECT_NEAR(spinner.Rotation(), 0.1f, 1e-5) << "never more than `step` in one frame";
  turn.eRotateRay = ERotateRay::RotateY;
  engine.Frame(0.5);
  EXPECT_NEAR(turn.AngleY(), 0.1f, 1e-5);

  ember::Node& scroller = Add("Scroller");
  auto& scroll = scroller.AddComponent<ScrollLoopInfinity>();
  scroll.moveSpeed = 100;
  // The direction is brought to length 1 first: {3, 4} becomes {0.6, 0.8}, so 100 a second for 0.5
  // s moves y by 40. A second such frame reaches 80, past the loop distance of 70, and y returns
  // to 0.
  scroll.moveDirection = {3, 4};
  scroll.distanceToLoopX = 0;
  scroll.distanceToLoopY = 70;
  engine.Frame(0.5);
  EXPECT_EQ(scroller.Position().x, 0) << "a loop distance of 0 keeps x at 0";
  EXPECT_NEAR(scroller.Position().y, 40, 1e-3);
  engine.Frame(0.5);
  EXPECT_EQ(scroller.Position().y, 0) << "past its loop distance: back to 0";

  ember::Node& breather = Add("Breather");
  breather.SetScale({2, 2});
  auto& breathe = breather.AddComponent<ScaleSelf>();
  // With one axis switched off, y must stay at exactly 2 while x grows.
  breathe.scaleY = false;
  Step(0.8);
  EXPECT_GT(breather.Scale().x, 2.0f);
  EXPECT_EQ(breather.Scale().y, 2.0f);
  breathe.ResetScale();
  EXPECT_EQ(breather.Scale(), (ember::Vec2{2, 2}));

  ember::Node& notice = Add("Notice");
  notice.SetActive(false);
  auto& timed = notice.AddComponent<DisableAfterForAWhile>();
  // Set while the node is off, so the timer begins with this value when the node is shown.
  timed.activeTime = 0;
  int told = 0;
  timed.onDisable = [&] { ++told; };
  notice.SetActive(true);
  engine.Frame(0.02);
  EXPECT_FALSE(notice.ActiveSelf()) << "an active time of 0 ends on its first frame";
  EXPECT_EQ(told, 1);

  // Told to go at a touch, it goes at the first press after it showed, before its time is up.
  ember::Node& hint = Add("Hint");
  hint.SetActive(false);
  auto& touched = hint.AddComponent<DisableAfterForAWhile>();
  // Far longer than the test runs, so only the press can explain the hint going away.
  touched.activeTime = 10;
  touched.disableOnPlayerTouchScreen = true;
  hint.SetActive(true);
  Step(0.1);
  EXPECT_TRUE(hint.ActiveSelf()) << "no press yet";
  ember::window::InputEvent press;
  press.type = ember::window::InputType::PointerDown;
  press.position = {10, 10};
  engine.Service<ember::ui::UiInput>().Dispatch(press);
  engine.Frame(0.02);
  EXPECT_FALSE(hint.ActiveSelf()) << "a press hides it at once";

  ember::Node& flourish = Add("Flourish");
  ember::Node& art = flourish.AddChild("Art");
  art.SetActive(false);  // found even while switched off
  auto& animator = art.AddComponent<ember::anim::Animator>();
  ember::anim::AnimatorState burst;
  burst.name = "burst";
  burst.duration = 1;
  animator.states = {burst};
  auto& after = flourish.AddComponent<DisableAfterAnim>();
  // The animator sits on a child that was off when the component was added; it is switched on
  // before the state is played.
  art.SetActive(true);
  after.PlayAnimThenDisable("burst");
  // The state lasts 1 s. At 0.9 s the node is still shown; eight more frames bring the time to
  // 1.06 s, past the end.
  Step(0.9);
  EXPECT_TRUE(flourish.ActiveSelf());
  Step(0.15);
  EXPECT_FALSE(flourish.ActiveSelf()) << "off once the state has played through";
}

}  // namespace
}  // namespace emberwall
