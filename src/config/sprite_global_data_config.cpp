/*
 * Answers which sprite to show for a hero, enemy, tier, resource, button and so on, from lists of
 * rows in the sprite table. A getter searches its list through FirstWith and returns the row's
 * sprite, or a default when no row matches; a few return an empty string instead. Getters that
 * return a reference point into the table itself, so the result lives only as long as the table
 * does. Those that may have to make up a fallback return by value. The rule at the end checks the
 * one list that is read by position.
 */
#include "config/sprite_global_data_config.h"

#include "config/global_data_config_loader.h"
#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

// Looks the loader up on each call and keeps nothing, so the result follows the loader. It is null
// when there is no loader, and callers have to test for that before using the table.
const SpriteGlobalDataConfig* SpriteGlobalDataConfig::Loaded() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->SpriteConfig() : nullptr;
}

EMBER_TABLE(SpriteConfig, SpriteGlobalDataConfig, "SpriteGlobalDataConfig", AtStart, 26)

namespace {

// Scans in table order, so the first of two rows with the same key wins and the later one is never
// seen. The key has its own template type, which lets a string_view be compared with a row's id
// directly. The pointer returned leads into the vector and becomes invalid if the vector is
// changed or destroyed.
template <typename Row, typename Key, typename Member>
const Row* FirstWith(const std::vector<Row>& rows, Member Row::* member, const Key& key) {
  for (const Row& row : rows) {
    if (row.*member == key) return &row;
  }
  return nullptr;
}

}  // namespace

// A row with an empty icon counts as no row, so an unfilled cell still shows the default.
const std::string& EnemyCodexSpriteDataConfig::GetEnemyIconById(std::string_view id) const {
  const EnemySpriteDataConfig* row = FirstWith(enemySpriteDataConfigs, &EnemySpriteDataConfig::id, id);
  return row && !row->sprIcon.empty() ? row->sprIcon : defaultEnemyIcon;
}

// Falls back separately from the icon: a row with an icon but no avatar gives its own icon and the
// default avatar.
const std::string& EnemyCodexSpriteDataConfig::GetEnemyAvatarById(std::string_view id) const {
  const EnemySpriteDataConfig* row = FirstWith(enemySpriteDataConfigs, &EnemySpriteDataConfig::id, id);
  return row && !row->sprAvatar.empty() ? row->sprAvatar : defaultEnemyAvatar;
}

// Null for an unknown id. The hero getters below go through this search and each picks its own
// fallback.
const HeroIconSpriteDataConfig* SpriteGlobalDataConfig::GetHeroIconSpriteDataConfigById(
    std::string_view id) const {
  return FirstWith(heroIconSpriteDataConfigs, &HeroIconSpriteDataConfig::id, id);
}

// Only a missing row leads to the default; a row whose icon is empty returns that empty string,
// unlike the enemy lookups.
const std::string& SpriteGlobalDataConfig::GetHeroIconById(std::string_view id) const {
  const HeroIconSpriteDataConfig* row = GetHeroIconSpriteDataConfigById(id);
  return row ? row->sprIcon : defaultHeroIcon;
}

// Returns by value because the fallback is a temporary string, to which a reference would dangle.
// With no row the hero's tier is unknown here, so the Common icon stands in.
std::string SpriteGlobalDataConfig::GetHeroInfoIconById(std::string_view id) const {
  const HeroIconSpriteDataConfig* row = GetHeroIconSpriteDataConfigById(id);
  return row ? row->sprHeroInfoIcon : GetDefaultHeroInfoIconByTier(HeroTier::Common);
}

// Uses the same Common info icon as its fallback as GetHeroInfoIconById.
std::string SpriteGlobalDataConfig::GetHeroNotifyIconById(std::string_view id) const {
  const HeroIconSpriteDataConfig* row = GetHeroIconSpriteDataConfigById(id);
  return row ? row->sprHeroNotify : GetDefaultHeroInfoIconByTier(HeroTier::Common);
}

// An unknown hero gets no shift, so the default icon is drawn at its normal place.
ember::Vec2 SpriteGlobalDataConfig::GetOffsetIconById(std::string_view id) const {
  const HeroIconSpriteDataConfig* row = GetHeroIconSpriteDataConfigById(id);
  return row ? row->offsetIcon : ember::Vec2{0, 0};
}

// The tier's number is the position in the list, so the order of the entries matters. With five
// entries, a tier of value 4 gets the last one and value 5 gets an empty string. A negative value
// turns into a huge index in the cast and also ends as empty.
std::string SpriteGlobalDataConfig::GetDefaultHeroInfoIconByTier(HeroTier heroTier) const {
  auto index = static_cast<std::size_t>(heroTier);
  return index < defaultHeroInfoIcon.size() ? defaultHeroInfoIcon[index] : std::string();
}

