// Buttons: the click checks, delay and cooldown, taken-over template bindings, and toggle groups' rules.
#include "presentation/widgets/ui_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "presentation/widgets/ui_toggle_group.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Each button writes its name to log when its action runs, and its name with on or off when its
// toggle event fires. The tests compare the whole log, so they check order as well as count.
struct ButtonTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  std::vector<std::string> log;

  // Builds the button on an inactive node and switches it on last, so that the settings made by
  // configure and the log callbacks are in place when it wakes.
  UIButton& MakeButton(const std::string& name, ember::Node* parent = nullptr,
                       const std::function<void(UIButton&)>& configure = nullptr) {
    ember::Node& node = (parent ? *parent : scene).AddChild(name);
    node.SetActive(false);
    node.AddComponent<ember::ui::Button>();
    UIButton& button = node.AddComponent<UIButton>();
    if (configure) configure(button);
    button.AddAction([this, name] { log.push_back(name); });
    button.onToggleChanged.Add(ember::Lifetime::Static(),
                               [this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    node.SetActive(true);
    return button;
  }
  // Clicks the engine's own button, so the tap takes the route through UIButton's checks instead
  // of calling the action directly.
  static void Tap(UIButton& button) { button.PlainButton()->Click(); }
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(ButtonTest, TheCooldownRefusesTapsAfterAClickButNotTheClickDelay) {
  // The two checks place the end of the cooldown between 0.2 s and 0.5 s after the accepted click.
  UIButton& cooled = MakeButton("Cooled", nullptr, [](UIButton& b) { b.disableWithCooldown = true; });
  Tap(cooled);
  Frames(0.2);
  Tap(cooled);
  EXPECT_EQ(log, std::vector<std::string>{"Cooled"}) << "refused 0.2 s later";
  Frames(0.3);
  Tap(cooled);
  EXPECT_EQ(log.size(), 2u) << "accepted 0.5 s after the first";

  log.clear();
  UIButton& delayed = MakeButton("Delayed", nullptr, [](UIButton& b) {
    b.clickDelay = 0.3f;
    b.disableWithCooldown = true;
  });
  Tap(delayed);
  Frames(0.1);
  // The taps at 0 and 0.1 s act at about 0.3 and 0.4 s. The second still runs although the first
  // acted just 0.1 s before it, so the cooldown does not stop a click that is already waiting out
  // its delay.
  Tap(delayed);
  EXPECT_TRUE(log.empty()) << "nothing acts before the delay";
  Frames(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"Delayed", "Delayed"})) << "two taps inside the delay both act";
}

TEST_F(ButtonTest, AButtonSwitchedOffDuringItsDelayRunsNothing) {
  UIButton& button = MakeButton("Play", nullptr, [](UIButton& b) { b.clickDelay = 0.3f; });
  int clicks = 0;
  button.onClick.Add(ember::Lifetime::Static(), [&clicks] { ++clicks; });
  Tap(button);
  Frames(0.1);
  // The click was due at 0.3 s. The button is off from 0.1 to 0.2 s and is then watched until 0.6
  // s, so a click that was merely paused would show up. Both the action and the onClick event must
  // stay silent.
  button.GetNode().SetActive(false);
  Frames(0.1);
  button.GetNode().SetActive(true);
  Frames(0.4);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheTemplatesBindingsBecomeClickActionsThatPassTheChecks) {
  ember::Node& node = scene.AddChild("Buy");
  node.SetActive(false);
  auto& plain = node.AddComponent<ember::ui::Button>();
  int bound = 0;
  // Bound to the engine's button before the UIButton exists, as a template would do it. Once the
  // node is on, this binding has to pass the cooldown like any other action.
  plain.onClick.Add(ember::Lifetime::Static(), [&bound] { ++bound; });
  UIButton& button = node.AddComponent<UIButton>();
  button.disableWithCooldown = true;
  node.SetActive(true);
  plain.Click();
  plain.Click();
  EXPECT_EQ(bound, 1) << "the second click falls in the cooldown";
  EXPECT_TRUE(button.CooldownActive());
  button.SetAction([&bound] { bound += 10; });
  // Lets the cooldown from the first click run out. The count then goes from 1 to 11; it would be
  // 12 if the old binding still ran beside the new one.
  Frames(0.5);
  plain.Click();
  EXPECT_EQ(bound, 11) << "SetAction replaced the taken-over binding";
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresTapsHoverAndPressButNotSelection) {
  ember::Node& mark = scene.AddChild("Mark");
  mark.SetActive(false);
  UIButton& button = MakeButton("Off", nullptr, [&mark](UIButton& b) { b.selectionObject = &mark; });
  // The first entry spells out std::pair so that the type of the braced list can be deduced, and
  // the others convert to it. Each callback keeps its own string copy of the name, because the
  // loop variables are gone when the event fires.
  for (auto [event, name] : {std::pair{&button.onHover, "hover"},
                             {&button.onPressed, "press"},
                             {&button.onReleased, "release"},
                             {&button.onUnhover, "unhover"},
                             {&button.onSelectEvent, "select"},
                             {&button.onDeselectEvent, "deselect"}})
    event->Add(ember::Lifetime::Static(), [this, name = std::string(name)] { log.push_back(name); });
  // The flag is set on the engine's button, and CanClick on the wrapper must follow it.
  button.PlainButton()->SetInteractable(false);
  EXPECT_FALSE(button.CanClick());
  button.Click();
  button.OnPointerEnter();
  button.OnPointerDown();
  button.OnPointerUp();
  button.OnPointerExit();
  button.OnSelect();
  EXPECT_TRUE(mark.ActiveSelf());
  button.OnDeselect();
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"select", "deselect"}));
  button.PlainButton()->SetInteractable(true);
  button.OnPointerEnter();
  button.OnPointerExit();
  // A second exit without an enter between them must not raise another unhover.
  button.OnPointerExit();
  EXPECT_EQ(log, (std::vector<std::string>{"select", "deselect", "hover", "unhover"}))
      << "one leave per enter";
}

