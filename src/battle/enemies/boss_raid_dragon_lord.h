// The dragon lord, a great boss that comes out of a portal of its own: a burst of light opens the portal,
// the dragon climbs out of it with a roar, then breathes fire on the wall when its rage is full, smashes two
// columns of the hero board and rains meteors on board cells (abilities/dragon_lord_abilities.h). When it
// must leave without dying it flies back out with "come_out" and the portal closes behind it; killed, it
// dies as every great boss.
#pragma once

#include <functional>
#include <string>

#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_boss_raid.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class DragonLordAnimationController : public AnimationControllerRig {
 public:
  static constexpr const char* STR_ANIM_COME_OUT = "come_out";

  // Set by the boss at its initialisation.
  std::function<void()> OnAnimDieEnd;
  std::function<void()> OnAnimDieEvent;

  // "come_out" once at speed 0.8 on track 0: each "hit" event calls OnAnimDieEvent, its end OnAnimDieEnd.
  void PlayAnimComeOut();

  DESCRIBE(DragonLordAnimationController, AnimationControllerRig)
};

class BossRaidDragonLord : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";
  static constexpr const char* STR_ANIM_PORTAL_LOOP = "loop";
  static constexpr const char* STR_ANIM_PORTAL_END = "end";

  SkeletonController skeletonControllerSpawn;   // the burst that opens the portal, with "spawn"
  SkeletonController skeletonControllerPortal;  // the portal, with "loop" and "end"
  ember::Ref<ember::Node> goSpawnFx;            // holds the burst's figure
  ember::Ref<ember::Node> goDragon;             // the dragon's body
  ember::Ref<ember::Node> goPortal;

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  // The burst's event: the dragon and the portal show, the dragon climbs out.
  void PlayAnimSpawm(const std::string& param) override;
  // The raid frame's intro end; in the tutorial the heroes stay as the tutorial left them, the other
  // enemies only stand idle, and the tutorial's step goes on.
  void OnSpawnIntroComplete() override;
  // Camera shake and roar.
  void OnSpawnEvent();
  // The end of "come_out": the portal closes (in the tutorial, with the raid bar).
  void OnAnimDeadEnd();
  // The end of the portal's "end": the portal hides and the boss goes back to its pool.
  void DisablePortal();

  static void DescribeMore(ember::TypeInfo& info);

 private:
  DragonLordAnimationController* DragonAnimation() const;
  void BindSkeletons();

  DESCRIBE(BossRaidDragonLord, EnemyBossRaid)
};

}  // namespace emberwall
