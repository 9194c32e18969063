// Writing the save so that a kill, a power cut or a full disk never leaves a cut file: the text goes to a
// temporary file in the same folder, is flushed to the disk, and is then renamed over the old file, which
// stays as it was until that rename. Failures throw std::system_error naming the file and the reason.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

void WriteFileAtomically(const std::string& path, std::string_view text);
// The whole file; throws std::system_error when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace emberwall
