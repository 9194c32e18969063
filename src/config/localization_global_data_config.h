// Texts keyed by an enum rather than by a string table, with one translation per language, and the text
// style presets. A missing language falls back to English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(ELocalizeType, None = 0, Play = 1, Craft = 2, FarmerDescription = 3)
EMBER_ENUM(ELanguage, None = 0, English = 1, Japanese = 2, Vietnamese = 3, Korean = 4)
EMBER_ENUM(EPresetType, Title1 = 0, Title2 = 1, Title3 = 2, Content1 = 3, Content2 = 4, Button1 = 5,
           Button2 = 6, Button3 = 7, Quote1 = 8, Quote2 = 9, Quote3 = 10, Quote4 = 11, Normal = 12)

struct LocalizeTranslation {
  LocalizeTranslation() = default;
  LocalizeTranslation(ELanguage lang, std::string trans) : language(lang), translation(std::move(trans)) {}

  ELanguage language = ELanguage::None;
  std::string translation;

  DESCRIBE(LocalizeTranslation, void, language, translation)
};

struct LocalizeItemDataConfig {
  ELocalizeType type = ELocalizeType::None;
  std::vector<LocalizeTranslation> tranlasions;

  // The first entry of the language (None never matches), else the first English one, else null.
  const std::string* GetTranslation(ELanguage lang) const;

  DESCRIBE(LocalizeItemDataConfig, void, type, tranlasions)
};

struct TextPresetData {
  std::string name = "Normal";
  EPresetType presetType = EPresetType::Normal;
  ember::Vec2 offset{0, 0};
  float fontSize = 0;
  std::string fontAsset;  // a font of assets/fonts.json
  int fontStyle = 0;      // the text renderer's style flags

  DESCRIBE(TextPresetData, void, name, presetType, offset, fontSize, fontAsset, fontStyle)
};

struct TextPresetDataConfig {
  std::vector<TextPresetData> textPresets;

  const TextPresetData* GetTextPreset(EPresetType presetType) const;

  DESCRIBE(TextPresetDataConfig, void, textPresets)
};

class LocalizationGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<LocalizeItemDataConfig> localizeItems;
  std::vector<TextPresetDataConfig> textPresetDataConfigs;

  std::string_view SheetLoadName() const override { return "LocalizationGlobalDataConfig"; }

  const LocalizeItemDataConfig* GetLocalizeItem(ELocalizeType type) const;

  DESCRIBE(LocalizationGlobalDataConfig, void, localizeItems, textPresetDataConfigs)
};

}  // namespace emberwall
