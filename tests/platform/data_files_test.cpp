// The desktop forms that keep their state in files of the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/json.h"
#include "platform/analytics.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"
#include "support/temp_path.h"

namespace ember::platform {
namespace {

// Gives each test an empty folder. It is removed before as well as after, since a run that was
// broken off may have left files that the next one would read.
class DataFiles : public ::testing::Test {
 protected:
  DataFiles() {
    folder = ember::testing::TempPath("emberwall_platform");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~DataFiles() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of the statement, so the text is on file
    // before the code under test opens it.
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, not as an error.
  std::string Read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
};

// The callback writes to locals by reference, so it has to run inside Fetch; a later call would
// write to variables that are gone. The result starts as Failed, so a callback that never runs
// cannot pass for a success.
RemoteConfig::FetchResult FetchNow(RemoteConfig& config) {
  RemoteConfig::FetchResult result = RemoteConfig::FetchResult::Failed;
  bool called = false;
  config.Fetch([&](RemoteConfig::FetchResult outcome) {
    result = outcome;
    called = true;
  });
  EXPECT_TRUE(called) << "the file answers inside the call";
  return result;
}

TEST_F(DataFiles, RemoteConfigReadsTheFileAndKeepsDefaultsWithoutOne) {
  FileRemoteConfig config(folder / "remote_config.json");
  // Defaults are given as a kind and a text, so the boolean false is written as "false".
  config.SetDefaults({{"minimum_supported_version", {RemoteConfig::Value::Kind::String, "1.0"}},
                      {"force_update", {RemoteConfig::Value::Kind::Bool, "false"}}});
  EXPECT_EQ(FetchNow(config), RemoteConfig::FetchResult::Success) << "no file is no failure";
  config.Activate();
  EXPECT_EQ(config.GetString("minimum_supported_version"), "1.0");

  Write("remote_config.json",
        R"({"minimum_supported_version": "2.0.1", "force_update": true, "ratio": 1.5})");
  EXPECT_EQ(FetchNow(config), RemoteConfig::FetchResult::Success);
  EXPECT_EQ(config.GetString("minimum_supported_version"), "1.0") << "fetched values wait for Activate";
  config.Activate();
  EXPECT_EQ(config.GetString("minimum_supported_version"), "2.0.1");
  EXPECT_TRUE(config.GetBool("force_update"));
  // This key has no default and is a number in the file, yet it can be read as text.
  EXPECT_EQ(config.GetString("ratio"), "1.5");
  // An unknown key reads as false and does not throw, unlike a key that holds the wrong type.
  EXPECT_FALSE(config.GetBool("absent"));
}

TEST_F(DataFiles, ADamagedRemoteConfigIsAFailedFetchAndAWrongTypeNamesFileAndKey) {
  FileRemoteConfig config(folder / "remote_config.json");
  config.SetDefaults({{"force_update", {RemoteConfig::Value::Kind::Bool, "false"}}});
  // Three kinds of damage: JSON cut off in the middle, a top level that is no object, and a key
  // whose value is a list.
  for (const char* text : {"{\"force_update\": tru", "[1, 2]", "{\"force_update\": [true]}"}) {
    Write("remote_config.json", text);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(FetchNow(config), RemoteConfig::FetchResult::Failed) << text;
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("remote_config.json"), std::string::npos) << said;
    EXPECT_FALSE(config.LastFetchSucceeded());
    // Activating after a failed fetch must not bring in part of the damaged file.
    config.Activate();
    EXPECT_FALSE(config.GetBool("force_update")) << "the defaults hold";
  }

