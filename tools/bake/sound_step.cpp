// The sound bake: effect recipes are synthesised here, scores are rendered through the General MIDI
// soundfont; both are normalised, encoded to Ogg Vorbis, measured, and listed in sounds/manifest.json.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/audio/sound_manifest.h"
#include "sound_recipe.h"
#include "sound_signal.h"
#include "sound_tools.h"
#include "step.h"

namespace bake {
namespace {

// Bumped whenever synthesis or processing changes, so every sound is baked again.
constexpr const char* kVersion = "sounds-5";
// The path is part of the hash of each music job, the contents are not. After a change to the
// soundfont under the same path, bump kVersion to bake the music again.
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The error message in RenderMusic spells this limit out, so change both together.
constexpr double kMinLoopSeconds = 45;
constexpr double kMaxSeamJump = 4;  // see SeamJump

// One sound to bake. `id` is the source's file name without its extension; it names the Ogg, the
// work files and the manifest entry, which is why FindJobs lets no two jobs share one.
struct Job {
  fs::path source;
  std::string id;
  bool music = false;
};

// A file that can't be opened reads as empty text; for an effect, ParseRecipe then reports the
// missing length.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsSnakeCase(const std::string& id) {
  if (id.empty() || !(id[0] >= 'a' && id[0] <= 'z')) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Bakes the sounds whose source or settings changed, and lists fresh and kept ones alike in the
// manifest. A small .info file beside the work files remembers what the manifest needs, so an
// unchanged sound isn't rendered again.
class SoundStep final : public Step {
 public:
  std::string Name() const override { return "sounds"; }

  void Run(Context& context) override {
    context_ = &context;
    out_ = context.out / "sounds";
    work_ = context.out / ".work" / "sounds";
    fs::create_directories(out_);
    fs::create_directories(work_);
    std::vector<Job> jobs = FindJobs();
    // One slot for each job. A worker fills only its own, and the manifest is built in job order,
    // whichever sound finishes first. A slot left empty marks a sound that failed.
    std::vector<std::optional<ember::SoundInfo>> baked(jobs.size());
    int rebaked = 0;
    {
      Stamps stamps(context, Name());
      std::mutex mutex;
      ParallelFor(context, jobs.size(), [&](std::size_t i) {
        const Job& job = jobs[i];
        std::string hash = HashFiles({job.source}, std::string(kVersion) + (job.music ? kSoundfont : ""));
        fs::path ogg = out_ / (job.id + ".ogg");
        fs::path info = work_ / (job.id + ".info");
        // Skips the bake only if the Ogg is current and its info can be read; lost or damaged info
        // leads to a new bake. Keep this order: ReadInfo also records the id in loops_, and for a
        // changed score that would mark it as a loop even if it no longer is one.
        if (!stamps.Stale(ogg, hash) && (baked[i] = ReadInfo(info, job.id))) return;
        baked[i] = Bake(job);
        if (!baked[i]) {
          fs::remove(ogg);  // an old take must not pass for the source that now fails
          return;
        }
        // The info is written before the stamp, so an interruption between the two leaves the
        // sound to be baked again.
        WriteInfo(info, *baked[i]);
        stamps.Done(ogg, hash);
        std::lock_guard lock(mutex);
        ++rebaked;
      });
    }
    WriteManifest(jobs, baked);
    context.Log("sounds: " + std::to_string(jobs.size()) + " sounds, " + std::to_string(rebaked) + " baked");
  }

 private:
  std::vector<Job> FindJobs() const {
    std::vector<Job> jobs;
    for (const fs::path& file : FilesWithExtension(context_->assets / "sounds" / "sfx", ".sfx")) {
      jobs.push_back({file, file.stem().string(), false});
    }
    for (const fs::path& file : FilesWithExtension(context_->assets / "sounds" / "music", ".abc")) {
      jobs.push_back({file, file.stem().string(), true});
    }
    // Effects are listed before music, so if a recipe and a score share a name, the recipe is kept
    // and the error is reported on the score.
    std::vector<Job> kept;
    for (const Job& job : jobs) {
      if (!IsSnakeCase(job.id)) {
        context_->Error(job.source, "a sound's file name must be snake_case (a-z, 0-9, _)");
      } else if (std::any_of(kept.begin(), kept.end(), [&](const Job& k) { return k.id == job.id; })) {
        context_->Error(job.source, "another source already makes the sound \"" + job.id + "\"");
      } else {
        kept.push_back(job);
      }
    }
    return kept;
  }

