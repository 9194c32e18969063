/*
 * Runs one icon's flight as a single tween sequence held in _tweenMove, which Setup replaces on
 * each call and which disabling or destroying the icon kills.
 */
#include "battle/ui/ui_in_game_resource.h"

#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "foundation/random_draw.h"

namespace emberwall {

void UIInGameResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIInGameResource::imgResource>("imgResource", true));
}

void UIInGameResource::Setup(EInGameResourceType resource, ember::Vec2 position, ember::Vec2 targetPosition,
                             std::function<void()> action) {
  // A flight still running from an earlier Setup would go on moving and scaling the same node
  // against the new one, so it ends first.
  _tweenMove.Kill();
  ember::Node& node = GetNode();
  if (!imgResource) imgResource = node.GetComponent<ember::ui::Image>();
  node.SetActive(true);
  if (ember::ui::Image* icon = imgResource.Get())
    icon->SetSprite(GlobalDataConfigLoader::Instance<SpriteGlobalDataConfig>("SpriteGlobalDataConfig")
                        .GetInGameResourceIcon(resource));
  SetWorldPosition(position);
  node.SetScale({0, 0});
  // Each icon gets its own extra flight time, so icons launched together arrive spread out: with
  // the default durations a flight lasts from 0.75 to 1.25 seconds.
  float extra = RandomReal(0, 0.5f);
  ember::Vec2 burst = position + RandomInsideUnitCircle() * radius;
  ember::Ref<ember::Node> kept(node);
  auto place = [kept](ember::Vec2 at) {
    if (ember::Node* moved = kept.Get()) moved->SetWorldPosition(at);
  };
  auto scale = [kept](float s) {
    if (ember::Node* scaled = kept.Get()) scaled->SetScale({s, s});
  };
  ember::Sequence sequence(*this);
  sequence
      .Append(ember::TweenVec2(*this, position, burst, floatDuration, place).SetEase(ember::Ease::OutBack))
      .Join(ember::TweenFloat(*this, 0, scaleUpAmount, floatDuration, scale).SetEase(ember::Ease::OutBack))
      .Append(ember::TweenVec2(*this, burst, targetPosition, moveDuration + extra, place).SetEase(easeMove))
      .Join(ember::TweenFloat(*this, scaleUpAmount, 1, moveDuration + extra, scale)
                .SetEase(ember::Ease::InBack))
      .AppendCallback([kept, action = std::move(action)] {
        // The action runs before the node goes inactive, because switching it off calls OnDisable,
        // which kills this sequence.
        if (action) action();
        if (ember::Node* done = kept.Get()) done->SetActive(false);
      });
  _tweenMove = sequence.AsTween();
}

}  // namespace emberwall
