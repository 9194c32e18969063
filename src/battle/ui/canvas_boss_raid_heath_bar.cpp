/*
 * Follows one boss at a time by subscribing to its values. BindHitPoints does the part both kinds
 * of boss share: it works out the layers, draws the bar full and subscribes to the hit points,
 * after which SetupBossRaid adds status, stun and rage under the same subscription token. The
 * handlers move the front bar and the text at once, but for the ghost bar and the two gauges they
 * only store a target, which Update eases towards each frame. Resetting the token ends the
 * binding.
 */
#include "battle/ui/canvas_boss_raid_heath_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/enemies/enemy_boss_raid.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

namespace {

// The tolerance grows with the larger of the two values. The tiny floor is what lets 0 match 0,
// since 0 < 0 would fail.
bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

// Moves `visual` towards `target` by rate x dt of the distance, never past it.
float Ease(float visual, float target, float rate, float dt) {
  // Handing back the same value lets callers compare it with the old one and skip the redraw.
  if (Approximately(visual, target)) return visual;
  const float next = visual + (target - visual) * rate * dt;
  // On a long frame rate x dt can pass 1: from 0 to 1 at rate 6 with dt 0.25 the step gives 1.5,
  // cut here to 1.
  return target > visual ? std::min(next, target) : std::max(next, target);
}

// Accepts an unset image, such as the optional rageBar, so callers need no check of their own.
void Fill(const ember::Ref<ember::ui::Image>& image, float amount) {
  if (image) image->fill_amount = amount;
}

}  // namespace

void CanvasBossRaidHeathBar::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBossRaidHeathBar;
  info.fields.push_back(MakeField<&C::frontHp>("frontHp"));
  info.fields.push_back(MakeField<&C::backHp>("backHp"));
  info.fields.push_back(MakeField<&C::ghostHp>("ghostHp"));
  info.fields.push_back(MakeField<&C::imgStatus>("imgStatus"));
  info.fields.push_back(MakeField<&C::rageBar>("rageBar", /*optional=*/true));
  info.fields.push_back(MakeField<&C::txtHp>("txtHp"));
  info.fields.push_back(MakeField<&C::txtHpMultiply>("txtHpMultiply"));
  info.fields.push_back(MakeField<&C::flame>("flame"));
  info.fields.push_back(MakeField<&C::goRage>("goRage"));
  info.fields.push_back(MakeField<&C::goStun>("goStun"));
  info.fields.push_back(MakeField<&C::stunFills>("stunFills", /*optional=*/true));
}

const BossRaidGlobalDataConfig* CanvasBossRaidHeathBar::Table() const {
  return GlobalDataConfigLoader::Ins().BossRaidConfig();
}

// Null when nothing is bound and also after SetupBossResource with a boss that is not an
// EnemyBossRaid.
EnemyBossRaid* CanvasBossRaidHeathBar::BoundBoss() const {
  return dynamic_cast<EnemyBossRaid*>(_bossRaid.Get());
}

int CanvasBossRaidHeathBar::StageCount() const {
  const BossRaidGlobalDataConfig* table = Table();
  // At least 1, because BindHitPoints divides by it and UpdateHealthBar clamps the stage between 1
  // and it.
  return std::max(1, table ? table->healthBarDistributionCount : 1);
}

void CanvasBossRaidHeathBar::SetupBossRaid(EnemyBossRaid& boss) {
  // Has to come first: it replaces the subscription token, so anything subscribed earlier would be
  // dropped with the old one.
  BindHitPoints(boss, true);
  // Both maxima are set before the gauges subscribe, as the handlers ignore every value while
  // their maximum is zero.
  _maxStun = boss.MaxStun();
  _maxRage = boss.StatModifier()->MaxRage();
  ember::Ref<CanvasBossRaidHeathBar> self(this);
  boss.status.Subscribe(_subscriptions, [self](EBossRaidStatus value) {
    if (self) self->UpdateStatus(value);
  });
  boss.currentInteruptionValue.Subscribe(_subscriptions, [self](float value) {
    if (self) self->UpdateStunBar(value);
  });
  if (ember::Property<int>* rage = boss.StatModifier()->CurrentRage()) {
    rage->Subscribe(_subscriptions, [self](int value) {
      if (self) self->UpdateRageBar(value);
    });
  }
}

