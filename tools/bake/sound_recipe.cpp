/*
 * Turns the text of a recipe into a Recipe, and a Recipe into mono samples. ParseRecipe splits the
 * text into numbered lines and keeps the settings of the whole sound itself, while ParseVoiceLine
 * applies the other statements to the voice opened last, so the order of lines decides which voice
 * they shape. Synthesize lets RenderVoice add each voice into one shared buffer, then runs drive,
 * echo, DC removal, fades and normalising in that order. Text that breaks a rule ends the parse at
 * once with a RecipeError.
 */
#include "sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

#include "sound_signal.h"

namespace bake {

// A glide of zero seconds gives `to` from t = 0 on, and the early return keeps it from dividing by
// zero. An exponential glide moves by equal ratios: from 200 to 800 over 1 s it is at 400 after
// 0.5 s, where a linear one is at 500. It needs both ends above 0 and is linear otherwise.
float Glide::At(float t) const {
  if (seconds <= 0 || t >= seconds) return t >= seconds ? to : from;
  float x = std::max(0.0f, t / seconds);
  if (exponential && from > 0 && to > 0) return from * std::pow(to / from, x);
  return from + (to - from) * x;
}

// An upper-case letter from A to G commits the text to being a note; anything else must be a plain
// number. `hz` may have been written even when the result is false, so read it only on success.
bool ParseNote(std::string_view text, float& hz) {
  if (text.empty()) return false;
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = text[0];
  if (letter >= 'A' && letter <= 'G') {
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    // The accidental may step out of the octave: Cb4 gives semitone -1 and so the note number of
    // B3, 59.
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
    int octave = 0;
    auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size() || i == text.size() || octave < 0 ||
        octave > 9) {
      return false;
    }
    // C#5 has semitone 1 and octave 5, so midi = 6 * 12 + 1 = 73, four semitones above A4 (69),
    // and hz = 440 * 2^(4/12), about 554.4.
    int midi = (octave + 1) * 12 + semitone;
    hz = 440.0f * std::exp2((midi - 69) / 12.0f);
    return true;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hz);
  return error == std::errc() && end == text.data() + text.size() && hz >= 10 && hz <= 20000;
}

namespace {

// One statement with its place in the source. words[0] is the statement's name and the values
// start at 1. `file` is a reference, so the string passed to ParseRecipe has to outlive the Line.
struct Line {
  const std::string& file;
  int number;
  std::vector<std::string> words;

  [[noreturn]] void Fail(const std::string& what) const { throw RecipeError(file, number, what); }
  // Checks the number of values, not counting the name. `words` must not be empty, or size() - 1
  // would wrap; ParseRecipe skips blank lines first. Callers check the count before they read by
  // index, since Number and Note don't.
  void Count(std::size_t min, std::size_t max, const char* usage) const {
    std::size_t n = words.size() - 1;
    if (n < min || n > max) Fail("expected \"" + std::string(usage) + "\"");
  }
  float Number(std::size_t i, float min, float max, const char* what) const {
    float value = 0;
    const std::string& word = words[i];
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range test is negated as a whole so that NaN, which from_chars accepts, fails it too.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
      std::ostringstream text;
      text << words[0] << ": expected " << what << " from " << min << " to " << max << ", got \"" << word
           << "\"";
      Fail(text.str());
    }
    return value;
  }
  float Note(std::size_t i) const {
    float hz = 0;
    if (!ParseNote(words[i], hz)) {
      Fail(words[0] + ": expected a note such as A4, C#5 or Eb3 or a frequency of 10 to 20000 Hz, got \"" +
           words[i] + "\"");
    }
    return hz;
  }
};

// Splits at any whitespace, so indentation, tabs and the carriage return of a CRLF line disappear.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

