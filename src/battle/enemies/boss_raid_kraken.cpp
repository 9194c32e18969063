/*
 * Stages the entrance and death over two skeletons, the splash and the body under goKraken. Awake
 * binds the splash and registers its clips, which OnInit and Dead then play by name. An event in
 * the splash's spawn clip leads to PlayAnimSpawm, which shows the body and starts its own spawn
 * clip, and that clip's "hit" event shakes the camera.
 */
#include "battle/enemies/boss_raid_kraken.h"

#include "battle/enemies/abilities/kraken_abilities.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/camera/camera_shake_controller.h"

namespace emberwall {

void BossRaidKraken::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&BossRaidKraken::goKraken>("goKraken", true));
}

void BossRaidKraken::Awake() {
  EnemyBossRaid::Awake();
  BindSkeleton(skeletonControllerSpawn, GetNode(), "splash");
  ember::Ref<BossRaidKraken> self(this);
  skeletonControllerSpawn.RegisterAnimation(STR_ANIM_NAME_DIE, {}, {}, {});
  skeletonControllerSpawn.RegisterAnimation(STR_ANIM_NAME_SPAWN, {}, {}, [self](const std::string& name) {
    if (self) self->PlayAnimSpawm(name);
  });
}

void BossRaidKraken::OnInit(ModifyStatDataList& modifyStatDataList,
                            const EnemyBasicStatDataConfig* statDataConfig) {
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  // Hide first, then play: when the splash cannot play, PlayAnimSpawm shows the body at once, and
  // hiding it afterwards would undo that.
  if (goKraken) goKraken->SetActive(false);
  // Without a splash to wait for, the body rises at once.
  if (!PlaySkeleton(skeletonControllerSpawn, STR_ANIM_NAME_SPAWN, false, 1)) PlayAnimSpawm({});
}

void BossRaidKraken::PlayAnimSpawm(const std::string&) {
  if (goKraken) goKraken->SetActive(true);
  ember::Ref<BossRaidKraken> self(this);
  PlaySpawnClip(
      STR_ANIM_NAME_SPAWN,
      [self](const std::string&) {
        if (self) self->OnSpawnEvent();
      },
      "hit");
}

void BossRaidKraken::OnSpawnEvent() {
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
}

void BossRaidKraken::Dead() {
  // Tested before the base call, so a repeated Dead() on a death already processed does not
  // restart the splash's clip.
  if (IsDeadProperty() && !IsDeathProcessed())
    PlaySkeleton(skeletonControllerSpawn, STR_ANIM_NAME_DIE, false, 1);
  EnemyBossRaid::Dead();
}

// At time scale 0.8 a clip of 2 seconds takes 2.5.
void LeviathanAnimationController::PlayAnimDie() { PlayAnimation("die", false, 0.8f, 0); }

}  // namespace emberwall
