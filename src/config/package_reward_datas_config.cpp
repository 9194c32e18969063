/*
 * Finds a login pass by its id and the reward row for one of its periods, and checks the rows the
 * two lookups rely on. A period is matched by number first and by place in the list second; the
 * rule asks for numbering from 1 in order, which makes both ways agree.
 */
#include "config/package_reward_datas_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

// LoginPassRows fetches the table by this registered name, which differs from what SheetLoadName()
// returns.
EMBER_TABLE(PackageRewardDatasConfig, PackageRewardDatasConfig, "IAPPackageRewardDatasConfig", OnFirstUse, 0)

const LoginPassDailyReward* LoginPassData::GetRewardByPeriod(int period) const {
  if (dailyRewards.empty() || period <= 0) return nullptr;
  for (const LoginPassDailyReward& row : dailyRewards) {
    if (row.period == period) return &row;
  }
  auto position = static_cast<std::size_t>(period - 1);
  // With seven rows numbered 1 to 7, period 9 matches none; its position 8 mod 7 = 1 gives the
  // second row. Without looping the same period gives null.
  if (isLoopReward) return &dailyRewards[position % dailyRewards.size()];
  return position < dailyRewards.size() ? &dailyRewards[position] : nullptr;
}

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text, so it must not outlive it.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

const LoginPassData* PackageRewardDatasConfig::GetDataById(std::string_view id) const {
  std::string_view wanted = Trimmed(id);
  if (wanted.empty()) return nullptr;
  for (const LoginPassData& pass : loginPassDatas) {
    std::string_view own = Trimmed(pass.id);
    if (!own.empty() && own == wanted) return &pass;
  }
  return nullptr;
}

TABLE_RULE(LoginPassRows) {
  const auto* passes = tables.Get<PackageRewardDatasConfig>("IAPPackageRewardDatasConfig");
  if (!passes) return;
  const std::string file = "IAPPackageRewardDatasConfig.json";
  for (std::size_t p = 0; p < passes->loginPassDatas.size(); ++p) {
    const LoginPassData& pass = passes->loginPassDatas[p];
    if (Trimmed(pass.id).empty()) report.Problem(file, Place("loginPassDatas", p, "id"), "expected an id");
    if (pass.dailyRewards.empty())
      report.Problem(file, Place("loginPassDatas", p, "dailyRewards"), "expected rewards");
    for (std::size_t r = 0; r < pass.dailyRewards.size(); ++r) {
      if (pass.dailyRewards[r].period != static_cast<int>(r) + 1) {
        report.Problem(file, Place("loginPassDatas", p) + "." + Place("dailyRewards", r, "period"),
                       "expected period " + std::to_string(r + 1));
      }
    }
  }
}

}  // namespace emberwall