Wave ParseWave(const Line& line) {
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::kSine},
                                                        {"square", Wave::kSquare},
                                                        {"saw", Wave::kSaw},
                                                        {"triangle", Wave::kTriangle},
                                                        {"noise", Wave::kNoise}};
  for (const auto& [name, wave] : kWaves) {
    if (line.words[1] == name) return wave;
  }
  line.Fail("voice: expected a wave (sine, square, saw, triangle or noise), got \"" + line.words[1] + "\"");
}

void ParseVoiceLine(const Line& line, VoiceRecipe& voice) {
  const std::string& key = line.words[0];
  if (key == "at") {
    line.Count(1, 1, "at SECONDS");
    voice.at = line.Number(1, 0, 10, "seconds");
  } else if (key == "pitch") {
    // The wave is already known here, because the `voice` line sets it before any statement of
    // that voice is read.
    if (voice.wave == Wave::kNoise) line.Fail("pitch: noise has no pitch; shape it with a filter");
    if (!voice.notes.empty()) line.Fail("pitch: this voice already has notes; give it one or the other");
    if (line.words.size() != 2 && line.words.size() != 4 && line.words.size() != 5) {
      line.Fail("expected \"pitch FROM [TO SECONDS [lin|exp]]\"");
    }
    // With one value both ends are the same and the pitch is constant; the longer forms then
    // replace `to`.
    voice.pitch.from = voice.pitch.to = line.Note(1);
    if (line.words.size() >= 4) {
      voice.pitch.to = line.Note(2);
      voice.pitch.seconds = line.Number(3, 0, 10, "seconds");
    }
    if (line.words.size() == 5) {
      if (line.words[4] != "lin" && line.words[4] != "exp") {
        line.Fail("pitch: expected lin or exp, got \"" + line.words[4] + "\"");
      }
      voice.pitch.exponential = line.words[4] == "exp";
    }
    voice.has_pitch = true;
  } else if (key == "notes") {
    if (voice.wave == Wave::kNoise) line.Fail("notes: noise has no pitch; shape it with a filter");
    if (voice.has_pitch) line.Fail("notes: this voice already has a pitch; give it one or the other");
    line.Count(2, 64, "notes STEP NOTE...");
    // The lower bound matters: RenderVoice divides by note_step to find the current note.
    voice.note_step = line.Number(1, 0.005f, 5, "seconds");
    for (std::size_t i = 2; i < line.words.size(); ++i) voice.notes.push_back(line.Note(i));
  } else if (key == "adsr") {
    line.Count(4, 4, "adsr ATTACK DECAY SUSTAIN RELEASE");
    voice.attack = line.Number(1, 0, 10, "seconds");
    voice.decay = line.Number(2, 0, 10, "seconds");
    voice.sustain = line.Number(3, 0, 1, "a level");
    voice.release = line.Number(4, 0, 10, "seconds");
  } else if (key == "hold") {
    line.Count(1, 1, "hold SECONDS");
    voice.hold = line.Number(1, 0, 10, "seconds");
  } else if (key == "gain") {
    line.Count(1, 1, "gain DB");
    voice.gain_db = line.Number(1, -60, 12, "decibels");
  } else if (key == "duty") {
    if (voice.wave != Wave::kSquare) line.Fail("duty: only a square voice has a duty cycle");
    line.Count(1, 1, "duty FRACTION");
    voice.duty = line.Number(1, 0.05f, 0.95f, "a fraction");
  } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
    if (voice.filter != FilterKind::kNone) line.Fail(key + ": this voice already has a filter");
    if (line.words.size() != 2 && line.words.size() != 4)
      line.Fail("expected \"" + key + " FROM [TO SECONDS]\"");
    voice.filter = key == "lowpass"    ? FilterKind::kLowpass
                   : key == "highpass" ? FilterKind::kHighpass
                                       : FilterKind::kBandpass;
    voice.cutoff.from = voice.cutoff.to = line.Number(1, 20, 20000, "a cutoff in Hz");
    if (line.words.size() == 4) {
      voice.cutoff.to = line.Number(2, 20, 20000, "a cutoff in Hz");
      voice.cutoff.seconds = line.Number(3, 0, 10, "seconds");
    }
  } else if (key == "resonance") {
    line.Count(1, 1, "resonance Q");
    voice.resonance = line.Number(1, 0.5f, 12, "a Q");
  } else if (key == "vibrato") {
    line.Count(2, 2, "vibrato RATE CENTS");
    voice.vibrato_hz = line.Number(1, 0, 40, "a rate in Hz");
    voice.vibrato_cents = line.Number(2, 0, 1200, "cents");
  } else if (key == "tremolo") {
    line.Count(2, 2, "tremolo RATE DEPTH");
    voice.tremolo_hz = line.Number(1, 0, 80, "a rate in Hz");
    voice.tremolo_depth = line.Number(2, 0, 1, "a depth");
  } else {
    line.Fail(
        "unknown statement \"" + key +
        "\" (expected length, level, echo, drive, voice, at, pitch, notes, adsr, hold, gain, duty, lowpass, "
        "highpass, bandpass, resonance, vibrato or tremolo)");
  }
}

