// LevelResult is the record of one run: what was slain, summoned, won and merged while the level was played,
// the crown missions of a won campaign or crown-mission run, the end rewards and how far the run got. The
// run's managers add to it as they go; the level's end settlement reads its maps for the quests and fills in
// the rewards; the win and lose screens show it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/flow_enums.h"
#include "config/game_resource.h"
#include "foundation/game_enums.h"

namespace emberwall {

class CampaignCrownMissionBase;

class LevelResult {
 public:
  // ---- Recorded during the level: the four maps only once gameplay tutorial 1 is done ---------------
  void SetEnemySlain(const std::string& enemyId, int amount);
  void SetSummonLegion(HeroTier tier, int amount);
  void SetGainCard(HeroTier tier, int amount);
  void SetWinLucky(HeroTier tier, int amount);
  void SetMergedHero() { ++mergedHero; }

  // ---- Set at the end --------------------------------------------------------------------------------
  // Keeps the rewards list itself, so rewards a mode adds afterwards show on the result screens. In the
  // campaign and crown-mission modes it then writes the campaign counters and, on a win, evaluates the
  // crowns: a first clear earns them as a replay does.
  void SetResult(ELevelStatus status, std::shared_ptr<GameResourceList> rewards, int maxWave, int totalWave,
                 bool hasWave);
  // The infinity tower: the rewards and the floor reached; the tower's record keeps the better floor.
  void SetResult(std::shared_ptr<GameResourceList> rewards, int floor);
  // The tutorial: the waves only.
  void SetResult(int maxWave, int totalWave);

  // The first crown mission of that type, or none.
  CampaignCrownMissionBase* GetCampaignOrbMissions(int missionType) const;

  std::map<std::string, int> enemySlainDict;
  std::map<HeroTier, int> summonLegionDict;
  std::map<HeroTier, int> gainCardDict;
  std::map<HeroTier, int> winLuckyDict;
  std::vector<std::shared_ptr<CampaignCrownMissionBase>> crownMissions;
  std::shared_ptr<GameResourceList> rewards;  // none until the result is set
  int maxWave = 0;
  int totalWave = 0;
  int mergedHero = 0;
  bool hasWave = false;

 private:
  void SetGameModeCampaignResult(ELevelStatus status);
  void SetCampaignCrownMissions(ELevelStatus status);
};

}  // namespace emberwall
