/*
 * Applies fortress-wall talents and timed boons to one wall. Setup reads the talents and
 * subscribes to the wall's health, and each change it reports then drives regeneration, the
 * courage buff and the single use of the invulnerability talent. Boosts, reductions and
 * invulnerability are stored per source with an end time and condensed into cached values, which
 * Update refreshes as entries expire. Heals write the same health value that the subscription
 * watches, so a heal leads back into HandleHpChange.
 */
#include "battle/wall/player_wall_ability_controller.h"

#include <algorithm>

#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/wall/minefield_delivery.h"
#include "battle/wall/player_wall_animation_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

float PlayerWallAbilityController::Now() { return static_cast<float>(ember::Engine::Current().Time().time); }

// Sources multiply: 1.5 and 1.2 give 1.8. No running entry gives the neutral 1, and a negative
// multiplier counts as 0, which brings the whole product to 0.
float PlayerWallAbilityController::Product(const std::map<int, Timed>& entries) {
  const float now = Now();
  float product = 1;
  for (const auto& [source, entry] : entries) {
    if (entry.until > now) product *= std::max(entry.multiplier, 0.0f);
  }
  return product;
}

void PlayerWallAbilityController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallAbilityController::mineLocation>("mineLocation", true));
}

void PlayerWallAbilityController::Setup(PlayerWallController& wall) {
  owner = &wall;
  const InGameFortressWallManager* talents = InGameFortressWallManager::Find();
  auto has = [talents](EMajorFortressWallNodeType type) { return talents && talents->HasMajorNode(type); };
  _hpRegenFlatAmount = talents ? talents->GetMinorNodeValue(EMinorFortressWallNodeType::Fortify) : 0;
  if (has(EMajorFortressWallNodeType::Courage)) {
    // The buff object doubles as the talent's flag, since HandleHpPercentage tests it for null. It
    // is kept because the same object must be passed again to remove the buff.
    _courageDamageBuff = std::make_shared<HeroBuffAttackDamagePercent>(
        std::make_shared<HeroBuffNoCondition>(), kCourageDamagePercent, true);
    _courageHpThreshold = kCourageHpThreshold;
    isCourage = false;
  }
  _hasInvulnerableTalent = has(EMajorFortressWallNodeType::Invulnerable);
  if (_hasInvulnerableTalent) {
    _invulnerableFortressWallUsed = false;
    _inVulnerableThreshold = kInvulnerableThreshold;
    _inVulnerableFortressWallDuration = kInvulnerableDuration;
  }
  _hasTriumphTalent = has(EMajorFortressWallNodeType::Triumph);
  // A repeated Setup keeps the first listener, so one boss kill does not heal twice.
  if (!bossSlain_) {
    // The dispatcher outlives the run: the listener holds the controller weakly.
    ember::Ref<PlayerWallAbilityController> self(this);
    bossSlain_ = EventDispatcher::Instance().RegisterListener(EventID::BossSlain, [self](const std::any&) {
      if (PlayerWallAbilityController* controller = self.Get()) controller->HandleEventBossKilled();
    });
  }
  // Subscribed after the regeneration, courage and invulnerability fields are set, because the
  // handler reads them.
  wall.currentWallHp.Subscribe(*this, [this](const BigNumber& hp) { HandleHpChange(hp); });
  if (has(EMajorFortressWallNodeType::Minefield)) {
    // MinefieldSpawn computes the damage from this percentage, so it is set before the call.
    _minefieldDamagePercent = kMinefieldDamagePercent;
    MinefieldSpawn();
  }
}

void PlayerWallAbilityController::OnDestroy() {
  // Cancels the regeneration loop, which would otherwise still hold a reference to this controller
  // across its wait.
  ToggleRestoreHpUntilFull(false);
  if (bossSlain_) EventDispatcher::Instance().RemoveListener(EventID::BossSlain, bossSlain_);
  bossSlain_.reset();
}

void PlayerWallAbilityController::HandleEventBossKilled() {
  if (_hasTriumphTalent) RestoreHpPercent(kTriumphHealPercent);
}

ember::Task<void> PlayerWallAbilityController::MinefieldSpawn() {
  // The mines' damage is fixed when they are laid out, from the maximum of that moment.
  const float damage =
      CanAccessOwnerHealth() ? owner->maxWallHp.Value().ToFloat() * _minefieldDamagePercent / 100 : 0.0f;
  // The loop walks a copy, so a change to mineLocation during the waits cannot disturb it.
  const std::vector<ember::Ref<ember::Node>> markers = mineLocation;
  co_await ember::Delay(kMinefieldFirstDelay);
  for (const ember::Ref<ember::Node>& marker : markers) {
    // An unset marker is skipped without spending a delay on it.
    if (!marker) continue;
    auto* mine = PoolManager::Ins().Spawn<MinefieldDelivery>(poolEntry, marker->WorldPosition());
    // No mine from the pools (the entry or its template is missing): the rest are not laid either.
    if (!mine) co_return;
    mine->Init({});
    // Setup has to follow Init, which disarms the mine; the other way round it would lie there and
    // never trigger.
    mine->Setup(damage);
    co_await ember::Delay(kMinefieldNextDelay);
  }
}

