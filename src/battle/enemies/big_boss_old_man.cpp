/*
 * Starts the old man's entrance in his first form and shakes the camera with a roar on the spawn
 * clip's events. OnInit resets form, status and _isShaker before playing the clip;
 * OnSpawnIntroComplete clears the flag, which silences OnHit.
 */
#include "battle/enemies/big_boss_old_man.h"

#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/camera_shake_controller.h"

namespace emberwall {

void BigBossMadMaxOldMan::OnInit(ModifyStatDataList& modifyStatDataList,
                                 const EnemyBasicStatDataConfig* statDataConfig) {
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  SetTransform(false);  // a pooled old man starts each life in its first form
  SetStatus(EBossRaidStatus::Normal);
  _isShaker = true;
  PlayAnimSpawm({});
}

void BigBossMadMaxOldMan::PlayAnimSpawm(const std::string&) {
  ember::Ref<BigBossMadMaxOldMan> self(this);
  // No event name is passed here, and OnHit does not look at which event came.
  PlaySpawnClip(STR_ANIM_NAME_SPAWN, [self](const std::string&) {
    if (self) self->OnHit();
  });
}

void BigBossMadMaxOldMan::OnHit() {
  if (!_isShaker) return;
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonRoar);
}

void BigBossMadMaxOldMan::OnSpawnIntroComplete() {
  EnemyBossRaid::OnSpawnIntroComplete();
  _isShaker = false;
}

}  // namespace emberwall