// Lists the same keys as ParseVoiceLine handles. A new voice statement has to be added in both
// places, so that using it before any `voice` gets the message that says so.
bool IsVoiceStatement(const std::string& key) {
  for (const char* name : {"at", "pitch", "notes", "adsr", "hold", "gain", "duty", "lowpass", "highpass",
                           "bandpass", "resonance", "vibrato", "tremolo"}) {
    if (key == name) return true;
  }
  return false;
}

}  // namespace

Recipe ParseRecipe(std::string_view text, const std::string& file) {
  Recipe recipe;
  bool has_length = false, has_level = false, has_echo = false, has_drive = false;
  auto once = [](const Line& line, bool& seen) {
    if (seen) line.Fail(line.words[0] + " is given twice");
    seen = true;
  };
  int number = 0;
  std::size_t start = 0;
  // `<=` gives empty text, and the end of text after a final newline, one last empty line. The
  // loop then ends because start becomes size() + 1.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // A comment starts at a # that begins a word, so a sharp in C#5 stays a note.
    for (std::size_t hash = raw.find('#'); hash != std::string_view::npos; hash = raw.find('#', hash + 1)) {
      if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
        raw = raw.substr(0, hash);
        break;
      }
    }
    Line line{file, number, Words(raw)};
    if (line.words.empty()) continue;
    const std::string& key = line.words[0];
    if (key == "length") {
      once(line, has_length);
      line.Count(1, 1, "length SECONDS");
      recipe.length = line.Number(1, 0.02f, 10, "seconds");
    } else if (key == "level") {
      once(line, has_level);
      line.Count(1, 1, "level DB");
      recipe.level_db = line.Number(1, -24, 0, "decibels");
    } else if (key == "echo") {
      once(line, has_echo);
      line.Count(2, 2, "echo DELAY FEEDBACK");
      recipe.echo_delay = line.Number(1, 0.01f, 1, "seconds");
      recipe.echo_feedback = line.Number(2, 0, 0.9f, "a feedback");
    } else if (key == "drive") {
      once(line, has_drive);
      line.Count(1, 1, "drive AMOUNT");
      recipe.drive = line.Number(1, 0, 1, "an amount");
    } else if (key == "voice") {
      line.Count(1, 1, "voice WAVE");
      recipe.voices.push_back({});
      // The line is kept for the check after the loop, when the Line itself is gone.
      recipe.voices.back().line = number;
      recipe.voices.back().wave = ParseWave(line);
    } else if (IsVoiceStatement(key) && recipe.voices.empty()) {
      line.Fail(key + " belongs to a voice: start one with \"voice WAVE\" first");
    } else {
      ParseVoiceLine(line, recipe.voices.back());
    }
  }
  if (!has_length) throw RecipeError(file, 1, "expected a \"length SECONDS\" line");
  if (recipe.voices.empty()) throw RecipeError(file, 1, "expected at least one \"voice WAVE\"");
  // Checked after the loop because `length` may stand below the voices.
  for (const VoiceRecipe& voice : recipe.voices) {
    if (voice.at >= recipe.length) {
      throw RecipeError(file, voice.line, "voice starts after the sound's end");
    }
  }
  return recipe;
}

