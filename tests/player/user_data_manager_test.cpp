/*
 * Drives the save manager through the engine's frames and checks when a text is written, which
 * text it is, and what is left on the disk when writing fails. A request opens a window that
 * frames run down; at its end, or at a direct save, the data is turned into text and handed to a
 * writer on another thread, whose failures come back as reports. The tests replace that writer
 * with one that counts, throws, waits or is slow. Results left by the writer may be read once
 * WaitForWrites or a save that waits has returned.
 */
#include "player/user_data_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/data/whole_file.h"
#include "foundation/time_manager_utc.h"
#include "player/save_fixture.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "support/reports.h"

namespace emberwall {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty text, just as an empty file does.
std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void Spit(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Gives each test a folder of its own and a manager running inside a real engine, so that time
// passes for it through Frame alone.
struct ManagerTest : ::testing::Test {
  ManagerTest() {
    // A writable array, because mkdtemp puts the folder's real name in place of the six X
    // characters.
    char pattern[] = "/tmp/emberwall-save-XXXXXX";
    folder = mkdtemp(pattern);
    manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    manager->SetSaveFolder(folder.string());
  }
  ~ManagerTest() override {
    // The manager ends first, since its end waits for a write still under way. Were the folder
    // removed before that, the late write would meet a missing folder or leave a file behind.
    engine.DestroyAll();
    fs::remove_all(folder);
  }
  void Frames(double seconds, double step = 0.1) {
    // The small margin absorbs rounding. Ten steps of 0.1 add up to slightly less than 1, so
    // without it Frames(1) would run an eleventh frame and shift the window's end.
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }
  // Counts writes and keeps the last text instead of touching the disk.
  void CountWrites() {
    // Runs on the writer's thread and takes no lock, so the two fields may be read only while no
    // write is under way.
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view text) {
      ++writes;
      last_written = std::string(text);
    });
  }
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    manager->WaitForWrites();
    return writes;
  }

  testing::UseSmallCampaign campaign;
  // Kept beside the engine so that a test can move the date itself. Frames do not need it for the
  // save window, which counts the seconds given to Frame.
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(20'402).ticks);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  fs::path folder;
  // Owned by the engine, so it is no longer valid after DestroyAll.
  UserDataManager* manager = nullptr;
  int writes = 0;
  std::string last_written;
};

// The window is two seconds from the first request. Ten requests take one second, the last coming
// at 0.9 s; if each one restarted the window, it would end at 2.9 s, and the write seen at 2.1 s
// would not be there yet.
TEST_F(ManagerTest, RequestsInsideTheWindowMergeIntoOneWriteAtItsEnd) {
  CountWrites();
  manager->MarkDirty("before any data");
  Frames(3);
  EXPECT_EQ(Writes(), 0) << "nothing is queued before the login installs data";
  EXPECT_FALSE(manager->IsSaveWindowOpen());

  manager->SetData(testing::EverySectionFilled());
  engine.SetTimeScale(0);  // a paused game does not stretch the window
  for (int i = 0; i < 10; ++i) {
    manager->MarkDirty("AddGameResource");
    Frames(0.1);
  }
  EXPECT_EQ(Writes(), 0);
  Frames(0.8);  // 1.8 s after the first request
  EXPECT_EQ(Writes(), 0);
  Frames(0.3);
  EXPECT_EQ(Writes(), 1);
  EXPECT_FALSE(manager->IsDirty());
  Frames(3);
  EXPECT_EQ(Writes(), 1) << "later requests do not extend the window";

  manager->MarkDirty("ClaimQuest");
  Frames(1);
  // The direct save does not wait for the window, which still has about a second to run, and it
  // does not close it either.
  EXPECT_TRUE(manager->SaveUserData("Purchase"));
  EXPECT_EQ(Writes(), 2);
  Frames(2);
  EXPECT_EQ(Writes(), 2) << "the window finds the data clean and writes nothing more";
}

TEST_F(ManagerTest, StampedSavesCarryTheTimeAndTheFirstWriteKeepsTheLoadedOne) {
  CountWrites();
  manager->SetData(testing::EverySectionFilled());
  // Writes at once and leaves the time stamp alone: the expected number is the one the filled
  // player brought along, not the clock's.
  manager->SaveUserDataLocal();
  EXPECT_NE(last_written.find("\"LastModifiedUtc\":1767225600"), std::string::npos);
  clock->Advance(90);
  // False means the game comes back to the front. The counter can be read directly here because
  // these saves have ended when their calls return.
  manager->OnApplicationPause(false);
  EXPECT_EQ(writes, 1) << "resuming writes nothing";
  manager->OnApplicationPause(true);
  EXPECT_EQ(writes, 2);
  const UserData& data = *manager->GetUserData();
  // Going to the background stamps the data with the time now, 90 seconds on, in two forms: whole
  // seconds for the save and ticks for the last login.
  EXPECT_EQ(data.LastModifiedUtc, UnixSeconds(UtcTicks(clock->NowTicks())));
  EXPECT_EQ(data.TimeOutData->lastLoginUtcTicks.Value(), clock->NowTicks());
}

