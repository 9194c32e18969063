// Small tables of the config tests, read the way the game reads its own, and the table rules run over them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/data/codecs.h"

namespace emberwall::testing {

// tests/fixtures/tables/b/FOLDER/NAME.json
std::string FixturePath(std::string_view folder, std::string_view name);

template <typename T>
T LoadFixture(std::string_view name, std::string_view folder = "good") {
  T table;
  ember::LoadTableFile(FixturePath(folder, name), table);
  return table;
}

// The problems every table rule finds in the named tables of `folder`, as "FILE: PLACE: what".
std::vector<std::string> RuleProblems(std::string_view folder, const std::vector<std::string>& asset_names);

}  // namespace emberwall::testing
