// The run's one entry point for effects that belong to no hero or enemy template: hit sparks, impacts and
// the like, spawned from per-template pools. It follows the player's effect setting, read when the service
// starts and followed on every change, so a setting changed in the lobby or in an earlier run holds at once.
// Enemy and boss deaths show even while effects are hidden. Pooled effects come from one entry each and end
// their own life.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_enums.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/provided.h"
#include "foundation/singleton.h"
#include "presentation/fx/animated_heal_fx.h"
#include "presentation/fx/animated_rig_fx.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class GameObjectPoolController;

struct ShowBuffTextTag;
// The run's floating texts: shows a buff's value at a point. Provided by the screen that draws them.
using ShowBuffText = Provided<ShowBuffTextTag, void, ember::Vec2, float>;

class FxManager final : public Singleton<FxManager> {
 public:
  ember::Ref<ember::Node> tfFxUIContainer;            // parent of effects on the screen canvas
  ember::Ref<ember::Node> tfPoolContainer;            // holds one simple pool per bare template
  ember::Ref<GameObjectPoolController> poolFxImpact;  // the default impact
  ember::Vec2 offsetImpact;                           // added to an impact's point
  ember::Vec2 offsetFloatText;                        // added to a card trail's arrival for its text
  PoolEntry poolEntryFxDead{"Fx/EnemyDeadFx"};        // AnimatedFbfEnemyDeadFx
  PoolEntry poolEntryFxBossDead;                      // AnimatedBossDeadFx
  PoolEntry poolEntryFxHeal;                          // AnimatedHealFx
  PoolEntry poolEntryFxShield;                        // AnimatedShieldFx
  PoolEntry poolEntryFxHitM7;                         // AnimatedHitM7
  PoolEntry poolEntryFxForgeBuff;                     // InGameForgeBuffFx
  PoolEntry poolEntryFxCritBuff;                      // AnimatedCritBuff
  PoolEntry poolEntryElderTreeUlt;                    // AnimatedElderTreeUlt
  PoolEntry poolEntryRigFx;                           // AnimatedRigFx
  PoolEntry poolEntryFxImpactEnemyAttack;             // InGameFxEnemyAttack, also the heroes' impact
  PoolEntry poolEntryBs5;                             // AnimatedBs5, an elite's buff
  PoolEntry poolEntryLeviathan;                       // AnimatedBs5, the sea boss's impact
  PoolEntry poolEntryFxRocket;                        // AnimatedRocketFx

  bool IsHideEffect() const { return is_hide_effect_; }

  // Skipped while effects are hidden.
  void PlayFx(ember::Vec2 position, ember::Node& prefab, bool is_ui);
  // The template's simple pool, or the default impact pool without one.
  void PlayFxImpact(ember::Vec2 position, ember::Node* prefab = nullptr);
  // The object from the template's simple pool, not yet placed or switched on. The UI flag of the first
  // request for a template decides for later ones.
  ember::Node* GetFx(ember::Node& prefab, bool is_ui);

  // Shown even while effects are hidden.
  void PlayFxDie(const std::string& id, ember::Vec2 position, ember::Vec2 scale,
                 std::function<void()> onAnimationFinished);
  void PlayFxBossDie(ember::Vec2 position);
  // Skipped while effects are hidden.
  void PlayFxElderTreeUlt(ember::Vec2 position, float lifeTime);
  // The hero is given by its node; nothing without one.
  void PlayFxForgeBuff(const ember::Node* target, bool isLeftHand);
  void PlayFxCritBuff(ember::Vec2 position);
  // Scaled to the area's two sizes, keeping depth 1.
  void PlayFxHitM7(ember::Vec2 position, ember::Vec2 area);
  void PlayFxRig(ember::Vec2 position, ERigFxType type, float lifeTime);
  void PlayFxHeal(ember::Vec2 position, ember::Vec2 scale, EHealFxType type, bool flipX);
  void PlayFxShield(ember::Vec2 position, ember::Vec2 scale, float lifeTime);
  // Where an attack lands: turned a quarter about the view axis and in the common look, or upright in the
  // look of the enemy's family.
  void PlayFxImpactEnemyAttack(ember::Vec2 position);
  void PlayFxImpactEnemyAttack(ember::Vec2 position, std::string_view enemyId);
  void PlayFxImpactHeroAttack(ember::Vec2 position);
  void PlayFxImpactLeviathan(ember::Vec2 position, std::string_view enemyId);
  void PlayFxRocket(ember::Vec2 position, int type);
  void PlayFxBs5Buff(ember::Vec2 position);
  // Shown even while effects are hidden: one trail per cell that holds a hero, a short random wait after
  // each. A target is a component that implements ICardBuffTarget; missing or empty cells are skipped
  // without a wait. On arrival the buff text shows and a cell that still holds a hero plays its buff.
  void PlayCardBuffTrail(ember::Vec2 startPos, std::vector<ember::Ref<ember::Component>> targets,
                         ECardTier eCardTier, float buffValue);
  PoolEntry poolEntryCardTrail;  // AnimatedCardTrailFx

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ember::Task<void> FlyCardTrails(ember::Vec2 startPos, std::vector<ember::Ref<ember::Component>> targets,
                                  ECardTier eCardTier, float buffValue);

  std::map<ember::ObjectId, ember::Ref<GameObjectPoolController>> fx_pools_;
  bool is_hide_effect_ = false;
  EventDispatcher::Handle listener_;

  DESCRIBE(FxManager, ember::Component, offsetImpact, offsetFloatText, poolEntryFxDead, poolEntryFxBossDead,
           poolEntryFxHeal, poolEntryFxShield, poolEntryFxHitM7, poolEntryFxForgeBuff, poolEntryFxCritBuff,
           poolEntryElderTreeUlt, poolEntryRigFx, poolEntryFxImpactEnemyAttack, poolEntryBs5,
           poolEntryLeviathan, poolEntryFxRocket, poolEntryCardTrail)
};

}  // namespace emberwall