void PlayerWallAbilityController::SetupHpRegen(float amount) {
  _hpRegenFlatAmount = amount;
  // Evaluated at once, so a wounded wall starts to heal without waiting for its next health
  // change. A loop that is already running keeps the amount it was started with.
  if (CanAccessOwnerHealth()) HandleHpChange(owner->currentWallHp.Value());
}

void PlayerWallAbilityController::HandleHpChange(const BigNumber& hp) {
  if (_hpRegenFlatAmount > 0) HandleRegenState(hp);
  HandleHpPercentage();
}

void PlayerWallAbilityController::HandleHpPercentage() {
  if (!CanAccessOwnerHealth()) return;
  const PlayerWallController& wall = *owner;
  if (_courageDamageBuff) {
    // The flag makes the buff follow crossings rather than every change: it is added once when
    // health falls to the threshold and removed once when health rises above it. Health exactly at
    // the threshold counts as low.
    if (wall.IsCurrentHpUnderOrEqual(_courageHpThreshold) && !isCourage) {
      isCourage = true;
      HeroBuffManager::Ins().AddPermaBuff(_courageDamageBuff, /*canApply=*/true);
    } else if (wall.IsCurrentHpOver(_courageHpThreshold) && isCourage) {
      isCourage = false;
      HeroBuffManager::Ins().RemovePermaBuff(*_courageDamageBuff);
    }
  }
  if (_hasInvulnerableTalent && !_invulnerableFortressWallUsed &&
      wall.IsCurrentHpUnderOrEqual(_inVulnerableThreshold)) {
    // Nothing but Setup clears this flag, so further drops below the threshold grant no second
    // protection.
    _invulnerableFortressWallUsed = true;
    GrantInvulnerability(_inVulnerableFortressWallDuration, INVULNERABLE_SOURCE_FORTRESS_WALL);
  }
}

void PlayerWallAbilityController::HandleRegenState(const BigNumber& hp) {
  const LevelManager* level = LevelManager::Find();
  if (!CanAccessOwnerHealth() || owner->HasDead() || (level && level->IsEndgame())) {
    ToggleRestoreHpUntilFull(false);
    return;
  }
  // Full health passes false here, which is how the heal that tops up the wall ends its own loop.
  ToggleRestoreHpUntilFull(hp < owner->maxWallHp.Value());
}

void PlayerWallAbilityController::ToggleRestoreHpUntilFull(bool run) {
  // The source is moved out of the member before it is cancelled, so the member is already free
  // for a new loop while the old one winds down.
  if (!run) {
    // The last heal of a loop lands here too, from inside the loop: the loop ends at its next wait.
    if (std::shared_ptr<ember::CancellationSource> source = std::move(_restoreHpUntilFullCts))
      source->Cancel();
    return;
  }
  // Each heal that leaves the wall below its maximum comes back here through the health
  // subscription. Without this check every tick would start another loop.
  if (_restoreHpUntilFullCts && !_restoreHpUntilFullCts->IsCancelled()) return;
  _restoreHpUntilFullCts = std::make_shared<ember::CancellationSource>();
  RunRestoreHpUntilFullAsync(_hpRegenFlatAmount, _restoreHpUntilFullCts);
}

ember::Task<void> PlayerWallAbilityController::RunRestoreHpUntilFullAsync(
    float amount, std::shared_ptr<ember::CancellationSource> source) {
  // Its destructor runs however the coroutine ends. The comparison protects a newer loop: after a
  // stop and a quick restart the member holds another source, which the old loop must not clear.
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
    // The wait comes first, so the first heal arrives one interval after the loop starts. The
    // conditions are tested again afterwards because the wall may have fallen or the loop been
    // cancelled meanwhile.
    co_await ember::Delay(kRegenInterval);
    if (token.IsCancelled() || !CanAccessOwnerHealth() || owner->HasDead()) co_return;
    RestoreHpFlat(BigNumber(amount));
  }
}

bool PlayerWallAbilityController::IsInvulnerableNow() const {
  // The plain flag and the timed grants work independently; either one is enough. The time is
  // compared here directly, so a grant ends on time even before Update removes it.
  return isInvulnerable || Now() < _invulnerableMaxUntil;
}

void PlayerWallAbilityController::ApplyWallDamageBoost(EWallBuffSource source, float multiplier,
                                                       float duration) {
  if (source == EWallBuffSource::None) return;
  // A repeated source replaces its own entry, even with a shorter duration or a weaker multiplier;
  // different sources multiply together.
  _wallBuffs[static_cast<int>(source)] = {Now() + duration, multiplier};
  RecomputeWallMultiplier();
}

