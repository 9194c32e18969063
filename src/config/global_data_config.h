// The base of every configuration table, and the line that makes a table known to the loader. A table is a
// described record read whole from one JSON file, assets/tables/ASSET.json, strictly through the data codecs:
// enum members by name, and an unknown field or key is an error naming the file and the place.
//
// A table's own .cpp registers it with one line, which also defines its loader property:
//
//   EMBER_TABLE(HeroStatConfig, HeroBasicStatGlobalDataConfig, "HeroBasicStatGlobalDataConfig", AtStart, 17)
//
// Rules that tie tables together register beside them as content checks (see TableRule below).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace ember {
class ContentReport;
}

namespace emberwall {

class GlobalDataConfigLoader;

class GlobalDataConfig {
 public:
  virtual ~GlobalDataConfig() = default;
  // Runs once after the table is read: tables that index themselves build their index here.
  virtual void OnLoaded() {}
  // The name of the table's sheet in the authoring spreadsheet: its class name.
  virtual std::string_view SheetLoadName() const = 0;
  // The table's described type (DESCRIBE defines it), so that rules and texts can read fields by name.
  virtual const ember::TypeInfo& Type() const = 0;
};

enum class TableLoad {
  AtStart,     // read by GlobalDataConfigLoader::Init, in `order`
  OnFirstUse,  // read by the first call of its property, retried while its file is missing
  ByInstance,  // held by no property; reached through GlobalDataConfigLoader::Instance
};

struct TableRegistration {
  std::string_view property;    // the loader's property, "HeroStatConfig"
  std::string_view asset_name;  // the file's name without ".json"
  std::string_view class_name;
  TableLoad load = TableLoad::AtStart;
  int order = 0;  // start-up load order, from 1
  std::shared_ptr<GlobalDataConfig> (*read)(const std::string& path) = nullptr;
  // Made when an AtStart file is missing; null when a missing file leaves the property empty.
  std::shared_ptr<GlobalDataConfig> (*fallback)() = nullptr;
};

void RegisterTable(const TableRegistration& registration);
// Every registered table, start-up tables first in their order, then the rest by asset name.
std::vector<const TableRegistration*> RegisteredTables();
const TableRegistration* FindTableRegistration(std::string_view asset_name);

// The tables one content check has loaded, by asset name; a rule reads the ones it ties together.
class LoadedTables {
 public:
  template <typename T>
  const T* Get(std::string_view asset_name) const {
    return dynamic_cast<const T*>(Find(asset_name));
  }
  const GlobalDataConfig* Find(std::string_view asset_name) const;
  void Add(std::string asset_name, std::shared_ptr<GlobalDataConfig> table);

  // The keys of the shipped string tables (assets/strings/TABLE.tsv).
  void AddStringKey(const std::string& table, std::string key);
  bool HasStringKey(std::string_view table, std::string_view key) const;
  // Reports a text a row shows whose key its string table lacks.
  void RequireText(ember::ContentReport& report, std::string_view file, std::string_view place,
                   std::string_view table, std::string_view key) const;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<GlobalDataConfig>>> tables_;
  std::vector<std::pair<std::string, std::vector<std::string>>> string_keys_;
};

// A rule between rows or tables, run by the tables content check after every table loaded. It reports each
// problem with the table's file ("HeroUpgradeCostGlobalDataConfig.json") and the place in it.
struct TableRule {
  std::string name;
  std::function<void(const LoadedTables& tables, ember::ContentReport& report)> check;
};
void RegisterTableRule(TableRule rule);
const std::vector<TableRule>& TableRules();

namespace detail {

template <typename T>
std::shared_ptr<GlobalDataConfig> ReadTable(const std::string& path);
template <typename T>
std::shared_ptr<GlobalDataConfig> MakeDefaultTable() {
  return std::make_shared<T>();
}

struct TableRegistrar {
  explicit TableRegistrar(const TableRegistration& registration) { RegisterTable(registration); }
};
struct TableRuleRegistrar {
  explicit TableRuleRegistrar(TableRule rule) { RegisterTableRule(std::move(rule)); }
};

}  // namespace detail
}  // namespace emberwall

#define EMBER_TABLE_CAT_(a, b) a##b
#define EMBER_TABLE_CAT(a, b) EMBER_TABLE_CAT_(a, b)

// In a table's .cpp (which includes "config/global_data_config_reader.h"), at namespace emberwall scope.
#define EMBER_TABLE(Property, Class, AssetName, Load, Order) \
  EMBER_TABLE_REGISTER_(Property, Class, AssetName, Load, Order, nullptr)
// The same for a start-up table whose missing file is replaced by a default-constructed table.
#define EMBER_TABLE_WITH_DEFAULT(Property, Class, AssetName, Order) \
  EMBER_TABLE_REGISTER_(Property, Class, AssetName, AtStart, Order, \
                        &::emberwall::detail::MakeDefaultTable<Class>)
#define EMBER_TABLE_REGISTER_(Property, Class, AssetName, Load, Order, Fallback)            \
  namespace {                                                                               \
  const ::emberwall::detail::TableRegistrar EMBER_TABLE_CAT(table_registration_, Property){ \
      {#Property, AssetName, #Class, ::emberwall::TableLoad::Load, Order,                   \
       &::emberwall::detail::ReadTable<Class>, Fallback}};                                  \
  }                                                                                         \
  const ::emberwall::Class* GlobalDataConfigLoader::Property() {                            \
    return Table<::emberwall::Class>(AssetName);                                            \
  }

// A table rule beside its table: TABLE_RULE(HeroCostLadders) { ... body using tables and report ... }
#define TABLE_RULE(Name)                                                                            \
  static void Name(const ::emberwall::LoadedTables& tables, ::ember::ContentReport& report);        \
  namespace {                                                                                       \
  const ::emberwall::detail::TableRuleRegistrar EMBER_TABLE_CAT(table_rule_, Name){{#Name, &Name}}; \
  }                                                                                                 \
  static void Name([[maybe_unused]] const ::emberwall::LoadedTables& tables,                        \
                   [[maybe_unused]] ::ember::ContentReport& report)
