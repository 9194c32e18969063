/*
 * Measures and reshapes sample buffers in memory, and converts them from and to WAV bytes.
 * Multi-channel data is interleaved, so functions given a channel count step through it by whole
 * frames and treat each channel alike. Most of the shaping works in place, while FoldLoop builds a
 * new buffer; ReadWav reports bad input by throwing.
 */
#include "sound_signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/data/whole_file.h"

namespace bake {

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double RmsDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

void Normalise(std::vector<float>& samples, float peak_db) {
  float peak = Peak(samples);
  // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN.
  if (peak <= 0) return;
  float scale = std::pow(10.0f, peak_db / 20) / peak;
  for (float& s : samples) s *= scale;
}

void FadeEdges(std::vector<float>& samples, int channels, double fade_in, double fade_out) {
  std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  auto fade = [&](std::size_t length, bool at_end) {
    // A sound shorter than its fade is faded over its whole length. The two fades may then
    // overlap, and their gains multiply.
    length = std::min(length, frames);
    for (std::size_t i = 0; i < length; ++i) {
      // The gain is 0 at the outermost frame and 0.5 halfway, so the sound begins and ends on
      // exactly zero.
      float gain = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / length);
      std::size_t frame = at_end ? frames - 1 - i : i;
      for (int c = 0; c < channels; ++c) samples[frame * channels + c] *= gain;
    }
  };
  fade(static_cast<std::size_t>(fade_in * 44100), false);
  fade(static_cast<std::size_t>(fade_out * 44100), true);
}

// A one-pole high-pass for each channel, with its own state. The input is saved in x1 before the
// output overwrites it, because the next step needs the unfiltered value.
void RemoveDc(std::vector<float>& samples, int channels) {
  for (int c = 0; c < channels; ++c) {
    float x1 = 0, y1 = 0;
    for (std::size_t i = c; i < samples.size(); i += channels) {
      float y = samples[i] - x1 + 0.9985f * y1;  // about 10 Hz
      x1 = samples[i];
      samples[i] = y1 = y;
    }
  }
}

std::size_t SoundingFrames(const Samples& samples) {
  for (std::size_t i = samples.data.size(); i > 0; --i) {
    // Converts a sample index to a count of frames: in stereo, a last loud sample at index 7 gives
    // 7 / 2 + 1 = 4.
    if (std::abs(samples.data[i - 1]) > 0.001f) return (i - 1) / samples.channels + 1;
  }
  return 0;
}

Samples FoldLoop(const Samples& render, std::size_t loop_frames) {
  Samples loop{render.channels, render.rate, {}};
  std::size_t width = static_cast<std::size_t>(render.channels);
  loop.data.assign(loop_frames * width, 0.0f);
  for (std::size_t i = 0; i < render.data.size(); ++i) {
    std::size_t frame = i / width;
    // With 100 loop frames, frame 130 is added onto frame 30; a longer tail wraps again, and a
    // short render leaves zeros at the end. `loop_frames` must be above 0. Sums can exceed 1, so
    // normalise afterwards.
    loop.data[(frame % loop_frames) * width + i % width] += render.data[i];
  }
  return loop;
}

double SeamJump(const Samples& loop) {
  std::size_t width = static_cast<std::size_t>(loop.channels);
  std::size_t frames = loop.Frames();
  if (frames < 2) return 0;
  std::vector<float> steps;
  steps.reserve(loop.data.size());
  // Starts one frame in, so that each step compares neighbouring samples of the same channel.
  for (std::size_t i = width; i < loop.data.size(); ++i)
    steps.push_back(std::abs(loop.data[i] - loop.data[i - width]));
  std::size_t at = steps.size() * 999 / 1000;
  std::nth_element(steps.begin(), steps.begin() + at, steps.end());
  // The floor keeps a silent or very quiet loop from dividing by zero.
  double typical = std::max(steps[at], 1e-4f);
  double seam = 0;
  for (std::size_t c = 0; c < width; ++c) {
    // The first frame follows the last one when the loop repeats, so this is the step heard there.
    seam = std::max<double>(seam, std::abs(loop.data[c] - loop.data[(frames - 1) * width + c]));
  }
  return seam / typical;
}

namespace {

// Copies the bytes because a field may lie at any address. WAV fields are little-endian and are
// taken in the host's order, so the host must be little-endian too.
std::uint32_t U32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
std::uint16_t U16(const char* p) {
  std::uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

}  // namespace

// Walks the chunks and returns at the first `data` chunk, so `fmt ` has to come before it;
// otherwise the format is still 0 and is refused. A file that can't be opened reads as empty and
// fails as not being a WAV.
Samples ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes = text.str();
  auto fail = [&](const std::string& what) -> Samples {
    throw std::runtime_error(file.string() + ": " + what);
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return fail("not a WAV file");
  }
  Samples samples;
  int format = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    std::size_t size = U32(bytes.data() + at + 4);
    const char* body = bytes.data() + at + 8;
    if (at + 8 + size > bytes.size()) size = bytes.size() - at - 8;  // a writer that never patched its sizes
    if (id == "fmt " && size >= 16) {
      format = U16(body);
      samples.channels = U16(body + 2);
      samples.rate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
      // In the extensible format, the real format code is the first two bytes of the subformat
      // field, at offset 24.
      if (format == 0xfffe && size >= 26) format = U16(body + 24);
    } else if (id == "data") {
      if (samples.channels < 1 || samples.channels > 2) return fail("expected mono or stereo");
      std::size_t width = static_cast<std::size_t>(bits / 8);
      if (!((format == 1 && (bits == 16 || bits == 24)) || (format == 3 && bits == 32))) {
        return fail("expected 16-bit, 24-bit or float samples");
      }
      std::size_t count = size / width;
      samples.data.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        const char* p = body + i * width;
        if (format == 3) {
          std::memcpy(&samples.data[i], p, 4);
        } else if (bits == 16) {
          samples.data[i] = static_cast<std::int16_t>(U16(p)) / 32768.0f;
        } else {
          // Puts the three bytes at the top of the integer so that the sign bit lands in place: 00
          // 00 40 becomes 0x40000000, and dividing by 2^31 gives 0.5.
          std::int32_t v = (static_cast<std::uint8_t>(p[0]) << 8) | (static_cast<std::uint8_t>(p[1]) << 16) |
                           (static_cast<std::uint8_t>(p[2]) << 24);
          samples.data[i] = static_cast<float>(v) / 2147483648.0f;
        }
      }
      return samples;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return fail("has no data");
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
  std::string out;
  auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.data.size() * 4);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  u32(36 + data_bytes);
  out += "WAVEfmt ";
  u32(16);
  // Format 3 is IEEE float, the one ReadWav pairs with 32 bits.
  u16(3);
  u16(static_cast<std::uint16_t>(samples.channels));
  u32(static_cast<std::uint32_t>(samples.rate));
  u32(static_cast<std::uint32_t>(samples.rate * samples.channels * 4));
  u16(static_cast<std::uint16_t>(samples.channels * 4));
  u16(32);
  out += "data";
  u32(data_bytes);
  out.append(reinterpret_cast<const char*>(samples.data.data()), data_bytes);
  ember::WriteFileAtomically(file.string(), out);
}

}  // namespace bake
