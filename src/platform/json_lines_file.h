// A file of JSON lines kept under a size cap: when a line would take the file past the cap, the file moves
// to its older name (replacing the one there) and a new one begins, so the two never hold more than twice
// the cap. Used by the records the desktop keeps instead of sending them anywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ember::platform {

class JsonLinesFile {
 public:
  JsonLinesFile(std::filesystem::path current, std::filesystem::path older, std::uintmax_t cap_bytes)
      : current_(std::move(current)), older_(std::move(older)), cap_bytes_(cap_bytes) {}

  // Appends `line` and a newline; false when the file could not be written.
  bool Append(std::string_view line);

  const std::filesystem::path& Current() const { return current_; }
  const std::filesystem::path& Older() const { return older_; }

 private:
  std::filesystem::path current_;
  std::filesystem::path older_;
  std::uintmax_t cap_bytes_;
};

}  // namespace ember::platform
