/*
 * Finds a text style preset by its type, and checks that each keyed text has an entry for the four
 * listed languages. The rule only reads the table and reports each gap, so one text lacking two
 * languages gives two problems.
 */
#include "config/localization_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(LocalizeConfig, LocalizationGlobalDataConfig, "LocalizationGlobalDataConfig", AtStart, 22)

const TextPresetData* TextPresetDataConfig::GetTextPreset(EPresetType presetType) const {
  for (const TextPresetData& preset : textPresets) {
    // The first match wins when a type is repeated. The pointer refers into textPresets, so
    // changing that vector can invalidate it.
    if (preset.presetType == presetType) return &preset;
  }
  return nullptr;
}

// Every text comes in the four languages the game ships.
TABLE_RULE(LocalizedItemsInEveryLanguage) {
  const auto* texts = tables.Get<LocalizationGlobalDataConfig>("LocalizationGlobalDataConfig");
  if (!texts) return;
  for (std::size_t i = 0; i < texts->localizeItems.size(); ++i) {
    const LocalizeItemDataConfig& item = texts->localizeItems[i];
    for (ELanguage language :
         {ELanguage::English, ELanguage::Japanese, ELanguage::Vietnamese, ELanguage::Korean}) {
      bool found = false;
      for (const LocalizeTranslation& entry : item.tranlasions) found = found || entry.language == language;
      if (!found) {
        report.Problem("LocalizationGlobalDataConfig.json", Place("localizeItems", i, "tranlasions"),
                       "expected a " + std::string(ember::EnumName(language)) + " translation");
      }
    }
  }
}

}  // namespace emberwall