const ArtifactSpriteDataConfig* SpriteGlobalDataConfig::GetArtifactSpriteDataConfigById(int id) const {
  return FirstWith(artifactSpriteDataConfigs, &ArtifactSpriteDataConfig::id, id);
}

const std::string& SpriteGlobalDataConfig::GetArtifactIconById(int id) const {
  const ArtifactSpriteDataConfig* row = GetArtifactSpriteDataConfigById(id);
  if (!row) return defaultArtifactIcon;
  return row->sprIcon.empty() ? defaultHeroIcon : row->sprIcon;
}

const ElementSpriteDataConfig* SpriteGlobalDataConfig::GetElementSpriteDataConfig(
    ElementType elementType) const {
  return FirstWith(elementSpriteDataConfigs, &ElementSpriteDataConfig::elementType, elementType);
}

// Searches for the row, then leaves the choice of fallback to the overload below, so both give the
// same answer for a missing row.
const std::string& SpriteGlobalDataConfig::GetElementIcon(ElementType elementType) const {
  return GetElementIcon(GetElementSpriteDataConfig(elementType));
}

// Takes null, so a caller that already holds the result of GetElementSpriteDataConfig can pass it
// on without a test or a second search.
const std::string& SpriteGlobalDataConfig::GetElementIcon(const ElementSpriteDataConfig* dataConfig) const {
  return dataConfig ? dataConfig->sprIcon : defaultElementIcon;
}

const EssenceSpriteDataConfig* SpriteGlobalDataConfig::GetEssenceSpriteDataConfig(
    EssenceElementType elementType) const {
  return FirstWith(essenceSpriteDataConfigs, &EssenceSpriteDataConfig::elementType, elementType);
}

// Falls back in two steps: without a row for this essence it takes the general Essence resource
// icon, and if that has no row either, defaultResourceIcon.
const std::string& SpriteGlobalDataConfig::GetEssenceIcon(EssenceElementType elementType) const {
  const EssenceSpriteDataConfig* row = GetEssenceSpriteDataConfig(elementType);
  return row ? row->sprIcon : GetResourceIcon(EResourceType::Essence);
}

const TierSpriteDataConfig* SpriteGlobalDataConfig::GetTierSpriteDataConfig(HeroTier heroTier) const {
  return FirstWith(tierSpriteDataConfigs, &TierSpriteDataConfig::heroTier, heroTier);
}

// Accepts null like the element overload, for callers that already looked up the tier row.
const std::string& SpriteGlobalDataConfig::GetFrameAvatar(const TierSpriteDataConfig* dataConfig) const {
  return dataConfig ? dataConfig->sprFrameAvatar : defaultFrameAvatarTier;
}

// The member pointer picks the column, so one search serves all the tier getters below. They also
// share one fallback: a tier without a row yields defaultFrameAvatarTier whichever sprite was
// asked for. A column left empty in an existing row is returned empty.
const std::string& SpriteGlobalDataConfig::TierSprite(HeroTier heroTier,
                                                      std::string TierSpriteDataConfig::* sprite) const {
  const TierSpriteDataConfig* row = GetTierSpriteDataConfig(heroTier);
  return row ? row->*sprite : defaultFrameAvatarTier;
}

// This getter and the ones after it up to GetBackExchangeByTier only name a column. A new tier
// sprite needs a field in TierSpriteDataConfig and one more such line.
const std::string& SpriteGlobalDataConfig::GetFrameAvatar(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprFrameAvatar);
}
const std::string& SpriteGlobalDataConfig::GetFrameBackground(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprFrameBackground);
}
const std::string& SpriteGlobalDataConfig::GetFrameBackgroundFull(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprFrameBackgroundFull);
}
const std::string& SpriteGlobalDataConfig::GetBackHeroSummon(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprBackHeroSummon);
}
const std::string& SpriteGlobalDataConfig::GetCardBuffCellTier(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprCardBuffCellTier);
}
const std::string& SpriteGlobalDataConfig::GetBossRewardTitleTier(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::bossRewardTitleTier);
}
const std::string& SpriteGlobalDataConfig::GetHeroShadowByTier(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::heroShadow);
}
const std::string& SpriteGlobalDataConfig::GetFrameExchangeByTier(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprFrameExchange);
}
const std::string& SpriteGlobalDataConfig::GetBackExchangeByTier(HeroTier heroTier) const {
  return TierSprite(heroTier, &TierSpriteDataConfig::sprBackExchange);
}

// GetEssenceIcon ends here as well, so a change to this fallback also affects essences without a
// row.
const std::string& SpriteGlobalDataConfig::GetResourceIcon(EResourceType resourceType) const {
  const ResourceSpriteDataConfig* row =
      FirstWith(resourceSpriteDataConfigs, &ResourceSpriteDataConfig::resourceType, resourceType);
  return row ? row->sprIcon : defaultResourceIcon;
}

