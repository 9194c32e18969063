// Views: start states, delays, feedback transitions, groups and data views.
#include "presentation/widgets/ui_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_input.h"
#include "presentation/widgets/ui_view_group.h"

namespace emberwall {
namespace {

// Keeps the data of each redraw in order, so a test can check how often the view was drawn as well
// as what it showed.
class NameView : public UIViewOf<std::string> {
 public:
  std::vector<std::string> drawn;
  void Refresh() override { drawn.push_back(uiData); }
  DESCRIBE(NameView, UIView)
};

struct ViewTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  std::vector<std::string> log;

  // The node is switched off while the view is put together and switched on last. Start state,
  // feedbacks and listeners are then in place when the view wakes, and the events of the start
  // state land in the log.
  template <typename T = UIView>
  T& MakeView(const std::string& name, ViewState start = ViewState::DoNothing, double feedback_seconds = 0,
              ember::Node* parent = nullptr) {
    ember::Node& node = (parent ? *parent : scene).AddChild(name);
    node.SetActive(false);
    T& view = node.template AddComponent<T>();
    view.startState = start;
    // With zero seconds both feedbacks stay unset, and a show or hide then completes within the
    // call, without any frames.
    if (feedback_seconds > 0) {
      for (const char* which : {"show", "hide"}) {
        auto& feedback = node.AddChild(which).AddComponent<ember::anim::Feedback>();
        feedback.steps = "wait time=" + std::to_string(feedback_seconds);
        (std::string(which) == "show" ? view.showFeedback : view.hideFeedback) = &feedback;
      }
    }
    for (auto [event, label] : {std::pair{&view.onShowStart, "show start"},
                                {&view.onShowEnd, "show end"},
                                {&view.onHideStart, "hide start"},
                                {&view.onHideEnd, "hide end"}}) {
      // The name and label are copied into the listener, because it runs long after this function
      // has returned.
      event->Add(ember::Lifetime::Static(),
                 [this, name, label = std::string(label)] { log.push_back(name + " " + label); });
    }
    node.SetActive(true);
    return view;
  }
  void Frames(double seconds) {
    // Adding up 1/60 leaves a small rounding error. The slack keeps it from causing one frame too
    // many: 0.3 seconds is meant to be 18 frames.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(ViewTest, AHiddenStartSwitchesTheNodeOffOnceAndRepeatsDoNothing) {
  UIView& view = MakeView("Panel", ViewState::Hidden);
  EXPECT_FALSE(view.GetNode().ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"Panel hide start", "Panel hide end"}));
  view.Hide();
  EXPECT_EQ(log.size(), 2u) << "hiding a hidden view does nothing";
  view.Toggle();
  EXPECT_TRUE(view.IsShown());
  EXPECT_TRUE(view.GetNode().ActiveSelf());
  view.Show();
  // Two entries come from the hidden start and two from the toggle. The Show on a view already
  // shown adds none.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(ViewTest, HidingDuringTheShowFeedbackCompletesTheShowFirst) {
  UIView& view = MakeView("Panel", ViewState::DoNothing, 0.3);
  view.Show();
  EXPECT_TRUE(view.IsShown()) << "the state changes at the start of a transition";
  EXPECT_EQ(log, std::vector<std::string>{"Panel show start"});
  Frames(0.1);
  // Only 0.1 of the 0.3 seconds have played, so Hide has to finish the show itself: "show end" is
  // logged before "hide start".
  view.Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"Panel show start", "Panel show end", "Panel hide start"}));
  // The node stays on while the hide feedback plays and goes off only when the hide ends.
  EXPECT_TRUE(view.GetNode().ActiveSelf());
  Frames(0.4);
  EXPECT_EQ(log.back(), "Panel hide end");
  EXPECT_FALSE(view.GetNode().ActiveSelf());
}

TEST_F(ViewTest, TheFirstSelectedControlTakesTheKeyboardWhenTheShowCompletes) {
  // The feedback is needed here. Without it the show would complete inside Show, with no moment in
  // between to check.
  UIView& view = MakeView("Panel", ViewState::DoNothing, 0.3);
  auto& field = view.GetNode().AddChild("field").AddComponent<ember::ui::TextInput>();
  view.firstSelected = &field;
  const ember::ui::UiInput& input = engine.Service<ember::ui::UiInput>();
  view.Show();
  EXPECT_EQ(input.Focused(), nullptr) << "not while the show feedback plays";
  Frames(0.4);
  EXPECT_EQ(input.Focused(), &field);
}

