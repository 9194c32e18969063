/*
 * Resolves chapter and sub-chapter ids to rows of the campaign table and derives names, wave
 * totals, crowns, buffs, rewards and boss ids from them. Lookups go from chapter to sub-chapter to
 * its wave or reward block; a miss on the way travels on as null, and the methods that return
 * values turn it into 0, Normal, an empty result or no value. The table rules check the numbering,
 * the rows that spawned enemies need and the chapter names, and they go on after a problem so that
 * one run reports many.
 */
#include "config/campaign_chapter_global_data_config.h"

#include "config/boss_raid_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/table_text.h"

namespace emberwall {

EMBER_TABLE(CampaignChapterConfig, CampaignChapterGlobalDataConfig, "CampaignChapterGlobalDataConfig",
            AtStart, 4)

const SubCampaignChapterDataConfig* CampaignChapterDataConfig::GetSubChapterDataConfig(
    int sub_chapter_id) const {
  // Compares the id, not the position: sub-chapter ids start at 1, so sub-chapter 1 sits at index
  // 0.
  for (const auto& sub : subCampaignChapterDataConfigs) {
    if (sub.id == sub_chapter_id) return &sub;
  }
  return nullptr;
}

std::string CampaignChapterDataConfig::GetName() const {
  return TableText("CampaignName", std::to_string(id));
}

std::string CampaignChapterGlobalDataConfig::GetChapterName(int chapter_id) const {
  const CampaignChapterDataConfig* chapter = GetChapterDataConfig(chapter_id);
  // An unknown chapter gives an empty string without a text lookup; a known one builds its name
  // through its own GetName.
  return chapter ? chapter->GetName() : std::string();
}

const std::vector<BuffDebuffDataConfig>& CampaignChapterGlobalDataConfig::EmptyBuffList() {
  // Built once on first use and kept until the program ends, so the buff lookups can return a
  // reference to it. A list local to those methods would leave the reference dangling.
  static const std::vector<BuffDebuffDataConfig> empty;
  return empty;
}

const CampaignChapterDataConfig* CampaignChapterGlobalDataConfig::GetChapterDataConfig(int chapter_id) const {
  // The scan does not use the id as an index, so it still finds the right row in a table whose ids
  // have gaps. Of two equal ids the first wins.
  for (const auto& chapter : campaignChapterDataConfigs) {
    if (chapter.id == chapter_id) return &chapter;
  }
  return nullptr;
}

const SubCampaignChapterDataConfig* CampaignChapterGlobalDataConfig::GetSubChapter(int chapter_id,
                                                                                   int sub_chapter_id) const {
  // Sub-chapter ids repeat from chapter to chapter, so the chapter has to be found first: (2, 1)
  // and (3, 1) are different rows.
  const CampaignChapterDataConfig* chapter = GetChapterDataConfig(chapter_id);
  return chapter ? chapter->GetSubChapterDataConfig(sub_chapter_id) : nullptr;
}

const SubChapterWaveDataConfig* CampaignChapterGlobalDataConfig::GetSubChapterWaveDataConfig(
    int chapter_id, int sub_chapter_id) const {
  const SubCampaignChapterDataConfig* sub = GetSubChapter(chapter_id, sub_chapter_id);
  // The pointer is borrowed from the row's shared_ptr and carries no ownership. It is null both
  // for an unknown sub-chapter and for one without a wave block.
  return sub ? sub->subChapterWaveDataConfig.get() : nullptr;
}

const SubChapterWaveRewardDataConfig* CampaignChapterGlobalDataConfig::GetSubChapterWaveRewardDataConfig(
    int chapter_id, int sub_chapter_id) const {
  const SubCampaignChapterDataConfig* sub = GetSubChapter(chapter_id, sub_chapter_id);
  // Null does not prove that the sub-chapter is unknown: the numbering rule accepts one without a
  // reward block, so callers must handle null for existing ids too.
  return sub ? sub->subCampaignChapterWaveRewardDataConfig.get() : nullptr;
}

int CampaignChapterGlobalDataConfig::GetMaxChapterId() const {
  // Takes the last row without searching for the largest id, so it depends on ascending order. An
  // empty table gives 0, which is also the tutorial's id.
  return campaignChapterDataConfigs.empty() ? 0 : campaignChapterDataConfigs.back().id;
}

std::vector<int> CampaignChapterGlobalDataConfig::GetSubChapterIds(int chapter_id) const {
  std::vector<int> ids;
  if (const CampaignChapterDataConfig* chapter = GetChapterDataConfig(chapter_id)) {
    for (const auto& sub : chapter->subCampaignChapterDataConfigs) ids.push_back(sub.id);
  }
  return ids;
}

int CampaignChapterGlobalDataConfig::GetSubChapterTotalWaves(int chapter_id, int sub_chapter_id) const {
  const SubChapterWaveDataConfig* waves = GetSubChapterWaveDataConfig(chapter_id, sub_chapter_id);
  return waves ? waves->GetTotalWaves() : 0;
}

EModeType CampaignChapterGlobalDataConfig::GetModeType(int chapter_id, int sub_chapter_id,
                                                       int wave_id) const {
  const SubChapterWaveDataConfig* waves = GetSubChapterWaveDataConfig(chapter_id, sub_chapter_id);
  // The wave id is passed on unchecked; the wave block decides what a wave it does not have gives.
  return waves ? waves->GetModeType(wave_id) : EModeType::Normal;
}

int CampaignChapterGlobalDataConfig::GetTotalCrowns() const {
  int sub_chapters = 0;
  for (const auto& chapter : campaignChapterDataConfigs) {
    sub_chapters += static_cast<int>(chapter.subCampaignChapterDataConfigs.size());
  }
  // Every sub-chapter counts in full, the tutorial's included: 2 tutorial sub-chapters and two
  // later chapters of 3 make 8, and with maxCrown 3 the total is 24.
  return maxCrown * sub_chapters;
}

const std::vector<BuffDebuffDataConfig>& CampaignChapterGlobalDataConfig::GetBuffConfigs(
    int chapter_id, int sub_chapter_id) const {
  const SubChapterWaveDataConfig* waves = GetSubChapterWaveDataConfig(chapter_id, sub_chapter_id);
  // The reference leads into the wave block or to the shared empty list, so it holds only as long
  // as the table does.
  return waves ? waves->buffDataConfigs : EmptyBuffList();
}

const std::vector<BuffDebuffDataConfig>& CampaignChapterGlobalDataConfig::GetDebuffConfigs(
    int chapter_id, int sub_chapter_id) const {
  const SubChapterWaveDataConfig* waves = GetSubChapterWaveDataConfig(chapter_id, sub_chapter_id);
  return waves ? waves->debuffDataConfigs : EmptyBuffList();
}

GameResourceList CampaignChapterGlobalDataConfig::GetPremiumRewards(int chapter_id) const {
  GameResourceList items;
  const CampaignChapterDataConfig* chapter = GetChapterDataConfig(chapter_id);
  if (!chapter) return items;
  for (const auto& sub : chapter->subCampaignChapterDataConfigs) {
    // A sub-chapter without a reward block adds nothing, and the later ones are still collected.
    if (!sub.subCampaignChapterWaveRewardDataConfig) continue;
    GameResourceList premium = sub.subCampaignChapterWaveRewardDataConfig->GetAllWavePremiumRewards();
    // Items are appended without merging, so the same resource from two sub-chapters stays as two
    // entries.
    items.insert(items.end(), premium.begin(), premium.end());
  }
  return items;
}

std::optional<std::string> CampaignChapterGlobalDataConfig::GetFinalBossId(int chapter_id,
                                                                           int sub_chapter_id) const {
  const SubChapterWaveDataConfig* waves = GetSubChapterWaveDataConfig(chapter_id, sub_chapter_id);
  return waves ? waves->GetFinalBossId() : std::nullopt;
}

namespace {
// The file name under which the rules below report their problems.
constexpr const char* kFile = "CampaignChapterGlobalDataConfig.json";
}  // namespace

// Chapter 0 is the tutorial with exactly sub-chapters 1 and 2; chapters then run 1, 2, ... without a gap,
// each with exactly sub-chapters 1, 2 and 3; every sub-chapter has waves numbered 1 to N; there are three
// crowns; and premium rewards use waves of the normal track.
TABLE_RULE(CampaignChaptersFollowTheirNumbering) {
  const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig");
  if (!campaign) return;
  // GetTotalCrowns multiplies by this number, and the crown mission table is likewise held to
  // three missions.
  if (campaign->maxCrown != 3)
    report.Problem(kFile, "maxCrown", "expected 3: a sub-chapter has three crown missions");
  const auto& chapters = campaign->campaignChapterDataConfigs;
  if (chapters.empty())
    report.Problem(kFile, "campaignChapterDataConfigs", "the campaign needs its chapters");
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    std::string place = "campaignChapterDataConfigs[" + std::to_string(c) + "]";
    // The row's position sets the expected id, which also ensures the ascending order
    // GetMaxChapterId needs. With ids 0, 1, 3 the row at index 2 is reported as expecting 2.
    if (chapters[c].id != static_cast<int>(c)) {
      report.Problem(kFile, place + ".id",
                     "expected " + std::to_string(c) + ": chapters run from 0 without a gap");
    }
    std::size_t expected_subs = c == 0 ? 2 : 3;
    const auto& subs = chapters[c].subCampaignChapterDataConfigs;
    if (subs.size() != expected_subs) {
      report.Problem(kFile, place, "expected exactly " + std::to_string(expected_subs) + " sub-chapters");
    }
    // Walks the rows that are there, not the expected number, so a wrong count is reported once
    // and the index stays in range.
    for (std::size_t s = 0; s < subs.size(); ++s) {
      std::string sub_place = place + ".subCampaignChapterDataConfigs[" + std::to_string(s) + "]";
      if (subs[s].id != static_cast<int>(s) + 1) {
        report.Problem(kFile, sub_place + ".id",
                       "expected " + std::to_string(s + 1) + ": sub-chapters run from 1");
      }
      // The null test has to come first, because the second test dereferences the pointer. The
      // continue below also skips the reward checks, which need the wave ids gathered from these
      // waves.
      if (!subs[s].subChapterWaveDataConfig ||
          subs[s].subChapterWaveDataConfig->enemyWaveDataConfigs.empty()) {
        report.Problem(kFile, sub_place, "a sub-chapter needs its waves");
        continue;
      }
      const auto& waves = subs[s].subChapterWaveDataConfig->enemyWaveDataConfigs;
      std::vector<int> wave_ids;
      for (std::size_t w = 0; w < waves.size(); ++w) {
        std::string wave_place =
            sub_place + ".subChapterWaveDataConfig.enemyWaveDataConfigs[" + std::to_string(w) + "]";
        // The index counts from 0 and the ids from 1, so index 4 must hold wave 5.
        if (waves[w].id != static_cast<int>(w) + 1) {
          report.Problem(kFile, wave_place + ".id",
                         "expected " + std::to_string(w + 1) + ": waves run from 1");
        }
        if (waves[w].profileDataConfigs.empty())
          report.Problem(kFile, wave_place, "a wave spawns at least one profile");
        for (std::size_t p = 0; p < waves[w].profileDataConfigs.size(); ++p) {
          const auto& profile = waves[w].profileDataConfigs[p];
          std::string profile_place = wave_place + ".profileDataConfigs[" + std::to_string(p) + "]";
          if (profile.id.empty() || profile.amount <= 0) {
            report.Problem(kFile, profile_place, "a profile names its enemy and spawns at least one");
          }
          // Four zeros mean no growth, and then mWave may stay 0. Once one of the other three is
          // set, mWave must be set too: rWave 2 with mWave 0 is reported, rWave 2 with mWave 1
          // passes.
          bool growth =
              profile.aChapter != 0 || profile.rChapter != 0 || profile.rWave != 0 || profile.mWave != 0;
          if (growth && profile.mWave == 0) {
            report.Problem(kFile, profile_place + ".mWave", "expected 1 for no step: 0 wipes the hit points");
          }
        }
        // Keeps the id as the row gives it, even when it was just reported, so rewards are matched
        // against the numbers really in the table.
        wave_ids.push_back(waves[w].id);
      }
      const auto& rewards = subs[s].subCampaignChapterWaveRewardDataConfig;
      if (!rewards) continue;
      std::string reward_place = sub_place + ".subCampaignChapterWaveRewardDataConfig";
      // The checks form a chain: a premium reward for wave 10 needs a normal reward for wave 10,
      // and that one in turn needs a wave 10 in the sub-chapter.
      std::vector<int> normal_waves;
      for (const auto& row : rewards->Rewards()) normal_waves.push_back(row.wave);
      auto premium = rewards->PremiumRewards();
      for (std::size_t r = 0; r < premium.size(); ++r) {
        if (std::find(normal_waves.begin(), normal_waves.end(), premium[r].wave) == normal_waves.end()) {
          report.Problem(kFile, reward_place + ".premiumRewards[" + std::to_string(r) + "]",
                         "a premium reward uses a wave of the normal track");
        }
        CheckRewardItems(premium[r].rewards, kFile,
                         reward_place + ".premiumRewards[" + std::to_string(r) + "].rewards", report);
      }
      auto normal = rewards->Rewards();
      for (std::size_t r = 0; r < normal.size(); ++r) {
        if (std::find(wave_ids.begin(), wave_ids.end(), normal[r].wave) == wave_ids.end()) {
          report.Problem(kFile, reward_place + ".rewards[" + std::to_string(r) + "]", "no such wave");
        }
        CheckRewardItems(normal[r].rewards, kFile,
                         reward_place + ".rewards[" + std::to_string(r) + "].rewards", report);
      }
    }
  }
}

}  // namespace emberwall