  // Renders, checks and encodes one sound. Failures are reported here and end as nullopt, so one
  // bad source doesn't stop the others.
  std::optional<ember::SoundInfo> Bake(const Job& job) const {
    try {
      Samples samples = job.music ? RenderMusic(job) : RenderEffect(job);
      ember::SoundInfo info{job.id, static_cast<double>(samples.Frames()) / samples.rate, false,
                            job.music ? ember::Bus::kMusic : ember::Bus::kEffects};
      // RenderMusic has entered the id in loops_ by now if the score is a loop; effects are never
      // entered.
      info.loop = loops_.count(job.id) != 0;
      if (info.loop) {
        double jump = SeamJump(samples);
        if (jump > kMaxSeamJump) {
          throw std::runtime_error("the loop clicks at its seam (a step " + std::to_string(jump) +
                                   " times the largest in the music)");
        }
      }
      // Encode throws if the Ogg can't be made or its levels are off, so info is returned only for
      // a sound that was written.
      Encode(job, samples);
      // RecipeError has to be caught before std::exception, which it derives from, or the line
      // number would be lost.
      return info;
    } catch (const RecipeError& e) {
      context_->Error(job.source.string() + ":" + std::to_string(e.Line()), e.Detail());
    } catch (const std::exception& e) {
      context_->Error(job.source, e.what());
    }
    return std::nullopt;
  }

  Samples RenderEffect(const Job& job) const {
    Recipe recipe = ParseRecipe(ReadText(job.source), job.source.string());
    return Samples{1, 44100, Synthesize(recipe, job.source.string())};
  }

  // Turns the score into MIDI, the MIDI into a WAV and the WAV into samples. A piece that doesn't
  // loop is trimmed and faded; a loop is cut to the exact length its plan gives. The intermediate
  // files are removed only after the render has been read, so a failed tool leaves them in the
  // work folder.
  Samples RenderMusic(const Job& job) const {
    std::string text = ReadText(job.source);
    ScorePlan plan = ReadScorePlan(text, job.source.string());
    fs::path midi = work_ / (job.id + ".mid");
    fs::path raw = work_ / (job.id + ".raw.wav");
    fs::path log = work_ / (job.id + ".log");
    ToolResult score = RunTool({"abc2midi", job.source.string(), "-o", midi.string()}, log);
    // Looked at before the exit code, because these errors carry a line of the score, which gives
    // a more useful message.
    auto errors = ScoreErrors(score.output);
    if (!errors.empty()) throw RecipeError(job.source.string(), errors[0].first, errors[0].second);
    if (score.exit_code != 0 || !fs::exists(midi)) {
      throw std::runtime_error("abc2midi failed (exit " + std::to_string(score.exit_code) +
                               "): " + score.output);
    }
    if (!fs::exists(kSoundfont)) throw std::runtime_error(std::string("no soundfont at ") + kSoundfont);
    // -n and -i keep fluidsynth from opening a MIDI input or its interactive shell, and -F makes
    // it render to a file. The rate given here is the one checked after reading, and later steps
    // count frames by it.
    ToolResult synth = RunTool({"fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "0.5", "-O", "float",
                                "-T", "wav", "-F", raw.string(), kSoundfont, midi.string()},
                               log);
    if (synth.exit_code != 0) {
      throw std::runtime_error("fluidsynth failed (exit " + std::to_string(synth.exit_code) +
                               "): " + synth.output);
    }
    Samples render = ReadWav(raw);
    fs::remove(raw);
    fs::remove(midi);
    if (render.rate != 44100) throw std::runtime_error("the synthesiser did not render at 44.1 kHz");
    std::size_t sounding = SoundingFrames(render);
    if (sounding == 0) throw std::runtime_error("the score renders to silence");
    if (!plan.loop) {
      // 2205 frames are 0.05 s, the length of the fade-out below, so the fade falls on the quiet
      // tail and not on the last note. If the render ends sooner, the min keeps resize from adding
      // samples.
      render.data.resize(std::min(render.data.size(), (sounding + 2205) * render.channels));
      FadeEdges(render.data, render.channels, 0.002, 0.05);
      Normalise(render.data, -1);
      return render;
    }
    double seconds = plan.LoopSeconds();
    double heard = static_cast<double>(sounding) / 44100;
    // The plan's length is compared with what is heard. The score may fall silent up to one bar
    // early, for a closing rest, and ring up to 8 s past the loop point: 32 bars of 2 s are
    // accepted from 62 s to 72 s.
    if (heard < seconds - plan.seconds_per_bar || heard > seconds + 8) {
      throw std::runtime_error("\"% loop: " + std::to_string(plan.bars) + " bars\" is " +
                               std::to_string(seconds) + " s but the score sounds for " +
                               std::to_string(heard) + " s");
    }
    if (seconds < kMinLoopSeconds) {
      throw std::runtime_error("a music loop must last 45 s or more; this one lasts " +
                               std::to_string(seconds) + " s");
    }
    {
      std::lock_guard lock(loops_mutex_);
      loops_.insert(job.id);
    }
    // Rounds to the nearest frame. No fades follow, since they would make a dip at each repeat,
    // and normalising waits until the folded tail has been added, which can raise the peak.
    Samples loop = FoldLoop(render, static_cast<std::size_t>(std::llround(seconds * 44100)));
    Normalise(loop.data, -1);
    return loop;
  }

