#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/type_info.h"

namespace emberwall {
namespace {

// Every described class of the game and the engine, linked into this program: names must be unique, or a
// template tag or a save's "$type" could mean either class.
TEST(TypeRegistry, NoTwoClassesShareAName) {
  for (std::string_view name : ember::TypeInfo::DuplicateNames())
    ADD_FAILURE() << "two classes named " << name;
}

// An enum of the game declared in two headers compiles, and then the two disagree silently: a table, a save
// and a screen must all mean one `HeroTier`. Namespace-level enums (EMBER_ENUM or `enum class` at the start
// of a line) are held to one declaration in the sources.
TEST(TypeRegistry, NoTwoHeadersDeclareAnEnumOfOneName) {
  const std::filesystem::path sources = std::filesystem::path(EMBER_FIXTURES) / ".." / ".." / "src";
  const std::regex declared(R"(^(?:EMBER_ENUM\(\s*(\w+)|enum class (\w+)\b[^;]*$))");
  std::map<std::string, std::set<std::string>> homes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, declared)) continue;
      std::string name = match[1].matched ? match[1].str() : match[2].str();
      homes[name].insert(std::filesystem::relative(entry.path(), sources).string());
    }
  }
  EXPECT_GT(homes.size(), 20u) << "the scan found the game's enums";
  for (const auto& [name, files] : homes) {
    if (files.size() < 2) continue;
    std::string list;
    for (const auto& file : files) list += " " + file;
    ADD_FAILURE() << "enum " << name << " is declared in" << list;
  }
}

}  // namespace
}  // namespace emberwall
