/*
 * Runs the dragon lord's entrance and exit as a chain of animation callbacks over three figures:
 * burst, dragon and portal. OnInit shows the burst alone; its event calls PlayAnimSpawm, which
 * reveals the dragon and the looping portal. On the way out, the end of "come_out" reaches
 * OnAnimDeadEnd, which plays the portal's closing clip, and that clip's end calls DisablePortal to
 * return the boss to its pool. A tutorial run takes its own branches and reports its steps as it
 * goes.
 */
#include "battle/enemies/boss_raid_dragon_lord.h"

#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/ui/canvas_boss_raid_heath_bar.h"
#include "battle/waves/mob_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void DragonLordAnimationController::PlayAnimComeOut() {
  ember::Ref<DragonLordAnimationController> self(this);
  PlayAnimation(
      STR_ANIM_COME_OUT, false, 0.8f, 0,
      [self] {
        // The handler is looked up when the clip ends, not when it starts, so the boss may set it
        // after the play has begun.
        if (self && self->OnAnimDieEnd) self->OnAnimDieEnd();
      },
      {},
      [self](const std::string&) {
        if (self && self->OnAnimDieEvent) self->OnAnimDieEvent();
      },
      "hit");
}

void BossRaidDragonLord::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&BossRaidDragonLord::goSpawnFx>("goSpawnFx", true));
  info.fields.push_back(ember::detail::MakeField<&BossRaidDragonLord::goDragon>("goDragon", true));
  info.fields.push_back(ember::detail::MakeField<&BossRaidDragonLord::goPortal>("goPortal", true));
}

DragonLordAnimationController* BossRaidDragonLord::DragonAnimation() const {
  // Null when the body's controller is of another class; OnInit then skips the exit handlers.
  return dynamic_cast<DragonLordAnimationController*>(AnimationController());
}

void BossRaidDragonLord::BindSkeletons() {
  // A figure that is already bound is kept, so a pooled boss does not search its nodes again.
  if (goSpawnFx && !skeletonControllerSpawn.SkeletonAnimation())
    skeletonControllerSpawn.skeletonAnimation = goSpawnFx->GetComponentInChildren<ember::anim::Skeleton>();
  if (goPortal && !skeletonControllerPortal.SkeletonAnimation())
    skeletonControllerPortal.skeletonAnimation = goPortal->GetComponentInChildren<ember::anim::Skeleton>();
  skeletonControllerSpawn.Init();
  skeletonControllerPortal.Init();
  ember::Ref<BossRaidDragonLord> self(this);
  skeletonControllerSpawn.RegisterAnimation(
      STR_ANIM_NAME_SPAWN, {},
      [self] {
        if (self && self->goSpawnFx) self->goSpawnFx->SetActive(false);  // the burst is spent
      },
      [self](const std::string& name) {
        // The burst's event, not its end, brings out the dragon, so the two can overlap.
        if (self) self->PlayAnimSpawm(name);
      });
  skeletonControllerPortal.RegisterAnimation(STR_ANIM_PORTAL_LOOP, {}, {}, {});
  skeletonControllerPortal.RegisterAnimation(STR_ANIM_PORTAL_END, {},
                                             [self] {
                                               if (self) self->DisablePortal();
                                             },
                                             {});
}

void BossRaidDragonLord::OnInit(ModifyStatDataList& modifyStatDataList,
                                const EnemyBasicStatDataConfig* statDataConfig) {
  BindSkeletons();
  if (DragonLordAnimationController* anim = DragonAnimation()) {
    ember::Ref<BossRaidDragonLord> self(this);
    // Assignment replaces the handler of an earlier life, so a reused boss does not call back
    // twice.
    anim->OnAnimDieEnd = [self] {
      if (self) self->OnAnimDeadEnd();
    };
    anim->OnAnimDieEvent = [self] {
      if (self) self->OnSpawnEvent();
    };
  }
  // When the raid setup refuses, the nodes keep their present visibility and no entrance plays.
  if (!SetupRaidBoss(modifyStatDataList, statDataConfig)) return;
  if (goDragon) goDragon->SetActive(false);
  if (goPortal) goPortal->SetActive(false);
  // The end of the burst switched this node off in an earlier life, so it has to be shown again.
  if (goSpawnFx) goSpawnFx->SetActive(true);
  if (skeletonControllerSpawn.State()) {
    skeletonControllerSpawn.PlayAnimation(STR_ANIM_NAME_SPAWN, false, 0, 1);
  } else {
    // Without a burst no event would ever arrive to reveal the dragon, so the next stage is called
    // directly.
    PlayAnimSpawm({});  // no burst to wait for
  }
}

void BossRaidDragonLord::PlayAnimSpawm(const std::string&) {
  if (goDragon) goDragon->SetActive(true);
  if (goPortal) goPortal->SetActive(true);
  ember::Ref<BossRaidDragonLord> self(this);
  PlaySpawnClip(
      STR_ANIM_NAME_SPAWN,
      [self](const std::string&) {
        if (self) self->OnSpawnEvent();
      },
      "hit");
  skeletonControllerPortal.PlayAnimation(STR_ANIM_PORTAL_LOOP, true, 0, 1);
  if (TutorialGamePlay1Manager::IsTutorialRun()) {
    if (TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find()) {
      // The field is cleared before the tutorial is handed this boss.
      tutorial->KillAllEnemies();
      tutorial->CacheEnemy(this);
    }
  }
}

void BossRaidDragonLord::OnSpawnIntroComplete() {
  if (!TutorialGamePlay1Manager::IsTutorialRun()) return EnemyBossRaid::OnSpawnIntroComplete();
  // The intro can end on a boss that is already dead or being destroyed; it must not be put back
  // to idle or open its bar.
  if (GetNode().IsDestroying() || IsDead()) return;
  isSpawningIntro = false;
  ChangeIdleState();
  GrantRangeBonusAndOpenBar();
  if (MobManager* mob = MobManager::Find()) {
    for (EnemyControllerBase* enemy : mob->GetAllEnemiesAlive()) {
      // The boss itself is skipped, having gone idle above.
      if (enemy != this) enemy->ChangeIdleState();
    }
  }
  TutorialGamePlay1Manager::CompleteStepIfLive("SpawnBossRaidTutorial");
}

void BossRaidDragonLord::OnSpawnEvent() {
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonRoar);
}

void BossRaidDragonLord::OnAnimDeadEnd() {
  // Both branches lead to DisablePortal: through the closing clip's end when there is a figure to
  // play it, at once when there is none. Otherwise the boss would not get back to its pool from
  // here.
  if (skeletonControllerPortal.State()) {
    skeletonControllerPortal.PlayAnimation(STR_ANIM_PORTAL_END, false, 0, 1);
  } else {
    DisablePortal();
  }
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::GateClose);
  if (!TutorialGamePlay1Manager::IsTutorialRun()) return;
  TutorialGamePlay1Manager::CompleteStepIfLive("BossDisappearTutorial");
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasBossRaidHeathBar>();
}

void BossRaidDragonLord::DisablePortal() {
  if (goPortal) goPortal->SetActive(false);
  // Last, after the portal is hidden, since the boss gives itself up here.
  ReturnToPool();
}

}  // namespace emberwall
