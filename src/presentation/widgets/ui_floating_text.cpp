#include "presentation/widgets/ui_floating_text.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/node.h"

namespace emberwall {

void UIFloatingText::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIFloatingText::txtFloating>("txtFloating", /*optional=*/true));
  info.fields.push_back(MakeField<&UIFloatingText::canvasGroup>("canvasGroup", /*optional=*/true));
}

void UIFloatingText::Activate(ember::Vec2 position) {
  SetWorldPosition(position);
  EnableObject(true);
}

void UIFloatingText::ActivateMain(ember::Vec2 position) {
  SetLocalPosition(position);
  EnableObject(true);
}

void UIFloatingText::SetTextInfo(const std::string& content) {
  if (ember::ui::Label* label = txtFloating.Get()) label->SetText(content);
}

void UIFloatingText::SetTextInfo(const std::string& content, float fontSize, ember::Color color,
                                 ember::ui::Alignment textAlignment) {
  ember::ui::Label* label = txtFloating.Get();
  if (!label) return;
  label->SetText(content);
  label->color = color;
  label->font_size = fontSize;
  label->align = textAlignment;
}

void UIFloatingText::SetTextInfo(const std::string& content, float fontSize, EnemyType type,
                                 ember::Color color, ember::ui::Alignment textAlignment) {
  const float size = type == EnemyType::Boss ? std::trunc(fontSize + receiveSizeBoss) : fontSize;
  SetTextInfo(content, size, color, textAlignment);
}

bool UIFloatingText::IsActive() const { return GetNode().ActiveInHierarchy(); }

float UIFloatingText::PeakTime(const KeyCurve& curve) {
  float peak = 0;
  float best = curve.Evaluate(0);
  for (int i = 1; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    const float value = curve.Evaluate(t);
    if (value > best) {
      best = value;
      peak = t;
    }
  }
  return peak;
}

void UIFloatingText::SetAnimType(ETextFloatingAnimType type) {
  switch (type) {
    case ETextFloatingAnimType::ScaleAndFade:
    case ETextFloatingAnimType::ScaleAndFadeUp:
      animType = type;
      PlayPop();
      return;
    case ETextFloatingAnimType::None:
    case ETextFloatingAnimType::Normal:
    case ETextFloatingAnimType::CriticalScaleAndFade:
    case ETextFloatingAnimType::BounceAndFade:
    case ETextFloatingAnimType::CriticalBounceAndFade: animType = type; return;
    default:
      throw std::out_of_range("type: no floating-text animation for " +
                              std::to_string(static_cast<int>(type)));
  }
}

void UIFloatingText::SetHeight(float y) {
  const ember::Vec2 at = WorldPosition();
  SetWorldPosition({at.x, y});
}

void UIFloatingText::SetPopScale(float scale) { GetNode().SetScale({scale, scale}); }

void UIFloatingText::KillSequence() {
  anim_sequence_scale_and_fade_.Kill();
  anim_sequence_scale_and_fade_ = {};
}

void UIFloatingText::PlayPop() {
  if (!canvasGroup) canvasGroup = GetComponent<ember::ui::CanvasGroup>();
  EnableObject(true);
  KillSequence();
  ember::Node& node = GetNode();
  node.SetScale({0, 0});
  ember::Ref<ember::ui::CanvasGroup> group = canvasGroup;
  if (group) group->alpha = 1;

  const float y0 = WorldPosition().y;
  const float top = y0 + yMoveUpWorld;
  if (peak_keys_ != curveMoveUp.keys) {
    peak_keys_ = curveMoveUp.keys;
    peak_ = PeakTime(curveMoveUp);
  }
  const float amount = scaleAmount;
  // The steps read the curves from the text itself and capture only small values, so that a pop, shown
  // for every hit, copies no curve and makes its callables without the heap.
  ember::Ref<UIFloatingText> self = this;
  const ember::Lifetime owner(*this);

  ember::Sequence sequence(owner);
  // The rise and the pop, shaped by their curves.
  sequence.Insert(0, ember::TweenFloat(owner, 0, 1, moveUpDuration, [self, y0, top](float t) {
                       if (UIFloatingText* text = self.Get())
                         text->SetHeight(y0 + (top - y0) * text->curveMoveUp.Evaluate(t));
                     }).SetEase(ember::Ease::Linear));
  sequence.Insert(0, ember::TweenFloat(owner, 0, 1, scaleDuration, [self, amount](float t) {
                       if (UIFloatingText* text = self.Get())
                         text->SetPopScale(amount * text->curveScale.Evaluate(t));
                     }).SetEase(ember::Ease::Linear));
  // From the rise's highest point: back to full size, on up half a unit, and fade out.
  const double at = peak_ * moveUpDuration;
  sequence.Insert(at, ember::TweenFloat(owner, 0, 1, scaleDuration, [self, amount](float t) {
                        if (UIFloatingText* text = self.Get()) text->SetPopScale(amount + (1 - amount) * t);
                      }).SetEase(ember::Ease::OutQuad));
  sequence.Insert(at, ember::TweenFloat(owner, 0, 1, moveUpDuration + 0.2, [self, top](float t) {
                        if (UIFloatingText* text = self.Get()) text->SetHeight(top + 0.5f * t);
                      }).SetEase(ember::Ease::OutQuad));
  sequence.Insert(at, ember::TweenFloat(owner, 1, 0, fadeDuration, [group](float alpha) {
                        if (ember::ui::CanvasGroup* live = group.Get()) live->alpha = alpha;
                      }).SetEase(ember::Ease::OutQuad));
  anim_sequence_scale_and_fade_ = ember::Tween(sequence).OnComplete([self] {
    if (UIFloatingText* text = self.Get()) text->EnableObject(false);
  });
}

}  // namespace emberwall
