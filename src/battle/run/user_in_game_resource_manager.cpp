/*
 * Listens for battle events and turns them into payments, reward icons and sounds. Init subscribes
 * the handlers, and each works out an amount and credits it through UserResource. Wave pay and
 * death sounds go on in coroutines because both include a wait; the sounds gather in a shared
 * pending list meanwhile. OnDestroy takes the subscriptions back.
 */
#include "battle/run/user_in_game_resource_manager.h"

#include <algorithm>

#include "battle/combat/enemy_in_game_reward_context.h"
#include "battle/combat/enemy_in_game_slain_context.h"
#include "battle/combat/generic_state_machine.h"
#include "battle/enemies/enemy_boss.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/golem.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/modifiers/in_game_reward_modifier_pipeline.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/async/waits.h"
#include "foundation/extension_random.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/enemy_audio_getter.h"

namespace emberwall {
namespace {

// May be null, so each caller checks it and falls back to a neutral answer.
LevelManager* Level() { return GameManager::Ins().GetLevelManager(); }

// Icons fly to their counters from a point of the battlefield (one per unit) or from the screen's centre;
// a run without its gameplay or notice screen pays all the same.
void ShowResourceIcons(EInGameResourceType type, int amount, const ember::Vec2* from) {
  // Amounts of zero or less and other resource types end quietly here, so callers pass on whatever
  // they paid.
  if (amount <= 0) return;
  if (type != EInGameResourceType::Coin && type != EInGameResourceType::Spirit) return;
  CanvasGamePlay* screen = GetRunScreen<CanvasGamePlay>();
  if (!screen) return;
  if (from) {
    screen->AddResourceWorldPoint(type, amount, *from);
  } else {
    screen->ShowInGameResourceReward(type, amount);
  }
}
void ShowBossClear(int spirit, int bossWave) {
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->ShowNotifyBossClear(spirit, bossWave);
}
void ShowFullSlotRefund() {
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->ShowNotifyFullSlotRefund();
}

std::string DeathClip(const EnemyControllerBase& enemy) {
  EnemyAudioGetter* audio = enemy.audioGetter.Get();
  // An empty string stands for no clip, whether the getter is absent or has none; callers test for
  // that.
  return audio ? audio->GetAudioClip(ECharacterAudioType::Death) : std::string();
}

}  // namespace

void UserInGameResourceManager::Init() {
  // Stores each handle with its event id because removal needs both. The registered lambda holds a
  // bare this, so the listeners must be removed before the manager goes away.
  auto listen = [this](EventID id, void (UserInGameResourceManager::*handler)(const std::any&)) {
    listeners_.emplace_back(id,
                            EventDispatcher::Instance().RegisterListener(
                                id, [this, handler](const std::any& payload) { (this->*handler)(payload); }));
  };
  listen(EventID::WaveSurvived, &UserInGameResourceManager::HandleWaveSurvived);
  listen(EventID::EnemySlain, &UserInGameResourceManager::HandleEnemySlain);
  listen(EventID::FullSlotHero, &UserInGameResourceManager::HandleFullSlotHero);
  listen(EventID::BossSlain, &UserInGameResourceManager::HandleBossSlain);
  listen(EventID::BossHealthReward, &UserInGameResourceManager::HandleBossHealthReward);
  // A percentage becomes a fraction: 5 is stored as 0.05. It is read once, so a later change of
  // the artifact has no effect on the interest until Init runs again.
  _coinRewardsByArtifact =
      InGameArtifactManager::Ins().GetArtifactOwnedValue(EArtifactType::Hand).ToFloat() / 100.0f;
}

void UserInGameResourceManager::OnDestroy() {
  for (const auto& [id, handle] : listeners_) EventDispatcher::Instance().RemoveListener(id, handle);
  listeners_.clear();
  _pendingDeathSounds.clear();
}

void UserInGameResourceManager::HandleEnemySlain(const std::any& payload) {
  // This form of any_cast gives null on a mismatch instead of throwing. The type must match
  // exactly: a payload sent as a pointer to a derived enemy class would be ignored, so senders
  // have to pass EnemyControllerBase*.
  const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
  if (!slain || !*slain) return;
  EnemyControllerBase& enemy = **slain;
  EnemyStatModifier* stats = enemy.StatModifier();

  // 1. The kill's reward.
  if (stats) {
    const InGameResource& reward = stats->GetSlainResource();
    if (reward.GetResourceType() == EInGameResourceType::Coin) {
      // The context is filled first, the pipeline may then alter it, and FinalReward is read last;
      // reading it earlier would miss the modifiers.
      EnemyInGameRewardContext context;
      context.enemy = &enemy;
      context.baseReward = reward.GetAmount().ToInt();
      // The cast drops the fraction, so a card total of 2.9 adds 2.
      context.bonusReward =
          static_cast<int>(InGameCardManager::Ins().GetCardValueByCardType(EInGameCardType::MoreGift));
      EnemyInGameSlainContext slain_context{&enemy, enemy.LastAttackerHero()};
      InGameRewardModifierPipeline::Execute(context, slain_context);
      UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(context.FinalReward()));
    } else if (reward.GetResourceType() == EInGameResourceType::Spirit && !stats->IsType(EnemyType::Boss)) {
      // A boss's spirit is left to HandleBossSlain, so a boss that raises both events is not paid
      // twice.
      int spirit = reward.GetAmount().ToInt();
      if (GameManager::Ins().IsGameMode(EGamePlayMode::BloodPath))
        spirit = BloodPathManager::Ins().ApplyIntStat(EStatKey::SoulPerKill, spirit);
      // A rule that pushes the amount below zero pays nothing rather than taking spirit away.
      UserResource::AddInGameResource(EInGameResourceType::Spirit, BigNumber(std::max(spirit, 0)));
    }
  }
  if (std::string clip = DeathClip(enemy); !clip.empty()) {
    _pendingDeathSounds.push_back({enemy.GetNode().WorldPosition(), clip});
    // Only the first sound of a batch starts the timer. Later deaths find two or more entries and
    // simply join, so three deaths within the wait share one timer.
    if (_pendingDeathSounds.size() == 1) PlayDeathSoundBatch();
  }

