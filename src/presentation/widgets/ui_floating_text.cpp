/*
 * Places, fills and animates one floating text. A caller activates it at a position, gives it its
 * text, then picks a look; a pop look copies the settings into pop_, and a single linear tween
 * feeds PoseAt until the text is switched off. The text has to come before the look, because
 * KeepInside may shift the text and the pop takes its starting height from where it then stands.
 * Placement, the shift and the rise all go through MoveTo, which keeps the node and its rectangle
 * in step.
 */
#include "presentation/widgets/ui_floating_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/node.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UIFloatingText::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIFloatingText::txtFloating>("txtFloating", /*optional=*/true));
  info.fields.push_back(MakeField<&UIFloatingText::canvasGroup>("canvasGroup", /*optional=*/true));
}

void UIFloatingText::Activate(ember::Vec2 position) {
  MoveTo(position);
  EnableObject(true);
}

// Takes a position in the parent's space and converts it to the world, where Activate expects a
// world position already. Without a parent the two do the same.
void UIFloatingText::ActivateMain(ember::Vec2 position) {
  ember::Node* parent = GetNode().Parent();
  MoveTo(parent ? parent->WorldTransform().Apply(position) : position);
  EnableObject(true);
}

// Under a canvas the layout places the text by its rectangle every frame, so the rectangle's offset moves
// with it; a text outside any canvas has its position alone.
void UIFloatingText::MoveTo(ember::Vec2 world) {
  // Position is relative to the parent, so the offset has to grow by the change in it and not by
  // the change in world position: under a scaled canvas the two differ.
  const ember::Vec2 before = GetNode().Position();
  SetWorldPosition(world);
  if (auto* rect = GetComponent<ember::ui::Rect>()) rect->offset += GetNode().Position() - before;
}

void UIFloatingText::SetTextInfo(const std::string& content) {
  ember::ui::Label* label = txtFloating.Get();
  if (!label) return;
  label->SetText(content);
  KeepInside();
}

void UIFloatingText::SetTextInfo(const std::string& content, float fontSize, ember::Color color,
                                 ember::ui::Alignment textAlignment) {
  ember::ui::Label* label = txtFloating.Get();
  if (!label) return;
  label->SetText(content);
  label->color = color;
  label->font_size = fontSize;
  label->align = textAlignment;
  KeepInside();
}

void UIFloatingText::KeepInside() {
  ember::Node* parent = GetNode().Parent();
  auto* area = parent ? parent->GetComponent<ember::ui::Rect>() : nullptr;
  ember::ui::Label* label = txtFloating.Get();
  if (!area || !label) return;
  if (area->Size().x <= 0 || area->Size().y <= 0) area->Rebuild();  // a screen opened for this very text
  const ember::Box& inside = area->LocalRect();
  if (inside.Size().x <= 0 || inside.Size().y <= 0) return;
  // Full size is the floor because the pop ends at scale 1. With scaleAmount 1.5 and a highest key
  // of 1.2 the largest scale is 1.8, so a text 100 wide needs 90 on either side of its centre.
  float largest = std::max(1.0f, GetNode().Scale().x);
  for (const ember::Vec2& key : curveScale.keys) largest = std::max(largest, scaleAmount * key.y);
  const ember::Vec2 half = label->PreferredSize(0) * (largest / 2);
  const ember::Affine toParent = parent->WorldTransform().Inverse();
  // The climb is a world distance, turned here into the parent's units. The 0.5 matches the
  // further rise PoseAt adds after the turn, so the two must change together. A downward move
  // reserves no room.
  const float rise = std::max(0.0f, toParent.ApplyVector({0, yMoveUpWorld + 0.5f}).y);
  // Too wide or too tall for the screen: centred on that axis.
  const auto keep = [](float at, float low, float high) {
    return low <= high ? std::clamp(at, low, high) : (low + high) / 2;
  };
  const ember::Vec2 at = GetNode().Position();
  const ember::Vec2 kept{keep(at.x, inside.min.x + half.x, inside.max.x - half.x),
                         keep(at.y, inside.min.y + half.y, inside.max.y - half.y - rise)};
  // An untouched position skips the move. Otherwise the result goes back to the world, which is
  // what MoveTo takes.
  if (kept != at) MoveTo(parent->WorldTransform().Apply(kept));
}

void UIFloatingText::SetTextInfo(const std::string& content, float fontSize, EnemyType type,
                                 ember::Color color, ember::ui::Alignment textAlignment) {
  // The boss size loses its fraction: 30.5 plus 10 gives 40. Other enemies keep the size exactly
  // as passed.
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
    // The strict comparison keeps the earliest of equal peaks: a plateau that begins at 0.4 gives
    // 0.4, and a flat curve gives 0, which makes the pop begin at its turn.
    if (value > best) {
      best = value;
      peak = t;
    }
  }
  return peak;
}

