/*
 * Measures the file before each write, so a line goes whole into one file.
 */
#include "platform/json_lines_file.h"

#include <fstream>

namespace ember::platform {

bool JsonLinesFile::Append(std::string_view line) {
  std::error_code error;
  std::filesystem::create_directories(current_.parent_path(), error);
  std::uintmax_t size = std::filesystem::file_size(current_, error);
  // Without the size check, an overlong line could replace the older file with an empty one.
  if (!error && size > 0 && size + line.size() + 1 > cap_bytes_)
    std::filesystem::rename(current_, older_, error);
  std::ofstream out(current_, std::ios::app | std::ios::binary);
  out << line << '\n';
  return static_cast<bool>(out);
}

}  // namespace ember::platform
