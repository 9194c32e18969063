// What the player really hears: the audio service plays through OpenAL into its wave writer, and the
// recording must hold the lobby's music and a button's click at the moments they play, and silence where
// their settings are off.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "baked_sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/button_audio.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

using testing::BakedSounds;

// Sets an environment variable for the test's span, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A recording: mono peaks by time.
struct Recording {
  int rate = 0;
  std::vector<float> samples;  // the louder channel of each frame

  // The loudest sample between two times in seconds.
  float Peak(double from, double to) const {
    float peak = 0;
    auto begin = static_cast<std::size_t>(std::max(0.0, from) * rate);
    auto end = std::min(samples.size(), static_cast<std::size_t>(to * rate));
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, samples[i]);
    return peak;
  }
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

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

// Reads a RIFF wave of 16-bit integer or 32-bit float samples.
Recording ReadWave(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Recording out;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return out;
  int channels = 0, bits = 0;
  bool is_float = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string id = bytes.substr(at, 4);
    std::size_t size = U32(&bytes[at + 4]);
    const char* body = &bytes[at + 8];
    if (id == "fmt ") {
      std::uint16_t format = U16(body);
      channels = U16(body + 2);
      out.rate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
      if (format == 0xFFFE && size >= 26) format = U16(body + 24);  // the extensible form's sub-format
      is_float = format == 3;
    } else if (id == "data") {
      // A writer that never went back to fill in the size leaves 0 or too much: take what is there.
      std::size_t available = bytes.size() - (at + 8);
      if (size == 0 || size > available) size = available;
      int width = bits / 8;
      if (channels <= 0 || width <= 0) return out;
      std::size_t frames = size / (static_cast<std::size_t>(width) * channels);
      out.samples.resize(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        float loud = 0;
        for (int c = 0; c < channels; ++c) {
          const char* s = body + (f * channels + c) * width;
          float v = 0;
          if (is_float && width == 4) {
            std::memcpy(&v, s, 4);
          } else if (width == 2) {
            v = static_cast<float>(static_cast<std::int16_t>(U16(s))) / 32768.0f;
          }
          loud = std::max(loud, std::fabs(v));
        }
        out.samples[f] = loud;
      }
      return out;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

TEST(AudioRecording, TheWaveWriterHearsMusicAndAClickAtTheirMomentsAndSilenceWithTheirSettingsOff) {
  if (BakedSounds().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("emberwall-wave-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(folder);
  std::filesystem::path wave = folder / "heard.wav";
  std::filesystem::path conf = folder / "alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wave.string() << "\n";

  PresentationSettings& settings = PresentationSettings::Current();
  settings.musicSetting.Set(true);
  settings.soundFxSetting.Set(true);
  std::vector<double> marks;  // seconds since the device opened: music off, click, sound off, click
  {
    ScopedEnv driver("SDL_AUDIODRIVER", nullptr);
    ScopedEnv config("ALSOFT_CONF", conf.c_str());
    ScopedEnv drivers("ALSOFT_DRIVERS", "wave");
    ember::Engine engine;
    auto audio = std::make_unique<ember::Audio>(ember::AudioSettings{.sounds = BakedSounds()});
    if (!audio->HasDevice()) {
      std::filesystem::remove_all(folder);
      GTEST_SKIP() << "OpenAL's wave back end is not available here: no device opened with it";
    }
    auto opened = std::chrono::steady_clock::now();
    auto since_open = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    };
    auto table = std::make_shared<AudioClipTable>();
    table->acBtnClick = "button_click";
    table->themes[EGameThemeType::Default] = {{EAudioGameThemeType::MainMenu, "lobby"}};
    AudioMixerManager& mixer = engine.Persistent().AddChild("Audio").AddComponent<AudioMixerManager>();
    mixer.SetAudio(audio.get());
    mixer.SetTables(table);
    mixer.Init();
    ember::Node& node = engine.CreateScene("Lobby").AddChild("Button");
    auto& button = node.AddComponent<ember::ui::Button>();
    node.AddComponent<ButtonAudio>();
    engine.Frame(1.0 / 60);
    auto wait_until = [&](double seconds) {
      while (since_open() < seconds) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };

    mixer.PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
    wait_until(1.0);
    marks.push_back(since_open());
    EventDispatcher::Instance().PostEvent(EventID::MusicSettingChanged, false);
    wait_until(1.8);
    marks.push_back(since_open());
    button.onClick.Invoke();
    wait_until(2.6);
    marks.push_back(since_open());
    EventDispatcher::Instance().PostEvent(EventID::SfxSettingChanged, false);
    button.onClick.Invoke();
    wait_until(3.4);
    mixer.SetAudio(nullptr);
    engine.DestroyAll();
    audio.reset();  // closes the device, which finishes the file
  }
  settings.musicSetting.Set(true);
  settings.soundFxSetting.Set(true);

  Recording heard = ReadWave(wave);
  std::filesystem::remove_all(folder);
  ASSERT_GT(heard.rate, 0) << "the wave writer left no readable file";
  ASSERT_GT(heard.Seconds(), 3.0);
  // The device runs a little behind the calls (its queued buffers); every window keeps clear of that.
  EXPECT_GT(heard.Peak(0.3, marks[0]), 0.02f) << "the lobby's music plays";
  EXPECT_LT(heard.Peak(marks[0] + 0.3, marks[1]), 1e-3f) << "music off: silence";
  EXPECT_GT(heard.Peak(marks[1], marks[1] + 0.4), 0.02f) << "the click, with music off";
  EXPECT_LT(heard.Peak(marks[1] + 0.5, marks[2]), 1e-3f) << "the click is short";
  EXPECT_LT(heard.Peak(marks[2] + 0.05, heard.Seconds() - 0.05), 1e-3f)
      << "sound effects off: the click is silent";
}

}  // namespace
}  // namespace emberwall
