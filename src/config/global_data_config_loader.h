// GlobalDataConfigLoader owns the game's read-only configuration tables for the whole process. Init reads the
// 45 start-up tables in their fixed order; the 19 others are read by their property's first call. Each
// property is defined by its table's own registration line (EMBER_TABLE), so a new table edits no list here
// beyond its one declaration.
//
// A start-up table whose file is missing leaves its property null (the hero level-reset table falls back
// to its defaults); a lazy one answers null and tries again on the next call. A file that is there but
// damaged stops Init with a ContentError naming the file and the place. The loader must live on the
// persistent start-up node: one made later by Ins() holds no start-up tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"
#include "foundation/singleton.h"

namespace emberwall {

class AchievementGlobalDataConfig;
class ArtifactGlobalDataConfig;
class ArtifactUpgradeCostGlobalDataConfig;
class AudioGlobalDataConfig;
class BattlePassDataConfig;
class BloodPathGlobalDataConfig;
class BossRaidGlobalDataConfig;
class BossResourceEnemyBasicStatDataConfig;
class BossSlainRewardGlobalDataConfig;
class CampaignChapterGlobalDataConfig;
class CampaignCrownMissionGlobalDataConfig;
class CampaignWaveGlobalDataConfig;
class CampaignWaveRewardGlobalDataConfig;
class ColorGlobalDataConfig;
class DailyLoginGlobalDataConfig;
class DailyQuestGlobalDataConfig;
class EnemyAbilityUnlockGlobalDataConfig;
class EnemyBasicStatGlobalDataConfig;
class EnemyCodexGlobalDataConfig;
class EnemySlainProgressGlobalDataConfig;
class ExchangeConfig;
class FeatureUnlockGlobalDataConfig;
class FortressWallGlobalDataConfig;
class GamePlayGlobalDataConfig;
class GameThemeGlobalDataConfig;
class GeneralGlobalDataConfig;
class GoldenDwarfWarehouseGlobalDataConfig;
class GolemChallengeGlobalDataConfig;
class HeroAbilityDescriptionGlobalDataConfig;
class HeroBasicStatGlobalDataConfig;
class HeroLevelInfoGlobalDataConfig;
class HeroLevelResetGlobalDataConfig;
class HeroLevelUnlockGlobalDataConfig;
class HeroRigGlobalDataConfig;
class HeroUpgradeCostGlobalDataConfig;
class InGameCardGlobalDataConfig;
class InGameLuckyGlobalDataConfig;
class InGameReviveBlessingGlobalDataConfig;
class InGameSpinGlobalDataConfig;
class InfinityTowerGlobalDataConfig;
class LWNewGlobalDataConfig;
class LocalizationGlobalDataConfig;
class LoginRewardGlobalDataConfig;
class LwCellTierGlobalConfig;
class MapGlobalDataConfig;
class MapVersionGlobalDataConfig;
class PackageRewardDatasConfig;
class ReconGlobalDataConfig;
class RecruitRewardConfig;
class RecruitRewardTable;
class ResourceGlobalDataConfig;
class ShopGlobalDataConfig;
class SpellCasterArchivesGlobalDataConfig;
class SpriteGlobalDataConfig;
class SpriteTierHeroConfig;
class TutorialGamePlayGlobalDataConfigV2;
class TutorialGlobalDataConfig;
class TutorialMainMenuGlobalDataConfig;
class UserGlobalDataConfig;
class UserProfileGlobalDataConfig;
class VideoClipGlobalDataConfig;
class Vip30DaysDataConfig;
class WavePassBundleGlobalDataConfig;
class WeeklyQuestGlobalDataConfig;
class WheelOfFortuneGlobalDataConfig;

class GlobalDataConfigLoader : public Singleton<GlobalDataConfigLoader> {
 public:
  // Where the tables' JSON files are; "assets/tables" unless set before Init.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }
  void Init() override;
  bool IsInitialized() const { return initialized_; }