namespace emberwall {

// Every enemy a wave spawns has its stats (a great boss's in the boss-raid table), a codex row and a kill
// ladder: without them it cannot spawn, or its codex entry stays Completed for ever.
TABLE_RULE(WaveEnemiesHaveTheirRows) {
  const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig");
  const auto* stats = tables.Get<EnemyBasicStatGlobalDataConfig>("EnemyBasicStatGlobalDataConfig");
  const auto* raid = tables.Get<BossRaidGlobalDataConfig>("BossRaidGlobalDataConfig");
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  const auto* ladders = tables.Get<EnemySlainProgressGlobalDataConfig>("EnemySlainProgressGlobalDataConfig");
  // Only the campaign table is indispensable. Without the stats, codex or ladder table just that
  // one check drops out; without the raid table, stats are sought in the basic table alone.
  if (!campaign) return;
  for (std::size_t c = 0; c < campaign->campaignChapterDataConfigs.size(); ++c) {
    const auto& chapter = campaign->campaignChapterDataConfigs[c];
    for (std::size_t s = 0; s < chapter.subCampaignChapterDataConfigs.size(); ++s) {
      const auto& sub = chapter.subCampaignChapterDataConfigs[s];
      // The numbering rule already reports a missing wave block, so it is passed over here without
      // a second problem.
      if (!sub.subChapterWaveDataConfig) continue;
      const auto& waves = sub.subChapterWaveDataConfig->enemyWaveDataConfigs;
      for (std::size_t w = 0; w < waves.size(); ++w) {
        for (std::size_t p = 0; p < waves[w].profileDataConfigs.size(); ++p) {
          // The same enemy is checked at each place it spawns, so one missing row is reported once
          // for every profile that uses it.
          const std::string& id = waves[w].profileDataConfigs[p].id;
          std::string place = "campaignChapterDataConfigs[" + std::to_string(c) +
                              "].subCampaignChapterDataConfigs[" + std::to_string(s) +
                              "].subChapterWaveDataConfig.enemyWaveDataConfigs[" + std::to_string(w) +
                              "].profileDataConfigs[" + std::to_string(p) + "].id";
          // One hit in either table is enough. The raid table carries its own nested stat table,
          // which is searched only when the basic lookup fails.
          if (stats && !stats->GetEnemyBasicStatDataConfig(id) &&
              !(raid && raid->enemyBasicStat.GetEnemyBasicStatDataConfig(id)))
            report.Problem(kFile, place, id + " has no stats");
          if (codex && !codex->GetEnemyCodexDataConfig(id))
            report.Problem(kFile, place, id + " has no codex row");
          if (ladders && !ladders->GetLadder(id)) report.Problem(kFile, place, id + " has no kill ladder");
        }
      }
    }
  }
}

}  // namespace emberwall

namespace emberwall {

// GetName reads the text "CampaignName" under the id in decimal, so each row is checked for that
// same pair. A change to the key there has to be made here too.
TABLE_RULE(ChaptersHaveNames) {
  const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig");
  if (!campaign) return;
  for (std::size_t c = 0; c < campaign->campaignChapterDataConfigs.size(); ++c) {
    tables.RequireText(report, kFile, "campaignChapterDataConfigs[" + std::to_string(c) + "].id",
                       "CampaignName", std::to_string(campaign->campaignChapterDataConfigs[c].id));
  }
}

}  // namespace emberwall