namespace {

constexpr float kRate = 44100;

// Band-limiting correction for the jumps of saw and square waves, so high notes do not alias into hiss.
float PolyBlep(float phase, float step) {
  // Replaces the jump at the wrap by a curve one step wide on either side. For a saw, 2p - 1 is -1
  // at phase 0, where this returns -1, and nears 1 at the end, where this nears 1; subtracting it
  // brings both sides to 0. `step` must be above 0 and below 0.5, so that the two ranges don't
  // overlap.
  if (phase < step) {
    float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// `t` and `hold` count from the voice's own start. With an attack of 0.005, a decay of 0.05 and a
// sustain of 0.7, the level at t = 0.03 is 1 - 0.3 * 0.5 = 0.85. A zero attack or decay fails its
// `<` test and is never divided by.
float Envelope(const VoiceRecipe& voice, float t, float hold) {
  auto before_release = [&](float x) {
    if (x < voice.attack) return x / voice.attack;
    x -= voice.attack;
    if (x < voice.decay) return 1 - (1 - voice.sustain) * (x / voice.decay);
    return voice.sustain;
  };
  if (t < hold) return before_release(t);
  if (voice.release <= 0) return 0.0f;
  float x = 1 - (t - hold) / voice.release;
  // The release starts from the level reached at `hold`, even in mid-attack, so there is no jump.
  // The square makes it fall quickly first: halfway through, a quarter of that level is left.
  return x <= 0 ? 0 : before_release(hold) * x * x;
}

// Adds the voice to `out` instead of overwriting it, so voices can overlap. Whatever would run
// past the end of `out` is cut off.
void RenderVoice(const VoiceRecipe& voice, const Recipe& recipe, std::uint32_t seed,
                 std::vector<float>& out) {
  // Without a given hold, a voice at 0.2 s with a release of 0.1 s in a sound of 1 s holds for 0.7
  // s, so its release ends with the sound.
  float hold = voice.hold >= 0 ? voice.hold : std::max(0.0f, recipe.length - voice.at - voice.release);
  std::size_t first = static_cast<std::size_t>(voice.at * kRate);
  std::size_t count = static_cast<std::size_t>((hold + voice.release) * kRate) + 1;
  float gain = std::pow(10.0f, voice.gain_db / 20);
  // Counted in cycles from 0 to 1 and advanced sample by sample, so the waveform stays continuous
  // while glides, notes and vibrato change the frequency.
  double phase = 0;
  // The seed comes from the voice's position, so two noise voices differ while the same recipe
  // gives the same noise on each run.
  std::uint32_t noise = seed * 2654435761u + 1;
  float ic1 = 0, ic2 = 0;  // filter state
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // With a step of 0.1 s, t = 0.25 picks notes[2]; the min keeps the index on the last note once
    // the list has run out.
    float hz =
        voice.notes.empty()
            ? voice.pitch.At(t)
            : voice.notes[std::min(voice.notes.size() - 1, static_cast<std::size_t>(t / voice.note_step))];
    if (voice.vibrato_hz > 0) {
      hz *= std::exp2(voice.vibrato_cents / 1200 *
                      std::sin(2 * std::numbers::pi_v<float> * voice.vibrato_hz * t));
    }
    // Stays below half the sample rate, whatever vibrato adds, and keeps within the range PolyBlep
    // needs.
    float step = std::min(0.45f, hz / kRate);
    float p = static_cast<float>(phase);
    float s = 0;
    switch (voice.wave) {
      case Wave::kSine: s = std::sin(2 * std::numbers::pi_v<float> * p); break;
      case Wave::kSaw: s = 2 * p - 1 - PolyBlep(p, step); break;
      case Wave::kSquare: {
        // q is the phase counted from the falling edge, so PolyBlep can smooth that jump as well:
        // with a duty of 0.25, p = 0.25 gives q = 1, which wraps to 0.
        float q = p + (1 - voice.duty);
        q -= std::floor(q);
        s = (p < voice.duty ? 1.0f : -1.0f) + PolyBlep(p, step) - PolyBlep(q, step);
        break;
      }
      case Wave::kTriangle: s = 1 - 4 * std::abs(p - 0.5f); break;
      case Wave::kNoise:
        noise = noise * 1664525u + 1013904223u;
        // Uses the top 24 bits, as the low bits of such a generator repeat after short periods.
        // Dividing by 2^23 and subtracting 1 maps them to -1..1.
        s = static_cast<float>(noise >> 8) / 8388608.0f - 1;
        break;
    }
    phase += step;
    phase -= std::floor(phase);
    if (voice.filter != FilterKind::kNone) {
      // A state-variable filter in trapezoidal form: stable however fast the cutoff moves.
      float g = std::tan(std::numbers::pi_v<float> * std::min(voice.cutoff.At(t), 0.45f * kRate) / kRate);
      float k = 1 / voice.resonance;
      float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
      float v3 = s - ic2;
      float v1 = a1 * ic1 + a2 * v3;
      float v2 = ic2 + a2 * ic1 + a3 * v3;
      ic1 = 2 * v1 - ic1;
      ic2 = 2 * v2 - ic2;
      // v2 is the lowpass part and v1 the bandpass; the highpass is what remains of the input
      // after v2 and the damped v1 are taken out.
      s = voice.filter == FilterKind::kLowpass    ? v2
          : voice.filter == FilterKind::kBandpass ? v1
                                                  : s - k * v1 - v2;
    }
    float amp = Envelope(voice, t, hold) * gain;
    if (voice.tremolo_hz > 0) {
      // Only ever turns the voice down: a depth of 0.5 moves the volume between 0.5 and 1.
      amp *= 1 - voice.tremolo_depth *
                     (0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * voice.tremolo_hz * t));
    }
    out[first + i] += s * amp;
  }
}

}  // namespace

