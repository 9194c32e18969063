// UserResourceManager claims rewards gathered from several records at once and keeps reward lists tidy for
// the screens: it merges a list into one item per kind, subtracts one list from another, and claims every
// unclaimed crown reward of the campaign, every due reward of the enemy codex and every unclaimed wave
// reward of a sub-chapter. It lives with the lobby's managers and works on the save the manager holds.
//
// The tables it reads are the live loader's unless a test gives its own (SetTables).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/shared_enums.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class CampaignChapterGlobalDataConfig;
class CampaignCrownMissionGlobalDataConfig;
class EnemyCodexGlobalDataConfig;
class EnemySlainProgressGlobalDataConfig;
class EnemySlainProgress;
struct BossRaidDifficultyStageRewardDataConfig;

struct RewardTables {
  const CampaignCrownMissionGlobalDataConfig* crowns = nullptr;
  const EnemySlainProgressGlobalDataConfig* ladders = nullptr;
  const EnemyCodexGlobalDataConfig* codex = nullptr;
  const CampaignChapterGlobalDataConfig* campaign = nullptr;

  // The live loader's, or none without a loader.
  static RewardTables Live();
};

class UserResourceManager : public Singleton<UserResourceManager> {
 public:
  static ember::Event<bool, std::string>& OnClaimedCrowRewards();
  // Raised by the wave-reward screen after a claim.
  static ember::Event<>& OnClaimedCampaignWaveRewards();
  static ember::Event<bool, std::string>& OnClaimedEnemyProgressRewards();
  // Declared for the membership purchase, which raises it.
  static ember::Event<>& OnPurchaseVip30DaysPack();

  // New items, one per kind: hero pieces by hero, artifact pieces by artifact, essence by element, heroes by
  // hero, random hero and artifact pieces by tier (each keeping its class, so the wallet can grant it), then
  // every other kind as a plain item. Kinds stand in that order, each group where its first item stood.
  // The inputs are not changed.
  static GameResourceList MergeAllResources(const GameResourceList& resources);
  static GameResourceList MergeAllResources(const GameResourceList& first, const GameResourceList& second);
  // Plain items by kind: the sums of `total` less those of `already`, kept where above 0, in first-seen
  // order. Ids and tiers are not looked at.
  static GameResourceList SubtractResources(const GameResourceList& total, const GameResourceList& already);

  // Every crown reward from the claimed count + 1 to the crowns won, merged, granted and saved.
  GameResourceList ClaimAllCrownRewards();
  // A negative chapter claims every codex record; otherwise the chapter's enemies and the golems.
  GameResourceList ClaimAllEnemyProgressRewards(int chapter_id);
  GameResourceList ClaimAllEnemyProgressRewards(EnemyType type);
  // For each gathered record: the first-discovery reward, then the step claim of the codex again and again
  // while the record is Completed at a step whose target is above 0. The kill count is left as it is.
  // Grants what was gathered, saves and returns what was granted, merged.
  GameResourceList ClaimEnemyProgressRewards();
  // The normal and (with the chapter's wave pass) premium rewards of every unclaimed wave, granted and saved.
  GameResourceList ClaimAllCampaignWaveRewards(int chapter_id, int sub_chapter_id);
  // Marks the entries claimed and answers their rewards, merged; grants and saves nothing. None when the
  // sub-chapter is not recorded; an empty list when its reward table is missing.
  std::optional<GameResourceList> ClaimAllCampaignWaveNormalRewards(int chapter_id, int sub_chapter_id);
  std::optional<GameResourceList> ClaimAllCampaignWavePremiumRewards(int chapter_id, int sub_chapter_id);
  // The raid pays its stage rewards itself: this grants nothing.
  GameResourceList TryClaimBossRaidDifficultyStageReward(
      const BossRaidDifficultyStageRewardDataConfig& stage) {
    static_cast<void>(stage);
    return {};
  }

  void SetTables(std::optional<RewardTables> tables) { tables_ = tables; }

 private:
  RewardTables Tables() const { return tables_ ? *tables_ : RewardTables::Live(); }
  std::optional<GameResourceList> ClaimWaveTrack(int chapter_id, int sub_chapter_id, bool premium);

  std::optional<RewardTables> tables_;
  // Working lists of one codex claim.
  std::vector<std::shared_ptr<EnemySlainProgress>> enemy_progresses_;
  GameResourceList progress_rewards_;
  GameResourceList first_discover_rewards_;
  GameResourceList step_rewards_;

  DESCRIBE(UserResourceManager, ember::Component)
};

}  // namespace emberwall
