// The lookups around the string tables: a text by table and key, the text of an enum member, a random text
// of a table (tips, exclamations); the locale that a language setting selects; the few texts kept in the
// localisation table of the config (one per ELocalizeType) with the language-changed event that widgets
// follow; and the bridge that keeps the selected locale on the player's language setting.
//
// Lookups never throw for missing data: they give the caller's fallback. A missing key is logged once as a
// warning, and with no fallback the key itself is shown, so a gap is visible on screen and never a crash.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/property.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

// "en-US" for English and so on; empty for None and any value outside the four.
std::string_view LocaleCodeOf(ELanguage language);

class ExtensionLocalization {
 public:
  static constexpr std::string_view ENEMY_TYPE_TABLE = "EnemyType";
  static constexpr std::string_view ENEMY_COMBAT_TYPE_TABLE = "EnemyCombatType";
  static constexpr std::string_view ENEMY_NAME_TABLE = "EnemyName";
  static constexpr std::string_view ENEMY_DESCRIPTION_TABLE = "EnemyDescription";
  static constexpr std::string_view ELEMENT_TYPE_TABLE = "ElementType";
  static constexpr std::string_view HERO_TIER_TABLE = "HeroTier";
  static constexpr std::string_view HERO_ABILITY_DESCRIPTION_TABLE = "HeroAbilityDescription";
  static constexpr std::string_view HERO_ABILITY_LEVEL_UPGRADE_TABLE = "HeroAbilityLevelUpgrade";
  static constexpr std::string_view HERO_ABILITY_STAR_UPGRADE_TABLE = "HeroAbilityStarUpgrade";
  static constexpr std::string_view HERO_ABILITY_NAME_TABLE = "HeroAbilityName";
  static constexpr std::string_view ABILITY_TYPE_TABLE = "AbilityType";
  static constexpr std::string_view RESOURCE_TYPE_TABLE = "ResourceType";
  static constexpr std::string_view RESOURCE_DESCRIPTION_TABLE = "ResourceDescription";
  static constexpr std::string_view GAME_RESOURCE_TYPE_TABLE = "GameResourceType";
  static constexpr std::string_view EXCLAMATIONS_TABLE = "Exclamations";
  static constexpr std::string_view CAMPAIGN_NAME_TABLE = "CampaignName";
  static constexpr std::string_view AVATAR_NAME_TABLE = "AvatarName";
  static constexpr std::string_view TAB_QUEST_TABLE = "TabQuest";
  static constexpr std::string_view ARTIFACT_DESCRIPTION_TABLE = "ArtifactDescription";
  static constexpr std::string_view ARTIFACT_NAME_TABLE = "ArtifactName";
  static constexpr std::string_view IN_GAME_CARD_NAME_TABLE = "InGameCardName";
  static constexpr std::string_view IN_GAME_CARD_DESCRIPTION_TABLE = "InGameCardDescription";
  static constexpr std::string_view CARD_TIER_TABLE = "CardTier";
  static constexpr std::string_view LOADING_TIP_TYPE_TABLE = "LoadingTipType";
  static constexpr std::string_view TIP_TABLE = "Tip";
  static constexpr std::string_view TRICK_TABLE = "Trick";
  static constexpr std::string_view STORY_TABLE = "Story";
  static constexpr std::string_view LUCKY_WHEEL_ELEMENT_TABLE = "LuckyWheelElement";
  static constexpr std::string_view CROWN_MISSION_TABLE = "CrownMission";
  static constexpr std::string_view REVIVE_DESCRIPTION_TABLE = "ReviveDescription";
  static constexpr std::string_view BLOOD_PATH_DESCRIPTION_TABLE = "BloodPathDescription";
  static constexpr std::string_view FORTRESS_WALL_MINOR_NODE_NAME = "FortressWallMinorNodeName";
  static constexpr std::string_view FORTRESS_WALL_MINOR_NODE_DESCRIPTION = "FortressWallMinorNodeDescription";
  static constexpr std::string_view FORTRESS_WALL_MINOR_NODE_QUOTE = "FortressWallMinorNodeQuote";
  static constexpr std::string_view BASE_STRING_TABLE = "BaseString";
  static constexpr std::string_view FORTRESS_WALL_MAJOR_NODE_NAME = "FortressWallMajorNodeName";
  static constexpr std::string_view FORTRESS_WALL_MAJOR_NODE_DESCRIPTION = "FortressWallMajorNodeDescription";
  static constexpr std::string_view ENEMY_ABILITY_DESCRIPTION_TABLE = "EnemyAbilityDescription";
  static constexpr std::string_view TOWER_BUFF_DESCRIPTION_TABLE = "TowerBuffDescription";
  static constexpr std::string_view TOWER_DEBUFF_DESCRIPTION_TABLE = "TowerDebuffDescription";
  static constexpr std::string_view FEATURES_TABLE = "Features";
  static constexpr std::string_view BOSS_RAID_BUFF_EFFECT_TYPE_TABLE = "BossRaidBuffEffectType";
  // Tables keyed by row ids beside the constants.
  static constexpr std::string_view HERO_NAME_TABLE = "HeroName";
  static constexpr std::string_view DAILY_QUEST_TABLE = "DailyQuest";
  static constexpr std::string_view WEEKLY_QUEST_TABLE = "WeeklyQuest";
  static constexpr std::string_view ACHIEVEMENT_TABLE = "Achievement";