void CanvasBossRaidHeathBar::SetupBossResource(EnemyControllerBase& boss) {
  BindHitPoints(boss, false);
  // Clears what an earlier raid boss left; with zero maxima the gauge targets stay at 0.
  _maxStun = 0;
  _maxRage = 0;
}

void CanvasBossRaidHeathBar::BindHitPoints(EnemyControllerBase& boss, bool raid) {
  if (goRage) goRage->SetActive(raid);
  if (goStun) goStun->SetActive(raid);
  _bossRaid = ember::Ref<ember::Component>(static_cast<ember::Component&>(boss));
  EnemyStatModifier& stats = *boss.StatModifier();
  _maxHp = stats.MaxHp();
  const int n = StageCount();
  // Starts on the top layer. With 1000 hit points and 5 layers each holds 200, and the top one
  // spans 800 to 1000.
  _currentHpBarStage = n;
  _hpPerStage = _maxHp / BigNumber(n);
  _stageMinHp = _hpPerStage * BigNumber(n - 1);
  // Paints from _currentHpBarStage, so it must follow the lines above.
  SetupUi();
  // Ends the previous boss's handlers, which would otherwise go on feeding this bar.
  Unbind();
  _subscriptions = std::make_shared<int>(0);
  ember::Ref<CanvasBossRaidHeathBar> self(this);
  if (ember::Property<BigNumber>* hp = stats.CurrentHp()) {
    hp->Subscribe(_subscriptions, [self](const BigNumber& value) {
      if (self) self->UpdateHealthBar(value);
    });
  }
}

// Refills the front and ghost bars for the new layer. UpdateHealthBar then lowers the front to its
// real fill, and the ghost trails it from full.
void CanvasBossRaidHeathBar::PaintStage() {
  const BossRaidGlobalDataConfig* table = Table();
  auto colour = [table](int stage) { return table ? table->GetColorStage(stage) : ember::Color::White(); };
  if (txtHpMultiply) txtHpMultiply->SetText(fmt::format("x{}", _currentHpBarStage));
  if (frontHp) frontHp->color = colour(_currentHpBarStage);
  if (backHp) {
    backHp->GetNode().SetActive(_currentHpBarStage > 1);
    if (_currentHpBarStage > 1) backHp->color = colour(_currentHpBarStage - 1);
  }
  Fill(frontHp, 1);
  Fill(ghostHp, 1);
  _ghostHpTarget = 1;
}

void CanvasBossRaidHeathBar::SetupUi() {
  PaintStage();
  _stunVisualValue = _stunTargetValue = 0;
  UpdateStunSegments(0);
  _rageVisualValue = _rageTargetValue = 0;
  Fill(rageBar, 0);
}

// Turns hit points into a layer and a fill. With layers of 200, 650 gives ratio 3.25, so stage 4
// with floor 600 and fill 0.25; exactly 600 gives stage 3, full; 0 is clamped to stage 1, empty.
void CanvasBossRaidHeathBar::UpdateHealthBar(const BigNumber& value) {
  const BigNumber hp = value > BigNumber() ? value : BigNumber();
  const int n = StageCount();
  const float per_stage = _hpPerStage.ToFloat();
  const float ratio = per_stage > 0 ? hp.ToFloat() / per_stage : 0;
  const int stage = std::clamp(static_cast<int>(std::ceil(ratio)), 1, n);
  // A hit that empties several layers at once posts a single event, with the layer it ends on.
  if (stage != _currentHpBarStage) {
    // Only an emptied layer pays: a boss that heals back into a higher layer has emptied none.
    if (stage < _currentHpBarStage) EventDispatcher::Instance().PostEvent(EventID::BossHealthReward, stage);
    _currentHpBarStage = stage;
    _stageMinHp = _hpPerStage * BigNumber(stage - 1);
    PaintStage();
  }
  // The stage comes from float maths and the fill from BigNumber, so they may disagree slightly at
  // a layer's edge; the clamp below hides that.
  const double fill = _hpPerStage > BigNumber() ? ((hp - _stageMinHp) / _hpPerStage).ToDouble() : 0;
  const float amount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
  Fill(frontHp, amount);
  _ghostHpTarget = amount;
  if (txtHp)
    txtHp->SetText(fmt::format("{} / {}", hp.FloorToInt().ToStringUI(), _maxHp.FloorToInt().ToStringUI()));
}

