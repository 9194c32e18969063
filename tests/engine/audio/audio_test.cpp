// The player over the baked sounds: what it does with no device, and what the bake delivered.
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/vorbis.h"
#include "sound_signal.h"
#include "support/temp_path.h"

namespace ember {
namespace {

// An unset variable gives an empty path, which SetUp takes as a reason to skip.
std::filesystem::path BakedSounds() {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  return assets ? std::filesystem::path(assets) / "sounds" : std::filesystem::path();
}

// Holds the tests that need real sounds. A skip in SetUp keeps the test body from running, so the
// bodies may assume the manifest is there.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (BakedSounds().empty() || !std::filesystem::exists(BakedSounds() / "manifest.json")) {
      GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
    }
  }
  // Largest magnitude over all channels of interleaved samples; 0 for an empty buffer.
  static float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
  }
};

TEST_F(AudioTest, WithoutADeviceEveryCallWorksAndRecordsWhatWouldBeHeard) {
  Audio audio({.sounds = BakedSounds()});  // the tests run with SDL_AUDIODRIVER=dummy
  EXPECT_FALSE(audio.HasDevice());
  VoiceId hit = audio.Play("hero_fire_hit_1", {.volume = 0.8f, .pitch_variation = 1});
  audio.PlayMusic("lobby", 0.5f);
  EXPECT_EQ(audio.MusicId(), "lobby");
  std::vector<float> heard(2 * 4410);
  audio.Render(heard.data(), 4410);
  EXPECT_GT(Peak(heard), 0.05f);
  audio.PauseAll();
  // heard still holds the loud samples from before, so a peak of 0 also shows that Render
  // overwrites the buffer while paused.
  audio.Render(heard.data(), 4410);
  EXPECT_EQ(Peak(heard), 0.0f);
  audio.ResumeAll();
  EXPECT_TRUE(audio.IsPlaying(hit));
  audio.Update(1.0);  // the hit is 0.4 s long
  EXPECT_FALSE(audio.IsPlaying(hit));
  audio.PlayMusic("battle", 0.2f);
  audio.Update(0.5);
  EXPECT_EQ(audio.MusicId(), "battle");
  audio.SetBusMuted(Bus::kMusic, true);
  // Gives the mute time to ramp down before the next render is expected to be silent. The hit has
  // ended, so music is the only thing left to hear.
  audio.Update(0.1);
  audio.Render(heard.data(), 4410);
  EXPECT_EQ(Peak(heard), 0.0f);
  audio.StopMusic(0);
  audio.SetBusMuted(Bus::kMusic, false);
  EXPECT_EQ(audio.MusicId(), "");
}

TEST_F(AudioTest, MusicSitsUnderTheEffects) {
  Audio audio({.sounds = BakedSounds()});
  std::vector<float> music(2 * 44100), effect(2 * 22050);
  audio.PlayMusic("battle", 0);
  audio.Render(music.data(), 44100);
  // Clears the music out first, so that the effect is measured alone.
  audio.StopMusic(0);
  audio.Update(0.1);
  audio.Play("wall_take_damage_1");
  audio.Render(effect.data(), 22050);
  EXPECT_LT(Peak(music), Peak(effect) + 0.2f);
  EXPECT_LT(Peak(music), 0.7f);
}

TEST_F(AudioTest, UnknownSoundIsAnErrorNamingIt) {
  Audio audio({.sounds = BakedSounds()});
  // Only out_of_range is caught; another exception type would escape and fail the test.
  auto names = [](auto&& call, const char* id) {
    try {
      call();
      ADD_FAILURE() << "played " << id;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
    }
  };
  names([&] { audio.Play("hero_fire_hit_9"); }, "hero_fire_hit_9");
  names([&] { audio.PlayMusic("lobby_summer"); }, "lobby_summer");
  names([&] { audio.SetSoundLimit("nope", 2); }, "nope");
}

// The device path end to end: OpenAL's wave back end writes what the device would play to a file.
TEST_F(AudioTest, DeviceOutputReachesOpenAl) {
  auto wave = ember::testing::TempPath("emberwall_audio_device_test.wav");
  std::filesystem::remove(wave);
  auto config = ember::testing::TempPath("emberwall_audio_device_test.conf");
  {
    // The block closes the stream, so the settings are written out before OpenAL reads them.
    std::ofstream out(config);
    out << "[general]\ndrivers = wave\n[wave]\nfile = " << wave.string() << "\n";
  }
  setenv("ALSOFT_CONF", config.c_str(), 1);
  // The value is copied because the pointer from getenv need not survive unsetenv; after that,
  // driver only tells whether there was a value to restore.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string saved = driver ? driver : "";
  unsetenv("SDL_AUDIODRIVER");
  {
    Audio audio({.sounds = BakedSounds()});
    // Restored as soon as the constructor has run and before the assertion, which may leave the
    // test early.
    if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_TRUE(audio.HasDevice());
    audio.Play("wave_boss");
    // The device plays in real time, so the test has to wait for sound to reach the file. The end
    // of the block then destroys the player before the file is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  std::filesystem::remove(config);
  unsetenv("ALSOFT_CONF");
  bake::Samples heard = bake::ReadWav(wave);
  std::filesystem::remove(wave);
  EXPECT_GT(heard.Frames(), 4410u);
  EXPECT_GT(Peak(heard.data), 0.05f);
}

// A plain TEST, so it runs without the baked assets too.
TEST(Audio, MissingManifestNamesIt) {
  try {
    Audio audio({.sounds = "/nonexistent/sounds", .open_device = false});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/sounds/manifest.json"), std::string::npos);
  }
  EXPECT_THROW(DecodeOgg("/nonexistent/a.ogg"), std::runtime_error);
}

// What the bake delivered: every sound decodes to its listed length, is neither silent nor clipped, and every
// music loop lasts 45 s or more and comes round without a click.
TEST_F(AudioTest, BakedSoundsAreSoundAndLoopsAreSeamless) {
  SoundManifest manifest = SoundManifest::Load(BakedSounds() / "manifest.json");
  int loops = 0;
  for (const SoundInfo& info : manifest.Sounds()) {
    SCOPED_TRACE(info.id);
    auto pcm = DecodeOgg(BakedSounds() / (info.id + ".ogg"));
    EXPECT_EQ(pcm->rate, 44100);
    // 0.002 s is about 88 frames at 44100 Hz.
    EXPECT_NEAR(static_cast<double>(pcm->Frames()) / pcm->rate, info.seconds, 0.002);
    float peak = Peak(pcm->samples);
    EXPECT_LT(peak, 0.99f);
    EXPECT_GT(peak, 0.03f);
    if (info.loop) {
      ++loops;
      EXPECT_GE(info.seconds, 45);
      EXPECT_EQ(info.bus, Bus::kMusic);
      bake::Samples loop{pcm->channels, pcm->rate, pcm->samples};
      EXPECT_LT(bake::SeamJump(loop), 4);
    }
  }
  // Without this, a manifest with no loop entries would pass the loop checks by never reaching
  // them.
  EXPECT_GE(loops, 6);
}

}  // namespace
}  // namespace ember
