/*
 * Drives a tutorial level from its chapter's wave table to the win screen. Init reads the selected
 * chapter, looks up its waves and starts listening for the tutorial's end; SpawnEnemyWave then
 * starts single waves on request. TutorialCompleted leads into EndLevel, and the end step settles
 * flags, rewards and save before it waits and shows the result. A null subChapterDataConfig means
 * that Init found no waves, and the wave methods then do nothing.
 */
#include "battle/flow/tutorial_level_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/result/canvas_win.h"
#include "battle/wall/scene_wall.h"
#include "battle/waves/mob_manager.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/game_theme_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "foundation/error_reporting.h"
#include "foundation/event_dispatcher.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

namespace {

UserData* Save() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

}  // namespace

void TutorialLevelManager::Init() {
  ErrorReportingService::WatchCrashCandidate("TutorialLevelManager.Init",
                                             "Resolving tutorial chapter configuration");
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  const GamePlayGlobalDataConfig* tuning = tables.GamePlayConfig();
  // Without the tuning table both the price and its increase are 0.
  summonPrice = std::make_shared<ember::Property<int>>(tuning ? tuning->baseCoinSummonPrice : 0);
  TakeSceneWall(playerWall);
  summonPriceIncrease = tuning ? tuning->baseCoinSummonPriceIncrease : 0;
  currentWave = 1;
  std::tie(currentChapter, currentSubChapter) = GameManager::Ins().GetCampaignChapterSelection();
  ErrorReportingService::SetContext("campaign_chapter", std::to_string(currentChapter));
  ErrorReportingService::SetContext("campaign_sub_chapter", std::to_string(currentSubChapter));

  const CampaignChapterGlobalDataConfig* chapters = tables.CampaignChapterConfig();
  subChapterDataConfig =
      chapters ? chapters->GetSubChapterWaveDataConfig(currentChapter, currentSubChapter) : nullptr;
  // Stopping here leaves the listener unregistered and levelResult unset, so TutorialCompleted
  // cannot end a level that has no waves.
  if (!subChapterDataConfig) {
    ErrorReportingService::RecordException(
        std::make_exception_ptr(std::logic_error(fmt::format(
            "Missing tutorial wave config for chapter {}/{}.", currentChapter, currentSubChapter))),
        "TutorialLevel", "Resolving tutorial chapter configuration");
    return;
  }
  totalWave = subChapterDataConfig->GetTotalWaves();
  // The callback captures this, so CleanUp has to remove the listener before the manager goes
  // away.
  Listen(EventID::TutorialCompleted, [this](const std::any&) { EndLevel(ELevelStatus::Win); });
  levelResult = std::make_shared<LevelResult>();
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->StartWaveProgress(*subChapterDataConfig);
}

// Only selects the wave's data: nothing spawns and currentWave stays as it was.
void TutorialLevelManager::LoadSubChapter(int wave) {
  if (!subChapterDataConfig) return;
  waveDataConfig = subChapterDataConfig->GetEnemyWaveDataConfig(wave);
  totalWave = subChapterDataConfig->GetTotalWaves();
}

void TutorialLevelManager::SpawnEnemyWave(int waveId) {
  if (!subChapterDataConfig) return;
  const EnemyWaveDataConfig* wave = subChapterDataConfig->GetEnemyWaveDataConfig(waveId);
  // An unknown wave number leaves currentWave and waveDataConfig on the previous wave.
  if (!wave) return;
  currentWave = waveId;
  waveDataConfig = wave;
  if (MobManager* mob = GameManager::Ins().GetMobManager()) mob->StartSpawningEnemy(*wave);
  PostEventAsync(wave);
}

// The payload is a const EnemyWaveDataConfig pointer, so a NextWave listener must cast the
// std::any to exactly that type, const included.
ember::Task<> TutorialLevelManager::PostEventAsync(const EnemyWaveDataConfig* wave) {
  co_await ember::Delay(delayPostEvent);
  EventDispatcher::Instance().PostEvent(EventID::NextWave, wave);
}

void TutorialLevelManager::EndLevel(ELevelStatus status) {
  // A repeated TutorialCompleted stops here, so the level is not settled twice. This test also
  // comes before the throw: once the level has ended, a status other than Win is ignored rather
  // than raised.
  if (status == ELevelStatus::None || IsEndgame()) return;
  if (status != ELevelStatus::Win)
    throw std::out_of_range("TutorialLevelManager: a tutorial level only ends as a win");
  LevelManager::EndLevel(status);
}

ember::Task<> TutorialLevelManager::EndLevelAsync() {
  // Must come first: it fills endGameRewards, which SetResult takes on the next line, and it
  // writes the save before the delay, so leaving during the wait does not lose the win.
  SetWinResult();
  levelResult->SetResult(levelStatus, endGameRewards, currentWave, totalWave, true);
  co_await ember::Delay(timeDelayShowResult);
  // Null when the win screen is not built; the sound below plays either way.
  if (CanvasWin* win = OpenRunScreen<CanvasWin>()) win->SetResultTutorial(*levelResult);
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::LevelComplete);
}

void TutorialLevelManager::SetWinResult() {
  UserData* data = Save();
  const TutorialGamePlayGlobalDataConfigV2* tutorial =
      GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  if (data && data->TutorialData && tutorial) {
    // Any other sub-chapter sets no flag and leaves the reward list as it was, but is still marked
    // finished below. The assignments copy the table's list into the existing shared one, so the
    // table itself is not touched.
    if (currentSubChapter == 2) {
      data->TutorialData->isCompletedGamePlayTutorial2.Set(true);
      *endGameRewards = tutorial->rewardResourcesTut2;
    } else if (currentSubChapter == 1) {
      data->TutorialData->isCompletedGamePlayTutorial1.Set(true);
      *endGameRewards = tutorial->rewardResourcesTut1;
    }
  }
  if (data && data->CampaignData)
    data->CampaignData->SetFinishedSubCampaignChapter(currentChapter, currentSubChapter);
  // A tutorial never comes again once it is marked done, so its pay goes into the same save: a game that ends
  // on the win screen has been paid, and the screen's button pays nothing more.
  GrantUnpaidRewards(*endGameRewards);
  // Saved last, so that one write carries the tutorial flag, the finished sub-chapter and the
  // rewards.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("SetWinResult");
}

}  // namespace emberwall
