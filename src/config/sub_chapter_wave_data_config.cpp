/*
 * Answers questions about waves and their rewards by scanning short lists in table order, so the
 * first match wins wherever one result is wanted. Wave queries add up or search the spawn
 * profiles, and the sub-chapter queries build on them: the final boss, for example, is the last
 * wave's GetBossId. Reward queries first pick the rows of a track and then join their items. Row
 * pointers refer into the tables themselves and last only while those stay unchanged.
 */
#include "config/sub_chapter_wave_data_config.h"

#include <algorithm>

#include "config/table_text.h"
#include "config/value_text.h"

namespace emberwall {

// The base class returns the description untouched, so callers can format any buff parameters
// through the same virtual call.
std::string FloatValueChapterBuffParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, FloatText(value), TableColorHex("cTextNotEnough"));
}

// Without a "-", find returns npos and substr takes the whole string. "golem-3" gives "golem",
// "golem" stays "golem", and "-3" gives an empty kind.
std::string EnemyKindOf(const std::string& enemy_id) { return enemy_id.substr(0, enemy_id.find('-')); }

// The lookup uses the kind, so "golem-1" and "golem-2" share one text.
std::string EnemySpawnProfileDataConfig::GetName() const { return TableText("EnemyName", EnemyKindOf(id)); }

bool EnemySpawnProfileDataConfig::IsBossWave() const {
  return waveProfileType == EWaveProfileType::Boss || type == EnemyType::Boss;
}

// Not the opposite of IsBossWave: a Boss enemy in a BossWorld profile satisfies both.
bool EnemySpawnProfileDataConfig::IsBossWorldWave() const {
  return waveProfileType == EWaveProfileType::BossWorld || type == EnemyType::BossWorld;
}

// The wave's members are copied one by one, so a new member must be added here or the copy loses
// it. A profile's Clone copies the whole struct and needs no such care. In the copy waveRewards is
// always set, if only to an empty list.
EnemyWaveDataConfig EnemyWaveDataConfig::Clone() const {
  EnemyWaveDataConfig copy(id);
  copy.modeType = modeType;
  copy.waveRewards = waveRewards.value_or(std::vector<InGameResource>{});
  for (const EnemySpawnProfileDataConfig& profile : profileDataConfigs)
    copy.profileDataConfigs.push_back(profile.Clone());
  return copy;
}

std::vector<std::string> EnemyWaveDataConfig::GetEnemyIDs() const {
  std::vector<std::string> ids;
  for (const auto& profile : profileDataConfigs) ids.push_back(profile.id);
  return ids;
}

std::vector<std::string> EnemyWaveDataConfig::GetEnemyNames() const {
  std::vector<std::string> names;
  for (const auto& profile : profileDataConfigs) names.push_back(profile.name);
  return names;
}

std::string EnemyWaveDataConfig::GetFirstEnemyID() const {
  return profileDataConfigs.empty() ? std::string() : profileDataConfigs.front().id;
}

int EnemyWaveDataConfig::GetTotalEnemies() const {
  int total = 0;
  for (const auto& profile : profileDataConfigs) total += profile.amount;
  return total;
}

const EnemySpawnProfileDataConfig* EnemyWaveDataConfig::GetWaveProfileDataConfig(int index) const {
  // Must come first, because the fallback below calls front(), which is undefined on an empty
  // vector. With three profiles, index 2 gives the third, while 3 and -1 give the first.
  if (profileDataConfigs.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(profileDataConfigs.size())) return &profileDataConfigs.front();
  return &profileDataConfigs[static_cast<std::size_t>(index)];
}

// Compares addresses, so a profile from a Clone() is never final in the source wave, even with
// equal contents. Pass a pointer obtained from this same wave object.
bool EnemyWaveDataConfig::IsFinalWaveProfile(const EnemySpawnProfileDataConfig* profile) const {
  return profile && !profileDataConfigs.empty() && profile == &profileDataConfigs.back();
}

// The last profile's time counts too: profiles of 5, 5 and 10 seconds give 20.
float EnemyWaveDataConfig::GetTimeToNextWave() const {
  float total = 0;
  for (const auto& profile : profileDataConfigs) total += profile.timeToNextWaveProfile;
  return total;
}

// Either field is enough to make a profile a boss. The result is the kind, not the full enemy id,
// so it cannot be compared with profile.id directly.
std::optional<std::string> EnemyWaveDataConfig::GetBossId() const {
  for (const auto& profile : profileDataConfigs) {
    bool boss_profile = profile.waveProfileType == EWaveProfileType::Boss ||
                        profile.waveProfileType == EWaveProfileType::BossWorld;
    bool boss_enemy = profile.type == EnemyType::Boss || profile.type == EnemyType::BossWorld;
    if (boss_profile || boss_enemy) return EnemyKindOf(profile.id);
  }
  return std::nullopt;
}

