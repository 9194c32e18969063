/*
 * Plays one-off effects by two routes. Bare templates go through GetFx, which keeps one simple
 * pool per template id and builds it on first request; typed effects are spawned by PoolManager
 * from their own entry and then told to play. Start reads the hide flag and subscribes to its
 * changes, and the play methods test that flag before they touch a pool, except for the two deaths
 * and the card trails. Card trails are the one effect that runs over time here: a coroutine
 * launches them one by one, and each reports its arrival through a callback.
 */
#include "presentation/fx/fx_manager.h"

#include <any>

#include "engine/async/waits.h"
#include "foundation/object_pool.h"
#include "foundation/random_draw.h"
#include "presentation/fx/animated_boss_dead_fx.h"
#include "presentation/fx/animated_card_trail_fx.h"
#include "presentation/fx/animated_crit_buff.h"
#include "presentation/fx/animated_elder_tree_ult.h"
#include "presentation/fx/animated_fbf_enemy_dead_fx.h"
#include "presentation/fx/animated_hit_m7.h"
#include "presentation/fx/animated_shield_fx.h"
#include "presentation/fx/card_buff_target.h"
#include "presentation/fx/enemy_hit_fx.h"
#include "presentation/fx/in_game_forge_buff_fx.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

// An effect whose template the scene's manager was not given is not played: no look of its own yet.
template <typename T>
T* SpawnAuthored(const PoolEntry& entry, ember::Vec2 position) {
  // The null for an entry without a template comes back before PoolManager is asked, so callers
  // have to test the result.
  return entry.HasTemplate() ? PoolManager::Ins().Spawn<T>(entry, position) : nullptr;
}

}  // namespace

void FxManager::Start() {
  // The saved setting as it is now, not a copy taken at start-up: it may have changed since.
  is_hide_effect_ = !PresentationSettings::Current().effectSetting.Value();
  // The listener holds a Ref instead of a bare this, so an event that comes after the manager is
  // gone finds self empty and does nothing.
  ember::Ref<FxManager> self = this;
  listener_ = EventDispatcher::Instance().RegisterListener(
      EventID::EffectSettingChanged, [self](const std::any& data) {
        // The pointer form of any_cast gives null for a payload that is not a bool, which leaves
        // the flag as it was. The setting says "shown" and the flag says "hidden", hence the
        // negation: true in the event gives false here.
        if (const bool* shown = std::any_cast<bool>(&data); shown && self) self->is_hide_effect_ = !*shown;
      });
}

// The handle is empty if Start never ran, so it is tested before removal, and it is reset so that
// a second call removes nothing.
void FxManager::OnDestroy() {
  if (listener_) EventDispatcher::Instance().RemoveListener(EventID::EffectSettingChanged, listener_);
  listener_.reset();
}

// Looks the pool up by the template's id. If the pool component has since been destroyed, the
// search falls through and a new pool takes over the same key.
ember::Node* FxManager::GetFx(ember::Node& prefab, bool is_ui) {
  if (auto found = fx_pools_.find(prefab.Id()); found != fx_pools_.end()) {
    if (GameObjectPoolController* pool = found->second.Get()) return &pool->GetObjectFromPool();
  }
  // Without a container the pools sit on the manager's own node, one controller component per
  // template.
  ember::Node& holder = tfPoolContainer ? *tfPoolContainer : GetNode();
  auto& pool = holder.AddComponent<GameObjectPoolController>();
  pool.SetPrefab(prefab);
  if (is_ui && tfFxUIContainer) pool.SetContainer(*tfFxUIContainer);
  fx_pools_[prefab.Id()] = pool;
  return &pool.GetObjectFromPool();
}

void FxManager::PlayFx(ember::Vec2 position, ember::Node& prefab, bool is_ui) {
  if (is_hide_effect_) return;
  if (ember::Node* fx = GetFx(prefab, is_ui)) {
    // Placed before it is switched on, so that whatever starts on activation starts at the new
    // point and not where the pooled copy was last used.
    fx->SetWorldPosition(position);
    fx->SetActive(true);
  }
}