  // 2. The golem's extras.
  if (auto* golem = dynamic_cast<Golem*>(&enemy)) {
    // Step 1 deals with paying the slain spirit; here only its icons are sent, from where the
    // golem fell.
    ember::Vec2 from = golem->GetNode().WorldPosition();
    if (stats && stats->GetSlainResource().GetResourceType() == EInGameResourceType::Spirit)
      ShowResourceIcons(EInGameResourceType::Spirit, stats->GetSlainResource().GetAmount().ToInt(), &from);
    const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
    // A draw at or below the artifact's owned value grants its addition value as spirit, on top of
    // the kill's reward.
    if (GetRandomLuckyHero<float>() <= artifacts.GetArtifactOwnedValue(EArtifactType::Pipe).ToFloat()) {
      UserResource::AddInGameResource(
          EInGameResourceType::Spirit,
          BigNumber(InGameArtifactManager::Ins().GetArtifactAdditionValue(EArtifactType::Pipe)));
    }
    // The second gameplay tutorial's golem lesson ends with the golem.
    if (TutorialGamePlay2Manager* tutorial = TutorialGamePlay2Manager::Live())
      tutorial->CompleteCurrentStep();
    if (std::string clip = DeathClip(*golem); !clip.empty()) {
      if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(clip);
    }
  }

  // 3. The codex.
  if (LevelManager* level = Level()) level->StoreEnemyCodexData(enemy.id, 1);
}

void UserInGameResourceManager::HandleBossSlain(const std::any& payload) {
  const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
  // A null enemy and an enemy of another class both come out as null here.
  auto* boss = slain ? dynamic_cast<EnemyBoss*>(*slain) : nullptr;
  if (!boss) return;
  LevelManager* level = Level();
  // The final wave gives neither the spirit nor the notice. Without a level the wave counts as not
  // final.
  bool final_wave = level && level->IsFinalWave();
  // Stays 0 when the boss carries no spirit; the notice still appears, with 0.
  int amount = 0;
  EnemyStatModifier* stats = boss->StatModifier();
  if (!final_wave && stats && stats->GetSlainResource().GetResourceType() == EInGameResourceType::Spirit) {
    amount = stats->GetSlainResource().GetAmount().ToInt();
    ember::Vec2 from = boss->GetNode().WorldPosition();
    ShowResourceIcons(EInGameResourceType::Spirit, amount, &from);
    UserResource::AddInGameResource(EInGameResourceType::Spirit, BigNumber(amount));
  }
  // Endgame silences the notice only: the spirit above has already been paid.
  if (!final_wave && !(level && level->IsEndgame())) ShowBossClear(amount, level ? level->BossWave() : 0);
}

