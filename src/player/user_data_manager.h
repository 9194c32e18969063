// UserDataManager owns the one UserData of the process: it hands it out, installs it after the login, loads
// it at start-up and writes "userdata.json" at once or after a debounce. It lives on the persistent
// start-up object.
//
// Writes are whole or not at all (engine/data/whole_file.h), and the disk's part of them runs on a writer
// thread of the manager's own (engine/data/background_writer.h): the game's thread makes the text and hands
// it over, so no frame waits for the flush. The writer writes the newest text it was handed; one still
// waiting when a newer comes is dropped. The debounced save and SaveUserData return once the text is
// handed; SaveUserDataImmediate, SaveUserDataLocal, going to the background and the quit wait until their
// text is on the disk. A write that fails is reported on the game's thread (at the next frame, or before the
// waiting call returns) with the place the save was asked from, the data stays dirty and the next save or
// the quit tries again; only SaveUserDataLocal throws. The quit and the destructor wait for every text
// handed. A file that fails to load is never written over: after a failed load this manager writes nothing
// for the rest of the run, not even on quit.
//
// Debounce: the first MarkDirty opens a window of 2000 ms of unscaled time (a slowed or paused game does not
// stretch it); every request inside it merges into one write at its end; later requests do not extend it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace ember {
class BackgroundWriter;
}

namespace emberwall {

class UserData;

class UserDataManager : public Singleton<UserDataManager> {
 public:
  static constexpr std::string_view STR_FILE_NAME = "userdata.json";
  static constexpr int LOCAL_SAVE_DEBOUNCE_MS = 2000;
  using FileWriter = std::function<void(const std::string& path, std::string_view text)>;

  UserDataManager();
  ~UserDataManager() override;

  // The persistent data folder, set by the shell before the login.
  void SetSaveFolder(std::string folder) { folder_ = std::move(folder); }
  std::string FilePath() const;

  // Null before the login; otherwise the data, made safe to use (UserData::EnsureRuntimeData).
  UserData* GetUserData();
  const std::string& GetPlayerId() const { return player_id_; }
  void SetPlayerId(std::string player_id) { player_id_ = std::move(player_id); }
  // Installs the data after the login and credits what passed while the game was away. Throws "[UserData]
  // SetData failed at stage 'STAGE'" (reported first).
  void SetData(std::shared_ptr<UserData> data);

  void MarkDirty(std::string_view reason = {});
  void QueueDirtySave();
  // Stamp and hand the text to the writer at once; false when there is nothing to write, writing is
  // stopped or the text cannot be made (reported, and the data stays dirty). A failed write is reported
  // when it has ended.
  bool SaveUserData(std::string_view reason = {});
  // Stamp and write, returning once the text is on the disk; on failure report, stay dirty and return false.
  bool SaveUserDataImmediate(std::string_view reason = {});
  // Write and wait, without stamping or touching the dirty state; throws "[UserData] SaveUserDataLocal
  // failed at stage 'Serialize and write local data': ..." with the reason.
  void SaveUserDataLocal();
  // Returns once every text handed is on the disk (or has failed, which is then reported).
  void WaitForWrites();

  // Null when there is no file or it is empty (a new player); null with LastLocalLoadFailed when it cannot be
  // read, which also stops every later write.
  std::shared_ptr<UserData> LoadUserDataFromLocalIfExists();
  bool LastLocalLoadFailed() const { return last_load_failed_; }
  bool LastLocalDataChanged() const { return last_load_changed_; }
  bool IsDirty() const { return dirty_; }
  bool IsSaveWindowOpen() const { return window_open_; }
  void ClearInMemory() { data_.reset(); }

  // The shell's application events. Going to the background and the quit leave the energy and recon
  // reminders on the device (player/reminders.h), then store the time and write.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  // Focus gained withdraws the reminders and credits the energy and recon earned while away; it writes
  // nothing itself.
  void OnApplicationFocus(bool focused);
  // The login service's new UTC day: today's quick recons.
  void OnNewUtcDay();

  // Writes the texts handed from now on through `writer`, on the writer's thread, instead of to the disk.
  void SetFileWriterForTesting(FileWriter writer) { writer_ = std::move(writer); }

  void Update() override;

 private:
  bool StampAndSave(std::string_view where, bool wait);
  std::string MakeText() const;
  std::uint64_t Hand(std::string text, std::string_view where);
  // Reports the writes that failed and marks the data dirty when the newest of them did, except for the
  // write `own`, whose error is returned for its caller to deal with.
  std::exception_ptr SettleWrites(std::uint64_t own = 0);
  double UnscaledNow() const;

  std::string folder_ = ".";
  std::string player_id_;
  std::shared_ptr<UserData> data_;
  FileWriter writer_;
  std::unique_ptr<ember::BackgroundWriter> disk_;  // made with the first write
  bool dirty_ = false;
  bool save_requested_ = false;
  bool window_open_ = false;
  double window_end_ = 0;  // unscaled seconds
  bool last_load_failed_ = false;
  bool last_load_changed_ = false;
  bool writes_blocked_ = false;

  DESCRIBE(UserDataManager, ember::Component)
};

}  // namespace emberwall