TEST_F(ViewTest, InputIsSwitchedThroughTheCanvasGroupAtTheEndsOfTransitions) {
  ember::Node& node = scene.AddChild("Panel");
  // The view is built by hand because useCanvasGroup has to be set before the node wakes.
  node.SetActive(false);
  UIView& view = node.AddComponent<UIView>();
  view.useCanvasGroup = true;
  node.SetActive(true);
  // The test adds no CanvasGroup, so the one found here was added by the view.
  auto* group = node.GetComponent<ember::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->interactable);
  view.Show();
  EXPECT_TRUE(group->interactable && group->blocks_raycasts);
  view.Hide();
  EXPECT_FALSE(group->interactable || group->blocks_raycasts);
}

TEST_F(ViewTest, AGroupShowsOneViewAtATimeAfterTheDelay) {
  ember::Node& holder = scene.AddChild("Tabs");
  UIView& a = MakeView("A", ViewState::Shown, 0.2, &holder);
  UIView& b = MakeView("B", ViewState::Shown, 0.2, &holder);
  UIView& c = MakeView("C", ViewState::DoNothing, 0.2, &holder);
  auto& group = holder.AddComponent<UIViewGroup>();
  // Fills the group's list from the views under the holder. The loop below then gives each view
  // its group.
  group.GetChildren();
  ASSERT_EQ(group.Views().size(), 3u);
  for (UIView* view : {&a, &b, &c}) view->AssignGroup(&group);
  c.SetDelay(0.5f);
  // Drops the events of the start states, so the log holds only what C's show causes.
  log.clear();
  c.Show();
  Frames(0.3);
  EXPECT_TRUE(log.empty()) << "the others are hidden only once the delay has passed";
  Frames(0.3);
  // At 0.6 seconds the 0.5 second delay is over, but the 0.2 second feedbacks run until about 0.7,
  // so no end event is in the log yet.
  EXPECT_EQ(log, (std::vector<std::string>{"A hide start", "B hide start", "C show start"}))
      << "each hides with its feedback, not instantly";
  Frames(0.3);
  EXPECT_FALSE(a.GetNode().ActiveSelf());
  EXPECT_FALSE(b.GetNode().ActiveSelf());
  EXPECT_TRUE(c.IsShown());
}

TEST_F(ViewTest, ADelayedShowOfAViewHiddenMeanwhileStops) {
  UIView& view = MakeView("Panel");
  view.SetDelay(0.5f);
  view.Show();
  Frames(0.2);
  // The hide comes 0.2 seconds into a delay of 0.5. The frames below run on to 0.8, well past the
  // moment the show was due.
  view.Hide(true);
  log.clear();
  Frames(0.6);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(view.IsShown());
}

TEST_F(ViewTest, DataViewsRedrawBeforeEveryShow) {
  NameView& view = MakeView<NameView>("Name", ViewState::Shown);
  EXPECT_EQ(view.drawn, std::vector<std::string>{""}) << "a start state redraws from empty data";
  view.Show(std::string("Ayla"));
  EXPECT_EQ(view.drawn, (std::vector<std::string>{"", "Ayla"})) << "a shown view still redraws";
  // Both entries belong to the start state's show. The second Show redraws with the new data but
  // starts no transition.
  EXPECT_EQ(log.size(), 2u) << "and changes nothing else";
}

TEST_F(ViewTest, GeneratedIdsAreTheNameAndSixHexDigits) {
  UIView& view = MakeView("Panel");
  EXPECT_EQ(view.ViewId(), "Panel");
  view.GenerateViewId();
  const std::string first = view.ViewId();
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first.substr(0, 6), "Panel_");
  // The search starts behind "Panel_", at index 6. Finding nothing means that the six characters
  // left are all lower-case hex digits.
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef", 6), std::string::npos);
  view.GenerateViewId();
  EXPECT_NE(view.ViewId(), first);
}

}  // namespace
}  // namespace emberwall
