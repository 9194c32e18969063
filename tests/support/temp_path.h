// A path under the system's temporary folder that no other test, and no other checkout running the tests at
// the same time, uses: the stem, the process id and the running test's name.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace ember::testing {

inline std::filesystem::path TempPath(std::string_view stem) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(stem) + "-" + std::to_string(::getpid());
  if (test) name += std::string("-") + test->name();
  return std::filesystem::temp_directory_path() / name;
}

}  // namespace ember::testing