// In-game resources have their own enum, list and default, so a row added for EResourceType has no
// effect here.
const std::string& SpriteGlobalDataConfig::GetInGameResourceIcon(EInGameResourceType resourceType) const {
  const InGameResourceSpriteDataConfig* row =
      FirstWith(inGameResourceSpriteDataConfigs, &InGameResourceSpriteDataConfig::resourceType, resourceType);
  return row ? row->sprIcon : defaultInGameResourceIcon;
}

const std::string& SpriteGlobalDataConfig::GetGolemChallengeIconById(std::string_view id) const {
  const GolemChallengeSpriteDataConfig* row =
      FirstWith(golemChallengeSpriteDataConfigs, &GolemChallengeSpriteDataConfig::id, id);
  return row ? row->sprIcon : defaultSprIcon;
}

const std::string& SpriteGlobalDataConfig::GetButtonByColor(EButtonColor buttonColor) const {
  const ButtonSpriteDataConfig* row =
      FirstWith(buttonSpriteDataConfigs, &ButtonSpriteDataConfig::color, buttonColor);
  return row ? row->sprButton : defaultButton;
}

const ClaimMethodSpriteDataConfig* SpriteGlobalDataConfig::GetClaimMethodSpriteDataConfig(
    ClaimMethod claimMethod) const {
  return FirstWith(claimMethodSpriteDataConfigs, &ClaimMethodSpriteDataConfig::claimMethod, claimMethod);
}

// The default is chosen first, so a missing row and an empty cell end at the same sprite. For a
// row with sprEnough filled and sprNotEnough empty, true gives the row's own sprite and false
// gives defaultClaimMethodNotEnoughSprite.
const std::string& SpriteGlobalDataConfig::GetClaimMethodSprite(ClaimMethod claimMethod,
                                                                bool isEnough) const {
  const ClaimMethodSpriteDataConfig* row = GetClaimMethodSpriteDataConfig(claimMethod);
  const std::string& fallback = isEnough ? defaultClaimMethodEnoughSprite : defaultClaimMethodNotEnoughSprite;
  if (!row) return fallback;
  const std::string& own = isEnough ? row->sprEnough : row->sprNotEnough;
  return own.empty() ? fallback : own;
}

// Has no default, unlike GetClaimMethodSprite: a missing row and an empty cell both give an empty
// string, which the caller has to handle as no frame.
std::string SpriteGlobalDataConfig::GetClaimMethodFrameSprite(ClaimMethod claimMethod, bool isEnough) const {
  const ClaimMethodSpriteDataConfig* row = GetClaimMethodSpriteDataConfig(claimMethod);
  if (!row) return {};
  return isEnough ? row->sprFrameEnough : row->sprFrameNotEnough;
}

// Both strings are empty when the tier has no row. The first is sprBackground1 and the second
// sprBackground2.
std::pair<std::string, std::string> SpriteGlobalDataConfig::GetHeroInfoBackgroundByTier(
    HeroTier heroTier) const {
  const HeroInfoBackgroundSpriteDataConfig* row =
      FirstWith(heroInfoBackgroundSpriteDataConfigs, &HeroInfoBackgroundSpriteDataConfig::heroTier, heroTier);
  if (!row) return {};
  return {row->sprBackground1, row->sprBackground2};
}

// An unknown card type gives an empty string, not a default card.
std::string SpriteGlobalDataConfig::GetInfinityTowerCardSprite(EInfinityTowerCardType type) const {
  const InfinityTowerCardSpriteDataConfig* row =
      FirstWith(infinityTowerCardSpriteDataConfigs, &InfinityTowerCardSpriteDataConfig::cardType, type);
  return row ? row->sprIcon : std::string();
}

// Hands out the whole row, not one sprite, so a mode without a row takes all its wall settings
// from defaultPlayerWall and nothing is mixed between the two.
const PlayerWallSpriteConfig& SpriteGlobalDataConfig::GetPlayerWallSpriteByGameMode(
    EGamePlayMode gameMode) const {
  const PlayerWallSpriteConfig* row =
      FirstWith(playerWallSpriteConfigs, &PlayerWallSpriteConfig::gamePlayMode, gameMode);
  return row ? *row : defaultPlayerWall;
}

// Asks for 5 icons because GetDefaultHeroInfoIconByTier indexes this list by tier; a shorter list
// would leave the highest tiers with an empty string and no error. A new hero tier means raising
// this number and adding an icon.
TABLE_RULE(HeroInfoIconsByTier) {
  const auto* sprites = tables.Get<SpriteGlobalDataConfig>("SpriteGlobalDataConfig");
  if (!sprites) return;
  CheckCount(report, "SpriteGlobalDataConfig.json", "defaultHeroInfoIcon",
             sprites->defaultHeroInfoIcon.size(), 5, "one icon per hero tier");
}

}  // namespace emberwall
