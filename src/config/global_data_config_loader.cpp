/*
 * Gathers table registrations and cross-table rules in process-wide lists, reads the tables' JSON
 * files, and checks the shipped content. Init reads the start-up tables in order, while FindTable
 * reads the others when first asked and keeps them in tables_. InstanceOf goes through a live
 * loader first and otherwise falls back on its own process-wide cache. CheckTables takes a
 * stricter path through the same ReadFrom: it fills a LoadedTables with tables and text keys, then
 * runs the rules over it.
 */
#include "config/global_data_config_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/content_check.h"
#include "engine/core/error.h"

namespace emberwall {
namespace {

// Built on the first call, so a registration made during another source file's static
// initialization still finds a live vector.
std::vector<TableRegistration>& Registry() {
  static std::vector<TableRegistration> registry;
  return registry;
}

std::vector<TableRule>& Rules() {
  static std::vector<TableRule> rules;
  return rules;
}

std::string TablePath(const std::string& folder, std::string_view asset_name) {
  return folder + "/" + std::string(asset_name) + ".json";
}

}  // namespace

void RegisterTable(const TableRegistration& registration) { Registry().push_back(registration); }

// The pointers lead into the registry's own vector. A later RegisterTable may move the entries, so
// take this list once registration is over and don't keep it across a new one.
std::vector<const TableRegistration*> RegisteredTables() {
  std::vector<const TableRegistration*> tables;
  for (const TableRegistration& table : Registry()) tables.push_back(&table);
  // Start-up tables come first by order, the rest follow by asset name. Start-up 2, lazy "B" and
  // start-up 1 come out as 1, 2, "B"; start-up tables with equal order keep their registration
  // order.
  std::stable_sort(tables.begin(), tables.end(), [](const TableRegistration* a, const TableRegistration* b) {
    bool a_start = a->load == TableLoad::AtStart;
    bool b_start = b->load == TableLoad::AtStart;
    if (a_start != b_start) return a_start;
    if (a_start) return a->order < b->order;
    return a->asset_name < b->asset_name;
  });
  return tables;
}

const TableRegistration* FindTableRegistration(std::string_view asset_name) {
  for (const TableRegistration& table : Registry()) {
    if (table.asset_name == asset_name) return &table;
  }
  return nullptr;
}

const GlobalDataConfig* LoadedTables::Find(std::string_view asset_name) const {
  for (const auto& [name, table] : tables_) {
    if (name == asset_name) return table.get();
  }
  return nullptr;
}

void LoadedTables::Add(std::string asset_name, std::shared_ptr<GlobalDataConfig> table) {
  tables_.emplace_back(std::move(asset_name), std::move(table));
}

void LoadedTables::AddStringKey(const std::string& table, std::string key) {
  for (auto& [name, keys] : string_keys_) {
    if (name == table) {
      keys.push_back(std::move(key));
      return;
    }
  }
  // The first key creates the table's entry, so a text file without keys has none and HasStringKey
  // answers false for it, as for an unknown table.
  string_keys_.push_back({table, {std::move(key)}});
}

bool LoadedTables::HasStringKey(std::string_view table, std::string_view key) const {
  for (const auto& [name, keys] : string_keys_) {
    if (name == table) return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  return false;
}

void LoadedTables::RequireText(ember::ContentReport& report, std::string_view file, std::string_view place,
                               std::string_view table, std::string_view key) const {
  if (!HasStringKey(table, key)) {
    report.Problem(file, place,
                   "no text \"" + std::string(key) + "\" in assets/strings/" + std::string(table) + ".tsv");
  }
}

void RegisterTableRule(TableRule rule) { Rules().push_back(std::move(rule)); }
const std::vector<TableRule>& TableRules() { return Rules(); }

std::shared_ptr<GlobalDataConfig> GlobalDataConfigLoader::ReadFrom(const std::string& folder,
                                                                   const TableRegistration& table) {
  std::string path = TablePath(folder, table.asset_name);
  std::error_code error;
  // The error_code overload turns a missing path into false instead of an exception, so null means
  // no file. Damage inside an existing file surfaces as an exception from table.read.
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  return table.read(path);
}

void GlobalDataConfigLoader::Init() {
  Singleton::Init();
  LoadAllConfigs();
  // Set last, so an exception from a damaged table leaves IsInitialized false.
  initialized_ = true;
}

void GlobalDataConfigLoader::LoadAllConfigs() {
  for (const TableRegistration* table : RegisteredTables()) {
    if (table->load != TableLoad::AtStart) continue;
    std::shared_ptr<GlobalDataConfig> read = ReadFrom(folder_, *table);
    if (!read && table->fallback) read = table->fallback();
    // With neither file nor fallback no entry is made, and FindTable then answers null for this
    // name.
    if (read) tables_[std::string(table->asset_name)] = std::move(read);
  }
}

const GlobalDataConfig* GlobalDataConfigLoader::FindTable(std::string_view asset_name) {
  if (auto found = tables_.find(asset_name); found != tables_.end()) return found->second.get();
  const TableRegistration* table = FindTableRegistration(asset_name);
  // Start-up tables are Init's alone: before it, and after a missing file, they stay empty.
  if (!table || table->load == TableLoad::AtStart) return nullptr;
  std::shared_ptr<GlobalDataConfig> read = ReadFrom(folder_, *table);
  // A missing file leaves no entry, so the next call looks on disk again.
  if (!read) return nullptr;
  return tables_.emplace(std::string(asset_name), std::move(read)).first->second.get();
}

const GlobalDataConfig& GlobalDataConfigLoader::InstanceOf(
    std::string_view asset_name, std::shared_ptr<GlobalDataConfig> (*make_default)()) {
  // A live loader's table wins even when an instance was cached below before the loader existed,
  // so references from two calls may name different objects.
  if (GlobalDataConfigLoader* loader = Find()) {
    if (const GlobalDataConfig* table = loader->FindTable(asset_name)) return *table;
  }
  static std::map<std::string, std::shared_ptr<GlobalDataConfig>, std::less<>> instances;
  if (auto found = instances.find(asset_name); found != instances.end()) return *found->second;
  std::shared_ptr<GlobalDataConfig> read;
  if (const TableRegistration* table = FindTableRegistration(asset_name)) {
    std::string folder = Find() ? Find()->folder_ : std::string("assets/tables");
    read = ReadFrom(folder, *table);
  }
  // The default is cached like a table that was read: unlike FindTable, a file missing at the
  // first call is not looked for again here.
  if (!read) read = make_default();
  return *instances.emplace(std::string(asset_name), std::move(read)).first->second;
}

namespace {

// Loads every registered table strictly from the shipped folder, then holds the rules between them.
void CheckTables(const std::string& assets_folder, ember::ContentReport& report) {
  std::string folder = assets_folder + "/tables";
  LoadedTables loaded;
  for (const TableRegistration* table : RegisteredTables()) {
    std::string file = std::string(table->asset_name) + ".json";
    // The try sits inside the loop so that one damaged table is reported and the rest are still
    // read.
    try {
      std::shared_ptr<GlobalDataConfig> read = GlobalDataConfigLoader::ReadFrom(folder, *table);
      // The registration's fallback is not consulted here, so a table that Init could fill with
      // defaults is still reported when its file is missing.
      if (!read) {
        report.Problem(file, "", "missing: every table the game registers ships a file");
        continue;
      }
      loaded.Add(std::string(table->asset_name), std::move(read));
    } catch (const std::exception& error) {
      // A content error already names the path; keep only what follows it.
      std::string_view what = error.what();
      std::string path = folder + "/" + file + ": ";
      if (what.starts_with(path)) what.remove_prefix(path.size());
      report.Problem(file, "", what);
    }
  }
  // With the error_code overload a missing strings folder gives an empty loop; RequireText then
  // reports the keys it is asked for.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(assets_folder + "/strings", error)) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::getline(in, line);  // the header names the locales
    while (std::getline(in, line)) {
      // A line "a.b", tab, "Text" yields "a.b". Without a tab, find returns npos and the whole
      // line is the key; a blank line yields an empty key and is skipped.
      std::string key = line.substr(0, line.find('\t'));
      if (!key.empty()) loaded.AddStringKey(entry.path().stem().string(), key);
    }
  }
  // Rules run after the tables and text keys are in, since one rule may compare several tables. A
  // rule that throws is reported under its own name and the next one still runs.
  for (const TableRule& rule : TableRules()) {
    try {
      rule.check(loaded, report);
    } catch (const std::exception& error) {
      report.Problem(rule.name, "", error.what());
    }
  }
}

const ember::ContentCheckRegistration tables_check{{"tables", 20, &CheckTables}};

}  // namespace
}  // namespace emberwall