TEST_F(ManagerTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
  manager->SetData(testing::EverySectionFilled());
  ASSERT_TRUE(manager->SaveUserDataImmediate("First"));
  std::string first = Slurp(folder / "userdata.json");
  auto loaded = manager->LoadUserDataFromLocalIfExists();
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(manager->LastLocalDataChanged());
  // The 3 wins belong to the filled player, so they show that the file holds that player and not a
  // new one.
  EXPECT_EQ(loaded->CampaignData->WinCount.Value(), 3);
  EXPECT_FALSE(fs::exists(folder / "userdata.json.tmp"));
  EXPECT_FALSE(first.empty());
}

// Follows one fault through the ways of saving. A background save returns true and reports later,
// an immediate one returns false and reports, and SaveUserDataLocal throws to its caller. In each
// case the data stays dirty, so that a later save tries again.
TEST_F(ManagerTest, AFailedWriteIsReportedKeepsTheDataDirtyAndTheOldFile) {
  manager->SetData(testing::EverySectionFilled());
  ASSERT_TRUE(manager->SaveUserDataImmediate("First"));
  std::string old_file = Slurp(folder / "userdata.json");
  manager->SetFileWriterForTesting(
      [](const std::string&, std::string_view) { throw std::runtime_error("No space left on device"); });
  // The change makes the next text differ from the first file; otherwise the final comparison
  // could not tell whether the quit had written.
  manager->GetUserData()->CampaignData->WinCount.Set(4);
  manager->MarkDirty("WinLevel");
  {
    ember::testing::ExpectReports reports;
    EXPECT_TRUE(manager->SaveUserData("Claim")) << "handed to the writer; the failure comes when it ends";
    // A frame reports it once the writer is done, without anyone waiting for it.
    for (int i = 0; i < 400 && reports.Count() == 0; ++i) {
      // Real time has to pass for the writer's thread, while the frames stay tiny: 400 of them
      // come to 0.4 s, so the two-second window opened above cannot end inside this loop and add a
      // report of its own.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine.Frame(0.001);
    }
    ASSERT_EQ(reports.Count(), 1u);
    // The data counted as clean once it was handed over. The failure turns it dirty again.
    EXPECT_TRUE(manager->IsDirty());
    EXPECT_FALSE(manager->SaveUserDataImmediate("SaveEndLevelUserData"));
    Frames(2.5);  // the window opened by WinLevel writes again, and fails again
    manager->WaitForWrites();
    ASSERT_EQ(reports.Count(), 3u);
    // Each where the save was asked from, in order, with the disk's reason.
    const char* wheres[] = {
        "UserData: Save: ", "UserData: Save immediate: ", "UserData: Queued local save: "};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(reports.Reports()[i].rfind(wheres[i], 0), 0u) << reports.Reports()[i];
      EXPECT_NE(reports.Reports()[i].find("No space left on device"), std::string::npos)
          << reports.Reports()[i];
    }
    EXPECT_THROW(manager->SaveUserDataLocal(), std::runtime_error);
  }
  EXPECT_TRUE(manager->IsDirty());
  EXPECT_EQ(Slurp(folder / "userdata.json"), old_file);
  // Null puts the normal writer to the disk back.
  manager->SetFileWriterForTesting(nullptr);
  manager->OnApplicationQuit();
  EXPECT_FALSE(manager->IsDirty()) << "the quit tries again";
  EXPECT_NE(Slurp(folder / "userdata.json"), old_file);
}

