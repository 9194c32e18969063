// The audio service over the baked sounds, heard through the mixer's recording of what would play.
#include "presentation/audio/audio_mixer_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "baked_sounds.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "presentation/audio/button_audio.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

using testing::BakedSounds;

// Each test gets a new engine, an audio service with no output device and a mixer on a persistent
// node. The settings come from PresentationSettings::Current() and not from the fixture, so both
// switches are turned on before and after every test. Otherwise a test that turns music off could
// change the result of the next one.
class AudioMixerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves SetUp before audio exists. GoogleTest then passes over the test body but
    // still runs TearDown, which is why TearDown touches only the settings.
    if (BakedSounds().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
    audio =
        std::make_unique<ember::Audio>(ember::AudioSettings{.sounds = BakedSounds(), .open_device = false});
    auto table = std::make_shared<AudioClipTable>();
    table->audioDataConfigs = {{EAudioType::HeroRareSpawn, "hero_spawn_rare"},
                               {EAudioType::PickCard, "pick_card"}};
    table->acBtnClick = "button_click";
    table->acBtnClose = "button_close";
    table->themes[EGameThemeType::Default] = {{EAudioGameThemeType::MainMenu, "lobby"},
                                              {EAudioGameThemeType::GamePlay, "battle"}};
    settings.musicSetting.Set(true);
    settings.soundFxSetting.Set(true);
    // The mixer gets its audio and tables here, but Init is left to each test. Init is where the
    // saved settings are read, so a test can change one first.
    mixer.SetAudio(audio.get());
    mixer.SetTables(table);
  }
  void TearDown() override {
    settings.musicSetting.Set(true);
    settings.soundFxSetting.Set(true);
  }
  // The loudest sample of the next tenth of a second.
  float Heard() {
    // Two floats per frame for 4410 frames, which is a tenth of a second at 44.1 kHz.
    std::vector<float> out(2 * 4410);
    audio->Update(0.02);  // let bus ramps settle
    audio->Render(out.data(), 4410);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }

  // Declared before mixer because members are initialised in order, and mixer's initialiser builds
  // its node inside this engine.
  ember::Engine engine;
  PresentationSettings& settings = PresentationSettings::Current();
  std::unique_ptr<ember::Audio> audio;
  AudioMixerManager& mixer = engine.Persistent().AddChild("Audio").AddComponent<AudioMixerManager>();
};

TEST_F(AudioMixerManagerTest, MusicAndAClickAreHeardAndEachGoesWithItsSetting) {
  mixer.Init();
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
  EXPECT_EQ(audio->MusicId(), "lobby");
  EXPECT_GT(Heard(), 0.01f);

  ember::Node& node = engine.CreateScene("Lobby").AddChild("Button");
  auto& button = node.AddComponent<ember::ui::Button>();
  node.AddComponent<ButtonAudio>().audioType = EButtonAudioType::None;  // None plays the click
  engine.Frame(1.0 / 60);
  EventDispatcher::Instance().PostEvent(EventID::MusicSettingChanged, false);
  EXPECT_TRUE(mixer.isMuteMusic());
  // The bound for silence is a hundred times lower than the 0.01 used for audible sound, so music
  // that only got quieter fails here.
  EXPECT_LT(Heard(), 1e-4f) << "music muted";
  button.onClick.Invoke();
  EXPECT_GT(Heard(), 0.01f) << "the click alone";

  EventDispatcher::Instance().PostEvent(EventID::SfxSettingChanged, false);
  // Read loosely as a bool, 1 would mean true and switch the effects back on. The mute on the next
  // line holds only if the payload's type is checked.
  EventDispatcher::Instance().PostEvent(EventID::SfxSettingChanged, 1);  // not a bool: ignored
  EXPECT_TRUE(mixer.isMuteSfx());
  audio->Update(1.0);
  button.onClick.Invoke();
  mixer.PlayAudioOneShot(EAudioType::PickCard);
  mixer.PlayRandomizeAudioOneShot(EAudioType::PickCard);
  EXPECT_LT(Heard(), 1e-4f) << "nothing starts with both off";

  EventDispatcher::Instance().PostEvent(EventID::MusicSettingChanged, true);
  // No theme is asked for again: the mixer itself brings back the music it had when the setting
  // went off.
  EXPECT_GT(Heard(), 0.01f) << "the same music again";
  EXPECT_EQ(audio->MusicId(), "lobby");
}

