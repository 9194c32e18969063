/*
 * Runs a view through its transitions and lets a group hide the siblings of the view being shown.
 * A show goes from Show, through ShowAfterDelay when there is a delay, to ContinueShow and
 * CompleteShow; a hide goes from Hide to CompleteHide. An instant request or a missing feedback
 * completes at once, otherwise a listener on the feedback does it. The state and the show counter
 * tell a waiting show that a later request has replaced it.
 */
#include "presentation/widgets/ui_view.h"

#include <cstdio>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "presentation/widgets/ui_view_group.h"

namespace emberwall {

void UIView::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIView::showFeedback>("showFeedback", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIView::hideFeedback>("hideFeedback", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIView::firstSelected>("firstSelected", /*optional=*/true));
}

UIViewGroup* UIView::Group() const { return group_.Get(); }
void UIView::AssignGroup(UIViewGroup* group) { group_ = group; }

void UIView::Awake() {
  if (useCanvasGroup) {
    ember::ui::CanvasGroup* group = GetComponent<ember::ui::CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<ember::ui::CanvasGroup>();
    canvas_group_ = group;
  }
  // Comes after the canvas group is found or added, because SetInput does nothing while
  // canvas_group_ is empty.
  Initialization();
}

void UIView::Initialization() {
  // DoNothing switches input off as well; the next completed show switches it on.
  SetInput(startState == ViewState::Shown);
  if (startState == ViewState::Shown) {
    Show(true);
  } else if (startState == ViewState::Hidden) {
    Hide(true);
  }
}

void UIView::SetInput(bool on) {
  if (ember::ui::CanvasGroup* group = canvas_group_.Get()) {
    group->blocks_raycasts = on;
    group->interactable = on;
  }
}

void UIView::Show(bool instant) {
  if (state_ == ViewState::Shown) return;
  // Set before the delay, so a second Show during the wait returns above instead of starting
  // another.
  state_ = ViewState::Shown;
  const std::uint32_t show = ++shows_;
  // A hide still playing is completed first. Its CompleteHide may switch the node off, so
  // EnableObject(true) has to follow.
  ForceCompleteTransition();
  if (disableGameObject) EnableObject(true);
  if (delay > 0) {
    ShowAfterDelay(instant, show);
    return;
  }
  ContinueShow(instant);
}

ember::Task<> UIView::ShowAfterDelay(bool instant, std::uint32_t show) {
  const std::uint32_t stretch = EnableCount();
  double waited = 0;
  while (waited < delay && GetNode().ActiveInHierarchy() && EnableCount() == stretch) {
    co_await ember::NextFrame();
    // The wait ends on the first frame that reaches the delay: 0.5 s with frames of 0.2 s takes
    // three frames, 0.6 s.
    waited += Time().delta;
  }
  // Hidden or shown again meanwhile: that later request decides.
  if (show != shows_ || state_ != ViewState::Shown || !GetNode().ActiveInHierarchy()) co_return;
  ContinueShow(instant);
}

void UIView::ContinueShow(bool instant) {
  if (UIViewGroup* group = group_.Get()) group->HideOthers(this);
  onShowStart.Invoke();
  ember::anim::Feedback* feedback = showFeedback.Get();
  if (instant || !feedback) {
    CompleteShow();
    return;
  }
  // Added before Play, so that a feedback finishing inside Play is heard too.
  show_listener_ = feedback->on_complete.Add(ember::Lifetime(*this), [this] { CompleteShow(); });
  feedback->Play();
}

// The listener is removed here, so a later play of the same feedback does not complete the show a
// second time.
void UIView::CompleteShow() {
  if (ember::anim::Feedback* feedback = showFeedback.Get(); feedback && show_listener_)
    feedback->on_complete.Remove(show_listener_);
  show_listener_ = {};
  SetInput(true);
  onShowEnd.Invoke();
  if (ember::ui::PointerTarget* target = firstSelected.Get(); target && ember::Engine::Exists())
    ember::Engine::Current().Service<ember::ui::UiInput>().Focus(target);
}

void UIView::Hide(bool instant) {
  // DoNothing is not Hidden, so the first hide of a fresh view runs in full; the Hidden start
  // state relies on this.
  if (state_ == ViewState::Hidden) return;
  // Runs before the state changes, so an interrupted show raises onShowEnd ahead of onHideStart.
  ForceCompleteTransition();
  state_ = ViewState::Hidden;
  onHideStart.Invoke();
  ember::anim::Feedback* feedback = hideFeedback.Get();
  if (instant || !feedback) {
    CompleteHide();
    return;
  }
  hide_listener_ = feedback->on_complete.Add(ember::Lifetime(*this), [this] { CompleteHide(); });
  feedback->Play();
}

void UIView::CompleteHide() {
  if (ember::anim::Feedback* feedback = hideFeedback.Get(); feedback && hide_listener_)
    feedback->on_complete.Remove(hide_listener_);
  hide_listener_ = {};
  SetInput(false);
  onHideEnd.Invoke();
  if (disableGameObject) EnableObject(false);
}

void UIView::Toggle(bool instant) {
  if (state_ == ViewState::Shown) {
    Hide(instant);
  } else {
    Show(instant);
  }
}

// The backward event is raised even if the view was already hidden, and it comes before onHideEnd
// when a hide feedback has yet to finish.
void UIView::HideByBackward(bool instant) {
  Hide(instant);
  onHideByBackward.Invoke();
}

void UIView::GenerateViewId() {
  const std::uint64_t bits = ember::Engine::Current().Rng().NextU64();
  char hex[7];
  // The shift keeps the top 24 bits, which fit six digits plus the terminator: 0xAB on a node
  // named "Shop" gives "Shop_0000ab".
  std::snprintf(hex, sizeof hex, "%06llx", static_cast<unsigned long long>(bits >> 40));
  viewId = GetNode().Name() + "_" + hex;
}

void UIView::ForceCompleteTransition() {
  if (ember::anim::Feedback* feedback = showFeedback.Get(); feedback && feedback->IsPlaying()) {
    feedback->Stop();
    CompleteShow();
  }
  if (ember::anim::Feedback* feedback = hideFeedback.Get(); feedback && feedback->IsPlaying()) {
    feedback->Stop();
    CompleteHide();
  }
}

void UIViewGroup::Awake() {
  for (const auto& view : views) {
    if (UIView* member = view.Get()) member->AssignGroup(this);
  }
}

void UIViewGroup::HideOthers(const UIView* except) {
  const std::vector<ember::Ref<UIView>> copy = views;  // a hide may change the list
  for (const auto& view : copy) {
    UIView* member = view.Get();
    // Hide returns at once for a member already hidden; one still in DoNothing is hidden like a
    // shown one.
    if (member && member != except) member->Hide(false);
  }
}

void UIViewGroup::GetChildren() {
  views.clear();
  for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
    if (UIView* view = GetNode().Child(i).GetComponent<UIView>()) views.push_back(view);
  }
}

}  // namespace emberwall