// A writer held inside its first write, as a slow disk would: the game's thread goes on meanwhile.
struct HeldWriter {
  // Stays released from then on, so the writes after the first pass straight through.
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  // Waits (at most a few seconds, so that a fault fails rather than hangs) until the writer is inside.
  bool Entered() {
    std::unique_lock lock(mutex);
    // The condition is tested before waiting as well, so it does not matter if the writer got
    // inside before this call.
    return changed.wait_for(lock, std::chrono::seconds(5), [this] { return entered; });
  }
  void Write(std::string_view text) {
    // Waiting gives the mutex up, which lets Entered and Release take it while the writer is held.
    // Both events use one condition variable, so everyone is woken and each tests its own flag.
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
    // Recorded after the release, so the list shows the order in which writes ended.
    texts.emplace_back(text);
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
  std::vector<std::string> texts;
};

TEST_F(ManagerTest, TheFrameDoesNotWaitForTheDiskAndTheNewestTextWins) {
  HeldWriter held;
  // The writer refers to the local object, so no write may be pending when the test returns;
  // WaitForWrites below sees to that.
  manager->SetFileWriterForTesting([&held](const std::string&, std::string_view text) { held.Write(text); });
  manager->SetData(testing::EverySectionFilled());
  UserData& data = *manager->GetUserData();
  data.CampaignData->WinCount.Set(10);
  manager->MarkDirty("WinLevel");
  Frames(2.1);  // the debounced save falls in one of these frames, which return with the writer still held
  ASSERT_TRUE(held.Entered());
  // Clean means handed over, not yet on the disk: the first write is still being held at this
  // point.
  EXPECT_FALSE(manager->IsDirty());
  // A single text can wait behind the running write, and a newer one takes its place. Each save
  // contains the whole player, so skipping 11 and 12 loses nothing.
  for (int wins : {11, 12, 13}) {
    data.CampaignData->WinCount.Set(wins);
    EXPECT_TRUE(manager->SaveUserData("Claim"));
    Frames(0.1);
  }
  held.Release();
  manager->WaitForWrites();
  ASSERT_EQ(held.texts.size(), 2u) << "11 and 12 waited behind the held write and gave way to 13";
  // The number 10 may occur elsewhere in the text, so the search includes the key that follows
  // WinCount's value.
  EXPECT_NE(held.texts[0].find("\"Value\":10},\"LoseCount\""), std::string::npos) << "WinCount 10";
  EXPECT_NE(held.texts[1].find("\"Value\":13},\"LoseCount\""), std::string::npos) << "WinCount 13";
  EXPECT_FALSE(manager->IsDirty());
}

// A disk slow enough that a save which did not wait would not be there yet.
void SlowWrite(const std::string& path, std::string_view text) {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Does the real write after the delay, so these tests look at a true file.
  ember::WriteFileAtomically(path, text);
}

int WinsOnDisk(const fs::path& file) {
  auto read = UserDataCompatibility::DeserializeWithResult(Slurp(file), "userdata.json");
  // Gives -1 when there is no player in the file, which no expected number of wins equals.
  return read.Data ? read.Data->CampaignData->WinCount.Value() : -1;
}

TEST_F(ManagerTest, ImmediateSavesTheBackgroundAndTheQuitAreOnTheDiskOnReturn) {
  manager->SetFileWriterForTesting(SlowWrite);
  manager->SetData(testing::EverySectionFilled());
  const fs::path file = folder / "userdata.json";
  UserData& data = *manager->GetUserData();
  data.CampaignData->WinCount.Set(5);
  // Hands over the text with 5 wins and returns at once. It is still waiting or being written when
  // the immediate save with 6 comes, which must end up last.
  manager->SaveUserData("Claim");
  data.CampaignData->WinCount.Set(6);
  ASSERT_TRUE(manager->SaveUserDataImmediate("SaveEndLevelUserData"));
  EXPECT_EQ(WinsOnDisk(file), 6) << "the older text is not written after the immediate one";
  data.CampaignData->WinCount.Set(7);
  manager->OnApplicationPause(true);
  EXPECT_EQ(WinsOnDisk(file), 7);
  data.CampaignData->WinCount.Set(8);
  manager->SaveUserData("Claim");
  // The manager lets go of the player, so data must not be used after this. The text with 8 wins
  // was made before and does not depend on the object any more.
  manager->ClearInMemory();
  manager->OnApplicationQuit();
  EXPECT_EQ(WinsOnDisk(file), 8) << "the quit waits for a text handed before the data went";
  manager->SetData(testing::EverySectionFilled());
  manager->GetUserData()->CampaignData->WinCount.Set(9);
  manager->SaveUserData("Claim");
  // No save is asked for here and no frame runs; ending the component is what has to wait. The
  // fixture calls DestroyAll a second time, which must do no harm.
  engine.DestroyAll();
  EXPECT_EQ(WinsOnDisk(file), 9) << "the manager's end waits for it too";
}

// After a failed load the manager refuses to write for as long as the file stands. Otherwise a new
// player's data would replace a save that might still be recovered.
TEST_F(ManagerTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string damaged = R"({"Version":1,"SettingData":{"musicSetting":tr)";
  Spit(folder / "userdata.json", damaged);
  {
    ember::testing::ExpectReports reports;
    EXPECT_FALSE(manager->LoadUserDataFromLocalIfExists());
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_NE(reports.Reports()[0].find("userdata.json"), std::string::npos);
  }
  EXPECT_TRUE(manager->LastLocalLoadFailed());
  // Even if something installs data and saves afterwards, nothing is written.
  manager->SetData(testing::EverySectionFilled());
  // Each way of saving is tried in turn: direct, through the window, at the quit, and local. The
  // first returns false, and the last returns without writing and without throwing.
  EXPECT_FALSE(manager->SaveUserData("Claim"));
  manager->MarkDirty("Claim");
  Frames(2.5);
  manager->OnApplicationQuit();
  manager->SaveUserDataLocal();
  EXPECT_EQ(Slurp(folder / "userdata.json"), damaged);
}

// An empty file is treated like a missing one, with no load failure recorded, so saving is not
// blocked as it is for a damaged file.
TEST_F(ManagerTest, NoFileOrAnEmptyOneIsANewPlayer) {
  EXPECT_FALSE(manager->LoadUserDataFromLocalIfExists());
  EXPECT_FALSE(manager->LastLocalLoadFailed());
  Spit(folder / "userdata.json", "");
  EXPECT_FALSE(manager->LoadUserDataFromLocalIfExists());
  EXPECT_FALSE(manager->LastLocalLoadFailed());
  EXPECT_FALSE(manager->LastLocalDataChanged());
}

// A real full disk and a real read-only folder: a tiny tmpfs of our own, where mounting is allowed.
struct SmallDisk {
  explicit SmallDisk(const fs::path& where) : path(where) {
    fs::create_directories(path);
    // Mounting usually needs special rights. A refusal is noted and not treated as a failure, so
    // that the test can skip itself.
    mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=32k") == 0;
  }
  ~SmallDisk() {
    // The detaching form succeeds even if something still has the disk open. It runs when the
    // test's local object goes, before the fixture removes the folder around it.
    if (mounted) ::umount2(path.c_str(), MNT_DETACH);
  }
  // Changes the existing mount instead of adding one, so the files already on it stay in place.
  bool ReadOnly() { return ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=32k") == 0; }
  fs::path path;
  bool mounted = false;
};

TEST_F(ManagerTest, AFullOrReadOnlyDiskKeepsTheOldFile) {
  SmallDisk disk(folder / "disk");
  if (!disk.mounted) GTEST_SKIP() << "no permission to mount a small disk here";
  manager->SetSaveFolder(disk.path.string());
  // A new player, not the filled one, so that the first file leaves room for its temporary copy.
  auto small = std::make_shared<UserData>();
  small->Initialize();
  manager->SetData(small);
  ASSERT_TRUE(manager->SaveUserDataImmediate("First"));
  std::string old_file = Slurp(disk.path / "userdata.json");

  // Fill the disk past what a second copy needs: the temporary file cannot be written whole.
  for (int i = 0; i < 320; ++i)
    small->LoginPassData->GetOrCreatePass("pass_" + std::to_string(i) + std::string(64, 'x'));
  {
    ember::testing::ExpectReports reports;
    // The 320 ids alone are 22,930 characters, before the rest of each pass, and the old file
    // keeps its place on the 32 KB disk while the new one is written beside it. Handing the text
    // over still succeeds; the lack of space shows when the write ends.
    EXPECT_TRUE(manager->SaveUserData("Full"));
    manager->WaitForWrites();
    EXPECT_EQ(reports.Count(), 1u);
    EXPECT_TRUE(manager->IsDirty());
  }
  EXPECT_EQ(Slurp(disk.path / "userdata.json"), old_file);
  // The half-written copy is removed after the failure; left there, it would go on taking space
  // from later saves.
  EXPECT_FALSE(fs::exists(disk.path / "userdata.json.tmp"));

  ASSERT_TRUE(disk.ReadOnly());
  // Makes the text small again, so that the next failure comes from the read-only disk and not
  // from lack of space.
  small->LoginPassData->passes.clear();
  {
    ember::testing::ExpectReports reports;
    EXPECT_FALSE(manager->SaveUserDataImmediate("ReadOnly"));
    EXPECT_EQ(reports.Count(), 1u);
  }
  EXPECT_EQ(Slurp(disk.path / "userdata.json"), old_file);
  EXPECT_TRUE(manager->IsDirty());
}

}  // namespace
}  // namespace emberwall