  // The text of `key`, or `fallback` (the key itself when the fallback is empty too).
  static std::string GetString(std::string_view table, std::string_view key, std::string_view fallback);
  // The text keyed by the member's name; else the fallback, else the name, else the number.
  template <typename E>
  static std::string GetEnumString(std::string_view table, E value, std::string_view fallback) {
    const std::string* name = EnumTableOf<E>().NameOf(static_cast<long long>(value));
    return EnumStringByName(table, name ? std::string_view(*name) : std::string_view(),
                            static_cast<std::int64_t>(value), fallback);
  }
  // One of the table's non-blank texts, at random; the fallback when there is none.
  static std::string GetRandomString(std::string_view table, std::string_view fallback);

 private:
  static std::string EnumStringByName(std::string_view table, std::string_view name, std::int64_t value,
                                      std::string_view fallback);
};

EMBER_ENUM(ELocalizeType, None = 0, Play = 1, Craft = 2, FarmerDescription = 3)

struct LocalizeTranslation {
  ELanguage language = ELanguage::None;
  std::string translation;

  DESCRIBE(LocalizeTranslation, void, language, translation)
};

// One item of the config's localisation table: a text in each language.
struct LocalizeItemDataConfig {
  ELocalizeType type = ELocalizeType::None;
  std::vector<LocalizeTranslation> tranlasions;  // the table's own spelling
  // The first translation in `language` (None never matches), else the first English one, else empty.
  std::string GetTranslation(ELanguage language) const;

  DESCRIBE(LocalizeItemDataConfig, void, type, tranlasions)
};

class LocalizeService {
 public:
  // The item's translation in `language`; empty when no item has the type or it has no translation.
  static std::string Get(const std::vector<LocalizeItemDataConfig>& items, ELocalizeType type,
                         ELanguage language);
};

class LocalizeManager : public Singleton<LocalizeManager> {
 public:
  // Widgets re-translate on it (UIComponent). Nothing at start-up raises it: a language change reaches the
  // string tables through the bridge.
  static ember::Event<ELanguage>& OnLanguageChanged();

  using Singleton<LocalizeManager>::Init;
  // Throws std::invalid_argument when two items have the same type.
  void Init(const std::vector<LocalizeItemDataConfig>& items);
  void ChangeLanguage(ELanguage language);
  std::string GetLocalizedValue(ELocalizeType type, ELanguage language) const;
  ELanguage DefaultLanguage() const { return default_language_; }
  ELanguage CurrentLanguage() const { return current_language_; }

 private:
  ELanguage default_language_ = ELanguage::English;
  ELanguage current_language_ = ELanguage::None;
  std::vector<LocalizeItemDataConfig> items_;

  DESCRIBE(LocalizeManager, ember::Component)
};

// Keeps the selected locale on the player's language setting. Bound once the tables are loaded and the save
// is read (after the login, or the saved language is never applied); each value of the setting selects its
// locale and asks for a save with the reason "InitializeAsync".
class AppLocalizationBridge : public ember::Component {
 public:
  using SaveRequest = std::function<void(std::string_view reason)>;

  void Bind(ember::Property<ELanguage>& language, SaveRequest request_save);
  // The locale of the language; the default locale for None; no change when no locale fits.
  static void SetLocale(ELanguage language);
  // The first available locale whose code starts with `prefix`, ignoring case.
  static std::optional<std::string> FindByPrefix(std::string_view prefix);

  // The subscription belongs to this component and ends with it.
  DESCRIBE(AppLocalizationBridge, ember::Component)
};

}  // namespace emberwall
