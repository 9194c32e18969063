#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace ember::platform {

std::filesystem::path DefaultDataFolder() {
  // The base directory rules ignore a relative XDG_DATA_HOME: it would move with the working directory.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "emberwall";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "emberwall";
  throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set; give one with --data-dir");
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder)) {
    error = "cannot use data folder " + folder.string() + ": " +
            (code ? code.message() : std::string("not a folder"));
    return nullptr;
  }
  std::filesystem::path lock = folder / kLockFile;
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot lock data folder " + folder.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // flock belongs to the open file, not the process, so a second open in this process is refused too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "another copy of Emberwall is using the data folder " + folder.string()
                               : "cannot lock data folder " + folder.string() + ": " + std::strerror(why);
    return nullptr;
  }
  return std::unique_ptr<DataFolder>(new DataFolder(folder, fd));
}

DataFolder::~DataFolder() {
  ::flock(lock_fd_, LOCK_UN);
  ::close(lock_fd_);
}

}  // namespace ember::platform