void UserInGameResourceManager::HandleBossHealthReward(const std::any& payload) {
  const auto* stage = std::any_cast<int>(&payload);
  if (!stage) return;
  LevelManager* level = Level();
  BigNumber price(level ? level->GetSummonPrice() : 0);
  // Converted to a whole number once, so the payment and the icons use the same count. Without a
  // level the formula gets a price of 0.
  int coins = Formula::GetBossHealthReward(*stage, price).ToInt();
  UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(coins));
  ShowResourceIcons(EInGameResourceType::Coin, coins, nullptr);
}

void UserInGameResourceManager::HandleFullSlotHero(const std::any& payload) {
  // The payload is not read: the event alone triggers the refund. Without the hero configuration
  // there is neither refund nor notice.
  const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
  if (!heroes) return;
  // The tier is read when the event is handled, so the spin manager must still hold the tier of
  // the hero being refunded.
  InGameResource refund = heroes->GetSellResourceByTier(InGameSpinManager::Ins().ResourceTier());
  UserResource::AddInGameResource(refund);
  ShowResourceIcons(refund.GetResourceType(), refund.GetAmount().ToInt(), nullptr);
  ShowFullSlotRefund();
}

void UserInGameResourceManager::HandleWaveSurvived(const std::any& payload) {
  const auto* rewards = std::any_cast<std::vector<InGameResource>>(&payload);
  // The list is copied into the coroutine, because the payload belongs to the sender and may be
  // gone after the wait. The flag keeps a missing list apart from an empty one; the interest is
  // paid in either case.
  PayWaveRewards(rewards ? *rewards : std::vector<InGameResource>{}, rewards != nullptr);
}

ember::Task<void> UserInGameResourceManager::PayWaveRewards(std::vector<InGameResource> rewards,
                                                            bool hasRewards) {
  // A rate of 0 skips the wait too, so the wave's rewards are not held back.
  if (_coinRewardsByArtifact != 0) {
    // The interest is taken on the coins held before this wave's rewards.
    InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
    // With 200 coins held and a rate of 0.05 the interest is 10. A missing coin entry counts as 0
    // held.
    double held = coins ? coins->GetAmount().ToDouble() : 0;
    UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(held * _coinRewardsByArtifact));
    co_await ember::Delay(0.2);
  }
  if (hasRewards) EarnRewardAfterWave(&rewards);
}

void UserInGameResourceManager::EarnRewardAfterWave(const std::vector<InGameResource>* waveRewards) {
  if (!waveRewards) return;
  // The whole list is credited before any icon is shown, and types without icons are still paid.
  UserResource::AddInGameResource(*waveRewards);
  for (const InGameResource& reward : *waveRewards)
    ShowResourceIcons(reward.GetResourceType(), reward.GetAmount().ToInt(), nullptr);
}

ember::Task<void> UserInGameResourceManager::PlayDeathSoundBatch() {
  co_await ember::Delay(_batchTime);
  // Looked up after the wait, since the audio manager may have come or gone during it.
  AudioMixerManager* audio = AudioMixerManager::Find();
  // A lone death is heard from where it happened; several together give up their positions and
  // play as randomized one-shots.
  if (audio && _pendingDeathSounds.size() == 1) {
    audio->PlayAudioAtPosition(_pendingDeathSounds.front().Position, _pendingDeathSounds.front().Clip);
  } else if (audio) {
    // With the limit of 5, eight deaths play the first five clips in order of arrival and drop the
    // other three. If OnDestroy emptied the list during the wait, the count is 0 and nothing
    // plays.
    std::size_t count = std::min<std::size_t>(_pendingDeathSounds.size(), _maxBatchDeathSound);
    for (std::size_t i = 0; i < count; ++i) audio->PlayRandomizeAudioOneShot(_pendingDeathSounds[i].Clip);
  }
  // Runs even without an audio manager. Left uncleared, the list would never again reach a size of
  // exactly 1, and no later batch would start.
  _pendingDeathSounds.clear();
}

}  // namespace emberwall