// Builds on ButtonTest for MakeButton, Tap and the log, and adds a toggle group with its buttons
// in the order they were made: A, B, C.
struct GroupTest : ButtonTest {
  ember::Node* group_node = nullptr;
  UIToggleGroup* group = nullptr;
  std::vector<UIButton*> buttons;
  int changes = 0;

  void MakeGroup(int max_selected, bool always_one, std::size_t count = 3) {
    group_node = &scene.AddChild("Group");
    // The group stays off until its buttons are children and its listener is bound, so it finds
    // all of them when it wakes.
    group_node->SetActive(false);
    group = &group_node->AddComponent<UIToggleGroup>();
    group->maxSelected = max_selected;
    group->alwaysOneSelected = always_one;
    // A radio group starts with its first button on, and a group that allows more starts with
    // none.
    group->initialSelection = max_selected == 1;
    for (std::size_t i = 0; i < count; ++i)
      buttons.push_back(&MakeButton(std::string(1, static_cast<char>('A' + i)), group_node,
                                    [](UIButton& b) { b.useToggle = true; }));
    group->OnToggleChanged.Add(ember::Lifetime::Static(), [this] { ++changes; });
    group_node->SetActive(true);
    engine.Frame(1.0 / 60);  // Start makes the initial selection
    // Whatever was recorded during setup is dropped here, so the tests count from the settled
    // state.
    log.clear();
    changes = 0;
  }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (UIButton* button : buttons) out.push_back(button->ToggleIsOn());
    return out;
  }
};

TEST_F(GroupTest, ARadioGroupKeepsOneOnAndSwitchesTheOldOneOffQuietly) {
  MakeGroup(1, true);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "initial selection, silently";
  Tap(*buttons[1]);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"B", "B on"})) << "A goes off without its toggle event";
  // Tapping B again, with always_one set, must not leave the group empty.
  Tap(*buttons[1]);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false})) << "the button that is on stays on";
  EXPECT_EQ(group->CurrentSelections(), std::vector<UIButton*>{buttons[1]});
}

TEST_F(GroupTest, ARadioGroupThatMayBeEmptyLetsTheOnButtonGoOff) {
  MakeGroup(1, false);
  Tap(*buttons[0]);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(group->CurrentSelections().empty());
}

TEST_F(GroupTest, AGroupOfTwoDropsTheOldestWithoutItsEvent) {
  MakeGroup(2, true);
  // A and B fill the group of two, and C pushes out A, the one selected first. Four buttons change
  // state, but the group notifies three times, once a tap.
  for (UIButton* button : buttons) Tap(*button);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A on", "B", "B on", "C", "C on"}));
}

TEST_F(GroupTest, SelectNotifiesOnceMoreUnlessSilentAndRefusesABadIndex) {
  MakeGroup(1, true);
  group->Select(2);
  EXPECT_EQ(changes, 2) << "the switch notified, then Select once more";
  group->Select(2);
  EXPECT_EQ(changes, 3) << "already on: only Select's own notice";
  {
    // The block limits the collector to this one call. The count is an ASSERT because the next
    // line reads the first report.
    ember::testing::ExpectReports reports;
    group->Select(5);
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_NE(reports.Reports()[0].find("Index out of range"), std::string::npos);
  }
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace emberwall
