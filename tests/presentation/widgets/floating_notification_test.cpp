// The toast: built from its template, it keeps real time while the game is paused, and a second message
// replaces the text without renewing the time.
#include "presentation/widgets/floating_notification.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "presentation/widgets/toast_template.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Shows the single toast in a bare scene, with its template given in code, and follows its fade
// and its hiding on a clock that the time scale does not touch. The fixture declares templates
// before toast_template because members are built in that order and the second one takes the first
// by reference.
struct ToastTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Templates templates{"unused"};  // templates given in code only
  testing::ToastTemplate toast_template{templates};

  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(ToastTest, APausedGameStillFadesTheToastInAndHidesIt) {
  FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(FloatingNotificationInstance::Instance(), toast) << "one toast";
  EXPECT_FALSE(toast->GetNode().ActiveSelf()) << "it waits for a message";
  engine.SetTimeScale(0);
  toast->ShowNoti("first");
  Frames(0.5);
  EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 1) << "the fade runs in real time";
  EXPECT_FLOAT_EQ(toast->contentContainer->Scale().x, 1);
  toast->ShowNoti("second");
  EXPECT_EQ(toast->notiContentText->Text(), "second");
  // Brings the total to 1.9 s after the first message, so the toast is still up; the next 0.2 s
  // cross the 2 s mark. Had the second message renewed the time, it would stay until 2.5 s.
  Frames(1.4);
  EXPECT_TRUE(toast->GetNode().ActiveSelf());
  Frames(0.2);
  EXPECT_FALSE(toast->GetNode().ActiveSelf()) << "hidden 2 s after the first message";
}

TEST_F(ToastTest, AMissingTemplateIsLoggedAndGivesNoToast) {
  // Takes back the templates the fixture supplied, before the first request for a toast.
  FloatingNotificationInstance::UseTemplates(nullptr);
  ember::testing::ExpectReports reports;
  EXPECT_EQ(FloatingNotificationInstance::Instance(), nullptr);
  EXPECT_EQ(reports.Count(), 1u);
}

}  // namespace
}  // namespace emberwall
