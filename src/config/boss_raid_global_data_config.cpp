/*
 * Looks up boss-raid stages, damage rewards, bosses, buffs and health-bar colours in the raid
 * table, and draws the random element, buffs and mythic count. Stage queries share one search that
 * turns a stage number into a row position, and the next and previous stages are that position's
 * neighbours. Lookups change nothing in the table; a miss gives null, an empty value or a neutral
 * default. Two table rules then report content that these methods or the raid's coin rewards could
 * not work with.
 */
#include "config/boss_raid_global_data_config.h"

#include <algorithm>

#include "config/blood_path_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/value_text.h"
#include "engine/core/engine.h"

namespace emberwall {

EMBER_TABLE(BossRaidConfig, BossRaidGlobalDataConfig, "BossRaidGlobalDataConfig", OnFirstUse, 0)
EMBER_TABLE(BossResourceStatConfig, BossResourceEnemyBasicStatDataConfig,
            "BossResourceEnemyBasicStatDataConfig", AtStart, 44)

std::string FloatValueBossRaidBuffParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, FloatText(value), TableColorHex("cTextNotEnough"));
}

// The rows need no sorting, because the whole list is searched for the smallest share above the
// given one. With shares 20, 50 and 80, a highest damage of 50 gives the row at 80, and 80 or more
// gives null.
const BossRaidDifficultyStageRewardDataConfig* BossRaidDifficultyRewardDataConfig::GetNextRewardDataConfig(
    int highest_damage_percent) const {
  const BossRaidDifficultyStageRewardDataConfig* next = nullptr;
  for (const auto& row : stageRewardDataConfigs) {
    if (row.hpPercent > highest_damage_percent && (!next || row.hpPercent < next->hpPercent)) next = &row;
  }
  return next;
}

// The lower bound is excluded and the upper one included, so calls that pass the last current
// percent as the next previous one return a row once. With shares 20, 40, 50 and 80, going from 20
// to 50 gives 40 and 50. If the percent has not risen, the list is empty.
std::vector<const BossRaidDifficultyStageRewardDataConfig*>
BossRaidDifficultyRewardDataConfig::GetReachedRewardDataConfigs(int previous_damage_percent,
                                                                int current_damage_percent) const {
  std::vector<const BossRaidDifficultyStageRewardDataConfig*> rows;
  for (const auto& row : stageRewardDataConfigs) {
    if (previous_damage_percent < row.hpPercent && row.hpPercent <= current_damage_percent)
      rows.push_back(&row);
  }
  return rows;
}

float BossRaidEnemyBasicStatDataConfig::GetInteruptionValue(EAbilityKind ability_kind) const {
  for (const auto& row : raidBossInteruptionConfigs) {
    if (row.abilityKind == ability_kind) return row.value;
  }
  return 0;
}

int BossRaidGlobalDataConfig::GetRangeMythicSummonCountPerSelectionRound() const {
  return ember::Engine::Current().Rng().Range(minMythicPerSelectionRound, maxMythicPerSelectionRound);
}

// Positions count from 0. A row with stage 0 at position 3 is number 3, while a row with stage 5
// there is number 5.
int BossRaidGlobalDataConfig::StageNumber(const BossRaidDifficultyRewardDataConfig& row, int position) {
  return row.stage == 0 && position >= 1 ? position : row.stage;
}

// A stage number wins over a position, so all rows are searched by number before the fallback.
// With rows numbered 1, 2, 3, stage 2 gives position 1, stage 0 matches no number and falls back
// to position 0, and stage 4 gives -1. With rows all left at 0, the fallback makes stage 2 find
// position 2, in step with StageNumber.
int BossRaidGlobalDataConfig::PositionOf(int selected_stage) const {
  const auto& rows = bossRaidDifficultyRewardDataConfigs;
  if (rows.empty()) return -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].stage == selected_stage) return static_cast<int>(i);
  }
  if (selected_stage >= 0 && selected_stage < static_cast<int>(rows.size())) return selected_stage;
  return -1;
}

const BossRaidDifficultyRewardDataConfig* BossRaidGlobalDataConfig::GetRewardDataConfig(
    int selected_stage) const {
  int position = PositionOf(selected_stage);
  return position < 0 ? nullptr : &bossRaidDifficultyRewardDataConfigs[static_cast<std::size_t>(position)];
}

