#include "config/daily_quest_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/quest_rules.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(DailyQuestConfig, DailyQuestGlobalDataConfig, "DailyQuestGlobalDataConfig", AtStart, 10)

std::string ReplaceFirstToken(std::string_view text, std::string_view value) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = text.find("{0}"); at != std::string_view::npos; at = text.find("{0}", done)) {
    out.append(text.substr(done, at - done)).append(value);
    done = at + 3;
  }
  out.append(text.substr(done));
  return out;
}

std::string DailyQuestDataConfig::FormatDescription(std::string_view text) const {
  return ReplaceFirstToken(text, std::to_string(targetAmount));
}

std::string DailyQuestDataConfig::GetDescription() const {
  return FormatDescription(ExtensionLocalization::GetString(DailyQuestGlobalDataConfig::DAILY_QUEST_TABLE,
                                                            std::to_string(id), ""));
}

const DailyQuestDataConfig* DailyQuestGlobalDataConfig::GetDailyQuestConfig(int id) const {
  for (const DailyQuestDataConfig& row : dailyQuestDataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

int DailyQuestGlobalDataConfig::GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const {
  for (const DailyQuestDataConfig& row : dailyQuestDataConfigs) {
    if (row.questTarget == target) return row.targetAmount;
  }
  return 0;
}

TABLE_RULE(DailyQuestBoard) {
  const auto* quests = tables.Get<DailyQuestGlobalDataConfig>("DailyQuestGlobalDataConfig");
  if (!quests) return;
  std::vector<QuestRowFacts> rows;
  for (const DailyQuestDataConfig& row : quests->dailyQuestDataConfigs) {
    // Nothing reports a daily login, and only an unreachable screen a second recruit.
    bool reported = row.questTarget != EDailyQuestTarget::Login &&
                    row.questTarget != EDailyQuestTarget::RecruitLegionOnceMore;
    rows.push_back({row.id, static_cast<int>(row.questTarget), ember::EnumName(row.questTarget), reported,
                    row.targetAmount, row.point});
  }
  std::vector<int> milestones;
  for (const auto& step : quests->dailyQuestRewardDataConfigs) milestones.push_back(step.milestone);
  CheckQuestBoard(report, "DailyQuestGlobalDataConfig.json", "dailyQuestDataConfigs", rows,
                  "dailyQuestRewardDataConfigs", milestones);
}

}  // namespace emberwall
