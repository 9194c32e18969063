/*
 * Runs the spawn intros of two bosses and the death of the second. Lothrian resets her form, then
 * plays a spawn clip whose events reach OnHit until OnSpawnIntroComplete clears isShaker.
 * LothrianWomen stops moving, plays her own clip and concludes the intro from its callback.
 */
#include "battle/enemies/lothrian.h"

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/move_component.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/camera_shake_controller.h"

namespace emberwall {

void Lothrian::OnInit(ModifyStatDataList& modifyStatDataList,
                      const EnemyBasicStatDataConfig* statDataConfig) {
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  SetTransform(false);  // a pooled queen starts each life in her first form, in her own skin
  if (EnemyAnimationController* anim = AnimationController(); anim && !skinID.empty()) anim->SetSkin(skinID);
  // The last life's intro left this false, and OnHit would ignore the new clip's events.
  isShaker = true;
  PlayAnimSpawm({});
}

void Lothrian::PlayAnimSpawm(const std::string&) {
  ember::Ref<Lothrian> self(this);
  PlaySpawnClip(STR_ANIM_NAME_SPAWN, [self](const std::string&) {
    if (self) self->OnHit();
  });
}

void Lothrian::OnHit() {
  if (!isShaker) return;
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonRoar);
}

void Lothrian::OnSpawnIntroComplete() {
  EnemyBossRaid::OnSpawnIntroComplete();
  isShaker = false;
}

void LothrianWomen::OnInit(ModifyStatDataList& modifyStatDataList,
                           const EnemyBasicStatDataConfig* statDataConfig) {
  if (!InitCampaignBoss(modifyStatDataList, statDataConfig, false)) return;
  isSpawningIntro = true;
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
  EnableMove(false);
  PlayAnimSpawn();
}

void LothrianWomen::PlayAnimSpawn() {
  ember::Ref<LothrianWomen> self(this);
  // A pooled body can be reused while the callback is pending; one from life 2 does nothing in
  // life 3.
  const std::uint32_t life = LifeCount();
  auto done = [self, life] {
    if (self && self->LifeCount() == life) self->OnSpawnIntroComplete();
  };
  EnemyAnimationController* anim = AnimationController();
  // Without an animation controller no callback would come, so the intro is concluded at once.
  if (!anim) return done();
  anim->PlayAnimation("spawn", false, 1, 0, done);
}

void LothrianWomen::Dead() {
  if (!isDead || isDeathProcessed) return;
  // Must come before the next line, which uses ctsDieDelay without testing it.
  BeginBossDeath(false);
  ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
}

}  // namespace emberwall
