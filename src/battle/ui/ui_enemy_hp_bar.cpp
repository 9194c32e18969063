/*
 * Follows an enemy's hp and draws it as a bar that slides towards the current ratio. Setup
 * subscribes to the hp property, each change sets target_, and Update moves shown_ towards it and
 * redraws. Disabling or destroying the bar ends the subscription, so a reused bar needs a new
 * Setup.
 */
#include "battle/ui/ui_enemy_hp_bar.h"

#include <algorithm>

#include "battle/enemies/enemy_stat_modifier.h"
#include "engine/core/node.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"

namespace emberwall {

void UIEnemyHpBar::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIEnemyHpBar::iconBoss>("iconBoss", /*optional=*/true));
  info.fields.push_back(MakeField<&UIEnemyHpBar::animatedBar>("animatedBar", /*optional=*/true));
}

void UIEnemyHpBar::Setup(EnemyStatModifier* statModifier) {
  // Ends the subscription to the previous enemy before the new one is stored, since Dispose also
  // clears _statModifier.
  Dispose();
  _statModifier = statModifier;
  SetBarHp();
  if (statModifier && statModifier->CurrentHp()) {
    // The subscription's lifetime is tied to this shared pointer; resetting it in Dispose ends it.
    // The number inside is never read.
    _hpSub = std::make_shared<int>(0);
    ember::Ref<UIEnemyHpBar> self(this);
    statModifier->CurrentHp()->Subscribe(ember::Lifetime(_hpSub), [self](const BigNumber& hp) {
      if (UIEnemyHpBar* bar = self.Get()) bar->UpdateHpBar(hp);
    });
  }
  if (ember::Node* icon = iconBoss.Get()) {
    icon->SetActive(statModifier &&
                    (statModifier->IsType(EnemyType::Boss) || statModifier->IsType(EnemyType::MiniBoss)));
  }
  // Repeated so that the bar starts full even if subscribing reported the current hp at once.
  SetBarHp();
}

void UIEnemyHpBar::UpdateHpBar(const BigNumber& hp) {
  if (!_statModifier) return;
  MoveBar(GetHpRatio01(hp, _statModifier->MaxHp()));
}

void UIEnemyHpBar::SetBarHp() { SetBarInstant(1); }

float UIEnemyHpBar::GetHpRatio01(const BigNumber& current, const BigNumber& max) {
  if (max <= BigNumber()) return 0;
  const double max_value = max.ToDouble();
  // Checked again after the conversion, so the division below never has a zero divisor.
  if (max_value <= 0) return 0;
  // 30 of 120 hp gives 0.25; hp above the maximum gives 1 and negative hp gives 0.
  return std::clamp(static_cast<float>(current.ToDouble() / max_value), 0.0f, 1.0f);
}

void UIEnemyHpBar::OnEnable() { SetBarHp(); }

void UIEnemyHpBar::OnDisable() { Dispose(); }

void UIEnemyHpBar::OnDestroy() { Dispose(); }

void UIEnemyHpBar::Update() {
  if (shown_ == target_) return;
  const float step = slideSpeed * DeltaTime();
  // The step is capped at the target: from 0.3 towards 0.25 with a step of 0.1 it lands on 0.25,
  // not 0.2. That exact landing lets the equality test above stop the redraws.
  shown_ = shown_ > target_ ? std::max(target_, shown_ - step) : std::min(target_, shown_ + step);
  ShowFill(shown_);
}

void UIEnemyHpBar::SetBarInstant(float ratio) {
  target_ = shown_ = ratio;
  ShowFill(ratio);
}

void UIEnemyHpBar::MoveBar(float ratio) {
  target_ = ratio;
  // Without a positive speed Update could never reach the target, so the bar jumps.
  if (slideSpeed <= 0) SetBarInstant(ratio);
}

// The fill keeps its left end: it shrinks towards it.
void UIEnemyHpBar::ShowFill(float ratio) {
  ember::Node* fill = animatedBar.Get();
  if (!fill) return;
  fill->SetActive(ratio > 0);
  ember::Vec2 scale = fill->Scale();
  fill->SetScale({ratio, scale.y});
  // Scaling works around the centre, so the fill is moved left by half the lost width. At ratio
  // 0.25 and width 100 it is 25 wide and sits at -37.5, which keeps its left end at -50.
  fill->SetPosition({-(1 - ratio) * barWidth * 0.5f, fill->Position().y});
}

void UIEnemyHpBar::Dispose() {
  _hpSub.reset();
  _statModifier = nullptr;
}

}  // namespace emberwall
