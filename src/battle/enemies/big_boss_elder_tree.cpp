/*
 * Starts the elder tree's entrance and lets its "hit" events shake the camera and roar. OnInit
 * arms isShaker and plays the spawn clip, and OnSpawnIntroComplete disarms it, so a later OnHit
 * does nothing.
 */
#include "battle/enemies/big_boss_elder_tree.h"

#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/camera_shake_controller.h"

namespace emberwall {

void BigBossElderTree::OnInit(ModifyStatDataList& modifyStatDataList,
                              const EnemyBasicStatDataConfig* statDataConfig) {
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  // Set before the clip starts, because OnHit reads it at each event.
  isShaker = true;  // each life's entrance shakes, also a pooled tree's second one
  PlayAnimSpawm({});
}

void BigBossElderTree::PlayAnimSpawm(const std::string&) {
  ember::Ref<BigBossElderTree> self(this);
  PlaySpawnClip(
      STR_ANIM_NAME_SPAWN,
      [self](const std::string&) {
        if (self) self->OnHit();
      },
      "hit");
}

void BigBossElderTree::OnHit() {
  if (!isShaker) return;
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonRoar);
}

void BigBossElderTree::OnSpawnIntroComplete() {
  // The base ends the intro first; the shaking is disarmed after it.
  EnemyBossRaid::OnSpawnIntroComplete();
  isShaker = false;
}

}  // namespace emberwall
