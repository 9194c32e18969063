#include "player/user_data_manager.h"

#include <sys/stat.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/whole_file.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"

namespace emberwall {

std::string UserDataManager::FilePath() const {
  if (folder_.empty()) return std::string(STR_FILE_NAME);
  return folder_ + (folder_.back() == '/' ? "" : "/") + std::string(STR_FILE_NAME);
}

UserData* UserDataManager::GetUserData() {
  if (!data_) return nullptr;
  data_->EnsureRuntimeData();
  return data_.get();
}

void UserDataManager::SetData(std::shared_ptr<UserData> data) {
  std::string stage = "Assigning UserData";
  try {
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

void UserDataManager::QueueDirtySave() {
  save_requested_ = true;
  if (window_open_) return;
  window_open_ = true;
  window_end_ = UnscaledNow() + LOCAL_SAVE_DEBOUNCE_MS / 1000.0;
}

void UserDataManager::Update() {
  if (!window_open_ || UnscaledNow() < window_end_) return;
  window_open_ = false;
  save_requested_ = false;
  if (!dirty_ || !data_) return;
  StampAndSave("UserData: Queued local save");
}

bool UserDataManager::StampAndSave(std::string_view where) {
  if (!data_) return false;
  if (writes_blocked_) {
    ember::LogWarning("[UserData] Not saving: the local data failed to load and is kept as it was");
    return false;
  }
  data_->LastModifiedUtc = UnixSeconds(DateTime::UtcNow());
  try {
    SaveUserDataLocal();
  } catch (const std::exception& error) {
    ember::ReportException(error, where);
    dirty_ = true;  // what is in memory is not on the disk: the next save or the quit tries again
    return false;
  }
  dirty_ = false;
  return true;
}

bool UserDataManager::SaveUserData(std::string_view) {
  // Timers live only while the game runs: each save re-arms the membership's end from its stored moment.
  if (data_ && data_->IAPData) data_->IAPData->CheckPremiumExpiration();
  return StampAndSave("UserData: Save");
}

bool UserDataManager::SaveUserDataImmediate(std::string_view) {
  return StampAndSave("UserData: Save immediate");
}

void UserDataManager::SaveUserDataLocal() {
  if (!data_) return;
  if (writes_blocked_) {
    ember::LogWarning("[UserData] Not saving: the local data failed to load and is kept as it was");
    return;
  }
  try {
    std::string text = UserDataCompatibility::Serialize(*data_);
    if (writer_) {
      writer_(FilePath(), text);
    } else {
      ember::WriteFileAtomically(FilePath(), text);
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(
        std::string("[UserData] SaveUserDataLocal failed at stage 'Serialize and write local data': ") +
        error.what());
  }
}

std::shared_ptr<UserData> UserDataManager::LoadUserDataFromLocalIfExists() {
  last_load_failed_ = false;
  last_load_changed_ = false;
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
    last_load_changed_ = result.Changed;
    ember::LogInfo("[UserData] Local data loaded. Version=" +
                   (result.Data ? std::to_string(result.Data->Version) : std::string("null")) +
                   ", CompatibilityChanged=" + (result.Changed ? "True" : "False"));
    return result.Data;
  } catch (const std::exception& error) {
    last_load_failed_ = true;
    writes_blocked_ = true;
    std::runtime_error wrapped("[UserData] Failed to load local data from '" + path + "': " + error.what());
    ember::ReportException(wrapped, "UserData: Load local data");
    return nullptr;
  }
}

void UserDataManager::OnApplicationPause(bool paused) {
  if (!paused || !data_) return;
  data_->TimeOutData->SetNow();
  SaveUserDataImmediate("OnApplicationPause");
}

void UserDataManager::OnApplicationQuit() {
  if (!data_) return;
  data_->TimeOutData->SetNow();
  SaveUserDataImmediate("OnApplicationQuit");
}

void UserDataManager::OnApplicationFocus(bool focused) {
  if (!focused || !data_) return;
  GetUserData();
  data_->ResourceData->AddOfflineRestoreEnergy();
  data_->ReconData->AddOfflineRecon();
}

void UserDataManager::OnNewUtcDay() {
  if (data_) UserResource::RefreshQuickReconDaily();
}

}  // namespace emberwall