  // ---- Start-up tables, in load order
  const AchievementGlobalDataConfig* AchievementConfig();
  const ArtifactGlobalDataConfig* ArtifactConfig();
  const ArtifactUpgradeCostGlobalDataConfig* ArtifactUpgradeConfig();
  const CampaignChapterGlobalDataConfig* CampaignChapterConfig();
  const CampaignCrownMissionGlobalDataConfig* CampaignCrownMissionConfig();
  const CampaignWaveGlobalDataConfig* CampaignWaveConfig();
  const CampaignWaveRewardGlobalDataConfig* CampaignWaveRewardConfig();
  const ColorGlobalDataConfig* ColorConfig();
  const DailyLoginGlobalDataConfig* DailyLoginConfig();
  const DailyQuestGlobalDataConfig* DailyQuestConfig();
  const EnemyCodexGlobalDataConfig* EnemyCodexConfig();
  const EnemyAbilityUnlockGlobalDataConfig* EnemyAbilityUnlockConfig();
  const EnemySlainProgressGlobalDataConfig* EnemySlainProgressConfig();
  const FortressWallGlobalDataConfig* FortressWallConfig();
  const GameThemeGlobalDataConfig* GameThemeConfig();
  const GeneralGlobalDataConfig* GeneralConfig();
  const HeroBasicStatGlobalDataConfig* HeroStatConfig();
  const HeroLevelInfoGlobalDataConfig* HeroLevelInfoConfig();
  const HeroLevelUnlockGlobalDataConfig* HeroLevelUnlockConfig();
  const HeroLevelResetGlobalDataConfig* HeroLevelResetConfig();
  const HeroUpgradeCostGlobalDataConfig* HeroUpgradeCostConfig();
  const LocalizationGlobalDataConfig* LocalizeConfig();
  const ResourceGlobalDataConfig* ResourceInfoConfig();
  const RecruitRewardTable* RewardTableConfig();
  const ShopGlobalDataConfig* ShopConfig();
  const SpriteGlobalDataConfig* SpriteConfig();
  const SpriteTierHeroConfig* SpriteTierConfig();
  const TutorialGlobalDataConfig* TutorialConfig();
  const TutorialGamePlayGlobalDataConfigV2* TutorialGamePlayV2Config();
  const TutorialMainMenuGlobalDataConfig* TutorialMainMenuConfig();
  const UserGlobalDataConfig* UserConfig();
  const UserProfileGlobalDataConfig* UserProfileConfig();
  const WeeklyQuestGlobalDataConfig* WeeklyQuestConfig();
  const WheelOfFortuneGlobalDataConfig* WheelOfFortuneGlobalDataConfig();
  const LoginRewardGlobalDataConfig* DailyLogin3Config();
  const LoginRewardGlobalDataConfig* DailyLogin28Config();
  const RecruitRewardConfig* RecruitRewardConfig();
  const Vip30DaysDataConfig* Vip30DaysDataConfig();
  const WavePassBundleGlobalDataConfig* WavePassBundleGlobalDataConfig();
  const ReconGlobalDataConfig* ReconGlobalDataConfig();
  const LWNewGlobalDataConfig* LWNewConfig();
  const LwCellTierGlobalConfig* LwCellTierConfig();
  const MapGlobalDataConfig* MapConfig();
  const BossResourceEnemyBasicStatDataConfig* BossResourceStatConfig();
  const MapVersionGlobalDataConfig* MapVersionConfig();

  // ---- Tables read on first use
  const PackageRewardDatasConfig* PackageRewardDatasConfig();
  const BattlePassDataConfig* BattlePassConfig();
  const AudioGlobalDataConfig* AudioConfig();
  const BloodPathGlobalDataConfig* BloodPathConfig();
  const InGameReviveBlessingGlobalDataConfig* InGameReviveBlessingConfig();
  const EnemyBasicStatGlobalDataConfig* EnemyStatConfig();
  const GolemChallengeGlobalDataConfig* GolemChallengeConfig();
  const InGameCardGlobalDataConfig* InGameCardConfig();
  const GamePlayGlobalDataConfig* GamePlayConfig();
  const InGameLuckyGlobalDataConfig* InGameLuckyConfig();
  const InGameSpinGlobalDataConfig* InGameSpinConfig();
  const BossSlainRewardGlobalDataConfig* BossSlainRewardConfig();
  const VideoClipGlobalDataConfig* VideoClipConfig();
  const FeatureUnlockGlobalDataConfig* FeatureUnlockConfig();
  const HeroAbilityDescriptionGlobalDataConfig* HeroAbilityDescConfig();
  const HeroRigGlobalDataConfig* HeroRigConfig();
  const GoldenDwarfWarehouseGlobalDataConfig* GoldenDwarfConfig();
  const SpellCasterArchivesGlobalDataConfig* SpellCasterArchivesConfig();
  const BossRaidGlobalDataConfig* BossRaidConfig();
  const InfinityTowerGlobalDataConfig* InfinityTowerConfig();

  // A table by asset name: start-up tables as Init left them, any other read on first use. Also serves
  // the tables no property holds (ExchangeConfig). Null when the file is missing.
  const GlobalDataConfig* FindTable(std::string_view asset_name);
  template <typename T>
  const T* Table(std::string_view asset_name) {
    return dynamic_cast<const T*>(FindTable(asset_name));
  }
  // The global-config instance of a table that no property holds, or of any table by class: the loader's
  // table when a loader lives, else one read once for the process (or a default one when the file is
  // missing).
  template <typename T>
  static const T& Instance(std::string_view asset_name) {
    return dynamic_cast<const T&>(InstanceOf(asset_name, &detail::MakeDefaultTable<T>));
  }

  // Reads one registered table from `folder`; null when its file is missing; throws ContentError when
  // it is damaged.
  static std::shared_ptr<GlobalDataConfig> ReadFrom(const std::string& folder,
                                                    const TableRegistration& table);

 private:
  void LoadAllConfigs();
  static const GlobalDataConfig& InstanceOf(std::string_view asset_name,
                                            std::shared_ptr<GlobalDataConfig> (*make_default)());

  std::string folder_ = "assets/tables";
  bool initialized_ = false;
  std::map<std::string, std::shared_ptr<GlobalDataConfig>, std::less<>> tables_;

  DESCRIBE(GlobalDataConfigLoader, ember::Component)
};

}  // namespace emberwall