// Wider than the profile's own IsBossWave, since BossWorld counts here as well.
bool EnemyWaveDataConfig::IsBossWave() const { return GetBossId().has_value(); }

namespace {
const BuffDebuffDataConfig* FindBuff(const std::vector<BuffDebuffDataConfig>& rows, const std::string& id) {
  for (const auto& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
}  // namespace

const BuffDebuffDataConfig* SubChapterWaveDataConfig::GetBuffDataConfigById(const std::string& id) const {
  return FindBuff(buffDataConfigs, id);
}

const BuffDebuffDataConfig* SubChapterWaveDataConfig::GetDeBuffDataConfigById(const std::string& id) const {
  return FindBuff(debuffDataConfigs, id);
}

const EnemyWaveDataConfig* SubChapterWaveDataConfig::GetEnemyWaveDataConfig(int id) const {
  for (const auto& wave : enemyWaveDataConfigs) {
    if (wave.id == id) return &wave;
  }
  return nullptr;
}

// An unknown wave id reads as Normal, so the result does not tell whether the wave exists.
EModeType SubChapterWaveDataConfig::GetModeType(int wave_id) const {
  const EnemyWaveDataConfig* wave = GetEnemyWaveDataConfig(wave_id);
  return wave ? wave->modeType : EModeType::Normal;
}

// Takes the last wave by position, not the one with the highest id, so the list has to be kept in
// wave order.
std::optional<std::string> SubChapterWaveDataConfig::GetFinalBossId() const {
  if (enemyWaveDataConfigs.empty()) return std::nullopt;
  return enemyWaveDataConfigs.back().GetBossId();
}

namespace {

// Walks the track and not the ids, so repeated ids add nothing and unknown ones are ignored. For
// rows of waves 3, 5 and 8, the ids {5, 3, 5} give the rows 3 and 5. Two rows with the same wave
// are both kept.
std::vector<const CampaignWaveRewardDataConfig*> RowsOf(
    const std::optional<std::vector<CampaignWaveRewardDataConfig>>& track, const std::vector<int>& ids) {
  std::vector<const CampaignWaveRewardDataConfig*> rows;
  if (!track) return rows;
  for (const auto& row : *track) {
    if (std::find(ids.begin(), ids.end(), row.wave) != ids.end()) rows.push_back(&row);
  }
  return rows;
}

// Items are joined, not merged: a resource rewarded by two rows appears twice, and a caller that
// wants totals must add them up.
GameResourceList ItemsOf(const std::vector<const CampaignWaveRewardDataConfig*>& rows) {
  GameResourceList items;
  for (const auto* row : rows) items.insert(items.end(), row->rewards.begin(), row->rewards.end());
  return items;
}

}  // namespace

std::vector<const CampaignWaveRewardDataConfig*>
SubChapterWaveRewardDataConfig::GetCampaignWaveRewardDataConfigs(const std::vector<int>& ids) const {
  return RowsOf(rewards, ids);
}

GameResourceList SubChapterWaveRewardDataConfig::GetWaveRewards(const std::vector<int>& ids) const {
  return ItemsOf(RowsOf(rewards, ids));
}

std::vector<const CampaignWaveRewardDataConfig*>
SubChapterWaveRewardDataConfig::GetCampaignWavePremiumRewardDataConfigs(const std::vector<int>& ids) const {
  return RowsOf(premiumRewards, ids);
}

GameResourceList SubChapterWaveRewardDataConfig::GetWavePremiumRewards(const std::vector<int>& ids) const {
  return ItemsOf(RowsOf(premiumRewards, ids));
}

GameResourceList SubChapterWaveRewardDataConfig::GetAllWavePremiumRewards() const {
  GameResourceList items;
  if (!premiumRewards) return items;
  for (const auto& row : *premiumRewards) items.insert(items.end(), row.rewards.begin(), row.rewards.end());
  return items;
}

std::vector<std::shared_ptr<SubChapterWaveRewardDataConfig>> ChapterWaveRewardDataConfig::GetSubChapters(
    int chapter_id) const {
  for (const auto& chapter : chapters) {
    // Copies the list of pointers, not the sub-chapters, so a change made through the result
    // reaches the table's own objects.
    if (chapter.chapterId == chapter_id) return chapter.subChapters;
  }
  return {};
}

std::vector<CampaignWaveRewardDataConfig> ChapterWaveRewardDataConfig::GetAllRewards(int chapter_id) const {
  std::vector<CampaignWaveRewardDataConfig> rows;
  for (const auto& sub : GetSubChapters(chapter_id)) {
    // A list entry may be a null pointer; it is skipped before Rewards() is called on it.
    if (!sub) continue;
    // Rewards() returns a temporary copy of the track, so the rows are copied out, as pointers to
    // them would dangle after the loop.
    for (auto& row : sub->Rewards()) rows.push_back(row);
  }
  return rows;
}

}  // namespace emberwall
