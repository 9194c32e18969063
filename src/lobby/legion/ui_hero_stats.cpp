/*
 * Fills the stat displays of the hero info screen from the config tables and the player's record.
 * UIStatsInfo turns a hero, level and star into formatted texts and fits its panel to the rows
 * shown. UIStarBonusStats finds the bonuses of the next star and hands them in order to its
 * UIBonusStat rows, which build name, value and unit through shared helpers. Each Refresh works
 * from the view's current uiData and blanks or hides what has no data.
 */
#include "lobby/legion/ui_hero_stats.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "foundation/localization.h"
#include "lobby/legion/hero_display_stats.h"
#include "player/legion_queries.h"

namespace emberwall {

// ---- UIStatsInfo

namespace {
// Places among the panel's values.
constexpr std::size_t kMoveSpeedStat = 6, kManaStat = 7, kManaRegenStat = 8;
// The panel's height around its rows: the header above them, the paper's edge below, and each row with
// the space after it.
constexpr float kPanelAboveRows = 150, kPanelBelowRows = 100, kRowPitch = 86, kRowSpacing = 10;
}  // namespace

void UIStatsInfo::Initialization() {
  UIViewOf::Initialization();
  // The bound_ flag keeps a repeated call from adding a second click handler.
  if (btnClose && !bound_) {
    bound_ = true;
    btnClose->onClick.Add(ember::Lifetime(*this), [this] { Hide(true); });
  }
}

void UIStatsInfo::Refresh() {
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  const HeroBasicStatDataConfig* row = heroes ? heroes->GetBasicStatById(uiData.heroId) : nullptr;
  std::vector<std::string> values;
  bool moves = false, casts = false;
  if (row) {
    HeroDisplayStats stats = HeroDisplayStatHelper::GetStats(uiData);
    HeroStatTexts texts = FormatStatTexts(*row, stats);
    values.assign(texts.begin(), texts.end());
    moves = stats.moveSpeed > 0;
    casts = stats.mp > 0;
  }
  // Heroes hold their place behind the wall, so the move speed row shows only for one whose table gives it
  // a speed, and the mana rows only for one with mana; a value's row is its label's parent.
  int shown = 0;
  // Labels and values pair up by position, so txtStats must keep the order of FormatStatTexts,
  // with places 6, 7 and 8 for move speed, mana and mana regeneration. For an unknown hero the
  // texts are blank and those three rows hide.
  for (std::size_t i = 0; i < txtStats.size(); ++i) {
    ember::ui::Label* label = txtStats[i].Get();
    if (!label) continue;
    label->SetText(i < values.size() ? values[i] : "");
    const bool show = i == kMoveSpeedStat ? moves : i == kManaStat || i == kManaRegenStat ? casts : true;
    if (ember::Node* row_node = label->GetNode().Parent()) row_node->SetActive(show);
    shown += show ? 1 : 0;
  }
  // The last row has no space after it, so one kRowSpacing comes off. Nine rows give 150 + 9 * 86
  // - 10 + 100 = 1014; with the move speed and mana rows hidden, six give 756.
  if (ember::ui::Rect* rect = panel.Get())
    rect->size.y = kPanelAboveRows + static_cast<float>(shown) * kRowPitch - kRowSpacing + kPanelBelowRows;
}

// ---- UIBonusStat

std::string UIBonusStat::GetKeyLocalization(const LevelUnlockBehaviour& behaviour) {
  return BonusStatKey(behaviour);
}

std::string UIBonusStat::GetType(const LevelUnlockBehaviour& behaviour) {
  std::string key = GetKeyLocalization(behaviour);
  return key.empty() ? ""
                     : ExtensionLocalization::GetString(
                           ExtensionLocalization::BOSS_RAID_BUFF_EFFECT_TYPE_TABLE, key, key);
}

float UIBonusStat::GetValue(const LevelUnlockBehaviour& behaviour) { return BonusStatValue(behaviour); }

std::string UIBonusStat::FormatValue(float value) { return FormatBonusValue(value); }

std::string UIBonusStat::GetUnit(const LevelUnlockBehaviour& behaviour) { return BonusStatUnit(behaviour); }

void UIBonusStat::Refresh() {
  const LevelUnlockBehaviour* behaviour = uiData.get();
  if (txtType) txtType->SetText(behaviour ? GetType(*behaviour) : "");
  if (txtValue) txtValue->SetText(behaviour ? FormatValue(GetValue(*behaviour)) + GetUnit(*behaviour) : "");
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
  // A hero not owned counts as star 0 whatever its record says, so it previews star 1; an owned
  // hero at star 3 previews star 4.
  return HeroDisplayStatHelper::GetStarBonuses(row, *unlocks, (IsHeroOwned(hero_id) ? record->star : 0) + 1);
}

void UIStarBonusStats::HideBonusStats() {
  for (const auto& ref : bonusStats) {
    if (UIBonusStat* row = ref.Get()) row->Hide(true);
  }
}

// All rows hide first, so a hero with fewer bonuses keeps none of the previous hero's rows.
// Bonuses beyond the available rows are not shown.
void UIStarBonusStats::Refresh() {
  HideBonusStats();
  std::vector<LevelUnlockBehaviourPtr> bonuses = NextStarBonuses(uiData);
  for (std::size_t i = 0; i < bonusStats.size() && i < bonuses.size(); ++i) {
    if (UIBonusStat* row = bonusStats[i].Get()) row->Show(bonuses[i], true);
  }
}

}  // namespace emberwall
