// A sound effect recipe (assets/sounds/sfx/NAME.sfx): layered synthesised voices that the bake renders to a
// 44.1 kHz mono Ogg. One statement a line; a word that starts
// with `#` begins a comment; indentation is only for the eye.
//
//   length SECONDS           required: how long the sound is, 0.02..10 s; the last 10 ms always fade out
//   level DB                 -24..0, loudness after the peak is normalised to -1 dBFS (default 0)
//   echo DELAY FEEDBACK      repeats every DELAY seconds (0.01..1), each FEEDBACK (0..0.9) as loud
//   drive AMOUNT             0..1, soft saturation of the whole sound, for grit and warmth
//   voice WAVE               starts a voice: sine, square, saw, triangle or noise. The lines below, up to the
//                            next `voice`, set it up:
//     at SECONDS             when it starts (default 0)
//     pitch FROM [TO SECONDS [lin|exp]]
//                            in Hz or as a note (A4, C#5, Eb3); glides FROM -> TO over SECONDS (default exp).
//                            Noise has no pitch.
//     notes STEP NOTE...     an arpeggio in place of `pitch`: each note for STEP seconds, the last one held
//     adsr A D S R           attack and decay in seconds, sustain level 0..1, release in seconds
//                            (default 0.005 0.05 0.7 0.1)
//     hold SECONDS           from the start to the release (default: released so it ends with the sound)
//     gain DB                -60..12 (default 0)
//     duty FRACTION          square only: 0.05..0.95 of the period high (default 0.5)
//     lowpass|highpass|bandpass FROM [TO SECONDS]
//                            a resonant filter whose cutoff glides (exponentially) FROM -> TO Hz
//     resonance Q            0.5..12 (default 0.7)
//     vibrato RATE CENTS     pitch wobble: RATE Hz, CENTS deep either way
//     tremolo RATE DEPTH     volume wobble: RATE Hz (up to 80, a flutter or buzz), DEPTH 0..1
//
// Any other line, a missing or extra value, a number out of range or a voice line before `voice` is an error
// that names the file, the line and what was expected.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

enum class Wave { kSine, kSquare, kSaw, kTriangle, kNoise };
enum class FilterKind { kNone, kLowpass, kHighpass, kBandpass };

// A value that moves from `from` to `to` over `seconds`, then stays.
struct Glide {
  float from = 0;
  float to = 0;
  float seconds = 0;
  bool exponential = true;

  float At(float t) const;
};

struct VoiceRecipe {
  int line = 0;
  Wave wave = Wave::kSine;
  float at = 0;
  Glide pitch{440, 440, 0};
  bool has_pitch = false;
  float note_step = 0;
  std::vector<float> notes;  // Hz
  float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;
  float hold = -1;  // below 0: released so it ends with the sound
  float gain_db = 0;
  float duty = 0.5f;
  FilterKind filter = FilterKind::kNone;
  Glide cutoff;
  float resonance = 0.7f;
  float vibrato_hz = 0, vibrato_cents = 0;
  float tremolo_hz = 0, tremolo_depth = 0;
};

struct Recipe {
  float length = 0;
  float level_db = 0;
  float echo_delay = 0, echo_feedback = 0;
  float drive = 0;
  std::vector<VoiceRecipe> voices;
};

// A fault in a source, at a line: what() reads "FILE:LINE: what was expected".
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, int line, const std::string& detail)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + detail), line_(line), detail_(detail) {}
  int Line() const { return line_; }
  const std::string& Detail() const { return detail_; }

 private:
  int line_;
  std::string detail_;
};

Recipe ParseRecipe(std::string_view text, const std::string& file);
// A note name (A4, C#5, Eb3) or a frequency in Hz; false for anything else.
bool ParseNote(std::string_view text, float& hz);

// Renders the recipe to 44.1 kHz mono: edges faded, peak at -1 dBFS, then `level` applied. Throws
// RecipeError (naming `file`) when the voices add up to silence.
std::vector<float> Synthesize(const Recipe& recipe, const std::string& file);

}  // namespace bake
