// The shipped string tables: texts the game must show word for word, and values that are percentages
// carrying their "%" in every language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

class ShippedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* baked = std::getenv("EMBERWALL_ASSETS");
    if (!baked || !std::filesystem::is_directory(std::filesystem::path(baked) / "strings"))
      GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
    folder_ = std::filesystem::path(baked) / "strings";
    tables().LoadFolder(folder_);
  }
  // The keys of a table in file order, read from its first column.
  std::vector<std::string> Keys(const std::string& table) {
    std::vector<std::string> keys;
    std::ifstream in(folder_ / (table + ".tsv"));
    for (std::string line; std::getline(in, line);) {
      std::string key = line.substr(0, line.find('\t'));
      if (!key.empty() && key != "key") keys.push_back(key);
    }
    return keys;
  }
  StringTables& tables() { return StringTables::Of(engine); }
  std::string Text(std::string_view locale, std::string_view table, std::string_view key) {
    tables().SelectLocale(locale);
    return ExtensionLocalization::GetString(table, key, "(missing)");
  }
  ember::Engine engine;
  std::filesystem::path folder_;
};

TEST_F(ShippedTexts, MessagesReadWordForWordInEnglish) {
  const std::pair<std::pair<const char*, const char*>, const char*> texts[] = {
      {{"Notice", "AdsNotReady"}, "Wait a second, lovely ads incomming..."},
      {{"Notice", "AdsNotCompleted"}, "Bro, you haven't completed playing the ads, right?"},
      {{"System", "ContentPendingTitle"}, "Content Update Pending"},
      {{"System", "ContentPendingMessage"},
       "Chapter {0}-{1} is not available yet.\nPlease wait for a future update."},
      {{"BaseString", "UI_FREE"}, "Free"},
  };
  for (const auto& [place, text] : texts)
    EXPECT_EQ(Text("en-US", place.first, place.second), text) << place.first << "/" << place.second;
  // A line break written in a table is a line break in every language.
  for (std::string_view locale : StringTables::kLocales)
    EXPECT_NE(Text(locale, "System", "ContentPendingMessage").find('\n'), std::string::npos) << locale;
}

// Every placeholder of these tables, and whether the number it stands for is a percentage: the text must
// write "%" right after exactly those, in all four languages.
TEST_F(ShippedTexts, PercentagesAreWrittenWithTheirSign) {
  const std::map<std::string, std::set<std::string>> percent_keys = {
      {"ArtifactDescription",
       {"1:{0}", "2:{0}", "4:{0}", "5:{0}", "6:{0}", "7:{0}", "8:{0}", "9:{0}", "10:{0}", "12:{0}", "13:{0}",
        "14:{0}", "15:{0}", "17:{0}", "18:{0}", "19:{0}", "20:{0}"}},
      {"ReviveDescription", {"1:{0}", "2:{0}", "5:{0}", "5:{1}", "6:{0}"}},
      {"InGameCardDescription",
       {"wall_repair:[x]", "crit_damage:[x]", "crit_damage_common:[x]", "crit_damage_epic:[x]",
        "crit_damage_legend:[x]", "enhance_common:[x]", "enhance_rare:[x]", "enhance_epic:[x]",
        "enhance_legend:[x]", "team_five:[x]", "dark_triad:[x]"}},
      {"FortressWallMajorNodeDescription",
       {"Courage:{0}", "Courage:{1}", "Minefield:{0}", "Invulnerable:{0}"}},
      {"FortressWallMinorNodeDescription", {}},
  };
  for (const auto& [table, percents] : percent_keys) {
    const std::vector<std::string> keys = Keys(table);
    ASSERT_FALSE(keys.empty()) << table;
    for (const std::string& key : keys) {
      for (std::string_view locale : StringTables::kLocales) {
        const std::string text = Text(locale, table, key);
        for (const char* placeholder : {"{0}", "{1}", "[x]"}) {
          std::size_t at = text.find(placeholder);
          if (at == std::string::npos) continue;
          const bool percent = text.compare(at + 3, 1, "%") == 0;
          EXPECT_EQ(percent, percents.contains(key + ":" + placeholder))
              << table << "/" << key << " " << placeholder << " in " << locale << ": " << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace emberwall