  // The file is sound JSON and a string is an allowed value, so the fetch succeeds. The wrong type
  // shows only when GetBool asks for the key.
  Write("remote_config.json", R"({"force_update": "yes"})");
  EXPECT_EQ(FetchNow(config), RemoteConfig::FetchResult::Success);
  config.Activate();
  try {
    config.GetBool("force_update");
    FAIL() << "a string is not a boolean";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("remote_config.json: \"force_update\": expected true or false"),
              std::string::npos)
        << error.what();
  }
}

TEST_F(DataFiles, PreferencesSurviveARestart) {
  {
    FilePreferences preferences(folder / "preferences.json");
    preferences.SetInt("rated", 1);
    // The value is far beyond 32 bits, so reading it back unchanged shows that integers keep their
    // 64-bit range.
    preferences.SetInt("vote_last_opened_utc_ticks", 638'000'000'000'000'000);
    preferences.SetString("name", "Wall");
    preferences.SetInt("gone", 4);
    preferences.DeleteKey("gone");
    ASSERT_TRUE(preferences.Save());
  }
  // A second object on the same path stands for the restart: what it knows can only come from the
  // file.
  FilePreferences again(folder / "preferences.json");
  EXPECT_EQ(again.GetInt("rated"), 1);
  EXPECT_EQ(again.GetInt("vote_last_opened_utc_ticks"), 638'000'000'000'000'000);
  EXPECT_EQ(again.GetString("name"), "Wall");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("name", -1), -1) << "a value of another type reads as the fallback";
}

TEST_F(DataFiles, ADamagedPreferencesFileIsReportedSetAsideAndReplacedByDefaults) {
  // A cut-off object, a bare string, a nested object as a value and an empty file all count as
  // damage.
  for (const char* text : {"{\"rated\": 1,", "\"rated\"", "{\"rated\": {\"deep\": 1}}", ""}) {
    Write("preferences.json", text);
    ::testing::internal::CaptureStderr();
    FilePreferences preferences(folder / "preferences.json");
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("preferences.json"), std::string::npos) << text;
    EXPECT_FALSE(preferences.HasKey("rated")) << text;
    // From the second round on, the copy set aside in the round before is already there, so it has
    // to be replaced by the new one.
    EXPECT_EQ(Read(folder / "preferences.json.damaged"), text) << "the player's file is kept";
    preferences.SetInt("rated", 1);
    ASSERT_TRUE(preferences.Save());
    // A fresh object reads the saved file, which shows that it is whole again after the damage.
    EXPECT_EQ(FilePreferences(folder / "preferences.json").GetInt("rated"), 1);
  }
}

TEST_F(DataFiles, NotificationsAreKeptUntilCancelledAcrossRestarts) {
  int first = 0;
  {
    FileNotifications notifications(folder / "notifications.json");
    notifications.RegisterChannel({"energy_restore", "Energy Restore", "When energy is full.", 3});
    // Registering the same channel id again updates the channel: after the restart there is one,
    // with the later description.
    notifications.RegisterChannel({"energy_restore", "Energy Restore", "When energy is full again.", 3});
    first = notifications.Send({-1, "energy_restore", "Energy is full", "Time to defend again.", 42, true});
    int second = notifications.Send({-1, "energy_restore", "Again", "Again.", 43, true});
    EXPECT_NE(first, second);
    // No save is asked for. What the next object reads was written by these calls or, at the
    // latest, by the destructor.
    notifications.CancelScheduled(second);
  }
  FileNotifications again(folder / "notifications.json");
  ASSERT_EQ(again.Channels().size(), 1u);
  EXPECT_EQ(again.Channels()[0].description, "When energy is full again.");
  ASSERT_EQ(again.Scheduled().size(), 1u);
  EXPECT_EQ(again.Scheduled()[0].id, first);
  EXPECT_EQ(again.Scheduled()[0].fire_local_ticks, 42);
  // The new id must lie above the one still scheduled, or cancelling one notification could hit
  // the other.
  EXPECT_GT(again.Send({}), first) << "ids are not reused after a restart";
}

TEST_F(DataFiles, AnalyticsAreJsonLinesUnderACapAndNothingBeforeInitialisation) {
  // The cap is 300 bytes a file. The ten events below do not fit, so older lines move to
  // analytics.1.jsonl and both files stay within the cap.
  JsonLinesAnalytics analytics(folder, 300);
  analytics.DesignEvent("game:dropped", {});
  EXPECT_FALSE(std::filesystem::exists(analytics.CurrentFile()));
  analytics.Initialize();
  for (int i = 0; i < 10; ++i)
    analytics.DesignEvent("game:level_end",
                          {{"mode", std::string("Campaign")}, {"current_wave", std::int64_t{i}}});
  std::string current = Read(analytics.CurrentFile());
  std::string older = Read(folder / "analytics.1.jsonl");
  EXPECT_LE(current.size(), 300u);
  EXPECT_LE(older.size(), 300u);
  std::istringstream lines(current);
  std::string last;
  // Keeps the newest line. Its wave is 9, from the last turn of the loop, so the newest record is
  // in the current file, and that it parses shows it was not cut at the cap.
  for (std::string line; std::getline(lines, line);) last = line;
  Json record = ParseJson(last, "analytics.jsonl");
  EXPECT_EQ(record["event"], Json("game:level_end"));
  EXPECT_EQ(record["fields"]["current_wave"], Json(9));
  EXPECT_EQ(record["fields"]["mode"], Json("Campaign"));
}

}  // namespace
}  // namespace ember::platform
