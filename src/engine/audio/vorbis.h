// Reading the baked Ogg Vorbis files: whole, for short effects that are decoded once and kept, or as a
// stream, for music.
#pragma once

#include <filesystem>
#include <memory>

namespace ember {

struct Pcm;
class SoundStream;

// Both throw std::runtime_error naming the file when it is missing or not Ogg Vorbis.
std::shared_ptr<const Pcm> DecodeOgg(const std::filesystem::path& file);
std::unique_ptr<SoundStream> OpenOggStream(const std::filesystem::path& file);

}  // namespace ember
