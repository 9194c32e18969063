// The game's sounds by what they are for: enemy and hero sound sets by id, by body kind or by element,
// one-shot sounds of the run and the lobby, and the button sounds. Clips are sound ids of
// sounds/manifest.json. A set's entry of one kind holds variants, of which one is picked at random.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace ember {
class Random;
}

namespace emberwall {

EMBER_ENUM(EButtonAudioType, None = 1, Click = 2, Close = 3, Purchase = 4, Claim = 5, Upgrade = 6)
EMBER_ENUM(ECharacterAudioType, None = 0, Attack = 1, Hit = 2, Death = 3, Stun = 4, Spawn = 5, Walk = 6,
           Idle = 7, Skill = 8, Ultimate = 9, Skill1 = 10, Skill2 = 11, Skill3 = 12)
EMBER_ENUM(EAudioType, None = 0, InGameSpinLevelUp = 1, InGameSpin = 2, InGameSpinNotEnough = 3,
           InGameSpinCombo3 = 4, InGameSpinCombo4 = 5, InGameSpinCombo5 = 6, InGameSpinCombo6 = 7,
           InGameSpinCombo5Announce = 8, InGameSpinCombo6Announce = 9, SummonMythicHero = 50, WaveStart = 100,
           WaveProfileBoss = 101, PickCard = 200, HeroPowerUp = 300, HeroCommonSpawn = 301,
           HeroRareSpawn = 302, HeroEpicSpawn = 303, HeroLegendarySpawn = 304, HeroMythicSpawn = 305,
           WallTakeDamage = 400, OpenCommonArtifact = 500, OpenRareArtifact = 501, OpenEpicArtifact = 502,
           OpenLegendaryArtifact = 503, AcceptGolemChallenge = 600, DragonMeteor = 700, DragonBreath = 701,
           DragonRoar = 702, GateClose = 703, RecruitMythic = 800, StarAdded = 900)

struct CharacterAudioData {
  ECharacterAudioType audioType = ECharacterAudioType::None;
  std::vector<std::string> audioClips;

  DESCRIBE(CharacterAudioData, void, audioType, audioClips)
};
using EnemyAudioData = CharacterAudioData;
using HeroAudioData = CharacterAudioData;

// A random clip of the first entry of the kind; empty when there is none or it has no clips.
std::string RandomAudioClip(const std::vector<CharacterAudioData>& sounds, ECharacterAudioType audioType,
                            ember::Random& random);

struct EnemyAudioDataConfig {
  std::string id;  // empty for a set shared by a body kind
  EEnemyAnatomy anatomy = EEnemyAnatomy::None;
  std::vector<EnemyAudioData> soundDataList;

  std::string GetRandomAudioClip(ECharacterAudioType audioType, ember::Random& random) const {
    return RandomAudioClip(soundDataList, audioType, random);
  }

  DESCRIBE(EnemyAudioDataConfig, void, id, anatomy, soundDataList)
};

struct HeroAudioDataConfig {
  std::string id;
  ElementType elementType = ElementType::None;
  std::vector<HeroAudioData> soundDataList;

  std::string GetRandomAudioClip(ECharacterAudioType audioType, ember::Random& random) const {
    return RandomAudioClip(soundDataList, audioType, random);
  }

  DESCRIBE(HeroAudioDataConfig, void, id, elementType, soundDataList)
};

struct AudioDataConfig {
  EAudioType audioType = EAudioType::None;
  std::string audioClip;

  DESCRIBE(AudioDataConfig, void, audioType, audioClip)
};

class AudioGlobalDataConfig final : public GlobalDataConfig {
 public:
  EnemyAudioDataConfig defaultEnemyAudioDataConfig;
  std::vector<EnemyAudioDataConfig> enemySoundDataConfigs;
  HeroAudioDataConfig defaultHeroAudioDataConfig;
  std::vector<HeroAudioDataConfig> heroSoundDataConfigs;
  std::vector<AudioDataConfig> audioDataConfigs;
  std::string acBtnClick;
  std::string acBtnClose;
  std::string acBtnPurchase;
  std::string acBtnClaim;
  std::string acBtnUpgrade;

  std::string_view SheetLoadName() const override { return "AudioGlobalDataConfig"; }

  // None and Click give the click.
  const std::string& GetButtonAudioClip(EButtonAudioType type) const;
  // By id: the default set when none has it.
  const EnemyAudioDataConfig& GetEnemySoundDataConfig(std::string_view id) const;
  // A shared set (empty id) of the body kind; null when there is none.
  const EnemyAudioDataConfig* GetEnemySoundDataConfig(EEnemyAnatomy anatomy) const;
  const EnemyAudioDataConfig& GetEnemySoundDataConfig(std::string_view id, EEnemyAnatomy anatomy) const;
  const HeroAudioDataConfig& GetHeroSoundDataConfig(std::string_view id) const;
  const HeroAudioDataConfig* GetHeroSoundDataConfig(ElementType elementType) const;
  // Empty when the type has no row.
  std::string GetAudioClip(EAudioType audioType) const;

  DESCRIBE(AudioGlobalDataConfig, void, defaultEnemyAudioDataConfig, enemySoundDataConfigs,
           defaultHeroAudioDataConfig, heroSoundDataConfigs, audioDataConfigs, acBtnClick, acBtnClose,
           acBtnPurchase, acBtnClaim, acBtnUpgrade)
};

}  // namespace emberwall
