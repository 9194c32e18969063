#include "battle/wall/player_wall_ability_controller.h"

#include <algorithm>

#include "battle/wall/player_wall_animation_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"

namespace emberwall {

float PlayerWallAbilityController::Now() { return static_cast<float>(ember::Engine::Current().Time().time); }

float PlayerWallAbilityController::Product(const std::map<int, Timed>& entries) {
  const float now = Now();
  float product = 1;
  for (const auto& [source, entry] : entries) {
    if (entry.until > now) product *= std::max(entry.multiplier, 0.0f);
  }
  return product;
}

void PlayerWallAbilityController::Setup(PlayerWallController& wall) {
  owner = &wall;
  // TODO(fortress-wall-talents): the run's Fortify value and the Courage, Invulnerable, Triumph and Minefield
  // talents, once the run keeps its learned talents.
  wall.currentWallHp.Subscribe(*this, [this](const BigNumber& hp) { HandleHpChange(hp); });
}

void PlayerWallAbilityController::OnDestroy() { ToggleRestoreHpUntilFull(false); }

void PlayerWallAbilityController::SetupHpRegen(float amount) {
  _hpRegenFlatAmount = amount;
  if (CanAccessOwnerHealth()) HandleHpChange(owner->currentWallHp.Value());
}

void PlayerWallAbilityController::HandleHpChange(const BigNumber& hp) {
  if (_hpRegenFlatAmount > 0) HandleRegenState(hp);
}

void PlayerWallAbilityController::HandleRegenState(const BigNumber& hp) {
  // TODO(level-flow): also stop once the current level has ended (won or lost).
  if (!CanAccessOwnerHealth() || owner->HasDead()) {
    ToggleRestoreHpUntilFull(false);
    return;
  }
  ToggleRestoreHpUntilFull(hp < owner->maxWallHp.Value());
}

void PlayerWallAbilityController::ToggleRestoreHpUntilFull(bool run) {
  if (!run) {
    // The last heal of a loop lands here too, from inside the loop: the loop ends at its next wait.
    if (std::shared_ptr<ember::CancellationSource> source = std::move(_restoreHpUntilFullCts))
      source->Cancel();
    return;
  }
  if (_restoreHpUntilFullCts && !_restoreHpUntilFullCts->IsCancelled()) return;
  _restoreHpUntilFullCts = std::make_shared<ember::CancellationSource>();
  RunRestoreHpUntilFullAsync(_hpRegenFlatAmount, _restoreHpUntilFullCts);
}

ember::Task<void> PlayerWallAbilityController::RunRestoreHpUntilFullAsync(
    float amount, std::shared_ptr<ember::CancellationSource> source) {
  struct Forget {
    PlayerWallAbilityController& self;
    const std::shared_ptr<ember::CancellationSource>& source;
    ~Forget() {
      if (self._restoreHpUntilFullCts == source) self._restoreHpUntilFullCts.reset();
    }
  } forget{*this, source};
  co_await RestoreHpUntilFull(amount, source->Token()).WithCancellation(source->Token());
}

ember::Task<void> PlayerWallAbilityController::RestoreHpUntilFull(float amount,
                                                                  ember::CancellationToken token) {
  while (CanAccessOwnerHealth() && !owner->HasDead() &&
         owner->currentWallHp.Value() < owner->maxWallHp.Value()) {
    co_await ember::Delay(5);
    if (token.IsCancelled() || !CanAccessOwnerHealth() || owner->HasDead()) co_return;
    RestoreHpFlat(BigNumber(amount));
  }
}

bool PlayerWallAbilityController::IsInvulnerableNow() const {
  return isInvulnerable || Now() < _invulnerableMaxUntil;
}

void PlayerWallAbilityController::ApplyWallDamageBoost(EWallBuffSource source, float multiplier,
                                                       float duration) {
  if (source == EWallBuffSource::None) return;
  _wallBuffs[static_cast<int>(source)] = {Now() + duration, multiplier};
  RecomputeWallMultiplier();
}

void PlayerWallAbilityController::ApplyWallDamageReduction(EWallDRSource source, float multiplier,
                                                           float duration) {
  if (source == EWallDRSource::None) return;
  _wallDRs[static_cast<int>(source)] = {Now() + duration, multiplier};
  RecomputeWallDrMultiplier();
}

void PlayerWallAbilityController::GrantInvulnerability(float duration, const std::string& sourceId) {
  if (duration <= 0) return;
  const std::string key = sourceId.empty() ? "default" : sourceId;
  float until = Now() + duration;
  if (auto found = _invulnerableUntilBySource.find(key); found != _invulnerableUntilBySource.end())
    until = std::max(until, found->second);
  _invulnerableUntilBySource[key] = until;
  RecomputeInvulnerability();
}

void PlayerWallAbilityController::RevokeInvulnerability(const std::string& sourceId) {
  if (sourceId.empty()) return;
  if (_invulnerableUntilBySource.erase(sourceId) > 0) RecomputeInvulnerability();
}

void PlayerWallAbilityController::RecomputeInvulnerability() {
  _invulnerableMaxUntil = 0;
  for (const auto& [source, until] : _invulnerableUntilBySource)
    _invulnerableMaxUntil = std::max(_invulnerableMaxUntil, until);
}

void PlayerWallAbilityController::RecomputeWallMultiplier() { cachedWallMul = Product(_wallBuffs); }

void PlayerWallAbilityController::RecomputeWallDrMultiplier() { cachedWallDRMul = Product(_wallDRs); }

void PlayerWallAbilityController::Update() {
  PruneExpiredInvulnerability();
  PruneExpiredWallBuffs();
  PruneExpiredWallDRs();
}

void PlayerWallAbilityController::PruneExpiredInvulnerability() {
  if (_invulnerableUntilBySource.empty()) return;
  const float now = Now();
  std::erase_if(_invulnerableUntilBySource, [now](const auto& entry) { return entry.second <= now; });
  RecomputeInvulnerability();
}

void PlayerWallAbilityController::PruneExpiredWallBuffs() {
  if (_wallBuffs.empty()) return;
  const float now = Now();
  std::erase_if(_wallBuffs, [now](const auto& entry) { return entry.second.until < now; });
  RecomputeWallMultiplier();
}

void PlayerWallAbilityController::PruneExpiredWallDRs() {
  if (_wallDRs.empty()) return;
  const float now = Now();
  std::erase_if(_wallDRs, [now](const auto& entry) { return entry.second.until < now; });
  RecomputeWallDrMultiplier();
}

bool PlayerWallAbilityController::CanAccessOwnerHealth() const { return static_cast<bool>(owner); }

void PlayerWallAbilityController::RestoreHpFlat(const BigNumber& value) {
  if (!CanAccessOwnerHealth()) return;
  PlayerWallController& wall = *owner;
  // TODO(floating-texts): the restore text at the wall's target point, once the floating-text screen exists.
  BigNumber current = wall.currentWallHp.Value() + value;
  if (current > wall.maxWallHp.Value()) current = wall.maxWallHp.Value();
  wall.currentHp = current;
  wall.currentWallHp.Set(current);
  if (PlayerWallAnimationController* look = wall.animationController.Get()) look->PlayAnimationRestoreHp();
}

void PlayerWallAbilityController::RestoreHpPercent(float value) {
  if (!CanAccessOwnerHealth()) return;
  RestoreHpFlat(owner->maxWallHp.Value() * BigNumber(value) / BigNumber(100));
}

ember::Task<void> PlayerWallAbilityController::RestoreHpOverTime(float percentage, int seconds,
                                                                 ember::CancellationToken token) {
  for (int i = 0; i < seconds; ++i) {
    if (token.IsCancelled() || !CanAccessOwnerHealth() || owner->HasDead()) co_return;
    RestoreHpPercent(percentage);
    co_await ember::Delay(1);
  }
}

void PlayerWallAbilityController::IncreaseMaxHpPercent(float value) {
  if (value <= 0 || !CanAccessOwnerHealth()) return;
  PlayerWallController& wall = *owner;
  const BigNumber max = wall.maxWallHp.Value();
  // The base maximum rises by the same share, so the run's later recalculations keep this raise.
  wall.RaiseBaseMaxHpPercent(value);
  wall.SetMaxHpAndFillFull(max + max * BigNumber(value) / BigNumber(100));
}

}  // namespace emberwall
