/*
 * Gathers what happened in a run and writes its outcome into the player's data. The setters that
 * take an amount add to maps while the run goes on; the SetResult overloads then store the closing
 * figures. For the campaign modes the first overload goes on to the win or loss records and the
 * crown missions. It stores the waves before that step, because the quests and the loss signal
 * read maxWave.
 */
#include "battle/flow/level_result.h"

#include <algorithm>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/run/crown_missions.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/game_events.h"
#include "player/infinity_tower_data.h"
#include "player/quest_progress.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall {

namespace {

// Null without a save manager, and possibly null with one, so each caller checks before use.
UserData* LiveUserData() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

// Counting begins once the first gameplay tutorial is completed; missing user or tutorial data
// counts as not completed.
bool RecordsRun() {
  UserData* data = LiveUserData();
  return data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial1.Value();
}

EGamePlayMode PlayMode() {
  GameManager* game = GameManager::Find();
  return game ? game->GamePlayMode() : EGamePlayMode::None;
}

template <typename K>
void AddTo(std::map<K, int>& map, const K& key, int amount) {
  // Amounts add up: 3 and then 2 for the same key give 5. The tutorial check is made on each call,
  // so anything reported before completion is dropped and not made up later.
  if (RecordsRun()) map[key] += amount;
}

}  // namespace

void LevelResult::SetEnemySlain(const std::string& enemyId, int amount) {
  AddTo(enemySlainDict, enemyId, amount);
}
void LevelResult::SetSummonLegion(HeroTier tier, int amount) { AddTo(summonLegionDict, tier, amount); }
void LevelResult::SetGainCard(HeroTier tier, int amount) { AddTo(gainCardDict, tier, amount); }
void LevelResult::SetWinLucky(HeroTier tier, int amount) { AddTo(winLuckyDict, tier, amount); }

void LevelResult::SetResult(ELevelStatus status, std::shared_ptr<GameResourceList> list, int max_wave,
                            int total_wave, bool has_wave) {
  rewards = std::move(list);
  maxWave = max_wave;
  totalWave = total_wave;
  hasWave = has_wave;
  // Outside these two modes the stored figures are all this overload leaves behind.
  EGamePlayMode mode = PlayMode();
  if (mode == EGamePlayMode::Campaign || mode == EGamePlayMode::Crowmission)
    SetGameModeCampaignResult(status);
}

void LevelResult::SetResult(std::shared_ptr<GameResourceList> list, int floor) {
  rewards = std::move(list);
  UserData* data = LiveUserData();
  if (!data || !data->InfinityTowerData) return;
  // A worse run must not erase the record.
  InfinityTowerData& tower = *data->InfinityTowerData;
  // With a best floor of 12, a run to floor 9 keeps 12 and a run to floor 15 stores 15.
  tower.SetBestFloor(std::max(tower.bestFloor, floor));
}

// Leaves the rewards and hasWave as they were and touches no player record.
void LevelResult::SetResult(int max_wave, int total_wave) {
  maxWave = max_wave;
  totalWave = total_wave;
}

// Both campaign modes come through here, but the win and loss records and the chapter signals
// belong to Campaign alone. Crowmission takes only the wave quests and the crown missions.
void LevelResult::SetGameModeCampaignResult(ELevelStatus status) {
  const EGamePlayMode mode = PlayMode();
  const bool campaign = mode == EGamePlayMode::Campaign;
  int chapter = 0;
  int sub_chapter = 0;
  if (campaign) {
    // The cast gives null when the running level is of another type, and both numbers then stay 0.
    if (auto* level = dynamic_cast<CampaignLevelManager*>(GameManager::Ins().GetLevelManager()))
      std::tie(chapter, sub_chapter) = level->GetCurrentChapterAndSubChapter();
  }
  UserData* data = LiveUserData();
  UserCampaignData* record = data ? data->CampaignData.get() : nullptr;
  if (status == ELevelStatus::Win) {
    if (campaign && record) {
      record->WinCount.Set(record->WinCount.Value() + 1);
      record->ResetLoseStreak(chapter, sub_chapter);
      // Fired after the record is updated, so a listener that reads it finds the new win count and
      // the ended streak. The loss branch keeps the same order.
      GameEvents::Fire(CampaignChapterCompletedSignal(chapter, sub_chapter));
    }
    // Cleared waves count towards the quests on a win in either mode; a loss reports none.
    if (QuestProgress* quests = QuestProgress::Current()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::ClearWave, maxWave, false);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::ClearWave, maxWave, false);
    }
  } else if (status == ELevelStatus::Lose) {
    if (campaign && record) {
      record->IncreaseLoseCount(chapter, sub_chapter);
      record->IncreaseLoseStreak(chapter, sub_chapter);
      GameEvents::Fire(CampaignChapterLostSignal(chapter, sub_chapter, maxWave));
    }
  }
  // A first clear earns the crowns it met as much as a crown replay does: a won stage never shows its
  // crowns dull until it is played again.
  SetCampaignCrownMissions(status);
}

// Works on a win only. It appends to crownMissions without clearing it, so a second win settled on
// the same result would list the missions twice.
void LevelResult::SetCampaignCrownMissions(ELevelStatus status) {
  if (status != ELevelStatus::Win) return;
  const auto* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().CampaignCrownMissionConfig() : nullptr;
  if (table && table->campaignCrownMissionDataConfigs) {
    for (const CampaignCrownMissionDataConfig& row : *table->campaignCrownMissionDataConfigs) {
      std::shared_ptr<CampaignCrownMissionBase> mission =
          CampaignCrownMissionFactory::Create(row.missionType);
      // A type the factory does not make is skipped, so the flags below follow crownMissions and
      // not the table: with three rows and the middle one skipped, the flag at index 1 belongs to
      // the third row.
      if (!mission) continue;
      mission->Setup(row);
      crownMissions.push_back(std::move(mission));
    }
  }
  if (crownMissions.empty()) return;
  std::vector<bool> met;
  // Each mission is checked once and the answers serve both the achievement and the stage's
  // record, so the two agree.
  for (const auto& mission : crownMissions) met.push_back(mission->CheckComplete());
  if (QuestProgress* quests = QuestProgress::Current()) {
    // Reports how many were met in this run: flags of true, false, true give 2.
    quests->NotifyAchievement(EAchievementTarget::CompleteInGameMissions,
                              static_cast<int>(std::count(met.begin(), met.end(), true)), false);
  }
  auto* level = dynamic_cast<CampaignLevelManager*>(GameManager::Ins().GetLevelManager());
  UserData* data = LiveUserData();
  // The achievement has gone out by now, so it counts even when there is no stage to write the
  // crowns to.
  if (!level || !data || !data->CampaignData) return;
  auto [chapter, sub_chapter] = level->GetCurrentChapterAndSubChapter();
  if (chapter < 1) return;  // the tutorial chapter is not a stage of the crown list
  if (auto record = data->CampaignData->GetSubCampaignChapterData(chapter, sub_chapter))
    record->SetLastPlayCrowns(met);
}

// Returns the first mission of that type, or null when none matches, as on a result whose list was
// never filled. The list keeps ownership, so the pointer must not outlive it.
CampaignCrownMissionBase* LevelResult::GetCampaignOrbMissions(int missionType) const {
  for (const auto& mission : crownMissions) {
    if (mission && static_cast<int>(mission->missionType) == missionType) return mission.get();
  }
  return nullptr;
}

}  // namespace emberwall
