// The sprite catalogue: which icon, frame or background a screen shows for a hero, artifact, element,
// essence, tier, resource, golem, button colour, claim method, tower card or game mode. Sprites are sprite
// ids of the baked atlases; an empty id is no sprite. Each lookup takes the first row with the key and falls
// back to the catalogue's default for that kind.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace emberwall {

// One hero's sprites, keyed by a string id. The two-argument constructor fills just the key and
// the icon; the name and the other sprites stay empty, and size and offset stay (0, 0).
struct HeroIconSpriteDataConfig {
  HeroIconSpriteDataConfig() = default;
  // Both strings come in by value and are moved into the row, so a caller that passes temporaries
  // pays for no extra copy of the text.
  HeroIconSpriteDataConfig(std::string hero_id, std::string icon)
      : id(std::move(hero_id)), sprIcon(std::move(icon)) {}

  std::string id;
  std::string heroName;
  std::string sprIcon;
  std::string sprHeroInfoIcon;
  std::string sprHeroSplashArt;
  std::string sprHeroNotify;
  ember::Vec2 sizeIcon{0, 0};
  ember::Vec2 offsetIcon{0, 0};  // of the icon in its frame

  // The members are listed by hand, so one added to the struct has to be added here as well to
  // become part of its description.
  DESCRIBE(HeroIconSpriteDataConfig, void, id, heroName, sprIcon, sprHeroInfoIcon, sprHeroSplashArt,
           sprHeroNotify, sizeIcon, offsetIcon)
};

// Keyed by an integer, where hero, golem and enemy rows use string ids. A row that sets no id
// keeps 0 and so counts as the row of artifact 0.
struct ArtifactSpriteDataConfig {
  int id = 0;
  std::string sprIcon;
  DESCRIBE(ArtifactSpriteDataConfig, void, id, sprIcon)
};

// The key starts at None, so a row that leaves its element out does not pass for the row of a real
// element.
struct ElementSpriteDataConfig {
  ElementType elementType = ElementType::None;
  std::string sprIcon;
  DESCRIBE(ElementSpriteDataConfig, void, elementType, sprIcon)
};

// Essences have their own key enum, so an ElementType cannot be used to search these rows. The key
// starts at Fire: a row that leaves its element out counts as a Fire row and, as the first match
// wins, hides a later one.
struct EssenceSpriteDataConfig {
  EssenceElementType elementType = EssenceElementType::Fire;
  std::string sprIcon;
  DESCRIBE(EssenceSpriteDataConfig, void, elementType, sprIcon)
};

// One row holds all the sprites that vary by tier, so adding a tier means filling nine strings in
// one place. The key starts at Common, so a row without a tier is taken for the Common one.
struct TierSpriteDataConfig {
  HeroTier heroTier = HeroTier::Common;
  std::string sprFrameAvatar;
  std::string sprFrameBackground;
  std::string sprFrameBackgroundFull;
  std::string sprCardBuffCellTier;
  std::string sprFrameExchange;
  std::string sprBackExchange;
  std::string sprBackHeroSummon;
  std::string bossRewardTitleTier;
  std::string heroShadow;

  DESCRIBE(TierSpriteDataConfig, void, heroTier, sprFrameAvatar, sprFrameBackground, sprFrameBackgroundFull,
           sprCardBuffCellTier, sprFrameExchange, sprBackExchange, sprBackHeroSummon, bossRewardTitleTier,
           heroShadow)
};

// Rows for EResourceType alone. The resources of a run have another enum, and with it their own
// row type, list and default icon.
struct ResourceSpriteDataConfig {
  EResourceType resourceType = EResourceType::None;
  std::string sprIcon;
  DESCRIBE(ResourceSpriteDataConfig, void, resourceType, sprIcon)
};

// The same shape as ResourceSpriteDataConfig with another key enum. Keeping the two types apart
// means a row or key of one kind cannot slip into the other's list.
struct InGameResourceSpriteDataConfig {
  EInGameResourceType resourceType = EInGameResourceType::None;
  std::string sprIcon;
  DESCRIBE(InGameResourceSpriteDataConfig, void, resourceType, sprIcon)
};

// The icon lookup goes by id; name takes no part in the match.
struct GolemChallengeSpriteDataConfig {
  std::string id;  // golem enemy id
  std::string name;
  std::string sprIcon;
  DESCRIBE(GolemChallengeSpriteDataConfig, void, id, name, sprIcon)
};