void PlayerWallAbilityController::ApplyWallDamageReduction(EWallDRSource source, float multiplier,
                                                           float duration) {
  if (source == EWallDRSource::None) return;
  _wallDRs[static_cast<int>(source)] = {Now() + duration, multiplier};
  RecomputeWallDrMultiplier();
}

// Grants from one source do not add up; the later end wins. A grant of 5 seconds at time 10 ends
// at 15, and another of 2 seconds at time 11 leaves it at 15.
void PlayerWallAbilityController::GrantInvulnerability(float duration, const std::string& sourceId) {
  if (duration <= 0) return;
  // Unnamed grants share one entry. RevokeInvulnerability ignores an empty id, so that entry is
  // reached by its key "default".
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
  // Rebuilt from zero because removing the longest grant has to bring the maximum down.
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
  // An empty map needs no refresh: the call that erased the last entry also recomputed the maximum
  // to 0.
  if (_invulnerableUntilBySource.empty()) return;
  const float now = Now();
  std::erase_if(_invulnerableUntilBySource, [now](const auto& entry) { return entry.second <= now; });
  RecomputeInvulnerability();
}

void PlayerWallAbilityController::PruneExpiredWallBuffs() {
  if (_wallBuffs.empty()) return;
  const float now = Now();
  // An entry that ends exactly now stays in the map for another frame, but Product already leaves
  // it out. Recomputing each frame while entries remain keeps the cached multiplier from outliving
  // its boost.
  std::erase_if(_wallBuffs, [now](const auto& entry) { return entry.second.until < now; });
  RecomputeWallMultiplier();
}

void PlayerWallAbilityController::PruneExpiredWallDRs() {
  if (_wallDRs.empty()) return;
  const float now = Now();
  std::erase_if(_wallDRs, [now](const auto& entry) { return entry.second.until < now; });
  // Runs even when nothing was erased, since an entry at its exact end no longer counts in the
  // product.
  RecomputeWallDrMultiplier();
}

bool PlayerWallAbilityController::CanAccessOwnerHealth() const { return static_cast<bool>(owner); }

void PlayerWallAbilityController::RestoreHpFlat(const BigNumber& value) {
  if (!CanAccessOwnerHealth()) return;
  PlayerWallController& wall = *owner;
  // The text gets the full amount, not the part that fits: healing 10 at 95 of 100 shows 10 and
  // ends at 100.
  ShowRestoreText(value);
  BigNumber current = wall.currentWallHp.Value() + value;
  if (current > wall.maxWallHp.Value()) current = wall.maxWallHp.Value();
  // Written before Set, because Set can lead into HandleHpChange, whose threshold checks ask the
  // wall about its health; both values must agree by then.
  wall.currentHp = current;
  wall.currentWallHp.Set(current);
  if (PlayerWallAnimationController* look = wall.animationController.Get()) look->PlayAnimationRestoreHp();
}

// Reads owner without a check, so callers must have made sure of it, as RestoreHpFlat does.
void PlayerWallAbilityController::ShowRestoreText(const BigNumber& amount) {
  UIManager* screens = UIManager::Find();
  ember::Node* point = owner->tfTargetPoint.Get();
  // Shown on the run's combat texts when they are up; a heal never builds that screen itself.
  if (!screens || !point || !screens->IsOpened<CanvasFloatingObject>()) return;
  if (CanvasFloatingObject* texts = screens->OpenUI<CanvasFloatingObject>())
    texts->ShowHpRestoreText(point->WorldPosition(), amount);
}

void PlayerWallAbilityController::RestoreHpPercent(float value) {
  if (!CanAccessOwnerHealth()) return;
  // The share is of the maximum, not of the current health: 5 percent of 2000 heals 100 however
  // hurt the wall is.
  RestoreHpFlat(owner->maxWallHp.Value() * BigNumber(value) / BigNumber(100));
}

ember::Task<void> PlayerWallAbilityController::RestoreHpOverTime(float percentage, int seconds,
                                                                 ember::CancellationToken token) {
  for (int i = 0; i < seconds; ++i) {
    if (token.IsCancelled() || !CanAccessOwnerHealth() || owner->HasDead()) co_return;
    // Heals before waiting, so 2 percent over 5 seconds gives five heals, the first at once and
    // the last after about 4 seconds, 10 percent in all.
    RestoreHpPercent(percentage);
    co_await ember::Delay(1);
  }
}

void PlayerWallAbilityController::IncreaseMaxHpPercent(float value) {
  if (value <= 0 || !CanAccessOwnerHealth()) return;
  PlayerWallController& wall = *owner;
  // Copied before the base is raised, so the increase below is applied once to the old value: 1000
  // raised by 20 percent becomes 1200.
  const BigNumber max = wall.maxWallHp.Value();
  // The base maximum rises by the same share, so the run's later recalculations keep this raise.
  wall.RaiseBaseMaxHpPercent(value);
  wall.SetMaxHpAndFillFull(max + max * BigNumber(value) / BigNumber(100));
}

}  // namespace emberwall
