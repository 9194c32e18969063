/*
 * Works on raw POSIX descriptors, checks the result of each step that touches the file's content,
 * and turns errno into an exception that names the path. A write goes through create, write,
 * fsync, close and rename in that order, and a failure in any step after the create removes the
 * temporary file before throwing. A read gathers chunks until the end of the file.
 */
#include "engine/data/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ember {
namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// "a/b.json" gives "a", "/b.json" gives "/" and a bare "b.json" gives ".", so the result can
// always be opened as a folder.
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(errno, "cannot create '" + temporary + "'");
  // Takes the error as an argument because close and unlink may overwrite errno before Fail reads
  // it.
  auto abandon = [&](int error, const std::string& what) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail(error, what);
  };
  std::size_t written = 0;
  while (written < text.size()) {
    // One write may accept fewer bytes than asked, so each round resumes at the count already
    // written.
    ssize_t step = ::write(fd, text.data() + written, text.size() - written);
    if (step < 0) {
      if (errno == EINTR) continue;
      abandon(errno, "cannot write '" + temporary + "'");
    }
    written += static_cast<std::size_t>(step);
  }
  if (::fsync(fd) != 0) abandon(errno, "cannot flush '" + temporary + "' to the disk");
  // Does not go through abandon, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    Fail(error, "cannot close '" + temporary + "'");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    Fail(error, "cannot replace '" + path + "'");
  }
  // The rename itself lives in the folder: flush it too, so the new name survives a power cut.
  int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

std::string ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(errno, "cannot open '" + path + "'");
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t step = ::read(fd, buffer, sizeof(buffer));
    if (step < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      Fail(error, "cannot read '" + path + "'");
    }
    // Zero bytes means end of file, so an empty file gives an empty string.
    if (step == 0) break;
    text.append(buffer, static_cast<std::size_t>(step));
  }
  ::close(fd);
  return text;
}

}  // namespace ember