TEST_F(AudioMixerManagerTest, AThemeAskedForWhileMusicIsOffStartsWhenMusicComesBack) {
  settings.musicSetting.Set(false);  // the saved setting is read when the service starts
  mixer.Init();
  EXPECT_TRUE(mixer.isMuteMusic());
  // The request is kept although nothing starts. SetMusicSetting(true) below begins "battle" from
  // it without a second call.
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);
  EXPECT_EQ(audio->MusicId(), "");
  mixer.SetMusicSetting(true);
  EXPECT_EQ(audio->MusicId(), "battle");
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
  mixer.SetMusicSetting(false);
  mixer.SetMusicSetting(true);
  EXPECT_EQ(audio->MusicId(), "lobby") << "the playing track is not restarted";
}

// A chapter's own run music stands in for the theme's run music, in the default theme only, and leaves the
// other screens' music alone; a run without one plays the theme's again.
TEST_F(AudioMixerManagerTest, AChaptersRunMusicReplacesTheDefaultThemesRunMusic) {
  mixer.Init();
  auto table = std::make_shared<AudioClipTable>();
  table->themes[EGameThemeType::Default] = {{EAudioGameThemeType::MainMenu, "lobby"},
                                            {EAudioGameThemeType::GamePlay, "battle"}};
  table->themes[EGameThemeType::Christmas] = {{EAudioGameThemeType::GamePlay, "battle_christmas"}};
  mixer.SetTables(table);
  // "marsh" is in neither theme's table: the run music is given directly as a sound id, not looked
  // up by audio type.
  mixer.SetRunMusic("marsh");
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);
  EXPECT_EQ(audio->MusicId(), "marsh");
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
  EXPECT_EQ(audio->MusicId(), "lobby");
  // The replacement must also hold for a request kept while music is off, not only for one that
  // plays at once.
  mixer.SetMusicSetting(false);
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);
  mixer.SetMusicSetting(true);
  EXPECT_EQ(audio->MusicId(), "marsh") << "asked for while music was off";
  // The theme is taken into account at the next play request, so the same call now gives the
  // Christmas track even though "marsh" is still set.
  settings.themeSetting.Set(EGameThemeType::Christmas);
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);
  EXPECT_EQ(audio->MusicId(), "battle_christmas");
  // TearDown restores only the music and sound switches, so the theme has to be put back here.
  settings.themeSetting.Set(EGameThemeType::Default);
  mixer.SetRunMusic("");
  mixer.PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);
  EXPECT_EQ(audio->MusicId(), "battle");
}

TEST_F(AudioMixerManagerTest, TiersOutsideTheirSoundsThrowAndARandomVolumeStays) {
  mixer.Init();
  // A tier without a sound of its own is an error for the caller to see; no other tier's sound is
  // played in its place.
  EXPECT_THROW(mixer.PlayAudioOneShotOpenArtifact(HeroTier::Mythic), std::out_of_range);
  EXPECT_NO_THROW(mixer.PlayAudioOneShotHeroSpawn(HeroTier::Rare));
  // Equal bounds leave the random pick a single value, and 0.25 is exact in binary, so the volume
  // can be compared with EXPECT_EQ.
  mixer.minVolumeRange = 0.25f;
  mixer.maxVolumeRange = 0.25f;
  mixer.PlayRandomizeAudioOneShot("pick_card");
  EXPECT_EQ(mixer.independenceAudioSource.Volume(), 0.25f) << "later plain one-shots play at it too";
}

}  // namespace
}  // namespace emberwall
