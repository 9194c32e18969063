// The screen base: open and close with feedbacks, the close awaiter, reopening mid-close, the notch inset
// and child pop-ups.
#include "presentation/screens/ui_canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/rect.h"
#include "screen_fixture.h"

namespace emberwall {
namespace {

// Two screen classes with nothing of their own. They have to be separate types because the manager
// and the pop-up calls look screens up by type.
class CanvasPopupTest : public UICanvas {
  DESCRIBE(CanvasPopupTest, UICanvas)
};
class CanvasNoticeTest : public UICanvas {
  DESCRIBE(CanvasNoticeTest, UICanvas)
};

// The source is taken by value, so it lives in the coroutine for as long as the wait, even when
// the caller passes a temporary.
ember::Task<> AwaitClose(ember::CompletionSource<> source, bool* resumed) {
  co_await source;
  *resumed = true;
}

using UICanvasTest = testing::ScreenFixture;

// Closing has two moments: the waiters resume inside CloseDirectly, and the node goes off when the
// 0.3 second feedback ends. Code that resumes from the wait can therefore still find the screen
// active.
TEST_F(UICanvasTest, TheAwaiterResumesWhenTheCloseBeginsAndTheFeedbackEndsIt) {
  CanvasPopupTest& popup = AddTemplate<CanvasPopupTest>(false);
  popup.closeFeedback = &AddFeedback(popup, "close", 0.3);
  StartManager();
  bool never_opened = false;
  // GetUI gives the screen without opening it, which is what the first wait needs.
  CanvasPopupTest* screen = manager->GetUI<CanvasPopupTest>();
  AwaitClose(screen->WaitForCloseAsync(), &never_opened);
  EXPECT_TRUE(never_opened) << "a screen never opened has nothing to wait for";

  manager->OpenUI<CanvasPopupTest>();
  bool resumed = false;
  AwaitClose(screen->WaitForCloseAsync(), &resumed);
  Frame();
  EXPECT_FALSE(resumed);
  screen->CloseDirectly();
  EXPECT_TRUE(resumed) << "waiters resume inside the call, before the close animation";
  EXPECT_TRUE(screen->GetNode().ActiveSelf()) << "still closing";
  Frames(0.4);
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_TRUE(manager->IsLoaded<CanvasPopupTest>());
}

struct ReopenTest : testing::ScreenFixture, ::testing::WithParamInterface<bool> {};

// The close would end at 0.3 seconds; the screen is reopened at 0.1 and checked at 0.6, well after
// the old end. If the old close still finished, the screen would be off, or destroyed when
// `destroy` is set. The second close runs undisturbed to show that closing still works.
TEST_P(ReopenTest, AScreenReopenedWhileItClosesStaysOpen) {
  const bool destroy = GetParam();
  CanvasPopupTest& popup = AddTemplate<CanvasPopupTest>(false);
  popup.isDestroyOnClose = destroy;
  popup.closeFeedback = &AddFeedback(popup, "close", 0.3);
  StartManager();
  CanvasPopupTest* first = manager->OpenUI<CanvasPopupTest>();
  first->CloseDirectly();
  Frames(0.1);
  CanvasPopupTest* again = manager->OpenUI<CanvasPopupTest>();
  EXPECT_EQ(again, first) << "still loaded while its close plays";
  Frames(0.5);
  ASSERT_TRUE(manager->IsOpened<CanvasPopupTest>()) << "the old close must not finish the new opening";
  EXPECT_EQ(manager->BackTopUI(), again);
  again->CloseDirectly();
  Frames(0.5);
  EXPECT_FALSE(manager->IsOpened<CanvasPopupTest>());
  EXPECT_EQ(manager->IsLoaded<CanvasPopupTest>(), !destroy);
}
INSTANTIATE_TEST_SUITE_P(SwitchedOffOrDestroyed, ReopenTest, ::testing::Bool());

TEST_F(UICanvasTest, AScreenMarkedForDestructionIsNotLoaded) {
  AddTemplate<CanvasPopupTest>(false).isDestroyOnClose = true;
  StartManager();
  // Held by a Ref because the screen is destroyed in the Frame below; the Ref then reads as empty,
  // where a raw pointer would dangle.
  ember::Ref<CanvasPopupTest> first = manager->OpenUI<CanvasPopupTest>();
  first->CloseDirectly();
  // This template has no close feedback, so the close is over inside the call. Until the frame
  // ends the old object still exists beside the new one, and the manager must not hand it out.
  EXPECT_FALSE(manager->IsLoaded<CanvasPopupTest>()) << "its destruction is only due at the frame's end";
  CanvasPopupTest* second = manager->OpenUI<CanvasPopupTest>();
  EXPECT_NE(second, first.Get());
  Frame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->GetNode().ActiveInHierarchy());
}

TEST_F(UICanvasTest, AReplacedAwaiterIsReleasedAtTheNextClose) {
  AddTemplate<CanvasPopupTest>(false);
  StartManager();
  CanvasPopupTest* screen = manager->OpenUI<CanvasPopupTest>();
  bool resumed = false;
  AwaitClose(screen->WaitForCloseAsync(), &resumed);
  // Opening a screen that is already open replaces its awaiter. The earlier waiter is neither
  // released now nor lost: the next close resumes it.
  manager->OpenUI<CanvasPopupTest>();
  EXPECT_FALSE(resumed);
  screen->CloseDirectly();
  EXPECT_TRUE(resumed);

  manager->OpenUI<CanvasPopupTest>();
  bool by_preload = false;
  AwaitClose(screen->WaitForCloseAsync(), &by_preload);
  manager->PreloadUI<CanvasPopupTest>();
  EXPECT_TRUE(by_preload) << "switching off by any means releases waiters";
}

// The height decides by its ratio to the width. 2268 is exactly 2.1 times 1080 and gets no inset,
// while 2400, about 2.22 times, does.
TEST_F(UICanvasTest, TallDisplaysMoveTheTopEdgeUnderTheNotch) {
  struct Case {
    float width, height;
    bool inset;
  };
  StartManager();  // the screen manager every screen registers with as it opens
  for (Case c : {Case{1080, 2400, true}, Case{1080, 2268, false}, Case{1080, 1920, false}}) {
    SCOPED_TRACE(c.height);
    // The display size is static, so it is set before the screen is made and put back to 1080 by
    // 1920 after the loop.
    UICanvas::DisplayPixels() = {c.width, c.height};
    ember::Node& node = main_parent.AddChild("Screen");
    auto& rect = node.AddComponent<ember::ui::Rect>();
    auto& screen = node.AddComponent<CanvasNoticeTest>();
    screen.isHandlingRabbitEars = true;
    Frame();
    // Comparing with `c.inset` checks both directions. With the anchors at 0 and 1 the height
    // follows the parent's, and a size of -80 makes it 80 less.
    EXPECT_EQ(rect.size.y == -80, c.inset);
    EXPECT_EQ(rect.anchor_max.y == 1 && rect.anchor_min.y == 0, c.inset);
    node.Destroy();
  }
  UICanvas::DisplayPixels() = {1080, 1920};
}

// The pop-up sits inside the parent's template, and `popups` points at that child. Opening the
// screen copies the template, and the copy's list has to lead to the copy's own child.
TEST_F(UICanvasTest, PopupsJoinTheBackStackAboveTheirParentAndCloseTogether) {
  CanvasNoticeTest& parent = AddTemplate<CanvasNoticeTest>(false);
  auto& child = parent.GetNode().AddChild("Popup").AddComponent<CanvasPopupTest>();
  child.GetNode().SetActive(false);
  parent.popups.push_back(&child);
  StartManager();
  CanvasNoticeTest* screen = manager->OpenUI<CanvasNoticeTest>();
  Frame();
  CanvasPopupTest* popup = screen->OpenPopup<CanvasPopupTest>();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup, &child) << "the screen's own copy, not the template's";
  EXPECT_TRUE(screen->IsOpenedPopup<CanvasPopupTest>());
  EXPECT_EQ(manager->BackTopUI(), popup);
  Frame();
  EXPECT_EQ(popup->ParentsPopup(), screen);
  // A type that is not in the screen's list gives null, even when it is a screen the manager
  // knows.
  EXPECT_EQ(screen->OpenPopup<CanvasNoticeTest>(), nullptr);
  screen->CloseAllPopup();
  EXPECT_FALSE(screen->IsOpenedPopup<CanvasPopupTest>());
  // Closing the pop-ups leaves the screen itself open and back on top of the stack.
  EXPECT_EQ(manager->BackTopUI(), screen);
}

}  // namespace
}  // namespace emberwall
