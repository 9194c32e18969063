/*
 * Answers questions about the blood-path table: linear searches find a debuff or sub-chapter, and
 * random draws go through one helper that picks row positions without repeats. Returned pointers
 * lead into the table's own vectors, so they hold only while those rows stay in place. A missing
 * row gives null, 0 or an empty list instead of an error. The rule at the end checks the table's
 * rows and compares them with the campaign's chapters.
 */
#include "config/blood_path_global_data_config.h"

#include <numeric>

#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/table_text.h"
#include "config/value_text.h"
#include "engine/core/engine.h"

namespace emberwall {

EMBER_TABLE(BloodPathConfig, BloodPathGlobalDataConfig, "BloodPathGlobalDataConfig", OnFirstUse, 0)

std::vector<std::size_t> RandomUniqueIndexes(std::size_t size, int count) {
  // Draws without replacement: the random number is a position in `left`, and the value there is
  // moved to `picked`. With size 4 and count 2, drawing position 1 takes 1 and leaves {0, 2, 3};
  // drawing position 1 again takes 2.
  std::vector<std::size_t> left(size);
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::size_t> picked;
  // The size is cast to int so that a negative count draws nothing; compared as unsigned, -1 would
  // be huge and draw everything. The empty check keeps Below from being asked for a number below
  // 0.
  while (!left.empty() && static_cast<int>(picked.size()) < count) {
    std::size_t at = ember::Engine::Current().Rng().Below(left.size());
    picked.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picked;
}

std::string IntValueBloodPathDebuffParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, std::to_string(value));
}

std::string FloatValueBloodPathDebuffParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, FloatText(value));
}

std::string BloodPathDebuffDataConfig::GetDescription() const {
  // A row without parameters returns this text as it stands; otherwise the parameters' own type
  // decides how the value is written into it.
  std::string text = TableText("BloodPathDescription", std::to_string(id));
  return debuffParams ? debuffParams->FormatDescription(text) : text;
}

const BloodPathDebuffDataConfig* BloodPathGlobalDataConfig::GetDebuffConfig(EBloodPathDebuff debuff) const {
  for (const auto& row : bloodPathDebuffDataConfigs) {
    if (row.debuffType == debuff) return &row;
  }
  return nullptr;
}

std::vector<const BloodPathDebuffDataConfig*> BloodPathGlobalDataConfig::GetRandomDebuffConfigs(
    int count) const {
  std::vector<const BloodPathDebuffDataConfig*> rows;
  for (std::size_t i : RandomUniqueIndexes(bloodPathDebuffDataConfigs.size(), count)) {
    rows.push_back(&bloodPathDebuffDataConfigs[i]);
  }
  return rows;
}

// Distinctness is by row, not by type: two rows of one type could both be drawn, which is why the
// table rule below reports such rows.
std::vector<EBloodPathDebuff> BloodPathGlobalDataConfig::GetRandomUniqueDebuffs(int debuff_count) const {
  std::vector<EBloodPathDebuff> types;
  for (std::size_t i : RandomUniqueIndexes(bloodPathDebuffDataConfigs.size(), debuff_count)) {
    types.push_back(bloodPathDebuffDataConfigs[i].debuffType);
  }
  return types;
}

std::vector<std::string> BloodPathGlobalDataConfig::GetBloodPathIcons() const {
  std::vector<std::string> icons;
  for (const auto& row : bloodPathDebuffDataConfigs) icons.push_back(row.sprIcon);
  return icons;
}

const BloodPathSubChapterDataConfig* BloodPathGlobalDataConfig::GetBloodPathSubChapterDataConfig(
    int chapter_id, int sub_chapter_id) const {
  for (const auto& chapter : bloodPathChapterDataConfigs) {
    if (chapter.id != chapter_id) continue;
    for (const auto& sub : chapter.subChapters) {
      if (sub.id == sub_chapter_id) return &sub;
    }
    // The search ends with the first chapter row of that id, so sub-chapters under a later row
    // with the same id are not found.
    return nullptr;
  }
  return nullptr;
}

