/*
 * Turns effect descriptions into running effects on one enemy and keeps the status flags those
 * effects and other callers raise. A description passes the chance and resistance tests, then
 * either stacks onto the recorded effect of its class or goes through a factory into the list that
 * Update advances and prunes. Knock-back, pull and the shield marker bypass that list: they run as
 * coroutines that raise a flag and release it when they end. Setup has to come first, because
 * without an owner and factories ApplyEffect does nothing.
 */
#include "battle/enemies/enemy_status_applier.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/effect_base.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/icon_skeleton_controller.h"
#include "battle/enemies/status_effects.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

namespace {

constexpr int Bit(EEnemyStatus status) { return static_cast<int>(status); }

double Now() { return ember::Component::Time().time; }

// The flag a description counts as for resistance; None is never resisted.
EEnemyStatus ConvertStatusByEffectData(const EffectData& data) {
  // The casts also match derived classes, and the first match wins. ApplyEffect looks factories up
  // by exact class, so a derived description can be resisted here and still needs a factory of its
  // own.
  if (dynamic_cast<const StunEffectData*>(&data)) return EEnemyStatus::Stunned;
  if (dynamic_cast<const SlowMovementEffectData*>(&data)) return EEnemyStatus::Slowed;
  if (dynamic_cast<const PoisonEffectData*>(&data)) return EEnemyStatus::Poisoned;
  if (dynamic_cast<const ExplosionEffectData*>(&data)) return EEnemyStatus::Exploded;
  if (dynamic_cast<const KnockBackEffectData*>(&data)) return EEnemyStatus::KnockedBack;
  if (dynamic_cast<const FootLockData*>(&data)) return EEnemyStatus::FootLocked;
  if (dynamic_cast<const FrozenEffectData*>(&data)) return EEnemyStatus::Frozen;
  if (dynamic_cast<const DeathPendingEffectData*>(&data)) return EEnemyStatus::DeathPending;
  // Stun immunity counts as a stun, so an enemy that resists stuns refuses this description too.
  if (dynamic_cast<const StunImmunityEffectData*>(&data)) return EEnemyStatus::Stunned;
  return EEnemyStatus::None;
}

// The static cast is unchecked: Data must be the class the factory is registered under. Begin runs
// before ApplyEffect has recorded the effect, so during Begin it is not yet in Effects().
template <typename Effect, typename Data>
EnemyStatusApplier::Factory MakeFactory() {
  return [](EnemyControllerBase& owner,
            std::shared_ptr<EffectData> data) -> std::shared_ptr<IHeroAbilityEffect> {
    auto effect = std::make_shared<Effect>(owner, std::static_pointer_cast<Data>(std::move(data)));
    effect->Begin();
    return effect;
  };
}

}  // namespace

EnemyStatusApplier::EnemyStatusApplier() = default;
EnemyStatusApplier::~EnemyStatusApplier() = default;

void EnemyStatusApplier::Awake() {
  for (const EnemyStatusIcon& entry : iconList) {
    // try_emplace keeps the first icon for a flag, so an authored entry wins over a child found by
    // name below.
    if (entry.icon) _iconDict.try_emplace(Bit(entry.status), entry.icon);
  }
  // An icon object named after its status ("Stunned", "Frozen"...) needs no entry of its own.
  std::vector<IconSkeletonController*> icons;
  GetNode().GetComponentsInChildren(icons);
  for (IconSkeletonController* icon : icons) {
    if (std::optional<long long> status = ember::EnumTableOf<EEnemyStatus>().ValueOf(icon->Name())) {
      _iconDict.try_emplace(static_cast<int>(*status), icon);
    }
  }
}

void EnemyStatusApplier::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  InitEffectFactories();
  // The immune statuses are copied, so a later change to them counts only after the next Setup. A
  // null enemy leaves no owner and nothing resisted.
  const EnemyStatModifier* stats = enemy ? enemy->StatModifier() : nullptr;
  resistedStatuses = stats ? stats->ImmuneStatuses() : 0;
}

void EnemyStatusApplier::SetFactory(std::type_index data_class, Factory factory) {
  _effectFactories[data_class] = std::move(factory);
}

