// Texts keyed by an enum rather than by a string table, with one translation per language (the records are
// the localisation layer's, which reads them from here), and the text style presets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_ENUM(EPresetType, Title1 = 0, Title2 = 1, Title3 = 2, Content1 = 3, Content2 = 4, Button1 = 5,
           Button2 = 6, Button3 = 7, Quote1 = 8, Quote2 = 9, Quote3 = 10, Quote4 = 11, Normal = 12)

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

  DESCRIBE(LocalizationGlobalDataConfig, void, localizeItems, textPresetDataConfigs)
};

}  // namespace emberwall