// EButtonColor has no None member, so the key starts at Blue, its zero value. A row that leaves
// its color out is therefore a second Blue row and takes effect if it stands before the real one.
struct ButtonSpriteDataConfig {
  EButtonColor color = EButtonColor::Blue;
  std::string sprButton;
  DESCRIBE(ButtonSpriteDataConfig, void, color, sprButton)
};

// Two sprites and two frames, one of each for having enough to claim and for not having enough.
// The pairs treat an empty string differently: an empty sprEnough or sprNotEnough gives way to the
// default of its state, while an empty frame is handed back as it is.
struct ClaimMethodSpriteDataConfig {
  ClaimMethod claimMethod = ClaimMethod::Free;
  std::string sprEnough;
  std::string sprNotEnough;
  std::string sprFrameEnough;
  std::string sprFrameNotEnough;
  DESCRIBE(ClaimMethodSpriteDataConfig, void, claimMethod, sprEnough, sprNotEnough, sprFrameEnough,
           sprFrameNotEnough)
};

// Backgrounds come in twos, and GetHeroInfoBackgroundByTier returns both in one call so that a
// screen does not search the rows twice.
struct HeroInfoBackgroundSpriteDataConfig {
  HeroTier heroTier = HeroTier::Common;
  std::string sprBackground1;
  std::string sprBackground2;
  DESCRIBE(HeroInfoBackgroundSpriteDataConfig, void, heroTier, sprBackground1, sprBackground2)
};

// The row has two possible keys, but GetInfinityTowerCardSprite takes the card type, so two rows
// of one type with different ids still compete and the first wins.
struct InfinityTowerCardSpriteDataConfig {
  std::string id;
  EInfinityTowerCardType cardType = EInfinityTowerCardType::None;
  std::string sprIcon;
  DESCRIBE(InfinityTowerCardSpriteDataConfig, void, id, cardType, sprIcon)
};

// Serves both as a row for one game mode and as the type of defaultPlayerWall. Inner and outer
// sprite travel together, so a mode takes both from one entry.
struct PlayerWallSpriteConfig {
  EGamePlayMode gamePlayMode = EGamePlayMode::None;
  std::string sprInner;
  std::string sprOuter;
  DESCRIBE(PlayerWallSpriteConfig, void, gamePlayMode, sprInner, sprOuter)
};

// Icon and avatar are separate strings with separate defaults in EnemyCodexSpriteDataConfig, since
// a screen asks for one or the other.
struct EnemySpriteDataConfig {
  std::string id;  // enemy id
  std::string sprIcon;
  std::string sprAvatar;
  DESCRIBE(EnemySpriteDataConfig, void, id, sprIcon, sprAvatar)
};

// Enemy icons and avatars of the codex.
struct EnemyCodexSpriteDataConfig {
  std::string defaultEnemyIcon;
  std::string defaultEnemyAvatar;
  std::vector<EnemySpriteDataConfig> enemySpriteDataConfigs;

  // The result is a reference, so no text is copied; a caller that needs it beyond the life of the
  // catalogue must make its own copy.
  const std::string& GetEnemyIconById(std::string_view id) const;
  const std::string& GetEnemyAvatarById(std::string_view id) const;

  DESCRIBE(EnemyCodexSpriteDataConfig, void, defaultEnemyIcon, defaultEnemyAvatar, enemySpriteDataConfigs)
};