void FxManager::PlayFxImpact(ember::Vec2 position, ember::Node* prefab) {
  if (is_hide_effect_) return;
  ember::Node* fx = nullptr;
  // A template with nothing on it (a delivery's place kept for an impact it does not have yet) shows
  // nothing, and nothing would ever switch its copies off: its pool would grow by one every hit.
  if (prefab && prefab->ComponentCount() == 0 && prefab->ChildCount() == 0) return;
  // A given template wins over the default pool; with neither, the impact is dropped at the null
  // test below.
  if (prefab) {
    fx = GetFx(*prefab, false);
  } else if (GameObjectPoolController* pool = poolFxImpact.Get()) {
    fx = &pool->GetObjectFromPool();
  }
  if (!fx) return;
  fx->SetWorldPosition(position + offsetImpact);
  fx->SetActive(true);  // particles start afresh whenever a pool switches them back on
}

// Has no hide test, unlike its neighbours. The callback is moved into the effect, which then owns
// it; nothing in this method calls it.
void FxManager::PlayFxDie(const std::string& id, ember::Vec2 position, ember::Vec2 scale,
                          std::function<void()> onAnimationFinished) {
  auto* fx = SpawnAuthored<AnimatedFbfEnemyDeadFx>(poolEntryFxDead, position);
  if (!fx) return;
  fx->SetWorldPosition(position);
  fx->SetLocalScale(scale);
  fx->PlayAnimationDead(id, std::move(onAnimationFinished));
}

void FxManager::PlayFxBossDie(ember::Vec2 position) {
  if (auto* fx = SpawnAuthored<AnimatedBossDeadFx>(poolEntryFxBossDead, position)) fx->Play();
}

void FxManager::PlayFxElderTreeUlt(ember::Vec2 position, float lifeTime) {
  if (is_hide_effect_) return;
  if (auto* fx = SpawnAuthored<AnimatedElderTreeUlt>(poolEntryElderTreeUlt, position))
    fx->Play(position, lifeTime);
}

void FxManager::PlayFxForgeBuff(const ember::Node* target, bool isLeftHand) {
  // The node is tested before its position is read. The effect's own Play tests it again and hands
  // itself back to the pool if it cannot show anything.
  if (is_hide_effect_ || !target || target->IsDestroying()) return;
  if (auto* fx = SpawnAuthored<InGameForgeBuffFx>(poolEntryFxForgeBuff, target->WorldPosition()))
    fx->Play(target, isLeftHand);
}

void FxManager::PlayFxCritBuff(ember::Vec2 position) {
  if (is_hide_effect_) return;
  if (auto* fx = SpawnAuthored<AnimatedCritBuff>(poolEntryFxCritBuff, position)) fx->Play(position);
}

void FxManager::PlayFxImpactEnemyAttack(ember::Vec2 position) {
  if (is_hide_effect_) return;
  // The 90 is the quarter turn of the common look; the overload with an enemy id leaves it out and
  // stays upright.
  if (auto* fx = PoolManager::Ins().Spawn<InGameFxEnemyAttack>(poolEntryFxImpactEnemyAttack, position, 90))
    fx->Setup();
}

void FxManager::PlayFxImpactEnemyAttack(ember::Vec2 position, std::string_view enemyId) {
  if (is_hide_effect_) return;
  auto* fx = PoolManager::Ins().Spawn<InGameFxEnemyAttack>(poolEntryFxImpactEnemyAttack, position);
  if (!fx) return;
  fx->Setup();
  fx->ShowFx(enemyId);
}

// Needs no hide test of its own, because the method it forwards to makes it.
void FxManager::PlayFxImpactHeroAttack(ember::Vec2 position) { PlayFxImpactEnemyAttack(position); }

// The enemy id is accepted but not used: the look comes from the entry alone. The effect type is
// the same as in PlayFxBs5Buff, drawn from a different entry.
void FxManager::PlayFxImpactLeviathan(ember::Vec2 position, std::string_view) {
  if (is_hide_effect_) return;
  if (auto* fx = PoolManager::Ins().Spawn<AnimatedBs5>(poolEntryLeviathan, position)) fx->Play(position);
}

// The type must be the numeric value of an ERocketFxType, since the cast passes it on as it is.
void FxManager::PlayFxRocket(ember::Vec2 position, int type) {
  if (is_hide_effect_) return;
  if (auto* fx = PoolManager::Ins().Spawn<AnimatedRocketFx>(poolEntryFxRocket, position))
    fx->Play(position, static_cast<ERocketFxType>(type));
}

void FxManager::PlayFxBs5Buff(ember::Vec2 position) {
  if (is_hide_effect_) return;
  if (auto* fx = PoolManager::Ins().Spawn<AnimatedBs5>(poolEntryBs5, position)) fx->Play(position);
}