const BossRaidDifficultyRewardDataConfig* BossRaidGlobalDataConfig::GetNextRewardDataConfig(
    int selected_stage) const {
  int position = PositionOf(selected_stage);
  // The neighbour is the next row in table order, whatever its stage number; the last row has
  // none.
  if (position < 0 || position + 1 >= static_cast<int>(bossRaidDifficultyRewardDataConfigs.size()))
    return nullptr;
  return &bossRaidDifficultyRewardDataConfigs[static_cast<std::size_t>(position + 1)];
}

const BossRaidDifficultyRewardDataConfig* BossRaidGlobalDataConfig::GetPrevRewardDataConfig(
    int selected_stage) const {
  int position = PositionOf(selected_stage);
  // Covers both the first row, at 0, and an unknown stage, at -1.
  if (position < 1) return nullptr;
  return &bossRaidDifficultyRewardDataConfigs[static_cast<std::size_t>(position - 1)];
}

ElementType BossRaidGlobalDataConfig::GetRandomElementType() const {
  // Checked first because there is no position to draw in an empty list.
  if (availableElementTypes.empty()) return ElementType::None;
  return availableElementTypes[ember::Engine::Current().Rng().Below(availableElementTypes.size())];
}

std::vector<std::string> BossRaidGlobalDataConfig::GetRandomBuffIds() const {
  std::vector<std::string> ids;
  // An amount above the pool size yields the whole pool in random order, so the result can be
  // shorter than buffAmount.
  for (std::size_t i : RandomUniqueIndexes(bossRaidBuffDataConfigs.size(), buffAmount)) {
    ids.push_back(bossRaidBuffDataConfigs[i].id);
  }
  return ids;
}

