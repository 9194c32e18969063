// The golem challenge of campaign, crown-mission and blood-path runs: every few waves the player is offered
// an optional golem fight. One golem kind is pinned per run; each golem beaten raises the golem level, and
// the level can change the id the golem fights under. This manager decides which waves offer a golem,
// builds the offer that the in-run notification shows, and scales the golem's hit points to the wave it is
// fought in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/modifiers/modify_stat_data_list.h"
#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/event_dispatcher.h"
#include "foundation/singleton.h"

namespace emberwall {

struct EnemyBasicStatDataConfig;
struct GolemChallengeDataConfig;
class GolemChallengeGlobalDataConfig;

// The offer a golem wave makes; the payload of ShowGolemChallenge.
struct GolemChallengeData {
  GolemChallengeData() = default;
  GolemChallengeData(std::string pinned, std::string current, InGameResource reward, int golem_level)
      : pinnedGolemId(std::move(pinned)),
        currentGolemId(std::move(current)),
        challengeReward(std::move(reward)),
        level(golem_level) {}

  std::string pinnedGolemId;
  std::string currentGolemId;
  InGameResource challengeReward;
  int level = 0;
};

class GolemChallengeManager : public Singleton<GolemChallengeManager> {
 public:
  static constexpr const char* STR_GOLEM = "Golem";

  void Init() override;
  void ShowGolemChallengeWave(const EnemyWaveDataConfig& wave);
  bool IsGolemChallengeWave(int wave) const;
  std::string GetCurrentGolemId() const;
  // The golem's hit-point scale for the challenge wave, when it can be computed.
  ModifyStatDataList GetGolemModifiers();
  const EnemyBasicStatDataConfig* GetGolemStatDataConfig(const std::string& id) const;
  std::vector<InGameResource> GetGolemRewards() const;
  std::string GetCurrentGolemName() const;
  std::string GetPinnedGolemName() const;
  void ResetPinnedGolem();

  int GolemCurrentLevel() const { return golemCurrentLevel; }
  const std::optional<GolemChallengeData>& LastOffer() const { return golemChallengeData; }
  const GolemChallengeDataConfig* PinnedGolem() const { return pinnedGolemConfig; }
  const std::optional<EnemyWaveDataConfig>& ChallengeWave() const { return currentChallengeWaveDataConfig; }

 protected:
  void OnDestroy() override;

 private:
  static const GolemChallengeGlobalDataConfig* Config();
  static bool IsTutorialOneComplete();
  ember::Task<> OfferAfterDelay(ember::CancellationToken token);
  void EnsurePinnedGolem();
  std::string ResolveGolemId() const;
  void RenewPendingOffer();
  void ClearChallengeWave();
  void OnGolemChallengeCompleted();
  void StopListening();

  std::optional<GolemChallengeData> golemChallengeData;
  int golemCurrentLevel = 1;
  ModifyStatDataList golemStatModifiers;
  const GolemChallengeDataConfig* pinnedGolemConfig = nullptr;
  std::optional<EnemyWaveDataConfig> currentChallengeWaveDataConfig;
  std::shared_ptr<ember::CancellationSource> _ctsShowChallenge;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners_;

  DESCRIBE(GolemChallengeManager, ember::Component)
};

}  // namespace emberwall
