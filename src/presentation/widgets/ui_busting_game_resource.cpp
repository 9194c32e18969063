/*
 * Plays one burst icon as a single sequence of two legs. Begin shows the icon and builds the
 * burst; Setup then appends a flight and SetupFade a fade, each ending in a callback that reports
 * and hides the icon. The sequence is kept in tween_move_, which is what IsFlying reads and
 * StopTweens kills.
 */
#include "presentation/widgets/ui_busting_game_resource.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {
namespace {

std::string IconOf(EResourceType type) {
  // Only the type is filled in; the kind stays Plain.
  ShownResource item;
  item.type = type;
  return ResourceArt::Current().IconSprite(item);
}

ember::Ease EaseNamed(const std::string& name, ember::Ease fallback) {
  ember::Ease ease = fallback;
  // The fallback is returned explicitly, so a failed parse cannot leak whatever it left in `ease`.
  return ember::ParseEase(name, ease) ? ease : fallback;
}

}  // namespace

void UIBustingGameResource::StopTweens() {
  tween_move_.Kill();
  tween_scale_.Kill();
  tween_move_ = {};
  tween_scale_ = {};
}

void UIBustingGameResource::OnDisable() { StopTweens(); }
void UIBustingGameResource::OnDestroy() { StopTweens(); }

// Ends a flight early; the arrival callback does not run.
void UIBustingGameResource::ReturnToPool() {
  StopTweens();
  EnableObject(false);
}

ember::Sequence UIBustingGameResource::Begin(EResourceType type, ember::Vec2 start, double& second_leg) {
  // A reused icon may still be in flight, and its old tweens would pull against the new ones.
  StopTweens();
  EnableObject(true);
  if (ember::ui::Image* image = imgResource.Get()) image->sprite = IconOf(type);
  ember::Node& node = GetNode();
  node.SetWorldPosition(start);
  ember::Random& rng = ember::Engine::Current().Rng();
  // With the default 0.6 s the second leg takes 0.6 to 1.1 s, so icons launched together arrive
  // spread out.
  second_leg = moveDuration + rng.Range(0.0f, 0.5f);
  // A uniform point in the unit disc: the square root keeps the centre from crowding.
  float angle = rng.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // A draw of 0.25 gives half the radius, 137.5 of 275 units: a quarter of the draws fall in the
  // inner quarter of the area.
  float distance = std::sqrt(rng.NextFloat()) * radius;
  // Read back after the world position is set, which gives the start in the parent's space, where
  // the move runs.
  ember::Vec2 local_start = node.Position();
  ember::Vec2 burst = local_start + ember::Vec2{std::cos(angle) * distance, std::sin(angle) * distance};
  node.SetScale({0, 0});
  ember::Sequence sequence(ember::Lifetime(*this));
  sequence.Append(ember::MoveTo(node, burst, floatDuration, ember::Ease::OutBack));
  // Joined, so the icon grows while it moves; OutBack overshoots the scale before settling on it.
  sequence.Join(ember::ScaleTo(node, {scaleUpAmount, scaleUpAmount}, floatDuration, ember::Ease::OutBack));
  return sequence;
}

void UIBustingGameResource::Setup(EResourceType type, ember::Vec2 start, ember::Vec2 target,
                                  std::function<void()> onArrive) {
  double second_leg = 0;
  ember::Sequence sequence = Begin(type, start, second_leg);
  ember::Node& node = GetNode();
  // The target is a world position; the move works in the parent's space.
  ember::Vec2 local_target = target;
  if (ember::Node* parent = node.Parent()) local_target = parent->WorldTransform().Inverse().Apply(target);
  ember::Tween fly = ember::MoveTo(node, local_target, second_leg, EaseNamed(easeMove, ember::Ease::InQuad));
  sequence.Append(fly);
  // Shrinks from scaleUpAmount back to normal size during the flight.
  sequence.Join(ember::ScaleTo(node, {1, 1}, second_leg, ember::Ease::InBack));
  ember::Ref<UIBustingGameResource> self = this;
  // The listener runs before the icon is hidden and may destroy it, so the icon is reached through
  // a Ref afterwards.
  sequence.AppendCallback([self, onArrive = std::move(onArrive)] {
    if (onArrive) onArrive();
    if (UIBustingGameResource* live = self.Get()) live->EnableObject(false);
  });
  tween_move_ = sequence.AsTween();
}

void UIBustingGameResource::SetupFade(EResourceType type, ember::Vec2 start, std::function<void()> onDone) {
  double second_leg = 0;
  ember::Sequence sequence = Begin(type, start, second_leg);
  ember::Ref<ember::ui::Image> image = imgResource;
  // Without an image the fade changes nothing visible, but its timing and `onDone` stay the same.
  ember::Color colour = image ? image->color : ember::Color::White();
  sequence.Append(ember::TweenFloat(ember::Lifetime(*this), colour.a, 0, second_leg, [image](float alpha) {
                    if (ember::ui::Image* live = image.Get()) live->color.a = alpha;
                  }).SetEase(ember::Ease::InOutQuad));
  sequence.Join(ember::ScaleTo(GetNode(), {1, 1}, second_leg, ember::Ease::InBack));
  ember::Ref<UIBustingGameResource> self = this;
  sequence.AppendCallback([self, image, onDone = std::move(onDone)] {
    if (onDone) onDone();
    // Begin sets the sprite but not the colour, so without this a reused icon would come out of
    // the pool transparent.
    if (ember::ui::Image* live = image.Get()) live->color.a = 1;
    if (UIBustingGameResource* live = self.Get()) live->EnableObject(false);
  });
  tween_move_ = sequence.AsTween();
}

}  // namespace emberwall
