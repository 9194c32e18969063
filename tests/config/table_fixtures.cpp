/*
 * Finds fixture tables on disk, loads a named set of them through the game's own reader and
 * collects what the table rules report.
 */
#include "table_fixtures.h"

#include "config/global_data_config_loader.h"
#include "engine/core/content_check.h"

namespace emberwall::testing {

std::string FixturePath(std::string_view folder, std::string_view name) {
  return std::string(EMBER_FIXTURES) + "/tables/b/" + std::string(folder) + "/" + std::string(name) + ".json";
}

std::vector<std::string> RuleProblems(std::string_view folder, const std::vector<std::string>& asset_names) {
  LoadedTables loaded;
  std::string dir = std::string(EMBER_FIXTURES) + "/tables/b/" + std::string(folder);
  for (const std::string& name : asset_names) {
    const TableRegistration* table = FindTableRegistration(name);
    // An unregistered name is a mistake in the test, so it throws instead of joining the reported
    // problems.
    if (!table) throw std::logic_error("no table is registered as " + name);
    loaded.Add(name, GlobalDataConfigLoader::ReadFrom(dir, *table));
  }
  ember::ContentReport report;
  // Each rule receives the whole set, so loading must be finished first.
  for (const TableRule& rule : TableRules()) rule.check(loaded, report);
  return report.Problems();
}

}  // namespace emberwall::testing
