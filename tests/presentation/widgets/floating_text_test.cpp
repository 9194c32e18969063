// Floating texts: the pop's timing from its rise curve, the boss font size, the looks that animate and the
// one that is refused, and the frame-rate counter's reading.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/widgets/fps_display.h"
#include "presentation/widgets/ui_floating_text.h"

namespace emberwall {
namespace {

struct FloatingTextTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& node = scene.AddChild("Text");
  ember::ui::CanvasGroup& group = node.AddComponent<ember::ui::CanvasGroup>();
  UIFloatingText& text = node.AddComponent<UIFloatingText>();
  ember::ui::Label& label = node.AddChild("Label").AddComponent<ember::ui::Label>();

  FloatingTextTest() {
    text.txtFloating = &label;
    text.canvasGroup = &group;
    text.yMoveUpWorld = 1;
    text.scaleAmount = 2;
    text.scaleDuration = 0.1f;
    text.moveUpDuration = 1;
    text.fadeDuration = 0.5f;
    // Rises to the top at 0.3 and stays there.
    text.curveMoveUp.keys = {{0, 0}, {0.3f, 1}, {1, 1}};
    text.curveScale.keys = {{0, 0}, {1, 1}};
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(FloatingTextTest, ThePopTurnsAtTheCurvesPeakAndFreesTheTextAtItsEnd) {
  EXPECT_FLOAT_EQ(UIFloatingText::PeakTime(text.curveMoveUp), 0.3f);
  text.Activate({0, 0});
  text.SetAnimType(ETextFloatingAnimType::ScaleAndFade);
  Frames(0.25);
  EXPECT_FLOAT_EQ(group.alpha, 1) << "no fade before the peak";
  EXPECT_NEAR(node.Scale().x, 2, 1e-4) << "popped up";
  Frames(0.2);
  EXPECT_LT(group.alpha, 1) << "fading from 0.3 s on";
  EXPECT_GT(node.WorldPosition().y, 1) << "rising on past the top";
  engine.SetTimeScale(0);
  Frames(2);
  EXPECT_TRUE(node.ActiveSelf()) << "the pop stands still while the run is paused";
  engine.SetTimeScale(1);
  Frames(1.1);
  EXPECT_FALSE(node.ActiveSelf()) << "switched off at the end, free for its pool";
}

TEST_F(FloatingTextTest, BossTextsAreLargerAndOnlyTheKnownLooksAreTaken) {
  text.receiveSizeBoss = 6.7f;
  text.SetTextInfo("120", 25, EnemyType::Boss, {1, 0, 0, 1}, ember::ui::Alignment::Centre);
  EXPECT_FLOAT_EQ(label.font_size, 31);
  text.SetTextInfo("120", 25, EnemyType::Normal, {1, 0, 0, 1}, ember::ui::Alignment::Centre);
  EXPECT_FLOAT_EQ(label.font_size, 25);

  text.SetAnimType(ETextFloatingAnimType::Normal);
  EXPECT_EQ(node.Scale().x, 1) << "a look without animation leaves the text as placed";
  EXPECT_THROW(text.SetAnimType(ETextFloatingAnimType::Default), std::out_of_range);
  EXPECT_THROW(text.SetAnimType(static_cast<ETextFloatingAnimType>(42)), std::out_of_range);
}

TEST(FPSDisplayTest, ReadsTheRateCutDownAndColoursIt) {
  struct Case {
    double frame;
    int rate;
    ember::Color color;
  };
  const ember::Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
  const Case cases[] = {{0.02, 50, green}, {0.04, 25, yellow}, {0.05, 20, red}, {1.0 / 30, 29, yellow}};
  for (const Case& c : cases) {
    ember::Engine engine;
    ember::Node& node = engine.CreateScene("Scene").AddChild("Fps");
    FPSDisplay& fps = node.AddComponent<FPSDisplay>();
    ember::ui::Label& label = node.AddChild("Text").AddComponent<ember::ui::Label>();
    fps.display_Text = &label;
    engine.Frame(c.frame);
    EXPECT_EQ(fps.AvgFrameRate(), c.rate) << c.frame;
    EXPECT_EQ(label.color, c.color) << c.frame;
    EXPECT_EQ(label.Text(), std::to_string(c.rate) + " FPS");
  }
}

}  // namespace
}  // namespace emberwall