std::vector<float> Synthesize(const Recipe& recipe, const std::string& file) {
  std::vector<float> out(static_cast<std::size_t>(recipe.length * kRate));
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    RenderVoice(recipe.voices[v], recipe, static_cast<std::uint32_t>(v + 1), out);
  }
  if (recipe.drive > 0) {
    float pre = 1 + 6 * recipe.drive;
    // Runs on the finished mix, so the voices saturate together, and before the echo, so the
    // repeats aren't saturated a second time.
    for (float& s : out) s = std::tanh(s * pre);
  }
  if (recipe.echo_feedback > 0) {
    std::size_t delay = static_cast<std::size_t>(recipe.echo_delay * kRate);
    // Works forward in place, so out[i - delay] already holds earlier repeats: a feedback of 0.5
    // gives repeats at 0.5, 0.25, 0.125 and so on. The buffer doesn't grow, so later repeats are
    // cut.
    for (std::size_t i = delay; i < out.size(); ++i) out[i] += recipe.echo_feedback * out[i - delay];
  }
  // The filter changes the samples at both edges, so the fades come after it, and normalising
  // comes last to measure the peak that is left.
  RemoveDc(out, 1);
  FadeEdges(out, 1, 0.002, 0.01);
  // Has to come before Normalise, which would raise a residue this faint to full level.
  if (Peak(out) < 1e-4f) throw RecipeError(file, 1, "the voices add up to silence");
  Normalise(out, -1 + recipe.level_db);
  return out;
}

}  // namespace bake
