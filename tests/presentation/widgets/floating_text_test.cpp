// Floating texts: the pop's timing from its rise curve and its shape along its time line, the boss font
// size, the looks that animate and the one that is refused, the manager's reuse of switched-off texts, and
// the frame-rate counter's reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/floating_text_manager.h"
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

// The pop sampled along its time line, against its shape worked out by hand: it grows on the scale curve
// and rises on the rise curve; from the turn (0.3 s, the rise's peak) it shrinks back to full size, rises
// half a unit further over the rise's length and 0.2 s, and fades; each move holds its end once it is over.
TEST_F(FloatingTextTest, ThePopGrowsRisesShrinksAndFadesOnItsTimeLine) {
  const auto out_quad = [](double t) { return static_cast<float>(1 - (1 - t) * (1 - t)); };
  struct Sample {
    double at;  // seconds into the pop
    float scale, y, alpha;
  };
  struct Case {
    const char* what;
    float scale_duration, fade_duration;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {"a short growth",
       0.1f,
       0.5f,
       {{0.05, 1, 0.05f / 0.3f, 1},
        {0.2, 2, 0.2f / 0.3f, 1},
        {0.35, 2 - out_quad(0.5), 1 + 0.5f * out_quad(0.05 / 1.2), 1 - out_quad(0.1)},
        {0.55, 1, 1 + 0.5f * out_quad(0.25 / 1.2), 1 - out_quad(0.5)},
        {1.0, 1, 1 + 0.5f * out_quad(0.7 / 1.2), 0}}},
      // Still growing at the turn: the shrink takes over from the full pop at once.
      {"a growth past the turn",
       0.5f,
       0.5f,
       {{0.2, 2 * 0.4f, 0.2f / 0.3f, 1}, {0.35, 2 - out_quad(0.1), 1 + 0.5f * out_quad(0.05 / 1.2), 0.81f}}},
      // Fading after the rise has ended: the text stays at its top.
      {"a long fade", 0.1f, 1.5f, {{1.6, 1, 1.5f, 1 - out_quad(1.3 / 1.5)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text.scaleDuration = c.scale_duration;
    text.fadeDuration = c.fade_duration;
    text.Activate({0, 0});
    text.SetAnimType(ETextFloatingAnimType::ScaleAndFade);
    engine.Frame(0.05);  // the pop moves from the next frame on
    double at = 0;
    for (const Sample& sample : c.samples) {
      while (at < sample.at - 1e-9) {
        engine.Frame(0.05);
        at += 0.05;
      }
      EXPECT_NEAR(node.Scale().x, sample.scale, 1e-5) << "at " << at;
      EXPECT_NEAR(node.WorldPosition().y, sample.y, 1e-5) << "at " << at;
      EXPECT_NEAR(group.alpha, sample.alpha, 1e-5) << "at " << at;
    }
    // Over once the longest move after the turn is: the rise's 1.2 s, or a longer fade.
    const double end = 0.3 + std::max(1.2, static_cast<double>(c.fade_duration));
    while (at < end - 0.05 - 1e-9) {
      engine.Frame(0.05);
      at += 0.05;
    }
    EXPECT_TRUE(node.ActiveSelf()) << "still shown at " << at;
    engine.Frame(0.1);
    EXPECT_FALSE(node.ActiveSelf()) << "switched off at its end";
    EXPECT_FLOAT_EQ(node.WorldPosition().y, 1.5f);
    EXPECT_EQ(node.Scale().x, 1);
    EXPECT_EQ(group.alpha, 0);
  }
}

// Inside a canvas the layout places every rectangle each frame: the text keeps the point it pops at and rises
// from there, rather than sitting where its template puts it.
TEST_F(FloatingTextTest, UnderACanvasTheTextKeepsItsPlaceThroughTheLayout) {
  ember::Node& screen = scene.AddChild("Screen");
  screen.AddComponent<ember::ui::Canvas>();
  screen.AddComponent<ember::ui::Rect>().Fill();
  ember::Node& shown = screen.AddChild("Text");
  shown.AddComponent<ember::ui::Rect>().size = {320, 90};
  UIFloatingText& pop = shown.AddComponent<UIFloatingText>();
  pop.yMoveUpWorld = 90;
  pop.moveUpDuration = 1;
  pop.curveMoveUp.keys = {{0, 0}, {1, 1}};
  pop.curveScale.keys = {{0, 0}, {1, 1}};
  Frames(1.0 / 60);
  pop.Activate({200, 300});
  Frames(1.0 / 60);
  EXPECT_NEAR(shown.WorldPosition().x, 200, 1e-3);
  EXPECT_NEAR(shown.WorldPosition().y, 300, 1e-3);
  pop.SetAnimType(ETextFloatingAnimType::ScaleAndFade);
  Frames(0.5);
  EXPECT_NEAR(shown.WorldPosition().x, 200, 1e-3);
  EXPECT_GT(shown.WorldPosition().y, 330) << "risen from where it popped";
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

TEST(FloatingTextManagerTest, SwitchedOffTextsAreReusedAndEachKindHasItsLook) {
  ember::Engine engine;
  engine.CreateScene("SceneGamePlay");
  ember::Templates templates{"unused"};  // templates given in code only
  templates.AddSource(FloatingTextManager::kTemplate, R"(
    <Node id="canvas" with="FloatingTextManager" floatingTextContainer="container" defaultFontSize="40"
          critDmgColor="#ffd04a"><Node id="container"/></Node>)");
  templates.AddSource(FloatingTextManager::kTextTemplate, R"(
    <Node id="text" with="UIFloatingText" txtFloating="label" active="false"><Label id="label"/></Node>)");
  FloatingTextManager::UseTemplates(&templates);
  FloatingTextManager* manager = FloatingTextManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(FloatingTextManager::Instance(), manager) << "one manager, made once";
  EXPECT_EQ(&manager->GetNode().Root(), &engine.Persistent()) << "it outlives the scene";
  manager->ShowDmgCriticalText({1, 2}, 356);
  manager->ShowHealText({0, 0}, 45);
  ASSERT_EQ(manager->uiFloatingTexts.size(), 2u);
  UIFloatingText& crit = *manager->uiFloatingTexts[0];
  EXPECT_TRUE(crit.IsActive()) << "shown, though its template is switched off";
  EXPECT_EQ(crit.txtFloating->Text(), "356");
  EXPECT_FLOAT_EQ(crit.txtFloating->font_size, 44);
  EXPECT_EQ(crit.txtFloating->color, manager->critDmgColor);
  EXPECT_EQ(crit.GetNode().WorldPosition(), ember::Vec2(1, 2));
  EXPECT_EQ(manager->uiFloatingTexts[1]->txtFloating->Text(), "+45");
  crit.EnableObject(false);
  manager->ShowDmgText({0, 0}, 7);
  EXPECT_EQ(manager->uiFloatingTexts.size(), 2u) << "the free text came back";
  EXPECT_EQ(crit.txtFloating->Text(), "7");
  EXPECT_EQ(crit.txtFloating->color, manager->normalDmgColor);
  FloatingTextManager::UseTemplates(nullptr);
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
