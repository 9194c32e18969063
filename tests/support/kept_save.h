// The save's last written text, kept in memory in place of its file, for tests that read what reached the
// disk. The save's writer thread writes it and may go on writing until the engine goes, so the record is
// shared with the writer and locked.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "player/user_data_manager.h"

namespace emberwall::testing {

class KeptSave {
 public:
  // From now on `save` writes here in place of its file.
  void Attach(UserDataManager& save) {
    save_ = &save;
    save.SetFileWriterForTesting([disk = disk_](const std::string&, std::string_view text) {
      std::lock_guard lock(disk->mutex);
      disk->text = text;
    });
  }
  // The last text written, once every write handed to the writer is done.
  std::string Text() const {
    if (save_) save_->WaitForWrites();
    std::lock_guard lock(disk_->mutex);
    return disk_->text;
  }

 private:
  struct Disk {
    std::mutex mutex;
    std::string text;
  };
  std::shared_ptr<Disk> disk_ = std::make_shared<Disk>();
  UserDataManager* save_ = nullptr;
};

}  // namespace emberwall::testing
