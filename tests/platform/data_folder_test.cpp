/*
 * Checks that a data folder has one holder at a time and that the default path follows the
 * environment. Open returns a holder, or nothing and a reason in the error string, and the folder
 * stays taken for as long as the holder lives.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/temp_path.h"

namespace ember::platform {
namespace {

class DataFolderTest : public ::testing::Test {
 protected:
  const ember::testing::TempFolder scratch_{"emberwall-data"};
  // Built from scratch_, so it must be declared after it.
  const std::filesystem::path root_ = scratch_ / "data";  // made by the test
};

TEST_F(DataFolderTest, SecondOpenIsRefusedUntilTheFirstCloses) {
  std::string error;
  auto first = DataFolder::Open(root_ / "a" / "emberwall", error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "a" / "emberwall"));
  EXPECT_EQ(first->File("userdata.json"), root_ / "a" / "emberwall" / "userdata.json");

  // Both opens come from one process, so a lock that belongs to the process as a whole would let
  // the second one through.
  auto second = DataFolder::Open(root_ / "a" / "emberwall", error);
  EXPECT_FALSE(second);
  EXPECT_NE(error.find("another copy"), std::string::npos) << error;

  first.reset();
  error.clear();
  EXPECT_TRUE(DataFolder::Open(root_ / "a" / "emberwall", error)) << error;
}

TEST_F(DataFolderTest, AnotherProcessIsRefusedAndTheLockDiesWithItsHolder) {
  std::string error;
  auto held = DataFolder::Open(root_, error);
  ASSERT_TRUE(held) << error;
  pid_t child = ::fork();
  if (child == 0) {
    std::string child_error;
    // _exit skips the destructors of the objects copied from the parent and the rest of the test
    // run. Status 1 means that the child was refused, as it should be.
    _exit(DataFolder::Open(root_, child_error) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);

  // A holder that dies without cleaning up (a crash, SIGKILL) leaves no lock behind.
  held.reset();
  // The parent has let go of the folder, so this child can take it and then end while still
  // holding it.
  child = ::fork();
  if (child == 0) {
    std::string child_error;
    auto mine = DataFolder::Open(root_, child_error);
    _exit(mine ? 0 : 1);  // no destructor runs
  }
  ::waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(DataFolder::Open(root_, error)) << error;
}

TEST_F(DataFolderTest, AFileInTheWayIsAnError) {
  std::filesystem::create_directories(root_);
  {
    std::ofstream(root_ / "taken") << "x";
  }
  std::string error;
  EXPECT_FALSE(DataFolder::Open(root_ / "taken", error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

TEST(DefaultDataFolder, FollowsXdgThenHome) {
  std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/p", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/data/emberwall"));
  ::setenv("XDG_DATA_HOME", "relative", 1);
  // A relative XDG_DATA_HOME is passed over, and the path falls back to HOME as if the variable
  // were unset.
  EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/home/p/.local/share/emberwall"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/home/p/.local/share/emberwall"));
  ::unsetenv("HOME");
  EXPECT_THROW(DefaultDataFolder(), std::runtime_error);
  ::setenv("HOME", old_home.c_str(), 1);
  if (!old_xdg.empty()) ::setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
}

}  // namespace
}  // namespace ember::platform
