// Whole files, written so that a kill, a power cut or a full disk never leaves a cut one: the text goes to
// "PATH.tmp" in the same folder, is flushed to the disk, and is then renamed over the old file, which stays
// as it was until that rename. So a reader finds the last file written or the one before it, never a part.
// Failures throw std::system_error naming the file and the reason; the folder must exist.
#pragma once

#include <string>
#include <string_view>

namespace ember {

void WriteFileAtomically(const std::string& path, std::string_view text);
// The whole file; throws std::system_error when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace ember