void CanvasBossRaidHeathBar::UpdateStatus(EBossRaidStatus value) {
  if (flame) flame->SetActive(value == EBossRaidStatus::Raged);
  const BossRaidGlobalDataConfig* table = Table();
  // A status without a sprite keeps the icon already shown.
  const std::optional<std::string> sprite = table ? table->GetStatusSprite(value) : std::nullopt;
  if (imgStatus && sprite) imgStatus->SetSprite(*sprite);
}

void CanvasBossRaidHeathBar::UpdateStunBar(float value) {
  if (_maxStun > 0) _stunTargetValue = std::clamp(value, 0.0f, _maxStun) / _maxStun;
}

void CanvasBossRaidHeathBar::UpdateRageBar(int value) {
  if (_maxRage > 0) _rageTargetValue = static_cast<float>(std::clamp(value, 0, _maxRage)) / _maxRage;
}

void CanvasBossRaidHeathBar::UpdateGhostHp() {
  // The ghost only moves down. After healing within a layer it stays put until the front falls
  // below it again.
  if (!ghostHp || ghostHp->fill_amount <= _ghostHpTarget) return;
  const float fill = ghostHp->fill_amount;
  ghostHp->fill_amount =
      std::max(fill - (fill - _ghostHpTarget) * ghostHpSmoothness * DeltaTime(), _ghostHpTarget);
}

void CanvasBossRaidHeathBar::UpdateStunVisual() {
  const float next = Ease(_stunVisualValue, _stunTargetValue, stunSmoothness, DeltaTime());
  if (next == _stunVisualValue) return;
  _stunVisualValue = next;
  UpdateStunSegments(_stunVisualValue);
}

void CanvasBossRaidHeathBar::UpdateRageVisual() {
  const float next = Ease(_rageVisualValue, _rageTargetValue, rageSmoothness, DeltaTime());
  if (next == _rageVisualValue) return;
  _rageVisualValue = next;
  Fill(rageBar, std::clamp(_rageVisualValue, 0.0f, 1.0f));
}

// With 4 segments and 0.6 the fills are 1, 1, 0.4 and 0. An empty list never reaches the division
// by count.
void CanvasBossRaidHeathBar::UpdateStunSegments(float normalizedValue) {
  const float count = static_cast<float>(stunFills.size());
  for (std::size_t i = 0; i < stunFills.size(); ++i) {
    Fill(stunFills[i], std::clamp((normalizedValue - static_cast<float>(i) / count) * count, 0.0f, 1.0f));
  }
}

void CanvasBossRaidHeathBar::Update() {
  UpdateGhostHp();
  UpdateStunVisual();
  UpdateRageVisual();
}

void CanvasBossRaidHeathBar::Unbind() { _subscriptions.reset(); }

void CanvasBossRaidHeathBar::CleanUp() {
  UICanvas::CleanUp();
  Unbind();
}

// A disabled bar keeps no subscriptions, so it needs a new setup call before it follows a boss
// again.
void CanvasBossRaidHeathBar::OnDisable() {
  UICanvas::OnDisable();
  CleanUp();
}

}  // namespace emberwall
