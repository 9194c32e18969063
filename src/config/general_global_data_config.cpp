/*
 * Registers the general settings, draws tip texts and checks the settings' values. Texts come by
 * two paths: a row draws from its own dialogues with the caller's generator, while the static
 * functions draw from the localised string tables and need no settings object. The content rule
 * shares the multiplier lookup with other callers.
 */
#include "config/general_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "engine/core/random.h"
#include "foundation/extension_random.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(GeneralConfig, GeneralGlobalDataConfig, "GeneralGlobalDataConfig", AtStart, 16)

std::string LoadingTipDataConfig::GetRandomDialogue(ember::Random& random) const {
  // Without this return an empty list would be indexed below.
  if (dialogues.empty()) return {};
  const std::string& dialogue = dialogues[random.Below(dialogues.size())];
  switch (tipType) {
    case ELoadingTipType::Tip: return std::string(STR_TIP) + dialogue;
    case ELoadingTipType::Trick: return std::string(STR_TRICK) + dialogue;
    case ELoadingTipType::Story: return std::string(STR_STORY) + dialogue;
    default: return dialogue;
  }
}

std::string GeneralGlobalDataConfig::GetRandomDialogue(ELoadingTipType type) {
  std::string_view table;
  switch (type) {
    case ELoadingTipType::Tip: table = ExtensionLocalization::TIP_TABLE; break;
    case ELoadingTipType::Trick: table = ExtensionLocalization::TRICK_TABLE; break;
    case ELoadingTipType::Story: table = ExtensionLocalization::STORY_TABLE; break;
    default: return {};
  }
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::LOADING_TIP_TYPE_TABLE, type, "") +
         ": " + ExtensionLocalization::GetRandomString(table, "");
}

std::string GeneralGlobalDataConfig::GetRandomTipOrTrick() {
  // None is left out because GetRandomDialogue answers it with an empty text; Story stays in the
  // draw.
  return GetRandomDialogue(GetRandomEnumValueExcluding<ELoadingTipType>({ELoadingTipType::None}));
}

int GeneralGlobalDataConfig::GetRewardMultiplierIndex(float multiplier) const {
  for (std::size_t i = 0; i < availableRewardMultiplier.size(); ++i) {
    // Compared exactly, with no tolerance: in {1, 2, 5}, 2 gives 1 and 2.5 gives -1. Of equal
    // entries the first counts.
    if (availableRewardMultiplier[i] == multiplier) return static_cast<int>(i);
  }
  return -1;
}

// Settings that default to 0 but that energy, speed and the board cannot do without.
TABLE_RULE(GeneralSettingsSet) {
  const auto* general = tables.Get<GeneralGlobalDataConfig>("GeneralGlobalDataConfig");
  if (!general) return;
  const std::string file = "GeneralGlobalDataConfig.json";
  auto positive = [&](std::string_view name, double value) {
    // Negated rather than written as value <= 0, so that NaN is reported too. The int settings
    // widen to double exactly, so one check serves both kinds.
    if (!(value > 0)) report.Problem(file, name, "expected a value above 0");
  };
  positive("timeRestoreEnergy", general->timeRestoreEnergy);
  positive("maxEnergy", general->maxEnergy);
  positive("energyRestorePerTick", general->energyRestorePerTick);
  positive("normalGameSpeed", general->normalGameSpeed);
  positive("defaultGamePlaySpeed", general->defaultGamePlaySpeed);
  positive("doubleGamePlaySpeed", general->doubleGamePlaySpeed);
  positive("maxHeroCanSummon", general->maxHeroCanSummon);
  // An empty list also fails here, since the lookup then returns -1.
  if (general->GetRewardMultiplierIndex(1) < 0) {
    report.Problem(file, "availableRewardMultiplier", "expected the plain multiplier 1");
  }
  for (std::size_t i = 0; i < general->availableRewardMultiplier.size(); ++i) {
    if (!(general->availableRewardMultiplier[i] >= 1)) {
      report.Problem(file, Place("availableRewardMultiplier", i), "expected 1 or more");
    }
  }
}

}  // namespace emberwall