GameResourceList BloodPathGlobalDataConfig::GetBloodPathSubChapterRewards(int chapter_id, int sub_chapter_id,
                                                                          bool is_first_play) const {
  const BloodPathSubChapterDataConfig* sub = GetBloodPathSubChapterDataConfig(chapter_id, sub_chapter_id);
  // The list is returned by copy, and a row without firstRewards looks the same to the caller as a
  // missing sub-chapter.
  return sub && sub->firstRewards ? *sub->firstRewards : GameResourceList{};
}

int BloodPathGlobalDataConfig::GetDebuffCount(int chapter, int sub_chapter) const {
  const BloodPathSubChapterDataConfig* sub = GetBloodPathSubChapterDataConfig(chapter, sub_chapter);
  return sub ? sub->debuffCount : 0;
}

float BloodPathGlobalDataConfig::GetHpMultiplier(int chapter, int sub_chapter) const {
  const BloodPathSubChapterDataConfig* sub = GetBloodPathSubChapterDataConfig(chapter, sub_chapter);
  // A missing sub-chapter adds 0 percent, not the 130 that a row has by default.
  return sub ? sub->hpMultiplier : 0;
}

// Blood-path rows mirror every campaign sub-chapter from chapter 1 on; a run never draws more debuffs than
// there are; each debuff type appears once.
TABLE_RULE(BloodPathMirrorsTheCampaign) {
  const auto* blood = tables.Get<BloodPathGlobalDataConfig>("BloodPathGlobalDataConfig");
  if (!blood) return;
  const char* file = "BloodPathGlobalDataConfig.json";
  const auto& debuffs = blood->bloodPathDebuffDataConfigs;
  for (std::size_t i = 0; i < debuffs.size(); ++i) {
    if (debuffs[i].debuffType == EBloodPathDebuff::None || !debuffs[i].debuffParams) {
      report.Problem(file, "bloodPathDebuffDataConfigs[" + std::to_string(i) + "]",
                     "a debuff names its type and its parameters");
    }
    tables.RequireText(report, file, "bloodPathDebuffDataConfigs[" + std::to_string(i) + "].id",
                       "BloodPathDescription", std::to_string(debuffs[i].id));
    // Compares with the earlier rows only, so a pair is reported once, at its later row. Three
    // rows of one type give three reports: one at the second row and two at the third.
    for (std::size_t j = 0; j < i; ++j) {
      if (debuffs[j].debuffType == debuffs[i].debuffType) {
        report.Problem(file, "bloodPathDebuffDataConfigs[" + std::to_string(i) + "]",
                       "a second row of one debuff");
      }
    }
  }
  for (std::size_t c = 0; c < blood->bloodPathChapterDataConfigs.size(); ++c) {
    const auto& chapter = blood->bloodPathChapterDataConfigs[c];
    for (std::size_t s = 0; s < chapter.subChapters.size(); ++s) {
      std::string place =
          "bloodPathChapterDataConfigs[" + std::to_string(c) + "].subChapters[" + std::to_string(s) + "]";
      const auto& sub = chapter.subChapters[s];
      if (sub.debuffCount < 0 || sub.debuffCount > static_cast<int>(debuffs.size())) {
        report.Problem(file, place + ".debuffCount", "expected at most as many debuffs as the table holds");
      }
      if (sub.firstRewards) CheckRewardItems(*sub.firstRewards, file, place + ".firstRewards", report);
    }
  }
  // Fetched only now, so the blood path's own rows are checked even when the campaign table is
  // absent.
  const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig");
  if (!campaign) return;
  for (const auto& chapter : campaign->campaignChapterDataConfigs) {
    if (chapter.id < 1) continue;
    for (const auto& sub : chapter.subCampaignChapterDataConfigs) {
      // Uses the same lookup as the other queries, so a sub-chapter hidden behind a repeated
      // chapter row is reported too.
      if (!blood->GetBloodPathSubChapterDataConfig(chapter.id, sub.id)) {
        report.Problem(file, "bloodPathChapterDataConfigs",
                       "no row for campaign chapter " + std::to_string(chapter.id) + " sub-chapter " +
                           std::to_string(sub.id));
      }
    }
  }
}

}  // namespace emberwall
