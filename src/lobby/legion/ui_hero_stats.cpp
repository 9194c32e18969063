#include "lobby/legion/ui_hero_stats.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "foundation/localization.h"
#include "lobby/legion/hero_display_stats.h"
#include "lobby/legion/legion_queries.h"

namespace emberwall {

// ---- UIStatsInfo

void UIStatsInfo::Initialization() {
  UIViewOf::Initialization();
  if (btnClose && !bound_) {
    bound_ = true;
    btnClose->onClick.Add(ember::Lifetime(*this), [this] { Hide(true); });
  }
}

void UIStatsInfo::Refresh() {
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  const HeroBasicStatDataConfig* row = heroes ? heroes->GetBasicStatById(uiData.heroId) : nullptr;
  std::vector<std::string> values;
  if (row) {
    HeroStatTexts texts =
        FormatStatTexts(*row, GetDisplayStats(uiData.heroId, uiData.currentLevel, uiData.currentStar));
    values.assign(texts.begin(), texts.end());
  }
  for (std::size_t i = 0; i < txtStats.size(); ++i) {
    if (ember::ui::Label* label = txtStats[i].Get()) label->SetText(i < values.size() ? values[i] : "");
  }
}

// ---- UIBonusStat

void UIBonusStat::Refresh() {
  const LevelUnlockBehaviour* behaviour = uiData.get();
  std::string key = behaviour ? BonusStatKey(*behaviour) : "";
  if (txtType) {
    txtType->SetText(key.empty() ? ""
                                 : ExtensionLocalization::GetString(
                                       ExtensionLocalization::BOSS_RAID_BUFF_EFFECT_TYPE_TABLE, key, key));
  }
  if (txtValue) txtValue->SetText(behaviour ? BonusStatValueText(*behaviour) : "");
}

// ---- UIStarBonusStats

std::vector<LevelUnlockBehaviourPtr> UIStarBonusStats::NextStarBonuses(const std::string& hero_id) {
  std::vector<LevelUnlockBehaviourPtr> found;
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroLevelUnlockGlobalDataConfig* unlocks = tables ? tables->HeroLevelUnlockConfig() : nullptr;
  const HeroBasicStatDataConfig* row =
      heroes && !hero_id.empty() ? heroes->GetBasicStatById(hero_id) : nullptr;
  LegionSaveDataPtr record = row ? HeroRecord(hero_id) : nullptr;
  if (!row || !record || !unlocks) return found;
  return GetStarBonuses(row, *unlocks, (IsHeroOwned(hero_id) ? record->star : 0) + 1);
}

void UIStarBonusStats::HideBonusStats() {
  for (const auto& ref : bonusStats) {
    if (UIBonusStat* row = ref.Get()) row->Hide(true);
  }
}

void UIStarBonusStats::Refresh() {
  HideBonusStats();
  std::vector<LevelUnlockBehaviourPtr> bonuses = NextStarBonuses(uiData);
  for (std::size_t i = 0; i < bonusStats.size() && i < bonuses.size(); ++i) {
    if (UIBonusStat* row = bonusStats[i].Get()) row->Show(bonuses[i], true);
  }
}

}  // namespace emberwall
