// The lobby tutorials' overlay, made from its shipped template: the next button's lock on a new text, the
// bubbles, and the spotlight that lets taps through only its hole.
#include "tutorials/canvas_tutorial_main_menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../config/table_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/text_typewriter.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Gives each test its own engine, lobby scene and overlay. Members are initialised in the order
// they are declared, so `engine` has to stand before `scene`, and `scene` before `layer`, whose
// MakeLayer adds a node to it.
struct CanvasTutorialMainMenuTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Node& layer = MakeLayer();
  // The screen manager the lobby scene holds, which a screen registers with as it opens.
  UIManager& ui_manager = testing::Placed<UIManager>();
  // Null until SetUp finds it on the instantiated template. After a skip it stays null, but then
  // the test body does not run.
  CanvasTutorialMainMenu* overlay = nullptr;

  void SetUp() override {
    const char* baked = std::getenv("EMBERWALL_ASSETS");
    if (!baked) GTEST_SKIP() << "no baked atlases";
    engine.Service<ember::ui::UiSystem>().AddAtlas(
        std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    auto& tables = engine.Persistent().AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    tables.SetFolder(testing::FixtureTables("tutorials"));
    tables.Init();
    ember::Node& node = testing::ShippedTemplates().Instantiate("Canvas/TutorialMainMenu", layer);
    overlay = node.GetComponent<CanvasTutorialMainMenu>();
    // A fatal failure in SetUp keeps the test body from running, and the bodies use `overlay`
    // without checking it.
    ASSERT_NE(overlay, nullptr);
    Frame();
  }
  ember::Node& MakeLayer() {
    ember::Node& node = scene.AddChild("Main");
    node.AddComponent<ember::ui::Canvas>();
    node.AddComponent<ember::ui::Rect>().Fill();
    return node;
  }
  // One step of a sixtieth of a second unless told otherwise; the lock test passes longer steps to
  // let the fallback's wait run out.
  void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
  ember::ui::Button& Next() { return *overlay->btnNext; }
  TextTypewriter& Right() { return *overlay->textAnimatorPlayer; }
  ember::Node* HitAt(ember::Vec2 ui_point) {
    return engine.Service<ember::ui::UiInput>().HitTestUi(ui_point);
  }
};

TEST_F(CanvasTutorialMainMenuTest, ANewTextLocksTheNextButtonUntilItsFourthLetterOrTheFallback) {
  overlay->ShowTutor("Welcome to the wall, commander!", {0, 0}, "tutor/wave", false);
  overlay->EnableButtonNext(true);
  EXPECT_TRUE(Next().GetNode().ActiveSelf());
  EXPECT_FALSE(Next().interactable) << "shown, but locked while the first letters type in";
  // With steps of 1/60 s, three frames show three letters, one short of the unlocking fourth.
  Right().charactersPerSecond = 60;  // one letter a frame
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Right().VisibleCharacters(), 3);
  EXPECT_FALSE(Next().interactable);
  // Three letters of the old text are already out. If that count carried over, the first frame
  // below would reach four and unlock too early.
  overlay->ShowDialog("A second line.");
  Frame();
  Frame();
  Frame();
  EXPECT_FALSE(Next().interactable) << "the new text counts its letters from the start";
  Frame();
  EXPECT_TRUE(Next().interactable) << "its fourth letter unlocks the button";
  EXPECT_FALSE(overlay->IsNextButtonLockedByText());

  // A slow text: the fallback unlocks it, and only the newest text's fallback counts.
  Right().charactersPerSecond = 1;
  // At one letter a second the fourth letter is seconds away, which leaves the fallback as what
  // can unlock. The first text starts at 0 s and the second at 0.3 s; the checks come at 0.4 s and
  // 0.7 s, each 0.4 s after one of the texts began.
  overlay->ShowDialog("Slow words.");
  Frame(0.3);
  overlay->ShowDialog("Slower words.");
  Frame(0.1);
  EXPECT_FALSE(Next().interactable) << "the first text's wait is over, but it no longer unlocks anything";
  Frame(0.3);
  EXPECT_TRUE(Next().interactable);
}

