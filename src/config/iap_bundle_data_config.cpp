/*
 * Registers the paid-bundle tables, answers questions about their rows and checks their content.
 * The chapter lookups are linear searches that return the first match as a pointer into the
 * table's own vector, so it lasts only while that vector is unchanged. The rule at the end looks
 * at whole tables and adds problems to a report instead of stopping at the first.
 */
#include "config/iap_bundle_data_config.h"

#include <algorithm>

#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/value_text.h"

namespace emberwall {

EMBER_TABLE(Vip30DaysDataConfig, Vip30DaysDataConfig, "Vip30DaysDataConfig", AtStart, 38)
namespace {
// The mythic pack's bundle: read at start-up, and asked for by name.
const detail::TableRegistrar mythic_pack_registration{{"", "MythicPackDataConfig", "IAPBundleDataConfig",
                                                       TableLoad::AtStart, 46,
                                                       &detail::ReadTable<IAPBundleDataConfig>, nullptr}};
}  // namespace
EMBER_TABLE(WavePassBundleGlobalDataConfig, WavePassBundleGlobalDataConfig, "WavePassBundleGlobalDataConfig",
            AtStart, 39)

bool IAPBundleDataConfig::IsPaymentMethodsContain(EPaymentMethod method) const {
  return std::find(paymentMethods.begin(), paymentMethods.end(), method) != paymentMethods.end();
}

std::string IAPBundleDataConfig::GetPriceString() const {
  return "<color=#" + TableColorHex("cTextBuff") + ">$</color> " + FloatText(iapPrice);
}

// Null perks are passed over, and amounts are not added up: with two perks of one type, 5 then 3,
// the answer is 5.
int Vip30DaysDataConfig::GetEnergyBonus(EBundleResourceType type) const {
  for (const auto& perk : bundleGameResources) {
    if (perk && perk->GetResourceType() == type) return perk->GetAmount().ToInt();
  }
  return 0;
}

const WavePassBundleDataConfig* WavePassBundleGlobalDataConfig::GetWavePassBundleByChapterId(
    int chapter_id) const {
  for (const auto& bundle : dataConfigs) {
    if (bundle.chapterIds == chapter_id) return &bundle;
  }
  return nullptr;
}

// Searches this table's own wavePassBundles, not the dataConfigs of
// WavePassBundleGlobalDataConfig, so the two can answer differently for one chapter.
const WavePassBundleDataConfig* IAPBundleGlobalDataConfig::GetWavePassBundleDataConfig(int chapter_id) const {
  for (const auto& bundle : wavePassBundles) {
    if (bundle.chapterIds == chapter_id) return &bundle;
  }
  return nullptr;
}

// Wave passes exist for chapters 1 to 5, one each, with whole prices; the membership lasts and grants.
TABLE_RULE(PassesAndMembershipAreSellable) {
  // A table that is not found is skipped without a problem, so each block stands on its own.
  if (const auto* passes = tables.Get<WavePassBundleGlobalDataConfig>("WavePassBundleGlobalDataConfig")) {
    for (std::size_t i = 0; i < passes->dataConfigs.size(); ++i) {
      const auto& pass = passes->dataConfigs[i];
      std::string place = "dataConfigs[" + std::to_string(i) + "]";
      // The cast works because the enum numbers equal the chapters: WavePassChapter3 is 3 and goes
      // only with chapterIds 3. A row left at its defaults, 0 and None, agrees with itself but
      // fails the range test.
      if (pass.chapterIds < 1 || pass.chapterIds > 5 ||
          static_cast<int>(pass.wavePassBundle) != pass.chapterIds) {
        report.Problem("WavePassBundleGlobalDataConfig.json", place,
                       "a wave pass belongs to one chapter from 1 to 5 and records under its chapter's key");
      }
      CheckRewardItems(pass.resourceReward, "WavePassBundleGlobalDataConfig.json", place + ".resourceReward",
                       report);
    }
  }
  if (const auto* pack = tables.Get<IAPBundleDataConfig>("MythicPackDataConfig")) {
    // The pack has no class of its own, so its productID is what shows that the right bundle was
    // loaded.
    if (pack->productID != EIAPBundle::MythicPackM3)
      report.Problem("MythicPackDataConfig.json", "productID",
                     "expected the mythic pack's bundle, MythicPackM3");
    CheckRewardItems(pack->resourceReward, "MythicPackDataConfig.json", "resourceReward", report);
  }
  if (const auto* vip = tables.Get<Vip30DaysDataConfig>("Vip30DaysDataConfig")) {
    if (vip->durationInDays <= 0) {
      report.Problem("Vip30DaysDataConfig.json", "durationInDays",
                     "expected a membership period above 0 days");
    }
    CheckRewardItems(vip->resourceReward, "Vip30DaysDataConfig.json", "resourceReward", report);
  }
}

}  // namespace emberwall
