// Plain sample arithmetic for the sound bake: levels, fades, seamless loops, and WAV files in and out.
// Samples are interleaved floats in -1..1 at 44.1 kHz.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Samples {
  int channels = 1;
  int rate = 44100;
  std::vector<float> data;

  std::size_t Frames() const { return data.size() / static_cast<std::size_t>(channels); }
};

float Peak(const std::vector<float>& samples);
double RmsDb(const std::vector<float>& samples);
// Scales so the peak is at `peak_db` dBFS.
void Normalise(std::vector<float>& samples, float peak_db);
// Raised-cosine fades at both ends, in seconds, so a sound never starts or stops on a step.
void FadeEdges(std::vector<float>& samples, int channels, double fade_in, double fade_out);
void RemoveDc(std::vector<float>& samples, int channels);

// The frame after which nothing is louder than -60 dBFS (0 for silence).
std::size_t SoundingFrames(const Samples& samples);
// Cuts one pass of a loop from a rendering of it that rings on past `loop_frames`: whatever sounds after the
// loop point is added onto the start, where it would ring over the next pass, so the seam is inaudible.
Samples FoldLoop(const Samples& render, std::size_t loop_frames);
// How much larger the step across the loop seam is than the signal's own steps (its 99.9th percentile);
// well above 1 is a click.
double SeamJump(const Samples& loop);

Samples ReadWav(const std::filesystem::path& file);                        // 16-bit, 24-bit or float PCM
void WriteWav(const std::filesystem::path& file, const Samples& samples);  // float PCM

}  // namespace bake
