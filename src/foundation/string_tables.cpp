/*
 * Reads tab-separated text tables into memory and answers lookups in one selected locale.
 * LoadFolder hands each file to LoadTable, which stores a table only once its whole text has
 * passed the checks. Find and Texts ask SelectedColumn which text of a line to read, so they yield
 * nothing until SelectLocale has succeeded. The default locale is merely remembered here; setting
 * it selects nothing.
 */
#include "foundation/string_tables.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/ascii_case.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace emberwall {
namespace {

// The shipped tables load strictly, as the game loads them.
const ember::ContentCheckRegistration kStringsCheck(
    {"strings", 10, [](const std::string& assets, ember::ContentReport& report) {
       std::filesystem::path folder = std::filesystem::path(assets) / "strings";
       std::error_code error;
       // Assets without this folder pass the check, whereas LoadFolder throws for a missing one.
       if (!std::filesystem::is_directory(folder, error)) return;
       // The check loads into the tables of its own engine, so it leaves those of a running one
       // alone.
       ember::Engine engine;
       try {
         StringTables::Of(engine).LoadFolder(folder);
       } catch (const ember::ContentError& problem) {
         report.Problem(folder.string(), "tables", problem.what());
       }
     }});

// A cell is one line of the file, so a line break in a text is written as a backslash and an n.
std::string Unescape(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    // Only this pair is translated; any other backslash, even one ending the cell, is copied as it
    // stands.
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += cell[i];
    }
  }
  return text;
}

}  // namespace

StringTables& StringTables::Of(ember::Engine& engine) { return engine.Service<StringTables>(); }
StringTables& StringTables::Current() { return Of(ember::Engine::Current()); }

void StringTables::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw ember::ContentError(folder.string(), "folder", "a folder of string tables (*.tsv)");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting fixes the load order, and so which faulty file is
  // reported first.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that could not be opened fails here; an empty one passes and becomes an empty table.
    if (!in && !in.eof()) throw ember::ContentError(file.string(), "file", "a readable string table");
    LoadTable(file.stem().string(), text.str(), file.string());
  }
  // LoadTable sets this too, but a folder without any .tsv file must also count as loaded.
  ready_ = true;
}

void StringTables::LoadTable(std::string_view table_name, std::string_view text, std::string_view file) {
  // Filled apart from tables_, so a throw on a later line leaves an earlier table of the same name
  // intact.
  Table table;
  std::size_t line_number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // On a last line without a newline, end + 1 would wrap to 0 and return the same text forever;
    // the empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> cells;
    // Empty cells are kept: a key followed by "a", "", "b", "c" still makes five cells, so the
    // error below can name ja-JP as the missing text.
    while (true) {
      std::size_t tab = line.find('\t');
      cells.push_back(line.substr(0, tab));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    std::string place = "line " + std::to_string(line_number);
    if (cells.size() != 5)
      throw ember::ContentError(file, place,
                                "a key and four texts (en-US, ja-JP, vi-VN, ko-KR) separated by tabs");
    if (cells[0] == "key" && cells[1] == "en-US") continue;  // the optional header line
    if (cells[0].empty()) throw ember::ContentError(file, place, "a key in the first column");
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < 4; ++i) {
      if (cells[i + 1].empty())
        throw ember::ContentError(
            file, place, "a " + std::string(kLocales[i]) + " text for \"" + std::string(cells[0]) + "\"");
      texts[i] = Unescape(cells[i + 1]);
    }
    std::string key(cells[0]);
    if (table.texts.contains(key))
      throw ember::ContentError(file, place, "a key used once, not \"" + key + "\" again");
    // The key is copied here first, because the next line moves it away.
    table.keys.push_back(key);
    table.texts.emplace(std::move(key), std::move(texts));
  }
  // Loading a name again replaces the whole table, and pointers that Find or Texts gave out for
  // the old one dangle.
  tables_[std::string(table_name)] = std::move(table);
  ready_ = true;
}

// The code must equal an available one exactly, case included; case is ignored only later, in
// SelectedColumn.
bool StringTables::SelectLocale(std::string_view code) {
  for (const std::string& locale : available_) {
    if (locale == code) {
      selected_ = locale;
      return true;
    }
  }
  return false;
}

void StringTables::SetDefaultLocaleFor(std::string_view tag) {
  auto language = [](std::string_view code) { return code.substr(0, code.find_first_of("-_")); };
  // Set before the search, so an empty tag and a language without a match both end with this
  // value.
  default_ = kDefaultLocale;
  if (language(tag).empty()) return;
  for (const std::string& locale : available_) {
    if (ember::SameIgnoringCase(language(locale), language(tag))) {
      default_ = locale;
      return;
    }
  }
}

// Empty when nothing is selected, and also when the selected code was made available but names no
// column.
std::optional<std::size_t> StringTables::SelectedColumn() const {
  if (!selected_) return std::nullopt;
  for (std::size_t i = 0; i < kLocales.size(); ++i) {
    if (ember::SameIgnoringCase(kLocales[i], *selected_)) return i;
  }
  return std::nullopt;
}

const std::string* StringTables::Find(std::string_view table_name, std::string_view key) const {
  auto column = SelectedColumn();
  if (!column) return nullptr;
  auto table = tables_.find(table_name);
  if (table == tables_.end()) return nullptr;
  auto entry = table->second.texts.find(key);
  if (entry == table->second.texts.end()) return nullptr;
  return &entry->second[*column];
}

std::vector<const std::string*> StringTables::Texts(std::string_view table_name) const {
  std::vector<const std::string*> texts;
  auto column = SelectedColumn();
  auto table = tables_.find(table_name);
  if (!column || table == tables_.end()) return texts;
  // The map is sorted by key, so file order comes from keys; the find cannot miss, as LoadTable
  // fills both together.
  for (const std::string& key : table->second.keys)
    texts.push_back(&table->second.texts.find(key)->second[*column]);
  return texts;
}

}  // namespace emberwall
