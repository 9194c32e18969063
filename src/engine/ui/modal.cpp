/*
 * Opens and closes pop-ups by tweening a node's scale together with the alpha of its CanvasGroup.
 * Enabling a Modal starts the opening, while Close plays the way out and only its completion
 * callback switches off or destroys the node. Opener drives this from outside by activating its
 * target or calling Close on it, and Pulse loops a scale tween while it is enabled.
 */
#include "engine/ui/modal.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

void Modal::DescribeMore(TypeInfo& info) {
  info.companions.push_back(&TypeOf<Rect>());
  info.companions.push_back(&TypeOf<CanvasGroup>());
  info.fields.push_back(detail::MakeField<&Modal::panel>("panel", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(Modal, Close));
}

Node& Modal::Springing() const {
  if (Node* node = panel.Get()) return *node;
  return GetNode();
}

// The title is copied into the label once, here; changing it later does not reach the label.
void Modal::Awake() {
  if (title.empty()) return;
  if (Node* node = GetNode().FindDescendant("title")) {
    if (auto* label = node->GetComponent<Label>()) label->text = title;
  }
}

void Modal::OnEnable() {
  closing_ = false;
  if (close_on_back) {
    back_ = Engine::Current().Service<UiInput>().PushBackHandler(*this, [this] {
      Close();
      return true;
    });
  }
  CanvasGroup* group = GetComponent<CanvasGroup>();
  group->interactable = true;
  Node& springing = Springing();
  springing.SetScale({0.7f, 0.7f});
  // A closing scale tween may still be running on this node and would pull against the opening
  // one.
  KillTweensOf(springing);
  tween_ = ScaleTo(springing, {1, 1}, open_seconds, Ease::OutBack).SetRealtime();
  group->alpha = 0;
  // The fade ends before the spring does: 0.28 s of opening gives 0.168 s of fade.
  TweenFloat(*this, 0, 1, open_seconds * 0.6, [group](float a) { group->alpha = a; }).SetRealtime();
}

void Modal::OnDisable() {
  if (back_) Engine::Current().Service<UiInput>().RemoveBackHandler(back_);
  back_ = {};
}

void Modal::Close() {
  // A second Close while the first is animating does nothing, so onClosed is not raised twice for
  // one closing.
  if (closing_ || !GetNode().ActiveInHierarchy()) return;
  closing_ = true;
  if (back_) Engine::Current().Service<UiInput>().RemoveBackHandler(back_);
  // Cleared so that OnDisable, which runs after the animation, does not remove the handler again.
  back_ = {};
  CanvasGroup* group = GetComponent<CanvasGroup>();
  group->interactable = false;
  Node& springing = Springing();
  KillTweensOf(springing);
  ScaleTo(springing, {0.8f, 0.8f}, close_seconds, Ease::InBack).SetRealtime();
  // Starts from the present alpha, so closing a half-opened pop-up does not flash to full.
  float from = group->alpha;
  Ref<Modal> self(this);
  TweenFloat(*this, from, 0, close_seconds, [group](float a) { group->alpha = a; })
      .SetRealtime()
      .OnComplete([self] {
        Modal* popup = self.Get();
        if (!popup) return;
        popup->Springing().SetScale({1, 1});
        // A listener of onClosed may destroy this pop-up, so it is checked again before its node
        // is touched.
        Ref<Modal> alive(popup);
        popup->onClosed.Invoke();
        if (!alive) return;
        if (popup->destroy_on_close) {
          popup->GetNode().Destroy();
        } else {
          popup->GetNode().SetActive(false);
        }
      });
}

void Pulse::OnEnable() {
  rest_ = GetNode().Scale();
  tween_ =
      ScaleTo(GetNode(), rest_ * scale, seconds, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetRealtime();
}

void Pulse::OnDisable() {
  // The tween has to stop before the resting scale is put back; otherwise the next OnEnable could
  // record a scale caught in mid-pulse as `rest_`.
  tween_.Kill();
  GetNode().SetScale(rest_);
}

}  // namespace ember::ui

namespace ember::ui {

void Opener::DescribeMore(TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(Opener, Open));
  info.methods.push_back(EMBER_METHOD(Opener, Hide));
  info.methods.push_back(EMBER_METHOD(Opener, Flip));
}

void Opener::Open() {
  if (Node* node = target.Get()) node->SetActive(true);
}

void Opener::Hide() {
  Node* node = target.Get();
  if (!node) return;
  // A Modal is closed through Close so that it animates and raises onClosed; other nodes just
  // switch off.
  if (auto* popup = node->GetComponent<Modal>()) return popup->Close();
  node->SetActive(false);
}

void Opener::Flip() {
  Node* node = target.Get();
  if (node && node->ActiveSelf()) return Hide();
  Open();
}

}  // namespace ember::ui