// The rows sit in plain vectors inside this object, and many getters give out pointers or
// references instead of copies. Growing, sorting or replacing a vector makes pointers to its rows
// invalid or turns them to other rows, so treat a loaded table as read-only and do not keep such
// pointers past its life.
class SpriteGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view STR_HERO_ICON_PREFIX = "hero_icon_";

  std::string defaultHeroIcon;
  // The strings carry no key, so position alone ties an entry to its tier. Inserting or reordering
  // entries shifts the icons of the tiers after them.
  std::vector<std::string> defaultHeroInfoIcon;  // by HeroTier
  std::vector<HeroIconSpriteDataConfig> heroIconSpriteDataConfigs;
  std::string defaultArtifactIcon;
  std::string sprArtifactBgOwned;
  std::string sprArtifactBgNotOwned;
  std::vector<ArtifactSpriteDataConfig> artifactSpriteDataConfigs;
  std::string defaultElementIcon;
  std::vector<ElementSpriteDataConfig> elementSpriteDataConfigs;
  std::vector<EssenceSpriteDataConfig> essenceSpriteDataConfigs;
  std::string defaultFrameAvatarTier;
  std::vector<TierSpriteDataConfig> tierSpriteDataConfigs;
  std::string sprQuestPoint;
  std::string defaultResourceIcon;
  std::vector<ResourceSpriteDataConfig> resourceSpriteDataConfigs;
  std::string defaultInGameResourceIcon;
  std::vector<InGameResourceSpriteDataConfig> inGameResourceSpriteDataConfigs;
  EnemyCodexSpriteDataConfig enemyCodexSpriteDataConfig;
  std::string defaultSprIcon;
  std::vector<GolemChallengeSpriteDataConfig> golemChallengeSpriteDataConfigs;
  std::string defaultButton;
  std::vector<ButtonSpriteDataConfig> buttonSpriteDataConfigs;
  std::string defaultClaimMethodEnoughSprite;
  std::string defaultClaimMethodNotEnoughSprite;
  std::vector<ClaimMethodSpriteDataConfig> claimMethodSpriteDataConfigs;
  std::string defaultBackGround1;
  std::string defaultBackGround2;
  std::vector<HeroInfoBackgroundSpriteDataConfig> heroInfoBackgroundSpriteDataConfigs;
  std::vector<InfinityTowerCardSpriteDataConfig> infinityTowerCardSpriteDataConfigs;
  // A whole wall, not a single sprite, so that a mode without a row still gets an inner and an
  // outer part that belong together.
  PlayerWallSpriteConfig defaultPlayerWall;
  std::vector<PlayerWallSpriteConfig> playerWallSpriteConfigs;

  // The loaded game's sprite table, or null while no table loader lives.
  static const SpriteGlobalDataConfig* Loaded();

  // The view points at a string literal, so it stays valid after the call and even after the table
  // is gone.
  std::string_view SheetLoadName() const override { return "SpriteGlobalDataConfig"; }

  const std::string& DefaultHeroIcon() const { return defaultHeroIcon; }
  const std::vector<std::string>& DefaultHeroInfoIcon() const { return defaultHeroInfoIcon; }
  const std::vector<ArtifactSpriteDataConfig>& DataConfig() const { return artifactSpriteDataConfigs; }
  const std::string& SprArtifactBgOwned() const { return sprArtifactBgOwned; }
  const std::string& SprArtifactBgNotOwned() const { return sprArtifactBgNotOwned; }
  const std::string& DefaultFrameAvatarTier() const { return defaultFrameAvatarTier; }

  const HeroIconSpriteDataConfig* GetHeroIconSpriteDataConfigById(std::string_view id) const;
  const std::string& GetHeroIconById(std::string_view id) const;
  // Returned by value, unlike GetHeroIconById, so the caller owns the text and may keep it after
  // the table goes.
  std::string GetHeroInfoIconById(std::string_view id) const;
  std::string GetHeroNotifyIconById(std::string_view id) const;
  ember::Vec2 GetOffsetIconById(std::string_view id) const;
  // Empty past the list: the content check makes it hold one per tier.
  std::string GetDefaultHeroInfoIconByTier(HeroTier heroTier) const;
  const ArtifactSpriteDataConfig* GetArtifactSpriteDataConfigById(int id) const;
  // A row without a sprite shows the default hero icon; an id without a row the default artifact icon.
  const std::string& GetArtifactIconById(int id) const;
  const ElementSpriteDataConfig* GetElementSpriteDataConfig(ElementType elementType) const;
  const std::string& GetElementIcon(ElementType elementType) const;
  // For a caller that already holds the row from GetElementSpriteDataConfig, which spares a second
  // search of the list.
  const std::string& GetElementIcon(const ElementSpriteDataConfig* dataConfig) const;
  const EssenceSpriteDataConfig* GetEssenceSpriteDataConfig(EssenceElementType elementType) const;
  // The Essence resource icon for an element without a row.
  const std::string& GetEssenceIcon(EssenceElementType elementType) const;
  const TierSpriteDataConfig* GetTierSpriteDataConfig(HeroTier heroTier) const;
  // Takes a row found earlier by GetTierSpriteDataConfig, so one search can serve several sprites
  // of the same tier.
  const std::string& GetFrameAvatar(const TierSpriteDataConfig* dataConfig) const;
  // Every tier sprite of a tier without a row is the default tier frame.
  const std::string& GetFrameAvatar(HeroTier heroTier) const;
  const std::string& GetFrameBackground(HeroTier heroTier) const;
  const std::string& GetFrameBackgroundFull(HeroTier heroTier) const;
  const std::string& GetBackHeroSummon(HeroTier heroTier) const;
  const std::string& GetCardBuffCellTier(HeroTier heroTier) const;
  const std::string& GetBossRewardTitleTier(HeroTier heroTier) const;
  const std::string& GetHeroShadowByTier(HeroTier heroTier) const;
  const std::string& GetFrameExchangeByTier(HeroTier heroTier) const;
  const std::string& GetBackExchangeByTier(HeroTier heroTier) const;
  const std::string& GetResourceIcon(EResourceType resourceType) const;
  const std::string& GetInGameResourceIcon(EInGameResourceType resourceType) const;
  // Passes the call on to the nested codex table, which has its own rows and defaults, so screens
  // need not know that enemies are stored apart.
  const std::string& GetEnemyIconById(std::string_view id) const {
    return enemyCodexSpriteDataConfig.GetEnemyIconById(id);
  }
  const std::string& GetEnemyAvatarById(std::string_view id) const {
    return enemyCodexSpriteDataConfig.GetEnemyAvatarById(id);
  }
  const std::string& GetGolemChallengeIconById(std::string_view id) const;
  const std::string& GetButtonByColor(EButtonColor buttonColor) const;
  const ClaimMethodSpriteDataConfig* GetClaimMethodSpriteDataConfig(ClaimMethod claimMethod) const;
  // The row's sprite when set, else the default of that state.
  const std::string& GetClaimMethodSprite(ClaimMethod claimMethod, bool isEnough) const;
  // Names the state in place of a bare true, which would be easy to mix up at a call; its twin
  // below does the same for false.
  const std::string& GetClaimMethodEnoughSprite(ClaimMethod claimMethod) const {
    return GetClaimMethodSprite(claimMethod, true);
  }
  const std::string& GetClaimMethodNotEnoughSprite(ClaimMethod claimMethod) const {
    return GetClaimMethodSprite(claimMethod, false);
  }
  // The row's frame even when empty; empty without a row.
  std::string GetClaimMethodFrameSprite(ClaimMethod claimMethod, bool isEnough) const;
  std::pair<std::string, std::string> GetHeroInfoBackgroundByTier(HeroTier heroTier) const;
  std::string GetInfinityTowerCardSprite(EInfinityTowerCardType type) const;
  // A reference rather than a pointer, so callers need no null check: a mode without a row gets
  // defaultPlayerWall.
  const PlayerWallSpriteConfig& GetPlayerWallSpriteByGameMode(EGamePlayMode gameMode) const;

 private:
  // The pointer to member says which string of the row is wanted, as in
  // TierSprite(HeroTier::Common, &TierSpriteDataConfig::heroShadow). Search and fallback can thus
  // be written once for sprites that differ only in the member read.
  const std::string& TierSprite(HeroTier heroTier, std::string TierSpriteDataConfig::* sprite) const;

  DESCRIBE(SpriteGlobalDataConfig, void, defaultHeroIcon, defaultHeroInfoIcon, heroIconSpriteDataConfigs,
           defaultArtifactIcon, sprArtifactBgOwned, sprArtifactBgNotOwned, artifactSpriteDataConfigs,
           defaultElementIcon, elementSpriteDataConfigs, essenceSpriteDataConfigs, defaultFrameAvatarTier,
           tierSpriteDataConfigs, sprQuestPoint, defaultResourceIcon, resourceSpriteDataConfigs,
           defaultInGameResourceIcon, inGameResourceSpriteDataConfigs, enemyCodexSpriteDataConfig,
           defaultSprIcon, golemChallengeSpriteDataConfigs, defaultButton, buttonSpriteDataConfigs,
           defaultClaimMethodEnoughSprite, defaultClaimMethodNotEnoughSprite, claimMethodSpriteDataConfigs,
           defaultBackGround1, defaultBackGround2, heroInfoBackgroundSpriteDataConfigs,
           infinityTowerCardSpriteDataConfigs, defaultPlayerWall, playerWallSpriteConfigs)
};

}  // namespace emberwall
