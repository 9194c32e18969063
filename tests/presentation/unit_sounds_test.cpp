// Which sounds a unit, a toggle or a self-muting source plays, by the sound tables and the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "baked_sounds.h"
#include "config/audio_global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/toggle.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/audio/enemy_audio_player.h"
#include "presentation/audio/hero_audio_getter.h"
#include "presentation/audio/toggle_audio.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

// Checks which clip a unit or toggle picks, and whether it can be heard. SoundTable gives the
// lookup test one enemy set tied to an id, one tied only to a body kind, one hero set by element
// and a default set. The playback test instead renders the mixer's real output with no device open
// and measures its peak, so it needs the baked sounds and skips without them. It flips the shared
// sound setting, so it turns that on first and leaves it on at the end.
AudioGlobalDataConfig SoundTable() {
  AudioGlobalDataConfig table;
  table.defaultEnemyAudioDataConfig = {
      "", EEnemyAnatomy::None, {{ECharacterAudioType::Death, {"default_cry"}}}};
  table.enemySoundDataConfigs = {
      {"golem_boss", EEnemyAnatomy::Golem, {{ECharacterAudioType::Death, {"golem_boss_cry"}}}},
      {"", EEnemyAnatomy::Animal, {{ECharacterAudioType::Hit, {"beast_hit_1", "beast_hit_2"}}}},
  };
  table.heroSoundDataConfigs = {
      {"fire_set", ElementType::Fire, {{ECharacterAudioType::Attack, {"fire_attack_1"}}}},
  };
  return table;
}

TEST(UnitSounds, EnemiesFindTheirSetByBodyKindOrByIdAndHeroesByElement) {
  ember::Engine engine;
  AudioGlobalDataConfig table = SoundTable();
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Enemy");
  auto& shared = node.AddComponent<EnemyAudioGetter>();
  auto& specific = node.AddComponent<SpecificEnemyAudioGetter>();

  // No row has the id "wolf"; the Animal row has an empty id, so it is found by body kind alone.
  shared.Setup("wolf", EEnemyAnatomy::Animal, table);
  // Either of the two hit clips may come back, so ten draws check membership and not an order.
  for (int i = 0; i < 10; ++i) {
    std::string clip = shared.GetAudioClip(ECharacterAudioType::Hit);
    EXPECT_TRUE(clip == "beast_hit_1" || clip == "beast_hit_2") << clip;
  }
  EXPECT_EQ(shared.GetAudioClip(ECharacterAudioType::Death), "") << "no entry of the kind: silent";
  // The same getter is set up again, and the Animal set from before must not linger.
  shared.Setup("golem_boss", EEnemyAnatomy::Golem, table);
  EXPECT_EQ(shared.AudioDataConfig(), nullptr) << "a body kind with only id-specific sets has no shared one";
  EXPECT_EQ(shared.GetAudioClip(ECharacterAudioType::Death), "");
  specific.Setup("golem_boss", EEnemyAnatomy::Golem, table);
  EXPECT_EQ(specific.GetAudioClip(ECharacterAudioType::Death), "golem_boss_cry");
  // The only Golem row belongs to golem_boss, so another golem's id falls through to the default
  // set.
  specific.Setup("golem_minion", EEnemyAnatomy::Golem, table);
  EXPECT_EQ(specific.GetAudioClip(ECharacterAudioType::Death), "default_cry") << "the table's default set";

  HeroBasicStatGlobalDataConfig heroes;
  for (auto [id, element] :
       {std::pair{"pyro_slime", ElementType::Fire}, std::pair{"cryo_slime", ElementType::Ice}}) {
    HeroBasicStatDataConfig row;
    row.id = id;
    row.element = element;
    heroes.heroBasicStatDataConfigs.push_back(row);
  }
  heroes.BuildIndex();
  auto& hero = node.AddComponent<HeroAudioGetter>();
  hero.Setup("pyro_slime", heroes, table);
  EXPECT_EQ(hero.GetAudioClip(ECharacterAudioType::Attack), "fire_attack_1");
  hero.Setup("cryo_slime", heroes, table);
  EXPECT_EQ(hero.GetAudioClip(ECharacterAudioType::Attack), "") << "no set of the element: silent";
}

using testing::BakedSounds;

TEST(UnitSounds, TogglesPlayTheirKindsClipOnEveryChangeAndSourcesMuteWithTheSetting) {
  if (BakedSounds().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ember::Engine engine;
  auto audio =
      std::make_unique<ember::Audio>(ember::AudioSettings{.sounds = BakedSounds(), .open_device = false});
  PresentationSettings& settings = PresentationSettings::Current();
  settings.soundFxSetting.Set(true);
  AudioMixerManager& mixer = engine.Persistent().AddChild("Audio").AddComponent<AudioMixerManager>();
  mixer.SetAudio(audio.get());
  mixer.Init();
  // Returns the loudest absolute sample of a short render; the buffer holds two values for each of
  // the 2205 frames asked for.
  auto heard = [&] {
    std::vector<float> out(2 * 2205);
    audio->Update(0.02);
    audio->Render(out.data(), 2205);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  };

  ember::Node& node = engine.CreateScene("Lobby").AddChild("Tab");
  auto& toggle = node.AddComponent<ember::ui::Toggle>();
  auto& sound = node.AddComponent<ToggleAudio>();
  sound.acClick = "button_click";
  sound.acClose = "button_close";
  engine.Frame(0.02);
  toggle.SetOn(true);
  EXPECT_GT(heard(), 0.01f) << "on";
  // Lets the click run out, so that its tail cannot pass for the closing clip.
  audio->Update(1.0);
  toggle.SetOn(false);
  EXPECT_GT(heard(), 0.01f) << "and off";
  audio->Update(1.0);
  sound.audioType = EToggleAudioType::None;
  toggle.SetOn(true);
  EXPECT_LT(heard(), 1e-4f) << "None plays nothing";
  EXPECT_EQ(sound.Clip(), "");

  ember::Node& torch = engine.CreateScene("Field").AddChild("Torch");
  auto& source = torch.AddComponent<EnemyAudioPlayer>();
  source.clip = "button_click";
  engine.Frame(0.02);
  source.Play();
  EXPECT_GT(heard(), 0.01f);
  // Starts a sound that is still playing when the setting goes off, so the silence below comes
  // from muting.
  source.Play();
  settings.soundFxSetting.Set(false);  // mid-sound: silent at once
  EXPECT_TRUE(source.Muted());
  EXPECT_LT(heard(), 1e-4f);
  settings.soundFxSetting.Set(true);
  // Locals are destroyed in reverse order, so audio goes before engine. Detaching the mixer and
  // destroying the nodes here leaves no component holding a pointer to a freed Audio.
  mixer.SetAudio(nullptr);
  engine.DestroyAll();
}

}  // namespace
}  // namespace emberwall