// Asking for a pop look again restarts the pop from the text's present position. The other
// accepted looks only record the type and leave a running pop alone.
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
  MoveTo({at.x, y});
}

void UIFloatingText::SetPopScale(float scale) { GetNode().SetScale({scale, scale}); }

void UIFloatingText::KillSequence() {
  anim_sequence_scale_and_fade_.Kill();
  anim_sequence_scale_and_fade_ = {};
}

// Undoes what an earlier pop leaves on a reused text, which ends switched off with its alpha at 0.
// The old tween is killed before the new pose is set, so two never drive the same text.
void UIFloatingText::PlayPop() {
  if (!canvasGroup) canvasGroup = GetComponent<ember::ui::CanvasGroup>();
  EnableObject(true);
  KillSequence();
  GetNode().SetScale({0, 0});
  if (ember::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;

  // Finding the peak takes 101 curve evaluations, so it is repeated only when the keys differ from
  // those last sampled.
  if (peak_keys_ != curveMoveUp.keys) {
    peak_keys_ = curveMoveUp.keys;
    peak_ = PeakTime(curveMoveUp);
  }
  const float y0 = WorldPosition().y;
  // A move's length is never below 0, as a tween's is not.
  const auto at_least_0 = [](double seconds) { return std::max(0.0, seconds); };
  // A rise of 0.5 s peaking at 0.8 of its curve, with a growth of 0.2 s and a fade of 0.3 s, turns
  // at 0.4 s; the second rise lasts 0.7 s, so the whole pop takes 1.1 s.
  pop_ = {.y0 = y0,
          .top = y0 + yMoveUpWorld,
          .amount = scaleAmount,
          .turn = peak_ * moveUpDuration,
          .rise = at_least_0(moveUpDuration),
          .grow = at_least_0(scaleDuration),
          .rise_on = at_least_0(moveUpDuration + 0.2),
          .fade = at_least_0(fadeDuration)};
  // Over when the last move ends: the first rise and growth, or the turn's shrink, rise and fade.
  pop_.length = std::max({pop_.rise, pop_.grow, pop_.turn + std::max({pop_.grow, pop_.rise_on, pop_.fade})});
  // The completion looks the text up through a reference instead of using a bare this, and does
  // nothing if the text is gone by then.
  ember::Ref<UIFloatingText> self = this;
  anim_sequence_scale_and_fade_ = ember::TweenMethod(*this, 0, 1, pop_.length, &UIFloatingText::PoseAt)
                                      .SetEase(ember::Ease::Linear)
                                      .OnComplete([self] {
                                        if (UIFloatingText* text = self.Get()) text->EnableObject(false);
                                      });
}

namespace {
// How far a move of `length` seconds is `at` seconds after it began, 0 to 1. A move of no length is over,
// and so is every move once the pop is.
float Progress(double at, double length, bool pop_over) {
  // Testing the length first also keeps the division away from 0.
  return !pop_over && length > 0 && at < length ? static_cast<float>(at / length) : 1.0f;
}
float OutQuad(float t) { return ember::ApplyEase(ember::Ease::OutQuad, t); }
}  // namespace

// Works out the whole pose from the progress and pop_ alone, so skipped frames do no harm. In a
// pop of 1.1 s that turns at 0.4 s, progress 0.5 is 0.55 s, or 0.15 s past the turn: a shrink of
// 0.2 s is then three quarters through its time.
void UIFloatingText::PoseAt(float progress) {
  const bool over = progress >= 1;
  const double seconds = over ? pop_.length : progress * pop_.length;
  const double since_turn = seconds - pop_.turn;
  if (since_turn < 0) {
    SetHeight(pop_.y0 + (pop_.top - pop_.y0) * curveMoveUp.Evaluate(Progress(seconds, pop_.rise, over)));
    SetPopScale(pop_.amount * curveScale.Evaluate(Progress(seconds, pop_.grow, over)));
    return;
  }
  // Both moves start from top and amount, not from the pose last drawn. They join the first phase
  // without a jump when the rise curve peaks at 1 and the scale curve stands at 1 by the turn.
  SetHeight(pop_.top + 0.5f * OutQuad(Progress(since_turn, pop_.rise_on, over)));
  SetPopScale(pop_.amount + (1 - pop_.amount) * OutQuad(Progress(since_turn, pop_.grow, over)));
  if (ember::ui::CanvasGroup* group = canvasGroup.Get())
    group->alpha = 1 - OutQuad(Progress(since_turn, pop_.fade, over));
}

}  // namespace emberwall