void EnemyStatusApplier::InitEffectFactories() {
  // Any entry already in the map skips the whole list. Later spawns therefore keep factories
  // replaced through SetFactory, and custom ones belong after the first Setup.
  if (!_effectFactories.empty()) return;
  SetFactory(typeid(StunEffectData), MakeFactory<StunEffect, StunEffectData>());
  SetFactory(typeid(SlowMovementEffectData), MakeFactory<SlowMovementEffect, SlowMovementEffectData>());
  SetFactory(typeid(PoisonEffectData), MakeFactory<PoisonEffect, PoisonEffectData>());
  SetFactory(typeid(ExplosionEffectData), MakeFactory<ExplosionEffect, ExplosionEffectData>());
  SetFactory(typeid(KnockBackEffectData), MakeFactory<KnockBackEffect, KnockBackEffectData>());
  SetFactory(typeid(DiggingEffectData), MakeFactory<DiggingEffect, DiggingEffectData>());
  SetFactory(typeid(FootLockData), MakeFactory<FootLockEffect, FootLockData>());
  SetFactory(typeid(DeathPendingEffectData), MakeFactory<DeathPendingEffect, DeathPendingEffectData>());
  SetFactory(typeid(FrozenEffectData), MakeFactory<FrozenEffect, FrozenEffectData>());
  SetFactory(typeid(KnockBackImmuneEffectData),
             MakeFactory<KnockBackImmuneEffect, KnockBackImmuneEffectData>());
}

int EnemyStatusApplier::GetRef(EEnemyStatus status) const {
  auto found = _statusRefCount.find(Bit(status));
  return found == _statusRefCount.end() ? 0 : found->second;
}

// Counts are kept per exact value, so pass a single flag, not a mask. Two stuns make the count 2:
// the first RemoveStatus leaves 1 and the flag stays, the second clears it.
void EnemyStatusApplier::AddStatus(EEnemyStatus status) {
  int& count = _statusRefCount[Bit(status)];
  if (count++ == 0) {
    currentStatus |= Bit(status);
    ShowIcon(status);
  }
}

void EnemyStatusApplier::RemoveStatus(EEnemyStatus status) {
  auto found = _statusRefCount.find(Bit(status));
  // A status without a count gives -1 here and falls through to the clearing below, so a surplus
  // removal cannot leave a negative count. ClearAllEffects relies on this when it ends the
  // movements after emptying the counts.
  const int left = (found == _statusRefCount.end() ? 0 : found->second) - 1;
  if (left > 0) {
    found->second = left;
    return;
  }
  if (found != _statusRefCount.end()) _statusRefCount.erase(found);
  currentStatus &= ~Bit(status);
  if (!HasStatus(EEnemyStatus::Exploded)) HideIcon(status);
}

void EnemyStatusApplier::ShowIcon(EEnemyStatus status) {
  auto found = _iconDict.find(Bit(status));
  // Without an icon or owner the flag still counts; it just isn't shown.
  if (found == _iconDict.end() || !found->second || !owner) return;
  const float scale = owner->Size() / SIZE_RATIO;
  found->second->SetLocalScale({scale, scale});
  found->second->Show();
}

void IconSkeletonController::Show() {
  // Read before SetActive, which would make it true every time. The sound plays only when a hidden
  // icon appears, not when a visible one is shown again.
  const bool was_shown = GetNode().ActiveSelf();
  GetNode().SetActive(true);
  if (was_shown || sound.empty()) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(sound);
}

void EnemyStatusApplier::HideIcon(EEnemyStatus status) {
  auto found = _iconDict.find(Bit(status));
  if (found != _iconDict.end() && found->second) found->second->Disable();
}

// Touches the icons only; flags and counts stay as they are.
void EnemyStatusApplier::DisableAllStatusIcons() {
  for (auto& [bit, icon] : _iconDict) {
    if (icon) icon->ForceEnd();
  }
}

bool EnemyStatusApplier::IsEffectResisted(const EffectData& data) const {
  return (Bit(ConvertStatusByEffectData(data)) & resistedStatuses) != 0;
}

void EnemyStatusApplier::ApplyEffect(const std::vector<std::shared_ptr<EffectData>>& effects) {
  for (const auto& data : effects) {
    // Tested again for each entry, because an earlier effect may have killed the owner; the rest
    // of the list is then dropped.
    if (!owner || owner->IsDead()) return;
    if (data) ApplyEffect(*data);
  }
}

void EnemyStatusApplier::ApplyEffect(const EffectData& data) {
  if (!owner || owner->IsDead()) return;
  // The chance is tested on every application, including one that would only stack.
  if (!data.CanActive()) return;
  if (IsEffectResisted(data)) return;
  // typeid on the reference gives the description's actual class, which is the key for both
  // stacking and factories.
  const std::type_index kind(typeid(data));
  if (auto active = _activeByData.find(kind); active != _activeByData.end()) {
    active->second->Stack(data.Clone());
    return;
  }
  auto factory = _effectFactories.find(kind);
  if (factory == _effectFactories.end()) return;
  std::shared_ptr<EffectData> clone = data.Clone();
  // The clone is passed by copy because the event below still needs it. The event comes after the
  // effect is recorded, and only for a new effect, not for a stack.
  std::shared_ptr<IHeroAbilityEffect> effect = factory->second(*owner, clone);
  if (!effect) return;
  _effects.push_back(effect);
  _activeByData.insert_or_assign(kind, effect.get());
  _effect2Data.insert_or_assign(effect.get(), kind);
  GamePlayEventBus::EmitEffectApplied(*owner, clone);
}

