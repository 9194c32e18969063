#include "battle/enemies/enemy_boss_resource.h"

#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/major_enemy_stat_modifier.h"
#include "battle/enemies/move_component.h"
#include "battle/flow/run_screens.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/ui/canvas_boss_raid_heath_bar.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "foundation/event_dispatcher.h"
#include "presentation/audio/enemy_audio_getter.h"

namespace emberwall {

BossResourceStatModifier* EnemyBossResource::ResourceStats() const {
  return dynamic_cast<BossResourceStatModifier*>(StatModifier());
}

void EnemyBossResource::OnInit(ModifyStatDataList& modifyStatDataList,
                               const EnemyBasicStatDataConfig* statDataConfig) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  PrepareSpawn(*wall, false, modifyStatDataList);
  // A copy: the caller's list must not gain what the spawn rules add.
  ModifyStatDataList modifiers = modifyStatDataList;
  EnemyStatModifierPipeline::Modify(*this, modifiers);
  if (BossResourceStatModifier* stats = ResourceStats()) {
    stats->Setup(this, statDataConfig);
    stats->AddModifyStat(modifiers);
    stats->CalculateFinalStats();
  }
  StatusApplier()->Setup(this);
  if (EnemyAudioGetter* audio = AudioGetter()) audio->Setup(Id(), StatModifier()->Anatomy());
  AbilityCaster()->Setup(this);
  // It stands where it came out: no walk target, no walking.
  EnableMove(false);
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
  if (CanvasBossRaidHeathBar* bar = OpenRunScreen<CanvasBossRaidHeathBar>()) bar->SetupBossResource(*this);
  ChangeIdleState();
  // A lost gate stills it like every other enemy: the lose screen lets the game run again, and a boss still
  // casting would go on striking the wall behind it.
  ListenRunEvents();
}

void EnemyBossResource::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  TakeBossHit(damageInfo, element, true, true);
}

void EnemyBossResource::Dead() {
  if (!isDead || isDeathProcessed) return;
  BeginBossDeath();
  ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->StopBossCountDown();
}

ember::Task<> EnemyBossResource::ReturnToPoolAsync(ember::CancellationToken token) {
  if (delayDyingTime > 0) co_await ember::Delay(delayDyingTime);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
}

}  // namespace emberwall
