// The game's texts: one table per file under assets/strings/, each line a key and its text in the four
// locales side by side (key, en-US, ja-JP, vi-VN, ko-KR, separated by tabs). Tables are read strictly: a
// line without all four texts, a repeated key or a stray column is a ContentError naming the file and line.
// One locale is selected at a time; lookups read it. There is no fallback to another language.
//
// One per engine (Engine::Service), so tests load their own small tables.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {
class Engine;
}

namespace emberwall {

class StringTables {
 public:
  static constexpr std::array<std::string_view, 4> kLocales = {"en-US", "ja-JP", "vi-VN", "ko-KR"};
  // The locale of last resort: what a system whose language the tables lack gets.
  static constexpr std::string_view kDefaultLocale = "en-US";

  explicit StringTables(ember::Engine&) {}
  static StringTables& Of(ember::Engine& engine);
  static StringTables& Current();

  // Every *.tsv of the folder; a table's name is its file's name. Throws ContentError.
  void LoadFolder(const std::filesystem::path& folder);
  // One table from text; `file` names it in errors.
  void LoadTable(std::string_view table, std::string_view text, std::string_view file);
  bool Ready() const { return ready_; }

  const std::vector<std::string>& AvailableLocales() const { return available_; }
  // The locales the tables may be shown in; a code matches a column ignoring case.
  void SetAvailableLocales(std::vector<std::string> codes) { available_ = std::move(codes); }
  std::optional<std::string> SelectedLocale() const { return selected_; }
  // False, and nothing changes, for a code that is not available.
  bool SelectLocale(std::string_view code);
  // The project's default locale, selected when a language names none (no choice made yet).
  const std::string& DefaultLocale() const { return default_; }
  // Makes the default the available locale of `tag`'s language ("ja-JP", "ja_JP" or "ja", in any case), or
  // kDefaultLocale when none is available or the tag is empty.
  void SetDefaultLocaleFor(std::string_view tag);
  void ClearSelection() { selected_.reset(); }

  bool HasTable(std::string_view table) const { return tables_.contains(std::string(table)); }
  // The selected locale's text, or null when the table, the key or a selection is missing.
  const std::string* Find(std::string_view table, std::string_view key) const;
  // Every text of a table in the selected locale, in file order.
  std::vector<const std::string*> Texts(std::string_view table) const;

 private:
  struct Table {
    std::vector<std::string> keys;  // file order
    std::map<std::string, std::array<std::string, 4>, std::less<>> texts;
  };
  std::optional<std::size_t> SelectedColumn() const;

  std::map<std::string, Table, std::less<>> tables_;
  std::vector<std::string> available_{kLocales.begin(), kLocales.end()};
  std::optional<std::string> selected_;
  std::string default_{kDefaultLocale};
  bool ready_ = false;
};

}  // namespace emberwall