const BossRaidBuffDataConfig* BossRaidGlobalDataConfig::GetBossRaidBuffDataConfigById(
    const std::string& id) const {
  for (const auto& row : bossRaidBuffDataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::optional<std::string> BossRaidGlobalDataConfig::GetBossId(int index) const {
  if (index < 0 || index >= static_cast<int>(bossRaidInfoDataConfigs.size())) return std::nullopt;
  return bossRaidInfoDataConfigs[static_cast<std::size_t>(index)].bossId;
}

const BossRaidInfoDataConfig* BossRaidGlobalDataConfig::GetBossRaidInfoDataConfig(
    const std::string& id) const {
  // Without this check, an empty id would match a row whose bossId was left unset.
  if (id.empty()) return nullptr;
  for (const auto& row : bossRaidInfoDataConfigs) {
    if (row.bossId == id) return &row;
  }
  return nullptr;
}

std::pair<std::string, std::string> BossRaidGlobalDataConfig::GetBackground(
    const std::string& boss_id) const {
  const BossRaidInfoDataConfig* row = GetBossRaidInfoDataConfig(boss_id);
  return row ? std::pair{row->goBg, row->goSubBg} : std::pair<std::string, std::string>{};
}

std::optional<std::string> BossRaidGlobalDataConfig::GetBackgroundSprite(const std::string& boss_id) const {
  const BossRaidInfoDataConfig* row = GetBossRaidInfoDataConfig(boss_id);
  // Unlike GetBackground, which gives two empty strings for an unknown boss, this keeps an unknown
  // boss (no value) apart from a row whose sprite is empty.
  return row ? std::optional<std::string>(row->sprBg) : std::nullopt;
}

ember::Color BossRaidGlobalDataConfig::GetColorStage(int stage) const {
  if (healthBarColors.empty()) return ember::Color::White();
  int layers = std::max(1, healthBarDistributionCount);  // below 1 is a data error the content check reports
  // std::clamp needs its upper bound to be no less than its lower one, so the layer count is
  // raised to 1 first.
  int s = std::clamp(stage, 1, layers);
  int count = static_cast<int>(healthBarColors.size());
  // Colours are counted down from the top layer and repeat when there are fewer colours than
  // layers. With 10 layers and 4 colours, stage 10 takes colour 0, stage 9 colour 1, and stage 1
  // colour 1 again, since 9 % 4 is 1.
  return healthBarColors[static_cast<std::size_t>(((layers - s) % count + count) % count)];
}

std::optional<std::string> BossRaidGlobalDataConfig::GetStatusSprite(EBossRaidStatus status) const {
  for (const auto& row : bossRaidStatusSpriteDataConfigs) {
    if (row.status == status) return row.sprIcon;
  }
  return std::nullopt;
}

// Stages are numbered 1, 2, ... (the save starts at stage 1), shares rise within 0 to 100, a new week has a
// boss and an element to buff, the draws fit their pools, and the health bar has layers and colours.
TABLE_RULE(BossRaidStagesAreNumberedAndPayable) {
  const auto* raid = tables.Get<BossRaidGlobalDataConfig>("BossRaidGlobalDataConfig");
  if (!raid) return;
  const char* file = "BossRaidGlobalDataConfig.json";
  const auto& stages = raid->bossRaidDifficultyRewardDataConfigs;
  if (stages.empty())
    report.Problem(file, "bossRaidDifficultyRewardDataConfigs", "the raid needs its stages");
  for (std::size_t i = 0; i < stages.size(); ++i) {
    std::string place = "bossRaidDifficultyRewardDataConfigs[" + std::to_string(i) + "]";
    // This numbering puts stage n at position n - 1, so the search by number succeeds and the
    // fallback to positions is not needed for a listed stage.
    if (stages[i].stage != static_cast<int>(i) + 1) {
      report.Problem(file, place + ".stage",
                     "expected " + std::to_string(i + 1) + ": stages are numbered from 1");
    }
    // Starting from 0 makes the first share at least 1.
    int last = 0;
    for (std::size_t r = 0; r < stages[i].stageRewardDataConfigs.size(); ++r) {
      const auto& row = stages[i].stageRewardDataConfigs[r];
      std::string at = place + ".stageRewardDataConfigs[" + std::to_string(r) + "]";
      if (row.hpPercent <= last || row.hpPercent > 100) {
        report.Problem(file, at + ".hpPercent", "expected shares rising within 1 to 100");
      }
      // Updated even after a report, so a row is compared with its direct predecessor: in 50, 20,
      // 30 only the 20 is reported.
      last = row.hpPercent;
      CheckRewardItems(row.rewards, file, at + ".rewards", report);
    }
  }
  // The empty check must come first, as it keeps the second test from reading a row that does not
  // exist.
  if (raid->bossRaidInfoDataConfigs.empty() || raid->bossRaidInfoDataConfigs[0].bossId.empty()) {
    report.Problem(file, "bossRaidInfoDataConfigs[0].bossId",
                   "a new week's boss is the first row's, and it is set");
  }
  if (raid->availableElementTypes.empty())
    report.Problem(file, "availableElementTypes", "a week buffs one element");
  if (raid->buffAmount > static_cast<int>(raid->bossRaidBuffDataConfigs.size())) {
    report.Problem(file, "buffAmount", "more buffs drawn than the pool holds");
  }
  if (raid->minMythicPerSelectionRound > raid->maxMythicPerSelectionRound) {
    report.Problem(file, "minMythicPerSelectionRound", "expected at most maxMythicPerSelectionRound");
  }
  if (raid->healthBarDistributionCount < 1)
    report.Problem(file, "healthBarDistributionCount", "expected a layer or more");
  if (raid->mythicQuantityRates.Total() <= 0)
    report.Problem(file, "mythicQuantityRates", "a draw needs weights above 0");
  for (const auto& info : raid->bossRaidInfoDataConfigs) {
    // Stats are sought in the raid's own list, so having them in another enemy table is not
    // enough. Rows without a bossId are passed over here.
    if (!info.bossId.empty() && !raid->enemyBasicStat.GetEnemyBasicStatDataConfig(info.bossId)) {
      report.Problem(file, "enemyBasicStat", "no stats for raid boss " + info.bossId);
    }
  }
}

}  // namespace emberwall

namespace emberwall {

// The raid's health-bar layers stay within 1.5 spin prices, or the boss's health reward turns negative.
TABLE_RULE(RaidLayersFitTheSpinPrice) {
  const auto* raid = tables.Get<BossRaidGlobalDataConfig>("BossRaidGlobalDataConfig");
  const auto* play = tables.Get<GamePlayGlobalDataConfig>("GamePlayGlobalDataConfig");
  if (!raid || !play) return;
  // Both sides are doubled to compare with 1.5 prices in whole numbers, with no rounding. At a
  // price of 5 the limit is 7.5: 7 layers pass (14 against 15) and 8 are reported (16 against 15).
  if (raid->healthBarDistributionCount * 2 > play->baseCoinSummonPrice * 3) {
    report.Problem("BossRaidGlobalDataConfig.json", "healthBarDistributionCount",
                   "expected at most 1.5 x baseCoinSummonPrice of GamePlayGlobalDataConfig");
  }
}

}  // namespace emberwall