void EnemyStatusApplier::Update() { UpdateEffects(DeltaTime()); }

void EnemyStatusApplier::UpdateEffects(float dt) {
  // An update may kill the owner and empty the list: walk by index and keep the running one alive.
  for (std::size_t i = 0; i < _effects.size(); ++i) {
    std::shared_ptr<IHeroAbilityEffect> effect = _effects[i];
    effect->Update(dt);
  }
  // Backwards, so that an erase shifts only entries already visited: removing index 2 of four
  // moves index 3 down, and the walk goes on at 1. Remove is not called on expired effects here.
  for (std::size_t i = _effects.size(); i-- > 0;) {
    if (i >= _effects.size() || !_effects[i]->IsExpired()) continue;
    IHeroAbilityEffect* effect = _effects[i].get();
    // Both maps hold raw pointers, so their entries must go before the effect is released;
    // otherwise the next description of this class would stack onto a destroyed object. The record
    // is erased only if it still names this effect.
    if (auto data = _effect2Data.find(effect); data != _effect2Data.end()) {
      if (auto active = _activeByData.find(data->second);
          active != _activeByData.end() && active->second == effect) {
        _activeByData.erase(active);
      }
      _effect2Data.erase(data);
    }
    _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void EnemyStatusApplier::ClearEffectIf(const std::function<bool(const IHeroAbilityEffect&)>& match) {
  // Matches are collected with shared ownership first, because Remove may change _effects and must
  // not disturb the walk or destroy an effect still in use.
  std::vector<std::shared_ptr<IHeroAbilityEffect>> ended;
  for (const auto& effect : _effects) {
    if (match(*effect)) ended.push_back(effect);
  }
  for (const auto& effect : ended) effect->Remove();
  for (const auto& effect : ended) {
    if (auto data = _effect2Data.find(effect.get()); data != _effect2Data.end()) {
      if (auto active = _activeByData.find(data->second);
          active != _activeByData.end() && active->second == effect.get()) {
        _activeByData.erase(active);
      }
      _effect2Data.erase(data);
    }
    std::erase(_effects, effect);
  }
}

void EnemyStatusApplier::ClearAllEffects() {
  DisableAllStatusIcons();
  _effects.clear();
  _activeByData.clear();
  _effect2Data.clear();
  _statusRefCount.clear();
  currentStatus = 0;
  KillMotion(_knockBackTween, EEnemyStatus::KnockedBack);
  KillMotion(_pullTween, EEnemyStatus::Pulled);
}

// ---- Movements

void EnemyStatusApplier::KillMotion(Motion& motion, EEnemyStatus flag) {
  if (!motion.active) return;
  // Cleared before cancelling, so the coroutine's own ending finds the motion inactive and cannot
  // release the flag a second time.
  motion.active = false;
  if (motion.cancel) motion.cancel->Cancel();
  motion.cancel.reset();
  RemoveStatus(flag);
}

void EnemyStatusApplier::ApplyKnockBack(float knockBackDistance, float duration) {
  if (HasStatus(EEnemyStatus::KnockedBackImmune) || !owner || owner->IsDead()) return;
  // A pull takes precedence: knock-backs are ignored while it lasts, whereas ApplyPullToBySpeed
  // ends a running knock-back.
  if (_pullTween.active || HasStatus(EEnemyStatus::Pulled)) return;
  // A new knock-back replaces the old one and starts from wherever the enemy is now. Releasing the
  // old flag before adding the new keeps the count at one per movement.
  KillMotion(_knockBackTween, EEnemyStatus::KnockedBack);
  AddStatus(EEnemyStatus::KnockedBack);
  _knockBackTween.active = true;
  // The counter serves both movements, and the state is filled in before the coroutine starts
  // because its ending compares against it.
  _knockBackTween.version = ++motion_version_;
  _knockBackTween.cancel = std::make_unique<ember::CancellationSource>();
  KnockBack(knockBackDistance, std::max(duration, 0.01f), _knockBackTween.version)
      .WithCancellation(_knockBackTween.cancel->Token());
}

ember::Task<void> EnemyStatusApplier::KnockBack(float distance, float duration, std::uint32_t version) {
  ember::Node& body = owner->GetNode();
  const float start = body.WorldPosition().y;
  float elapsed = 0;
  while (elapsed < duration) {
    co_await ember::NextFrame();
    // Capped at the duration so that t ends at exactly 1 and the full distance is covered. With
    // distance 2 and duration 0.4, at 0.2 s t is 0.5, eased is 0.75 and the enemy is 1.5 up.
    elapsed = std::min(elapsed + DeltaTime(), duration);
    const float t = elapsed / duration;
    const float eased = 1 - (1 - t) * (1 - t);  // quadratic ease-out
    // The position is read afresh and only y is replaced, so sideways movement from elsewhere
    // survives.
    ember::Vec2 position = body.WorldPosition();
    position.y = start + distance * eased;
    body.SetWorldPosition(position);
  }
  // A replaced movement must not release the flag that now belongs to its successor.
  if (_knockBackTween.active && _knockBackTween.version == version) {
    _knockBackTween.active = false;
    _knockBackTween.cancel.reset();
    RemoveStatus(EEnemyStatus::KnockedBack);
  }
}

void EnemyStatusApplier::ApplyPullToBySpeed(ember::Vec2 targetPos, float speed, float duration) {
  if (!owner || owner->IsDead()) return;
  KillMotion(_knockBackTween, EEnemyStatus::KnockedBack);
  KillMotion(_pullTween, EEnemyStatus::Pulled);
  AddStatus(EEnemyStatus::Pulled);
  _pullTween.active = true;
  _pullTween.version = ++motion_version_;
  _pullTween.cancel = std::make_unique<ember::CancellationSource>();
  Pull(targetPos, speed, duration, _pullTween.version).WithCancellation(_pullTween.cancel->Token());
}

ember::Task<void> EnemyStatusApplier::Pull(ember::Vec2 target, float speed, float duration,
                                           std::uint32_t version) {
  ember::Node& body = owner->GetNode();
  const ember::Vec2 start = body.WorldPosition();
  const ember::Vec2 delta = target - start;
  const float dist = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // A speed of zero or less gives 0, which puts the enemy on the target at the first step.
  const float move_time = dist > 0 && speed > 0 ? dist / speed : 0;
  // The longer time wins, so the target is reached even when the duration is short. Three units at
  // speed 6 take 0.5 s: a duration of 2 adds 1.5 s of holding, while 0.2 still runs 0.5 s.
  const float length = std::max(duration, move_time);
  float elapsed = 0;
  while (elapsed < length) {
    co_await ember::NextFrame();
    elapsed = std::min(elapsed + DeltaTime(), length);
    if (dist > 0.0001f && elapsed < move_time) {
      body.SetWorldPosition(start + delta * std::clamp(elapsed / move_time, 0.0f, 1.0f));
    } else {
      body.SetWorldPosition(target);
    }
  }
  if (_pullTween.active && _pullTween.version == version) {
    _pullTween.active = false;
    _pullTween.cancel.reset();
    RemoveStatus(EEnemyStatus::Pulled);
  }
}

// ---- Shield marker

void EnemyStatusApplier::ShowShieldIconFor(float duration) {
  if (duration <= 0) return;
  // The later expiry wins: a 3 s marker from time 10 ends at 13, and a 1 s request at 11 leaves
  // that alone.
  _shieldExpireTime = std::max(_shieldExpireTime, Now() + duration);
  // An extension shows the icon again without adding a reference, since the timer releases just
  // one.
  if (HasStatus(EEnemyStatus::Shielded)) {
    ShowIcon(EEnemyStatus::Shielded);
  } else {
    AddStatus(EEnemyStatus::Shielded);
  }
  // The running timer reads the expiry every frame, so an extension needs no second task.
  if (_shieldTaskRunning) return;
  if (_shieldCts) _shieldCts->Cancel();
  _shieldCts = std::make_unique<ember::CancellationSource>();
  _shieldTaskRunning = true;
  ShieldTimer(_shieldCts->Token()).WithCancellation(_shieldCts->Token());
}

ember::Task<void> EnemyStatusApplier::ShieldTimer(ember::CancellationToken token) {
  // Resets the running flag however the coroutine ends, including when its frame is destroyed
  // before the loop finishes.
  struct Done {
    bool& running;
    ~Done() { running = false; }
  } done{_shieldTaskRunning};
  while (Now() < _shieldExpireTime) co_await ember::NextFrame();
  // A cancelled timer leaves the flag alone, because StopShieldIcon releases it itself.
  if (!token.IsCancelled()) RemoveStatus(EEnemyStatus::Shielded);
}

void EnemyStatusApplier::StopShieldIcon() {
  if (_shieldCts) _shieldCts->Cancel();
  _shieldCts.reset();
  _shieldTaskRunning = false;
  // Without this reset the next request would be compared with the old expiry and could last too
  // long.
  _shieldExpireTime = 0;
  if (HasStatus(EEnemyStatus::Shielded)) RemoveStatus(EEnemyStatus::Shielded);
}

void EnemyStatusApplier::OnDisable() { StopShieldIcon(); }

}  // namespace emberwall
