#include "presentation/screens/ui_canvas.h"

#include "engine/async/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "foundation/error_reporting.h"
#include "presentation/screens/back_key.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

namespace {

// Taller than this (height over width) and the top of a screen sits under the notch.
constexpr float kTallDisplayRatio = 2.1f;
constexpr float kNotchInset = 80;

}  // namespace

namespace {

// The last shown close button under `node` in drawing order, skipping the screen's own pop-up screens.
void FindFrontCloseButton(ember::Node& node, ember::ui::Button*& found) {
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    ember::Node& child = node.Child(i);
    if (!child.ActiveInHierarchy() || child.GetComponent<UICanvas>()) continue;
    if (child.Name() == "btnClose" || child.Name() == "btnBack") {
      ember::ui::Button* button = child.GetComponent<ember::ui::Button>();
      if (button && button->IsInteractable()) found = button;
    }
    FindFrontCloseButton(child, found);
  }
}

}  // namespace

// A panel drawn over the rest of its screen (a hero's stats over the hero's page) comes later in drawing
// order than the screen's own close button, so back closes the panel first and the screen after.
ember::ui::Button* ShownCloseButton(const UICanvas& screen) {
  if (!screen.GetNode().ActiveInHierarchy()) return nullptr;
  ember::ui::Button* found = nullptr;
  FindFrontCloseButton(screen.GetNode(), found);
  return found;
}

void UICanvas::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UICanvas::openFeedback>("openFeedback", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&UICanvas::closeFeedback>("closeFeedback", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(UICanvas, CloseDirectly));
}

ember::Vec2& UICanvas::DisplayPixels() {
  static ember::Vec2 pixels{1080, 1920};
  return pixels;
}

void UICanvas::OnEnable() {
  UIComponent::OnEnable();
  UIManager::Ins().Register(*this);
}

void UICanvas::Start() { OnInit(); }

void UICanvas::OnDisable() {
  UIComponent::OnDisable();
  if (UIManager* manager = UIManager::Find()) manager->Unregister(*this);
  ReleaseCloseWaiters();
}

void UICanvas::OnInit() {
  ApplyRabbitEars();
  for (const auto& popup : popups) {
    if (UICanvas* child = popup.Get()) child->SetParentsPopup(this);
  }
}

void UICanvas::ApplyRabbitEars() {
  if (!isHandlingRabbitEars) return;
  const ember::Vec2 pixels = DisplayPixels();
  if (pixels.x <= 0 || pixels.y / pixels.x <= kTallDisplayRatio) return;
  ember::ui::Rect* rect = GetComponent<ember::ui::Rect>();
  if (!rect) return;
  // Stretched down the parent, bottom on its bottom, top edge the inset below its top.
  rect->anchor_min.y = 0;
  rect->anchor_max.y = 1;
  rect->pivot = ember::Vec2{rect->pivot ? rect->pivot->x : 0.5f, 0};
  rect->offset.y = 0;
  rect->size.y = -kNotchInset;
}

void UICanvas::Setup() {
  UIManager& manager = UIManager::Ins();
  manager.AddBackUI(*this);
  ember::Ref<UICanvas> self = this;
  // Back runs the screen's own hook first. When that leaves the screen up, back does what the screen's
  // close button does, so its whole close path runs (its saves, its waiters, the next step); a screen with
  // no close button shown (a scene's base screen, a choice that must be answered) stays.
  manager.PushBackAction(*this, [self] {
    UICanvas* screen = self.Get();
    UIManager* screens = UIManager::Find();
    if (!screen || !screens) return;
    const std::size_t stacked = screens->BackStackSize();
    screen->BackKey();
    if (!self || screens->BackStackSize() < stacked) return;
    if (ember::ui::Button* button = ShownCloseButton(*screen)) button->Click();
  });
}

void UICanvas::Open() {
  // A breadcrumb for crash reports: the screens a player went through (not each refresh of one already up).
  if (!close_tcs_ || close_tcs_->IsCompleted())
    ErrorReportingService::Log("[Screen] open " + GetNode().Name());
  // A close still playing belongs to the earlier opening: it must not finish this one.
  if (ember::anim::Feedback* closing = closeFeedback.Get()) {
    if (close_listener_) closing->on_complete.Remove(close_listener_);
    close_listener_ = {};
    if (closing->IsPlaying()) closing->Stop(/*restore=*/true);
  }
  EnableObject(true);
  if (ember::anim::Feedback* opening = openFeedback.Get()) {
    opening->Restore();
    opening->Play();
  }
  if (close_tcs_ && !close_tcs_->IsCompleted()) replaced_tcs_.push_back(*close_tcs_);
  close_tcs_.emplace();
}

ember::CompletionSource<> UICanvas::WaitForCloseAsync() const {
  if (close_tcs_) return *close_tcs_;
  ember::CompletionSource<> done;
  done.SetResult();
  return done;
}

void UICanvas::ReleaseCloseWaiters() {
  std::vector<ember::CompletionSource<>> replaced = std::move(replaced_tcs_);
  replaced_tcs_.clear();
  for (auto& source : replaced) source.SetResult();
  if (close_tcs_) {
    ember::CompletionSource<> current = *close_tcs_;  // a waiter may reopen the screen
    current.SetResult();
  }
}

void UICanvas::CloseDirectly() {
  if (UIManager* manager = UIManager::Find()) manager->RemoveBackUI(*this);
  ReleaseCloseWaiters();
  if (IsDestroying()) return;
  PlayCloseAnimation();
}

void UICanvas::PlayCloseAnimation() {
  if (ember::anim::Feedback* closing = closeFeedback.Get()) {
    closing->Restore();
    closing->on_complete.Clear();
    close_listener_ = closing->on_complete.Add(ember::Lifetime(*this), [this] { FinishClose(); });
    closing->Play();
    return;
  }
  EnableObject(false);
  if (isDestroyOnClose) GetNode().Destroy();
}

void UICanvas::FinishClose() {
  if (ember::anim::Feedback* closing = closeFeedback.Get()) closing->on_complete.Remove(close_listener_);
  close_listener_ = {};
  if (isDestroyOnClose) {
    GetNode().Destroy();
  } else {
    EnableObject(false);
  }
}

void UICanvas::Close(float delayTime) { CloseLater(delayTime); }

ember::Task<> UICanvas::CloseLater(float delayTime) {
  co_await ember::Delay(delayTime);
  CloseDirectly();
}

// Screens are laid out in reference pixels; the window's scale belongs to the UI system, not to a screen.
float UICanvas::GetScaleFactor() const { return 1.0f; }

void UICanvas::CloseAllPopup() {
  for (const auto& popup : popups) {
    if (UICanvas* child = popup.Get()) child->CloseDirectly();
  }
}

}  // namespace emberwall