  // Encodes through sox, then measures the Ogg as the game will read it. Lossy encoding can overshoot the
  // -1 dBFS peak of dense sounds; such a sound is turned down by the overshoot and encoded again.
  void Encode(const Job& job, Samples samples) const {
    fs::path wav = work_ / (job.id + ".wav");
    fs::path ogg = work_ / (job.id + ".ogg");
    fs::path log = work_ / (job.id + ".log");
    Levels levels;
    // At most four encodes. Each pass scales the previous samples again, in this function's own
    // copy, and writes a new WAV.
    for (int attempt = 0;; ++attempt) {
      WriteWav(wav, samples);
      ToolResult encode = RunTool({"sox", "-q", wav.string(), "-C", "5", ogg.string()}, log);
      fs::remove(wav);
      if (encode.exit_code != 0) throw std::runtime_error("sox could not encode: " + encode.output);
      ToolResult stats = RunTool({"sox", ogg.string(), "-n", "stats"}, log);
      if (stats.exit_code != 0 || !ParseSoxStats(stats.output, levels)) {
        throw std::runtime_error("sox could not measure the encoded sound: " + stats.output);
      }
      // The aim is -1 dBFS, but anything up to -0.5 is accepted, to save further passes.
      if (levels.peak_db <= -0.5 || attempt == 3) break;
      // A measured peak of +0.4 dBFS asks for -1.4 dB, a scale of about 0.85.
      float scale = static_cast<float>(std::pow(10.0, (-1.0 - levels.peak_db) / 20));
      for (float& s : samples.data) s *= scale;
    }
    // Reached after the last attempt too: a peak between -0.5 and -0.1 still passes here, and a
    // higher one fails the sound.
    if (levels.peak_db > -0.1) {
      throw std::runtime_error("clips: its peak is " + std::to_string(levels.peak_db) + " dBFS once encoded");
    }
    if (levels.peak_db < -30 || levels.rms_db < -60) {
      throw std::runtime_error("is all but silent: peak " + std::to_string(levels.peak_db) + " dBFS, RMS " +
                               std::to_string(levels.rms_db) + " dBFS");
    }
    // Removed only on success, so the tool's output stays available after a failure.
    fs::remove(log);
    // sox wrote the take in the work folder; the baked file is written whole, like every other output.
    WriteFileAtomically(out_ / (job.id + ".ogg"), ReadFile(ogg));
    fs::remove(ogg);
  }

  // Reads back the line WriteInfo wrote: seconds, loop as 0 or 1, and bus. A missing file, a short
  // line or an unknown bus gives nullopt, and Run bakes the sound again.
  std::optional<ember::SoundInfo> ReadInfo(const fs::path& file, const std::string& id) const {
    std::ifstream in(file);
    ember::SoundInfo info;
    info.id = id;
    std::string bus;
    int loop = 0;
    if (!(in >> info.seconds >> loop >> bus) || (bus != "music" && bus != "effects")) return std::nullopt;
    info.loop = loop != 0;
    info.bus = bus == "music" ? ember::Bus::kMusic : ember::Bus::kEffects;
    if (info.loop) {
      std::lock_guard lock(loops_mutex_);
      loops_.insert(id);
    }
    return info;
  }

  void WriteInfo(const fs::path& file, const ember::SoundInfo& info) const {
    std::ostringstream text;
    // The default of 6 digits would turn 123.456789 s into 123.457.
    text.precision(10);
    // ReadInfo accepts only the names "music" and "effects", so a change to the bus names has to
    // be made there as well.
    text << info.seconds << ' ' << (info.loop ? 1 : 0) << ' ' << ember::BusName(info.bus) << '\n';
    WriteFileAtomically(file, text.str());
  }

  // Lists the sounds that succeeded, then clears out Oggs that belong to no job. A failed job
  // still counts as known here, as Run has already removed its Ogg.
  void WriteManifest(const std::vector<Job>& jobs,
                     const std::vector<std::optional<ember::SoundInfo>>& baked) const {
    ember::SoundManifest manifest;
    for (const auto& info : baked) {
      if (info) manifest.Add(*info);
    }
    WriteFileAtomically(out_ / "manifest.json", manifest.ToJson());
    // Sounds whose source is gone go too, so the game cannot come to rely on them.
    for (const auto& entry : fs::directory_iterator(out_)) {
      const fs::path& file = entry.path();
      bool known =
          std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return file.stem() == job.id; });
      // The extension test spares manifest.json, which lies in the same folder.
      if (file.extension() == ".ogg" && !known) fs::remove(file);
    }
  }

  Context* context_ = nullptr;
  fs::path out_, work_;
  mutable std::mutex loops_mutex_;
  // Ids of the scores that loop, entered by RenderMusic or, for a sound that is kept, by ReadInfo.
  // It is mutable because those methods are const.
  mutable std::set<std::string> loops_;
};

BAKE_STEP(SoundStep);

}  // namespace
}  // namespace bake
