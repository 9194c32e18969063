/*
 * Registers the hero-piece exchange table and the bundle table, finds an exchange row by hero
 * tier, and checks that both sides of each exchange are above 0.
 */
#include "config/exchange_config.h"

#include "config/global_data_config_reader.h"
#include "config/iap_bundle_data_config.h"

namespace emberwall {

namespace {
const detail::TableRegistrar exchange_registration{{"", "ExchangeConfig", "ExchangeConfig",
                                                    TableLoad::ByInstance, 0,
                                                    &detail::ReadTable<ExchangeConfig>, nullptr}};
// The bundle table is registered here too, with the same ByInstance load mode but its own reader.
const detail::TableRegistrar iap_bundle_registration{
    {"", "IAPBundleGlobalDataConfig", "IAPBundleGlobalDataConfig", TableLoad::ByInstance, 0,
     &detail::ReadTable<IAPBundleGlobalDataConfig>, nullptr}};
}  // namespace

const ExchangeReward* ExchangeConfig::GetExchangeReward(HeroTier tier) const {
  for (const auto& row : exchangeRewards) {
    // The first row of a tier wins, and the pointer stays valid only while the row list is
    // unchanged.
    if (row.heroTier == tier) return &row;
  }
  return nullptr;
}

TABLE_RULE(ExchangesGiveAndTakeWholeAmounts) {
  const auto* exchange = tables.Get<ExchangeConfig>("ExchangeConfig");
  if (!exchange) return;
  for (std::size_t i = 0; i < exchange->exchangeRewards.size(); ++i) {
    const auto& row = exchange->exchangeRewards[i];
    // Either amount failing gives a single report for the whole row.
    if (!(row.starShard > BigNumber(0)) || row.devilStone <= 0) {
      report.Problem("ExchangeConfig.json", "exchangeRewards[" + std::to_string(i) + "]",
                     "an exchange gives up pieces and receives devil stones, both above 0");
    }
  }
}

}  // namespace emberwall
