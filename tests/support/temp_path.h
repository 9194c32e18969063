// Paths under the system's temporary folder that no other test, and no other checkout running the tests at
// the same time, uses: the stem, the process id and the running test's name. A test that writes files takes a
// TempFolder, which cleans up after itself.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace ember::testing {

inline std::filesystem::path TempPath(std::string_view stem) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(stem) + "-" + std::to_string(::getpid());
  if (test) name += std::string("-") + test->name();
  return std::filesystem::temp_directory_path() / name;
}

// An empty folder at TempPath(stem), removed with all it holds when it goes out of scope. One that keeps what
// it holds for a person to look at when the test fails (KeepOnFailure) stays then, and its path is printed.
class TempFolder {
 public:
  explicit TempFolder(std::string_view stem) : path_(TempPath(stem)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    if (keep_on_failure_ && ::testing::Test::HasFailure()) {
      std::cout << "kept for a look: " << path_.string() << "\n";
      return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  void KeepOnFailure() { keep_on_failure_ = true; }

 private:
  std::filesystem::path path_;
  bool keep_on_failure_ = false;
};

}  // namespace ember::testing
