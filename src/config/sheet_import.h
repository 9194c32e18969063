// Bringing table rows in from the authoring spreadsheet: one sheet tab per table, fetched as CSV and parsed
// into header-keyed rows. Only the authoring tools run it; the game reads the finished JSON tables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace emberwall {

// A parsed CSV value: a whole number when the text is one, else a number, else the text.
using CsvValue = std::variant<int, float, std::string>;
using CsvRow = std::map<std::string, CsvValue>;
using CsvTextRow = std::map<std::string, std::string>;

// A table that the import can fill from its sheet. In the game every table's import changes nothing: the
// finished JSON files are what it reads.
class ISheetLoadable {
 public:
  virtual ~ISheetLoadable() = default;
  // The sheet's name: the table's class name.
  virtual std::string_view SheetLoadName() const = 0;
  virtual void LoadDataFromSheetAsync() {}
};

// The import run: its targets one after another, in order.
class SheetDataLoadManager {
 public:
  struct Target {
    std::string name;                    // the asset's name, for the warning
    ISheetLoadable* loadable = nullptr;  // null for an asset that cannot be imported
    bool missing = false;                // the asset is gone: skipped silently
  };

  // Imports every target that can be; warns "NAME does not implement ISheetLoadable." for the others. A
  // failing import ends the run and reaches the caller.
  void LoadAllDataAsync() const;
  void LoadData() const { LoadAllDataAsync(); }

  std::string loadTargetSearchFolder = "Assets/Resources";
  std::vector<Target> loadTargets;
};

class CSVReader {
 public:
  // Header-keyed rows with numbers parsed. Lines with no value are skipped; values past the header are
  // dropped, missing ones are absent; quotes around values and every backslash are removed.
  static std::vector<CsvRow> Read(std::string_view text);
  // The same, values kept as text.
  static std::vector<CsvTextRow> ReadStringData(std::string_view text);
  // Rows whose quoted values may hold commas, doubled quotes and line breaks; values trimmed, kept as text.
  static std::vector<CsvTextRow> Read2Col(std::string_view text);
};

class ImportSheet {
 public:
  // The address of one tab as CSV: the spreadsheet's address, "/gviz/tq?tqx=out:csv&sheet=", the tab name
  // trimmed and escaped as URI data, "&headers=1".
  static std::string CsvAddress(std::string_view link_sheet, std::string_view tab_name);
  // GETs the tab; none after a failed request (reported on stderr as "Request error: ...").
  static std::optional<std::string> GetCsv(std::string_view link_sheet, std::string_view tab_name);
};

}  // namespace emberwall
