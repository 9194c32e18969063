// The day's quests and the day's point milestones. A quest completes when its counter reaches `targetAmount`;
// claiming it adds its `point` to the day's total (its `rewards` are never paid), and a milestone pays its
// rewards once the total reaches it. Texts are "DailyQuest" strings keyed by the decimal id, with {0} for the
// target amount.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/quest_enums.h"
#include "engine/core/type_info.h"
#include "player/game_resource.h"

namespace emberwall {

struct DailyQuestDataConfig {
  int id = 0;
  EQuestCollectType type = EQuestCollectType::None;
  EDailyQuestTarget questTarget = EDailyQuestTarget::None;
  int targetAmount = 0;
  GameResourceList rewards;
  std::string description;  // authoring text
  int point = 0;

  // `text` (the localised string of the row) with every "{0}" replaced by the target amount.
  std::string FormatDescription(std::string_view text) const;
  // The row's "DailyQuest" text, formatted.
  std::string GetDescription() const;

  DESCRIBE(DailyQuestDataConfig, void, id, type, questTarget, targetAmount, rewards, description, point)
};

struct DailyQuestProgressStepDataConfig {
  int milestone = 0;
  GameResourceList rewards;

  DESCRIBE(DailyQuestProgressStepDataConfig, void, milestone, rewards)
};

class DailyQuestGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view DAILY_QUEST_TABLE = "DailyQuest";

  std::vector<DailyQuestDataConfig> dailyQuestDataConfigs;
  std::vector<DailyQuestProgressStepDataConfig> dailyQuestRewardDataConfigs;  // ascending milestones

  std::string_view SheetLoadName() const override { return "DailyQuestGlobalDataConfig"; }

  const std::vector<DailyQuestDataConfig>& DailyQuestDataConfigs() const { return dailyQuestDataConfigs; }
  const std::vector<DailyQuestProgressStepDataConfig>& DailyQuestRewardDataConfigs() const {
    return dailyQuestRewardDataConfigs;
  }
  int GetNumberOfDailyQuestConfig() const { return static_cast<int>(dailyQuestDataConfigs.size()); }
  const DailyQuestDataConfig* GetDailyQuestConfig(int id) const;
  // 0 when no row has the target.
  int GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const;

  DESCRIBE(DailyQuestGlobalDataConfig, void, dailyQuestDataConfigs, dailyQuestRewardDataConfigs)
};

// "{0}" of `text` replaced by `value` everywhere: the quest texts' one token.
std::string ReplaceFirstToken(std::string_view text, std::string_view value);

}  // namespace emberwall