TEST_F(CanvasTutorialMainMenuTest, TheShortFormWritesTheRightBubbleAndLeavesTheSidesAsTheyWere) {
  overlay->ShowTutor("On the left.", {0, 0}, "tutor/point", true);
  EXPECT_TRUE(overlay->goDialogLeft->ActiveSelf());
  EXPECT_FALSE(overlay->goDialogRight->ActiveSelf());
  // The right bubble is still hidden from the call above, so its label is written while inactive.
  overlay->ShowTutor("Into the right bubble.", {0, 300}, true);
  EXPECT_FALSE(overlay->goDialogRight->ActiveSelf()) << "the short form switches no bubbles";
  EXPECT_EQ(Right().GetNode().GetComponent<ember::ui::Label>()->Text(), "Into the right bubble.");
  EXPECT_EQ(overlay->rectTfTutor->offset, (ember::Vec2{0, 300}));
}

TEST_F(CanvasTutorialMainMenuTest, TheSpotlightTakesTapsOutsideItsHoleAndLetsThoseInItThrough) {
  const ember::Vec2 centre = engine.Service<ember::ui::UiSystem>().Space().Size() * 0.5f;
  EXPECT_EQ(HitAt(centre), nullptr) << "with nothing shown the overlay takes no tap";
  const ember::Vec2 target = layer.WorldPosition() + ember::Vec2{200, 300};
  overlay->HighlightObject(target, ETutorialSession::Recruit);
  // The hit tests and the hole's bounds are read after a frame has run with the new highlight.
  Frame();
  EXPECT_EQ(overlay->rectTfClickable->size, (ember::Vec2{300, 150})) << "the size of the phase's row";
  // `target` is a world position and HitAt takes a UI point, so the centre is read back from the
  // hole's UI bounds.
  const ember::Vec2 hole = overlay->rectTfClickable->UiBounds().Centre();
  EXPECT_EQ(HitAt(hole), nullptr) << "a tap in the hole reaches the control beneath";
  // A hole 150 high reaches 75 from its centre, so 400 along y is well outside it.
  ember::Node* outside = HitAt(hole + ember::Vec2{0, 400});
  ASSERT_NE(outside, nullptr);
  EXPECT_TRUE(outside->IsDescendantOf(overlay->GetNode()));

  overlay->HighlightObject(target, ETutorialSession::Play);
  EXPECT_EQ(overlay->rectTfClickable->size, (ember::Vec2{1, 1})) << "a phase without a row";
  overlay->EnableHandPoint(false, target, {20, -40});
  Frame();
  EXPECT_FALSE(overlay->rectTfHand->GetNode().ActiveSelf());
  // Shown through its node, without another EnableHandPoint, so the position checked next can only
  // stem from the call that hid the hand.
  overlay->rectTfHand->GetNode().SetActive(true);
  Frame();
  EXPECT_NEAR(overlay->rectTfHand->GetNode().WorldPosition().x, target.x + 20, 0.01f)
      << "a hidden hand still moves";
}

TEST_F(CanvasTutorialMainMenuTest, ClosingEndsTheLockUnlockedAndKeepsTheListener) {
  int taps = 0;
  overlay->AssignNextButtonListener([&] { ++taps; });
  overlay->ShowDialog("Locked for now.");
  // No frame runs between the new text and the closing, so neither letters nor the fallback can
  // have unlocked the button before the overlay is closed.
  overlay->EnableButtonNext(true);
  overlay->GetNode().SetActive(false);
  EXPECT_TRUE(Next().interactable);
  overlay->GetNode().SetActive(true);
  // Fires the event directly, without a tap or a hit test.
  Next().onClick.Invoke();
  EXPECT_EQ(taps, 1);
  overlay->AssignNextButtonListener([&] { taps += 10; });
  Next().onClick.Invoke();
  // 1 + 10 = 11; had the earlier listener run as well, the sum would be 12.
  EXPECT_EQ(taps, 11) << "assigning replaces the earlier listener";
}

}  // namespace
}  // namespace emberwall
