/*
 * Holds the player's save in memory and moves it to and from the disk. A save stamps the data,
 * makes the text on the calling thread and hands it to the background writer; the result comes
 * back later through SettleWrites, which Update and the save calls run to report failures and
 * raise dirty_ again. MarkDirty opens the debounce window and Update closes it. A failed load sets
 * writes_blocked_, which both writing paths check before they make any text.
 */
#include "player/user_data_manager.h"

#include <sys/stat.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/background_writer.h"
#include "engine/data/whole_file.h"
#include "player/reminders.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"

namespace emberwall {
namespace {

std::runtime_error WriteFailure(const std::string& what) {
  return std::runtime_error(
      "[UserData] SaveUserDataLocal failed at stage 'Serialize and write local data': " + what);
}

// An exception_ptr cannot be read directly, so it is rethrown here to reach its message; something
// thrown that is no std::exception gets a fixed text.
std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

UserDataManager::UserDataManager() = default;

UserDataManager::~UserDataManager() {
  // Every text handed is on the disk, or reported, before the manager goes: no write outlives it.
  try {
    WaitForWrites();
  } catch (...) {
    ember::LogError("[UserData] A failed save could not be reported as the game closed");
  }
}

std::string UserDataManager::FilePath() const {
  if (folder_.empty()) return std::string(STR_FILE_NAME);
  // A slash is added only when the folder lacks one: "saves" and "saves/" both give
  // "saves/userdata.json".
  return folder_ + (folder_.back() == '/' ? "" : "/") + std::string(STR_FILE_NAME);
}

// Not a plain getter: each call runs EnsureRuntimeData. The manager keeps ownership, so do not
// hold the pointer across SetData or ClearInMemory.
UserData* UserDataManager::GetUserData() {
  if (!data_) return nullptr;
  data_->EnsureRuntimeData();
  return data_.get();
}

void UserDataManager::SetData(std::shared_ptr<UserData> data) {
  std::string stage = "Assigning UserData";
  // stage is moved on just before each step, so the catch below can name the one that threw.
  try {
    // Installed before the other steps because RefreshQuickReconDaily is passed no data. A later
    // stage that throws leaves the new data installed.
    data_ = std::move(data);
    stage = "Ensuring runtime data";
    data_->EnsureRuntimeData();
    // No schedule outlives the run that made it: a stored id would make the meter believe a tick is due.
    data_->ResourceData->energyRestoreSchedule.clear();
    stage = "Setting energy value";
    data_->ResourceData->SetEnergyValue();
    stage = "Restoring offline energy";
    data_->ResourceData->AddOfflineRestoreEnergy();
    stage = "Refreshing quick recon";
    UserResource::RefreshQuickReconDaily();
    stage = "Restoring offline recon";
    data_->ReconData->AddOfflineRecon();
  } catch (const std::exception& error) {
    std::runtime_error wrapped("[UserData] SetData failed at stage '" + stage + "': " + error.what());
    ember::ReportException(wrapped, "UserData: SetData/" + stage);
    throw wrapped;
  }
}

double UserDataManager::UnscaledNow() const { return ember::Engine::Current().Time().unscaled_time; }

void UserDataManager::MarkDirty(std::string_view) {
  if (!data_) return;
  dirty_ = true;
  QueueDirtySave();
}

// Opens the window without setting dirty_; called alone on clean data, it leads to no write when
// the window ends.
void UserDataManager::QueueDirtySave() {
  save_requested_ = true;
  if (window_open_) return;
  window_open_ = true;
  // With the first request at 10.0 s the window ends at 12.0 s; one at 11.5 s finds it open and
  // leaves the end as it is.
  window_end_ = UnscaledNow() + LOCAL_SAVE_DEBOUNCE_MS / 1000.0;
}

void UserDataManager::Update() {
  // Settled before the window is looked at, so a failed write is reported on the next frame even
  // when no save is queued.
  SettleWrites();
  if (!window_open_ || UnscaledNow() < window_end_) return;
  // Closed before saving, so a change marked from here on opens a window of its own.
  window_open_ = false;
  save_requested_ = false;
  // A save made inside the window has already cleared dirty_, so the window then ends without a
  // second write.
  if (!dirty_ || !data_) return;
  StampAndSave("UserData: Queued local save", false);
}

std::string UserDataManager::MakeText() const {
  try {
    return UserDataCompatibility::Serialize(*data_);
  } catch (const std::exception& error) {
    throw WriteFailure(error.what());
  }
}

std::uint64_t UserDataManager::Hand(std::string text, std::string_view where) {
  if (!disk_) disk_ = std::make_unique<ember::BackgroundWriter>();
  return disk_->Hand(FilePath(), std::move(text), std::string(where), writer_);
}

std::exception_ptr UserDataManager::SettleWrites(std::uint64_t own) {
  if (!disk_) return nullptr;
  std::exception_ptr own_error;
  bool newest_failed = false;
  for (ember::BackgroundWriter::Outcome& outcome : disk_->TakeOutcomes()) {
    // Overwritten by each outcome, so the last one decides: failed then written gives false,
    // written then failed gives true. The caller's own ticket never counts here, because the
    // caller sets dirty_ for it.
    newest_failed = outcome.error && outcome.ticket != own;
    if (!outcome.error) continue;
    if (outcome.ticket == own) {
      own_error = outcome.error;
      continue;
    }
    ember::ReportException(WriteFailure(WhatOf(outcome.error)), outcome.label);
  }
  // What is in memory is not on the disk: the next save or the quit tries again. A failure followed by a
  // write that went through leaves nothing behind, since every text is the whole save.
  if (newest_failed) dirty_ = true;
  return own_error;
}

bool UserDataManager::StampAndSave(std::string_view where, bool wait) {
  // Older outcomes are settled before the new text is handed: a failure found here raises dirty_,
  // and handing the newer whole text then lowers it again.
  SettleWrites();
  if (!data_) return false;
  if (writes_blocked_) {
    ember::LogWarning("[UserData] Not saving: the local data failed to load and is kept as it was");
    return false;
  }
  // Stamped before the text is made, so the file carries the time of this save.
  data_->LastModifiedUtc = UnixSeconds(DateTime::UtcNow());
  std::string text;
  try {
    text = MakeText();
  } catch (const std::exception& error) {
    ember::ReportException(error, where);
    dirty_ = true;
    return false;
  }
  const std::uint64_t ticket = Hand(std::move(text), where);
  // Lowered when the text is handed, not when it is written; a write that fails later raises it
  // again through SettleWrites.
  dirty_ = false;
  if (!wait) return true;
  disk_->Drain();
  // Passing the ticket keeps this write's error out of the general reporting, so it is reported
  // once, under this caller's label.
  if (std::exception_ptr error = SettleWrites(ticket)) {
    ember::ReportException(WriteFailure(WhatOf(error)), where);
    dirty_ = true;
    return false;
  }
  return true;
}

// The timer is re-armed before the text is made, so the new schedule id is part of it. Re-arming
// also marks the data dirty and may open a window; once the save below has handed its text, that
// window ends without another write.
bool UserDataManager::SaveUserData(std::string_view) {
  // Timers live only while the game runs: each save re-arms the membership's end from its stored moment.
  if (data_ && data_->IAPData) data_->IAPData->CheckPremiumExpiration();
  return StampAndSave("UserData: Save", false);
}

bool UserDataManager::SaveUserDataImmediate(std::string_view) {
  return StampAndSave("UserData: Save immediate", true);
}

void UserDataManager::SaveUserDataLocal() {
  SettleWrites();
  if (!data_) return;
  if (writes_blocked_) {
    ember::LogWarning("[UserData] Not saving: the local data failed to load and is kept as it was");
    return;
  }
  // MakeText throws its failure already wrapped with the stage, so it passes to the caller
  // unchanged. Earlier failures were settled above and are only reported, not thrown.
  const std::uint64_t ticket = Hand(MakeText(), "UserData: SaveUserDataLocal");
  disk_->Drain();
  if (std::exception_ptr error = SettleWrites(ticket)) throw WriteFailure(WhatOf(error));
}

void UserDataManager::WaitForWrites() {
  if (!disk_) return;
  // The outcomes are complete only after the drain. No ticket is passed, so failures are reported
  // rather than returned.
  disk_->Drain();
  SettleWrites();
}

std::shared_ptr<UserData> UserDataManager::LoadUserDataFromLocalIfExists() {
  last_load_failed_ = false;
  last_load_changed_ = false;
  if (disk_) disk_->Drain();  // a write of ours still running finishes before the file is read
  const std::string path = FilePath();
  struct stat info{};
  if (::stat(path.c_str(), &info) != 0) {
    ember::LogInfo("[UserData] No local data found at '" + path + "'");
    return nullptr;
  }
  ember::LogInfo("[UserData] Loading local data from '" + path +
                 "', SizeBytes=" + std::to_string(info.st_size));
  try {
    UserDataDeserializeResult result =
        UserDataCompatibility::DeserializeWithResult(ember::ReadWholeFile(path), std::string(STR_FILE_NAME));
    // Only recorded and logged: a repaired or migrated save is not marked dirty by the load
    // itself.
    last_load_changed_ = result.Changed;
    ember::LogInfo("[UserData] Local data loaded. Version=" +
                   (result.Data ? std::to_string(result.Data->Version) : std::string("null")) +
                   ", CompatibilityChanged=" + (result.Changed ? "True" : "False"));
    return result.Data;
  } catch (const std::exception& error) {
    last_load_failed_ = true;
    // last_load_failed_ is reset by the next load, but this flag is not: a later load that
    // succeeds does not allow writing again.
    writes_blocked_ = true;
    std::runtime_error wrapped("[UserData] Failed to load local data from '" + path + "': " + error.what());
    ember::ReportException(wrapped, "UserData: Load local data");
    return nullptr;
  }
}

void UserDataManager::OnApplicationPause(bool paused) {
  if (!paused || !data_) return;
  ScheduleReminders::Call();
  // Set before the save, or the file would keep the previous time.
  data_->TimeOutData->SetNow();
  SaveUserDataImmediate("OnApplicationPause");
}

void UserDataManager::OnApplicationQuit() {
  if (data_) {
    ScheduleReminders::Call();
    data_->TimeOutData->SetNow();
    SaveUserDataImmediate("OnApplicationQuit");
  }
  WaitForWrites();  // a text handed before the data went is not left behind either
}

void UserDataManager::OnApplicationFocus(bool focused) {
  if (!focused || !data_) return;
  CancelReminders::Call();
  // Called for its EnsureRuntimeData, not for its result, before the sections are used directly
  // below.
  GetUserData();
  data_->ResourceData->AddOfflineRestoreEnergy();
  data_->ReconData->AddOfflineRecon();
}

void UserDataManager::OnNewUtcDay() {
  if (data_) UserResource::RefreshQuickReconDaily();
}

}  // namespace emberwall
