/*
 * Follows errors, breadcrumbs and custom keys from ErrorReportingService through
 * CrashReportingService to a back end. A recording fake stands in for that back end, so a test can
 * compare what arrived with what was sent. Both services are reached through static calls and keep
 * their state between tests, which is why the fixture resets them before and after each one. The
 * last test leaves the services out and drives DesktopCrashReports directly, reading the files it
 * writes.
 */
#include "foundation/error_reporting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "platform/crash_reports.h"
#include "support/reports.h"
#include "support/temp_path.h"

namespace emberwall {
namespace {

// Remembers what reached the back end.
class FakeCrashReports : public CrashReports {
 public:
  bool CheckAvailable() override { return available; }
  void EnableCollection() override { enabled = true; }
  void SetCustomKey(std::string_view key, std::string_view value) override { keys[std::string(key)] = value; }
  void Log(std::string_view line) override { lines.emplace_back(line); }
  void RecordException(std::string_view type, std::string_view message) override {
    // The area is read from the keys at this moment, so a record carries the right one only if
    // error_area was set before the exception was handed over. With no such key the record ends in
    // a bare " @", and operator[] adds an empty entry to keys.
    records.push_back(std::string(type) + ": " + std::string(message) + " @" + keys["error_area"]);
  }
  bool available = true;
  bool enabled = false;
  std::map<std::string, std::string> keys;
  std::vector<std::string> lines;
  std::vector<std::string> records;
};

class Reporting : public ::testing::Test {
 protected:
  // The initializer of back_end runs before this body although it is declared further down, so the
  // services get a finished object.
  Reporting() {
    ErrorReportingService::Reset();
    CrashReportingService::Reset();
    CrashReportingService::SetBackEnd(back_end);
  }
  // The services outlive the fixture, so the fake is taken out before they are reset for the next
  // test.
  ~Reporting() override {
    CrashReportingService::SetBackEnd(nullptr);
    CrashReportingService::Reset();
    ErrorReportingService::Reset();
  }
  std::shared_ptr<FakeCrashReports> back_end = std::make_shared<FakeCrashReports>();
};

// Really throws and catches, so the pointer holds a std::runtime_error as a failing call would
// leave it. The records name that type.
std::exception_ptr Thrown(const std::string& message) {
  try {
    throw std::runtime_error(message);
  } catch (...) {
    return std::current_exception();
  }
}

TEST_F(Reporting, AnExceptionCaughtAndRethrownIsReportedOnce) {
  ember::testing::ExpectReports expect;
  std::exception_ptr error = Thrown("save failed");
  ErrorReportingService::RecordException(error, "UserData", "Write");
  try {
    // Rethrows the stored exception, so the handler below meets the same error that was just
    // recorded.
    std::rethrow_exception(error);
  } catch (...) {
    ErrorReportingService::RecordCurrentException("UserData", "Outer");
  }
  // One record proves the second report was recognised as a repeat, and "@UserData" proves the
  // area key went out ahead of the exception.
  EXPECT_EQ(back_end->records, (std::vector<std::string>{"std::runtime_error: save failed @UserData"}));
  EXPECT_EQ(expect.Count(), 2u) << "one error line and the exception, once";
  // Still "Write" and not "Outer": the repeated report must not overwrite the keys of the first.
  EXPECT_EQ(back_end->keys["operation_stage"], "Write");
}

TEST_F(Reporting, ModesDecideWhereCallsGo) {
  ErrorReportingService::Configure(ErrorReportingMode::Debug);
  ErrorReportingService::Log("breadcrumb");
  ErrorReportingService::WatchCrashCandidate("SceneHandler.CoLoadScene", "load");
  {
    ember::testing::ExpectReports expect;
    ErrorReportingService::RecordException(Thrown("x"), "Login", "Start");
    EXPECT_EQ(expect.Count(), 2u);
  }
  EXPECT_TRUE(back_end->records.empty());
  // Neither the log line, the watch nor the exception started the back end in Debug mode; they
  // stayed on the local side, where the two reports were counted.
  EXPECT_EQ(CrashReportingService::CurrentState(), CrashReportingService::State::NotStarted);
  CrashReportingService::OnFocusChanged(false);
  EXPECT_EQ(CrashReportingService::CurrentState(), CrashReportingService::State::Initialized)
      << "lifecycle lines start the back end whatever the mode";
  EXPECT_EQ(back_end->keys["app_focus"], "unfocused");

  ErrorReportingService::Configure(ErrorReportingMode::None);
  // The back end is running by now and may hold lifecycle lines, so the check compares with this
  // count and not with zero.
  std::size_t lines = back_end->lines.size();
  ErrorReportingService::Log("nothing");
  ErrorReportingService::RecordException(Thrown("y"), "Login", "Start");
  ErrorReportingService::WatchCrashCandidate("A.B", "c");
  EXPECT_EQ(back_end->lines.size(), lines);
  EXPECT_TRUE(back_end->records.empty());
  // Uses count because operator[] would create the key. It covers the watch made in Debug mode as
  // well as the one just above.
  EXPECT_EQ(back_end->keys.count("crash_watch"), 0u);
}

TEST_F(Reporting, TheLifecycleNodeIsInstalledOnceAndFollowsPauses) {
  ember::Engine engine;
  CrashReportingService::InstallLifecycleTracking();
  CrashReportingService::InstallLifecycleTracking();
  ember::Node* node = engine.Persistent().FindDescendant("CrashReportingLifecycle");
  ASSERT_TRUE(node);
  // Two installs leave a single child under the persistent node, so a pause is not logged twice.
  EXPECT_EQ(engine.Persistent().ChildCount(), 1u);
  node->GetComponent<CrashReportingLifecycle>()->OnApplicationPause(true);
  EXPECT_EQ(back_end->keys["app_pause"], "paused");
  EXPECT_EQ(back_end->lines.back(), "[Lifecycle] App pause: paused");
  CrashReportingService::OnSceneLoaded("SceneLobby", "Single");
  EXPECT_EQ(back_end->lines.back(), "[Lifecycle] Scene loaded: SceneLobby (Single)");
}

TEST_F(Reporting, AConfigWithoutAModeMeansBoth) {
  ErrorReportingService::SetConfiguredMode([] { return std::nullopt; });
  EXPECT_EQ(ErrorReportingService::Mode(), ErrorReportingMode::Both);
  ErrorReportingService::Reset();
  ErrorReportingService::SetConfiguredMode([] { return ErrorReportingMode::Debug; });
  EXPECT_EQ(ErrorReportingService::Mode(), ErrorReportingMode::Debug);
  // The source was set through a static call, so it is cleared here to keep its Debug answer out
  // of later tests.
  ErrorReportingService::SetConfiguredMode(nullptr);
}

TEST_F(Reporting, TheConfigFileSetsTheModeAndAMissingOrDamagedOneLeavesBoth) {
  const ember::testing::TempFolder folder("reporting_config");
  const std::string file = (folder / "ErrorReportingConfig.json").string();
  EXPECT_FALSE(ErrorReportingConfig::Load(file)) << "no file";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(file) << R"({"defaultMode": "Debug"})";
  std::optional<ErrorReportingConfig> read = ErrorReportingConfig::Load(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->DefaultMode(), ErrorReportingMode::Debug);
  // Reopening truncates the file. "Loud" names no mode, so Load gives an empty result as for a
  // missing file, but this time with one report.
  std::ofstream(file) << R"({"defaultMode": "Loud"})";
  {
    ember::testing::ExpectReports expected;
    EXPECT_FALSE(ErrorReportingConfig::Load(file));
    // Must stop the test on failure, since the next line reads the first report.
    ASSERT_EQ(expected.Count(), 1u);
    EXPECT_NE(expected.Reports()[0].find("ErrorReportingConfig.json"), std::string::npos) << "names the file";
  }
}

TEST_F(Reporting, KeysSetBeforeTheBackEndIsReadyReachIt) {
  ErrorReportingService::SetContext("remote_config_min_version", "");
  ErrorReportingService::SetLoginStage("Loading tables");
  ErrorReportingService::WatchCrashCandidate("SceneHandler.CoLoadScene", "");
  // An empty name is ignored and does not replace the candidate set just before, as the last check
  // of this test shows.
  ErrorReportingService::WatchCrashCandidate("", "ignored");
  // Has to come before the reads below, because keys[...] inserts what it does not find.
  EXPECT_TRUE(back_end->keys.empty());
  ErrorReportingService::Initialize();
  EXPECT_TRUE(back_end->enabled);
  EXPECT_EQ(back_end->keys["remote_config_min_version"], "Unknown");
  EXPECT_EQ(back_end->keys["crash_watch_stage"], "Unknown");
  EXPECT_EQ(back_end->keys["login_stage"], "Loading tables");
  EXPECT_EQ(back_end->keys["crash_watch"], "SceneHandler.CoLoadScene");
}

TEST_F(Reporting, CancelledTasksOnlyLogAndAnUnavailableServiceDropsEverything) {
  // A cancelled task is no failure: it leaves one line and no record, while the runtime_error
  // below is recorded.
  CrashReportingService::OnUnobservedTaskException(std::make_exception_ptr(ember::TaskCancelled()));
  EXPECT_EQ(back_end->lines.size(), 1u);
  EXPECT_TRUE(back_end->records.empty());
  CrashReportingService::OnUnobservedTaskException(Thrown("lost"));
  EXPECT_EQ(back_end->records.size(), 1u);

  // Returns the service to its unstarted state, so the next report asks the back end again whether
  // it is available and ends in Failed.
  CrashReportingService::Reset();
  back_end->available = false;
  back_end->records.clear();
  CrashReportingService::RecordException(Thrown("dropped"), "IAP", "Buy");
  EXPECT_EQ(CrashReportingService::CurrentState(), CrashReportingService::State::Failed);
  EXPECT_TRUE(back_end->records.empty());
}

TEST(DesktopCrashReports, WritesJsonLinesAndKeepsTwoFilesUnderTheCap) {
  const ember::testing::TempFolder scratch("crash_reports");
  const std::filesystem::path folder = scratch / "reports";  // made by the reports
  DesktopCrashReports reports(folder, 300);
  ASSERT_TRUE(reports.CheckAvailable());
  // Had this line been kept, it would be the first in the file and the checks on the exception
  // line below would fail.
  reports.Log("before collection is on: dropped");
  reports.EnableCollection();
  reports.SetCustomKey("wave", "3");
  // The byte 0xff is not valid UTF-8, and the quotes need escaping in JSON. The record must still
  // come out as one readable line.
  reports.RecordException("std::runtime_error", "bad \xff byte \"quoted\"");
  // Read while the reports object is still alive, so the record must have reached the disk by the
  // time RecordException returned.
  std::ifstream first(reports.CurrentFile());
  std::string line;
  std::getline(first, line);
  EXPECT_NE(line.find("\"kind\":\"exception\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"wave\":\"3\""), std::string::npos) << line;
  EXPECT_NE(line.find("\\\"quoted\\\""), std::string::npos) << line;
  // The texts alone come to 10 * 29 + 30 * 30 = 1190 bytes, well over two files of 300, so older
  // lines have to be dropped. The size checks also need both files to exist, since file_size
  // throws on a missing one.
  for (int i = 0; i < 40; ++i) reports.Log("a breadcrumb of some length " + std::to_string(i));
  EXPECT_LE(std::filesystem::file_size(reports.CurrentFile()), 300u);
  EXPECT_LE(std::filesystem::file_size(reports.OlderFile()), 300u);
}

}  // namespace
}  // namespace emberwall
