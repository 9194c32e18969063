// The folder where the game keeps the player's save and its other files on this machine:
// $XDG_DATA_HOME/emberwall, ~/.local/share/emberwall, or a folder given on the command line. While the game
// runs it holds an exclusive lock on the folder, so a second copy started on the same folder cannot
// overwrite the first one's save; the lock goes with the process, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ember::platform {

// $XDG_DATA_HOME/emberwall when that is an absolute path, else $HOME/.local/share/emberwall. Throws
// std::runtime_error when neither variable gives a place.
std::filesystem::path DefaultDataFolder();

class DataFolder {
 public:
  static constexpr std::string_view kLockFile = "emberwall.lock";

  // Creates the folder when missing and takes its lock. Null, with `error` set to one line for the player,
  // when the folder cannot be made or another copy of the game holds it.
  static std::unique_ptr<DataFolder> Open(const std::filesystem::path& folder, std::string& error);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  DataFolder(std::filesystem::path path, int lock_fd) : path_(std::move(path)), lock_fd_(lock_fd) {}

  std::filesystem::path path_;
  int lock_fd_;
};

}  // namespace ember::platform
