/*
 * Looks up artifacts by id, type or tier, draws random ones, works out their values by level and
 * checks the table. Lookups return pointers into dataConfigs, so they hold only while that vector
 * is left unchanged. Value methods find the row, take its kind record through KindOf and return 0
 * when either is absent. Percent values come out as fractions from GetArtifactValueByLevel but as
 * points, a hundred times larger, from the base, scale and next-level methods.
 */
#include "config/artifact_global_data_config.h"

#include <algorithm>
#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "engine/core/random.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(ArtifactConfig, ArtifactGlobalDataConfig, "ArtifactGlobalDataConfig", AtStart, 2)

std::string ArtifactDataConfig::GetName() const {
  return ExtensionLocalization::GetString(ExtensionLocalization::ARTIFACT_NAME_TABLE, std::to_string(id), "");
}
std::string ArtifactDataConfig::GetDescription() const {
  return ExtensionLocalization::GetString(ExtensionLocalization::ARTIFACT_DESCRIPTION_TABLE,
                                          std::to_string(id), "");
}
std::string ArtifactDataConfig::GetTier() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::HERO_TIER_TABLE, tier, "");
}

const ArtifactDataConfig* ArtifactGlobalDataConfig::GetArtifactDataByID(int id) const {
  for (const ArtifactDataConfig& row : dataConfigs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const ArtifactDataConfig* ArtifactGlobalDataConfig::GetArtifactDataByType(EArtifactType type) const {
  for (const ArtifactDataConfig& row : dataConfigs) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

// Walks the table rather than the ids, so results come in table order, an id given twice yields
// its row once, and an unknown id adds nothing.
std::vector<const ArtifactDataConfig*> ArtifactGlobalDataConfig::GetListArtifactDataByID(
    const std::vector<int>& ids) const {
  std::vector<const ArtifactDataConfig*> rows;
  for (const ArtifactDataConfig& row : dataConfigs) {
    if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) rows.push_back(&row);
  }
  return rows;
}

// The complement of GetListArtifactDataByID: with no ids given, it returns the whole table.
std::vector<const ArtifactDataConfig*> ArtifactGlobalDataConfig::GetArtifactNotOwnedDataConfigs(
    const std::vector<int>& ids) const {
  std::vector<const ArtifactDataConfig*> rows;
  for (const ArtifactDataConfig& row : dataConfigs) {
    if (std::find(ids.begin(), ids.end(), row.id) == ids.end()) rows.push_back(&row);
  }
  return rows;
}

std::vector<const ArtifactDataConfig*> ArtifactGlobalDataConfig::GetAllArtifactByTier(HeroTier tier) const {
  std::vector<const ArtifactDataConfig*> rows;
  for (const ArtifactDataConfig& row : dataConfigs) {
    if (row.tier == tier) rows.push_back(&row);
  }
  return rows;
}

const ArtifactDataConfig* ArtifactGlobalDataConfig::GetRandomArtifactByTier(HeroTier tier,
                                                                            ember::Random& random) const {
  std::vector<const ArtifactDataConfig*> rows = GetAllArtifactByTier(tier);
  // An empty tier has nothing to index, so it returns null before a number is drawn.
  if (rows.empty()) return nullptr;
  return rows[random.Below(rows.size())];
}

const ArtifactDataConfig* ArtifactGlobalDataConfig::GetRandomArtifact(ember::Random& random) const {
  if (dataConfigs.empty()) return nullptr;
  // Picks evenly over all rows, without regard to the tier weights.
  return &dataConfigs[random.Below(dataConfigs.size())];
}

int ArtifactGlobalDataConfig::GetRandomArtifactId(ember::Random& random) const {
  const ArtifactDataConfig* row = GetRandomArtifact(random);
  // 0 stands for an empty table.
  return row ? row->id : 0;
}

const ArtifactDataConfig* ArtifactGlobalDataConfig::GachaRandomArtifact(ember::Random& random) const {
  // Draws in two stages: a tier by weight, then an even pick among that tier's rows. With weights
  // totalling 10000, a tier of weight 5000 holding 4 artifacts gives each 12.5%. The result is
  // null if the drawn tier has no artifact.
  return GetRandomArtifactByTier(artifactTierRates.GetRandomItem(random), random);
}

namespace {

BigNumber InPoints(const ArtifactType& kind, float value) {
  // Scales only Percent values, so 0.05 becomes 5 points while a Flat 5 stays 5.
  if (kind.valueModifyType == EValueModifyType::Percent) value *= 100.0f;
  return BigNumber(static_cast<double>(value), 0);
}

const ArtifactType* KindOf(const ArtifactDataConfig* row) { return row ? row->artifactType.get() : nullptr; }

// Never returns, which lets the switches below end in this call without a return value of their
// own.
[[noreturn]] void RejectModifyType(const ArtifactType& kind) {
  throw std::out_of_range("an artifact's value is None, Percent or Flat, not " +
                          std::string(ember::EnumName(kind.valueModifyType)));
}

}  // namespace

BigNumber ArtifactGlobalDataConfig::GetArtifactBaseValue(EArtifactType type) const {
  const ArtifactType* kind = KindOf(GetArtifactDataByType(type));
  return kind ? InPoints(*kind, kind->baseValue) : BigNumber::ZERO();
}

BigNumber ArtifactGlobalDataConfig::GetArtifactScaleValue(EArtifactType type) const {
  const ArtifactType* kind = KindOf(GetArtifactDataByType(type));
  return kind ? InPoints(*kind, kind->scaleValue) : BigNumber::ZERO();
}

BigNumber ArtifactGlobalDataConfig::GetArtifactValueByLevel(int id, int level) const {
  const ArtifactType* kind = KindOf(GetArtifactDataByID(id));
  if (!kind) return BigNumber::ZERO();
  switch (kind->valueModifyType) {
    case EValueModifyType::None: return BigNumber::ZERO();
    case EValueModifyType::Percent:
    case EValueModifyType::Flat: {
      // Level 1 gives the base value and each further level adds one scale step: base 0.1 and
      // scale 0.05 at level 3 give 0.1 + 0.05 * 2 = 0.2. A Percent value stays a fraction here.
      float value = kind->baseValue + kind->scaleValue * static_cast<float>(level - 1);
      return BigNumber(static_cast<double>(value), 0);
    }
    default: RejectModifyType(*kind);
  }
}

// The gain from one more level, not the total reached. Growth is linear, so it is one scale step
// whatever the level; a Percent scale of 0.05 gives 5.
BigNumber ArtifactGlobalDataConfig::GetArtifactValueNextLevel(int id, int level) const {
  const ArtifactType* kind = KindOf(GetArtifactDataByID(id));
  if (!kind) return BigNumber::ZERO();
  switch (kind->valueModifyType) {
    case EValueModifyType::None: return BigNumber::ZERO();
    case EValueModifyType::Flat: return BigNumber(static_cast<double>(kind->scaleValue), 0);
    case EValueModifyType::Percent: return BigNumber(static_cast<double>(kind->scaleValue * 100.0f), 0);
    default: RejectModifyType(*kind);
  }
}

HeroTier ArtifactGlobalDataConfig::GetArtifactTierById(int id) const {
  const ArtifactDataConfig* row = GetArtifactDataByID(id);
  // An unknown id reads as Common, so the result alone does not tell it from a real Common
  // artifact.
  return row ? row->tier : HeroTier::Common;
}

std::string ArtifactGlobalDataConfig::GetArtifactNameById(int id) const {
  const ArtifactDataConfig* row = GetArtifactDataByID(id);
  return row ? row->GetName() : std::string();
}

float ArtifactGlobalDataConfig::GetArtifactRateByTier(HeroTier tier) const {
  // Turns a weight out of 10000 into a percentage: 2500 gives 25.
  return static_cast<float>(artifactTierRates.WeightOf(tier)) / 100.0f;
}

// Weights total 10000; each row has a kind that agrees with its type and a value rule an artifact may use.
TABLE_RULE(ArtifactRowsAndTierRates) {
  const auto* artifacts = tables.Get<ArtifactGlobalDataConfig>("ArtifactGlobalDataConfig");
  if (!artifacts) return;
  const std::string file = "ArtifactGlobalDataConfig.json";
  if (artifacts->artifactTierRates.Total() != 10000) {
    report.Problem(
        file, "artifactTierRates",
        "expected weights totalling 10000, found " + std::to_string(artifacts->artifactTierRates.Total()));
  }
  const auto& rates = artifacts->artifactTierRates.probabilityValues;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    // GachaRandomArtifact returns null for a drawn tier without rows, so every tier with a weight
    // above 0 needs at least one. A tier of weight 0 may be empty.
    if (rates[i].change > 0 && artifacts->GetAllArtifactByTier(rates[i].objectValue).empty()) {
      report.Problem(file, Place("artifactTierRates.probabilityValues", i),
                     "expected an artifact of every tier the chest can draw");
    }
  }
  const auto& rows = artifacts->dataConfigs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ArtifactDataConfig& row = rows[i];
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].id == row.id) report.Problem(file, Place("dataConfigs", i, "id"), "expected a unique id");
    }
    if (row.type == EArtifactType::None)
      report.Problem(file, Place("dataConfigs", i, "type"), "expected a kind");
    if (!row.artifactType) {
      report.Problem(file, Place("dataConfigs", i, "artifactType"), "expected the kind's record");
      // The checks that follow read through the record, so a row without one goes no further.
      continue;
    }
    // Compares the record's actual class with the one its type calls for, so a row cannot name one
    // kind and carry the data of another.
    if (row.artifactType->Type().name != ArtifactKindClassName(row.type)) {
      report.Problem(file, Place("dataConfigs", i, "artifactType"),
                     "expected a " + std::string(ArtifactKindClassName(row.type)) + " for type " +
                         std::string(ember::EnumName(row.type)));
    }
    EValueModifyType modify = row.artifactType->valueModifyType;
    if (modify != EValueModifyType::Percent && modify != EValueModifyType::Flat) {
      report.Problem(file, Place("dataConfigs", i, "artifactType.valueModifyType"),
                     "expected Percent or Flat");
    }
    // Starts at a passing value, so kinds other than the three tested below are not reported; for
    // those three, their own number replaces it and must be at least 1.
    int second_value = 1;
    if (auto* pot = dynamic_cast<const PotArtifact*>(row.artifactType.get())) second_value = pot->second;
    if (auto* fang = dynamic_cast<const FangArtifact*>(row.artifactType.get()))
      second_value = fang->goldAmount;
    if (auto* skull = dynamic_cast<const SkullArtifact*>(row.artifactType.get()))
      second_value = skull->spinCount;
    if (second_value < 1) {
      report.Problem(file, Place("dataConfigs", i, "artifactType"),
                     "expected a period, step or spin count of 1 or more");
    }
    if (row.tier == HeroTier::Mythic) {
      report.Problem(file, Place("dataConfigs", i, "tier"),
                     "expected Common to Legend: a chest has no Mythic sound");
    }
  }
}

}  // namespace emberwall