void FxManager::PlayFxHitM7(ember::Vec2 position, ember::Vec2 area) {
  if (is_hide_effect_) return;
  auto* fx = SpawnAuthored<AnimatedHitM7>(poolEntryFxHitM7, position);
  if (!fx) return;
  // The area serves directly as the scale, so an area of 3 by 2 stretches the effect three times
  // across and twice down.
  fx->SetLocalScale(area);
  fx->Play();
}

void FxManager::PlayFxRig(ember::Vec2 position, ERigFxType type, float lifeTime) {
  if (is_hide_effect_) return;
  auto* fx = SpawnAuthored<AnimatedRigFx>(poolEntryRigFx, position);
  if (!fx) return;
  fx->SetWorldPosition(position);
  fx->Play(position, type, lifeTime);
}

void FxManager::PlayFxHeal(ember::Vec2 position, ember::Vec2 scale, EHealFxType type, bool flipX) {
  if (is_hide_effect_) return;
  auto* fx = SpawnAuthored<AnimatedHealFx>(poolEntryFxHeal, position);
  if (!fx) return;
  fx->SetWorldPosition(position);
  fx->SetLocalScale(scale);
  fx->Play(type, flipX);
}

void FxManager::PlayFxShield(ember::Vec2 position, ember::Vec2 scale, float lifeTime) {
  if (is_hide_effect_) return;
  auto* fx = SpawnAuthored<AnimatedShieldFx>(poolEntryFxShield, position);
  if (!fx) return;
  fx->SetWorldPosition(position);
  fx->SetLocalScale(scale);
  fx->SetLifeTime(lifeTime);
  fx->Play();
}

// Returns as soon as the first wait begins; the later trails are launched by the coroutine. The
// list is moved in by value so that the coroutine owns it across its waits.
void FxManager::PlayCardBuffTrail(ember::Vec2 startPos, std::vector<ember::Ref<ember::Component>> targets,
                                  ECardTier eCardTier, float buffValue) {
  FlyCardTrails(startPos, std::move(targets), eCardTier, buffValue);
}

ember::Task<void> FxManager::FlyCardTrails(ember::Vec2 startPos,
                                           std::vector<ember::Ref<ember::Component>> targets,
                                           ECardTier eCardTier, float buffValue) {
  constexpr double kBaseDelay = 0.06;  // seconds of game time between trails, plus up to 0.08 at random
  for (const ember::Ref<ember::Component>& target : targets) {
    ember::Component* cell = target.Get();
    auto* buff = dynamic_cast<ICardBuffTarget*>(cell);
    // Tested anew for each target just before its launch, because the waits of earlier trails give
    // a cell time to be emptied or destroyed.
    if (!cell || cell->IsDestroying() || !buff || buff->IsEmpty()) continue;
    // Scatters the starting points so the trails do not leave from one spot: from (0, 0) a trail
    // starts with x between -0.5 and 0.5 and y between 1 and 2.2.
    ember::Vec2 from = startPos + ember::Vec2(RandomReal(-0.5f, 0.5f), RandomReal(1, 2.2f));
    // The end point is fixed at launch; a cell that moves later is not followed.
    ember::Vec2 to = cell->GetNode().WorldPosition();
    auto* trail = SpawnAuthored<AnimatedCardTrailFx>(poolEntryCardTrail, from);
    if (!trail) continue;
    ember::Ref<FxManager> self = this;
    // The callback needs its own copy: target refers into the coroutine's list, which is gone once
    // the loop ends, while the last trail may still be flying.
    ember::Ref<ember::Component> held = target;
    trail->Setup(from, to, eCardTier, [self, held, buffValue](ember::Vec2 at) {
      // The text depends only on the manager being alive, so it shows even if the cell was emptied
      // during the flight.
      if (FxManager* fx = self.Get()) ShowBuffText::Call(at + fx->offsetFloatText, buffValue);
      ember::Component* still = held.Get();
      // The cell is resolved and tested again on arrival, now also for being active in the
      // hierarchy, since the result from launch may no longer hold.
      auto* alive = dynamic_cast<ICardBuffTarget*>(still);
      if (still && !still->IsDestroying() && still->GetNode().ActiveInHierarchy() && alive &&
          !alive->IsEmpty())
        alive->PlayAnimationBuff();
    });
    // Each wait lasts between 0.06 and 0.14 seconds, so the fifth of five trails starts 0.24 to
    // 0.56 seconds after the first.
    co_await ember::Delay(kBaseDelay + RandomReal(0, 0.08f));
  }
}

}  // namespace emberwall
