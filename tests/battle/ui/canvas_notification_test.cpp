// The spin banner runs what waits for it once its show ends, and ends invisible.
#include "battle/ui/canvas_notification.h"

#include <gtest/gtest.h>

#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// Steps the spin banner through simulated time to check when its waiting callback runs and that it
// hides afterwards.
struct SpinBannerTest : testing::RunUiFixture {
  CanvasNotification* banner = nullptr;

  SpinBannerTest() {
    CanvasNotification& made = AddTemplate<CanvasNotification>();
    made.goNotification = &made.GetNode().AddChild("goNotification");
    made.txtGroup = &made.goNotification->AddChild("txtGroup");
    // One second puts the test's steps on either side of the end: at 0.5 s the callback is still
    // waiting, by 1.5 s it has run.
    made.delayAutoClose = 1;
    StartManager();
    banner = manager->OpenUI<CanvasNotification>();
  }
};

TEST_F(SpinBannerTest, WhatWaitsForTheBannerRunsOnceAfterItsShowAndTheBannerEndsHidden) {
  int runs = 0;
  banner->ShowLegendaryNotification(EInGameResourceType::Card);
  banner->AddOnNotificationCallback([&runs] { ++runs; });
  EXPECT_TRUE(banner->goNotification->ActiveSelf());
  EXPECT_FALSE(banner->txtGroup->ActiveSelf()) << "its texts wait for the frame's cue";
  Frames(0.5);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(banner->goNotification->ActiveSelf());
  // No callback is added for this banner, so one kept from the first would raise the count to 2.
  banner->ShowEpicNotification(EInGameResourceType::Coin);
  Frames(2);
  EXPECT_EQ(runs, 1) << "a callback runs for one banner only";
}

}  // namespace
}  // namespace emberwall
