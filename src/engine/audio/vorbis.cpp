/*
 * Decodes Ogg Vorbis through stb_vorbis, either piece by piece or whole. Both ways use one stream
 * class that owns the decoder handle: streaming hands it to the caller, while whole-file decoding
 * drains a local one into a growing buffer and closes it on return or throw. Lengths are counted
 * in frames (one sample per channel), so buffer offsets and sizes are multiplied by the channel
 * count.
 */
#include "engine/audio/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <stdexcept>

#include "engine/audio/mixer.h"

namespace ember {

namespace {

stb_vorbis* Open(const std::filesystem::path& file) {
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
  if (!vorbis) {
    throw std::runtime_error(file.string() + ": cannot read as Ogg Vorbis (decoder error " +
                             std::to_string(error) + ")");
  }
  return vorbis;
}

class OggStream final : public SoundStream {
 public:
  explicit OggStream(const std::filesystem::path& file) : vorbis_(Open(file)) {
    stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.sample_rate);
  }
  ~OggStream() override { stb_vorbis_close(vorbis_); }
  int Channels() const override { return channels_; }
  int Rate() const override { return rate_; }
  // The decoder is asked for a number of floats but answers in frames: 100 stereo frames are
  // requested as 200 and come back as at most 100. A result below `frames` means the decoder had
  // nothing more to give.
  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      int got = stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, out + done * channels_,
                                                         static_cast<int>((frames - done) * channels_));
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }
  void Rewind() override { stb_vorbis_seek_start(vorbis_); }

 private:
  stb_vorbis* vorbis_;
  int channels_ = 1;
  int rate_ = 44100;
};

}  // namespace

std::shared_ptr<const Pcm> DecodeOgg(const std::filesystem::path& file) {
  OggStream stream(file);
  auto pcm = std::make_shared<Pcm>();
  pcm->channels = stream.Channels();
  pcm->rate = stream.Rate();
  if (pcm->channels != 1 && pcm->channels != 2) {
    throw std::runtime_error(file.string() + ": has " + std::to_string(pcm->channels) +
                             " channels; expected mono or stereo");
  }
  constexpr std::size_t kChunk = 16384;
  std::size_t frames = 0;
  for (;;) {
    // Grows by one chunk per pass: for stereo, 32768 floats, then 65536.
    pcm->samples.resize((frames + kChunk) * pcm->channels);
    std::size_t got = stream.Read(pcm->samples.data() + frames * pcm->channels, kChunk);
    frames += got;
    // A file of exactly 16384 frames takes a second pass, which reads 0 and ends the loop.
    if (got < kChunk) break;
  }
  // Drops the unread tail of the last chunk.
  pcm->samples.resize(frames * pcm->channels);
  if (frames == 0) throw std::runtime_error(file.string() + ": holds no samples");
  return pcm;
}

std::unique_ptr<SoundStream> OpenOggStream(const std::filesystem::path& file) {
  return std::make_unique<OggStream>(file);
}

}  // namespace ember
