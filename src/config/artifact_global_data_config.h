// The artifacts: one row each, with its tier and its kind (what it does and its value rule), and the chest's
// weights by tier. Opening the chest draws a tier by weight, then an artifact of that tier uniformly, so the
// artifacts of one tier share its chance. Values follow the kind's rule; see ArtifactType.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/artifact_type.h"
#include "config/global_data_config.h"
#include "config/hero_tier_probability.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"

namespace ember {
class Random;
}

namespace emberwall {

struct ArtifactDataConfig {
  int id = 0;
  std::string artifactName;  // authoring texts; players see the string tables'
  HeroTier tier = HeroTier::Common;
  std::shared_ptr<ArtifactType> artifactType;
  std::string description;
  std::string artifactDescription;
  EArtifactType type = EArtifactType::None;

  // "ArtifactName" and "ArtifactDescription" by the decimal id; the tier's name in "HeroTier".
  std::string GetName() const;
  std::string GetDescription() const;
  std::string GetTier() const;

  DESCRIBE(ArtifactDataConfig, void, id, artifactName, tier, artifactType, description, artifactDescription,
           type)
};

class ArtifactGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view STR_RATE = "Rate";
  static constexpr std::string_view STR_TIER = "Tier";

  HeroTierProbability artifactTierRates;  // weights in hundredths of a percent: 10000 in all
  int chanceMultiplier = 0;               // of the authoring sheet's rates
  std::vector<ArtifactDataConfig> dataConfigs;

  std::string_view SheetLoadName() const override { return "ArtifactGlobalDataConfig"; }

  const std::vector<ArtifactDataConfig>& DataConfigs() const { return dataConfigs; }
  const ArtifactDataConfig* GetArtifactDataByID(int id) const;
  const ArtifactDataConfig* GetArtifactDataByType(EArtifactType type) const;
  std::vector<const ArtifactDataConfig*> GetListArtifactDataByID(const std::vector<int>& ids) const;
  // Every row when `ids` is empty, else the rows whose id is not in it; in table order.
  std::vector<const ArtifactDataConfig*> GetArtifactNotOwnedDataConfigs(const std::vector<int>& ids) const;
  // Empty when the tier has no row.
  std::vector<const ArtifactDataConfig*> GetAllArtifactByTier(HeroTier tier) const;
  const ArtifactDataConfig* GetRandomArtifactByTier(HeroTier tier, ember::Random& random) const;
  const ArtifactDataConfig* GetRandomArtifact(ember::Random& random) const;
  int GetRandomArtifactId(ember::Random& random) const;
  const ArtifactDataConfig* GachaRandomArtifact(ember::Random& random) const;
  int GetRandomPieceAmount() const { return 1; }

  // 0 without a row of the type; for Percent kinds in percentage points (x 100).
  BigNumber GetArtifactBaseValue(EArtifactType type) const;
  BigNumber GetArtifactScaleValue(EArtifactType type) const;
  // The value of the artifact `id` at `level` (1 or more): 0 for None, base + scale x (level - 1) for Percent
  // and Flat. Throws std::out_of_range for any other modify type; 0 for an id without a row.
  BigNumber GetArtifactValueByLevel(int id, int level) const;
  // What the next level adds: 0 for None, the scale for Flat, the scale x 100 for Percent.
  BigNumber GetArtifactValueNextLevel(int id, int level) const;
  HeroTier GetArtifactTierById(int id) const;
  // Empty without a row.
  std::string GetArtifactNameById(int id) const;
  // The tier's weight / 100: its chance in percent.
  float GetArtifactRateByTier(HeroTier tier) const;

  DESCRIBE(ArtifactGlobalDataConfig, void, artifactTierRates, chanceMultiplier, dataConfigs)
};

}  // namespace emberwall
