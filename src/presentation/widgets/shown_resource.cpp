/*
 * Turns a game resource into a ShownResource and names the sprites that draw it. ShownResourceOf
 * sets the kind, which then decides which fields ResourceArt reads: an id, a tier, an element or
 * just the type. Sprite names come from the sprite table when it is loaded, else from names built
 * here, so a cell can be drawn without the tables. The art in use and the tooltip opener are
 * file-wide pointers that other code sets.
 */
#include "presentation/widgets/shown_resource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "config/artifact_global_data_config.h"
#include "config/game_resource.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/sprite_global_data_config.h"

namespace emberwall {
namespace {

// Not owned: an art passed to Set must live until it is replaced. Null means the built-in
// fallback.
const ResourceArt* current_art = nullptr;

// "BloodStone" to "blood_stone": the UI atlas names its resource icons so.
std::string SnakeCase(std::string_view name) {
  std::string out;
  for (char c : name) {
    // Each capital but a leading one gets an underscore, so "HP" would give "h_p". The casts are
    // needed because the cctype functions take no negative char values.
    if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// An artifact piece names its artifact by the decimal id; anything else names none.
int ArtifactNumber(std::string_view text) {
  int id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number: "12" gives 12, while "12a" stops early and gives -1, as does
  // an empty text.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? id : -1;
}

}  // namespace

std::string ResourceArt::IconSprite(const ShownResource& item) const {
  // Kinds that carry an id are settled first, whatever their type says; the rest fall through to
  // the choice by element or type.
  switch (item.kind) {
    case EShownResourceKind::Hero:
    case EShownResourceKind::HeroPiece: return HeroIcon(item.id);
    case EShownResourceKind::ArtifactPiece: return ArtifactIcon(item.id);
    default: break;
  }
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  // Essence has one icon per element, so it must be caught before the lookup by type, which knows
  // no element.
  if (item.kind != EShownResourceKind::RandomEssence && item.type == EResourceType::Essence)
    return sprites ? sprites->GetEssenceIcon(item.element)
                   : "icon/resource/essence_" + SnakeCase(ember::EnumName(item.element));
  EResourceType type =
      item.kind == EShownResourceKind::RandomEssence ? EResourceType::RandomEssence : item.type;
  if (type == EResourceType::None) return "";
  if (sprites) return sprites->GetResourceIcon(type);
  // Reached only without the sprite table. The cases listed are those whose icon is not simply the
  // type's name in snake case.
  switch (type) {
    case EResourceType::RandomEssence: return "icon/resource/essence_fire";
    case EResourceType::Gold: return "icon/resource/gold_coin";
    case EResourceType::KeyGacha:
    case EResourceType::RandomKeyGacha: return "icon/resource/key";
    case EResourceType::Ads: return "icon/resource/ad";
    default: return "icon/resource/" + SnakeCase(ember::EnumName(type));
  }
}

std::string ResourceArt::FrameSprite(const ShownResource& item) const {
  // A random hero piece brings its own tier, while heroes and known pieces have theirs looked up
  // by id. Everything else gets the default frame.
  switch (item.kind) {
    case EShownResourceKind::Hero:
    case EShownResourceKind::HeroPiece: return TierFrame(HeroTier(item.id));
    case EShownResourceKind::ArtifactPiece: return TierFrame(ArtifactTier(item.id));
    case EShownResourceKind::RandomHeroPiece: return TierFrame(item.tier);
    default: break;
  }
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  return sprites ? sprites->DefaultFrameAvatarTier() : "kit/frame/common";
}

std::string ResourceArt::HeroIcon(const std::string& hero_id) const {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  // The prefix before the colon names the atlas, so the fallback portrait comes from "portraits"
  // and not from the UI kit.
  return sprites ? sprites->GetHeroIconById(hero_id) : "portraits:" + hero_id;
}

std::string ResourceArt::ArtifactIcon(const std::string& artifact_id) const {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  return sprites ? sprites->GetArtifactIconById(ArtifactNumber(artifact_id)) : "icon/resource/artifact_piece";
}

// Tiers count from 1 (common) here, from 0 in the tables.
int ResourceArt::HeroTier(const std::string& hero_id) const {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  // Without the tables a hero counts as tier 1, so its cell still gets a frame.
  return heroes ? static_cast<int>(heroes->GetHeroTierById(hero_id)) + 1 : 1;
}

int ResourceArt::ArtifactTier(const std::string& artifact_id) const {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  const ArtifactDataConfig* row =
      artifacts ? artifacts->GetArtifactDataByID(ArtifactNumber(artifact_id)) : nullptr;
  // An id that is no number is looked up as -1; when no row is found the tier is 1.
  return row ? static_cast<int>(row->tier) + 1 : 1;
}

std::string ResourceArt::TierFrame(int tier) const {
  // Keeps the index into kFrames valid: tier 0 gives "common" and tier 7 gives "mythic".
  tier = std::clamp(tier, 1, 5);
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
    return sprites->GetFrameAvatar(static_cast<emberwall::HeroTier>(tier - 1));
  static constexpr const char* kFrames[] = {"common", "rare", "epic", "legend", "mythic"};
  return std::string("kit/frame/") + kFrames[tier - 1];
}

const ResourceArt& ResourceArt::Current() {
  static const ResourceArt fallback;
  return current_art ? *current_art : fallback;
}

void ResourceArt::Set(const ResourceArt* art) { current_art = art; }

}  // namespace emberwall

namespace emberwall {
namespace {
ResourceTooltip::Opener tooltip_opener = nullptr;
}

ResourceTooltip::Opener ResourceTooltip::SetOpener(Opener opener) {
  // Hands back the opener that was set before, so a caller can restore it later.
  return std::exchange(tooltip_opener, opener);
}

bool ResourceTooltip::Open(EResourceType type, ember::Node& beside) {
  // False tells the caller that no opener is set and nothing was opened.
  if (!tooltip_opener) return false;
  tooltip_opener(type, beside);
  return true;
}

ShownResourcePtr ShownResourceOf(const GameResource& resource) {
  auto item = std::make_shared<ShownResource>();
  item->type = resource.GetResourceType();
  item->amount = resource.GetAmount();
  // The first matching class wins, so a class derived from one tested earlier would be taken for
  // its base. A resource that matches none keeps the default kind, with only its type and amount
  // filled in.
  if (auto* hero = dynamic_cast<const GameResourceHero*>(&resource)) {
    item->kind = EShownResourceKind::Hero;
    item->id = hero->HeroId.Value();
  } else if (auto* piece = dynamic_cast<const GameResourceHeroPiece*>(&resource)) {
    item->kind = EShownResourceKind::HeroPiece;
    item->id = piece->HeroId.Value();
  } else if (auto* artifact = dynamic_cast<const GameResourceArtifactPiece*>(&resource)) {
    item->kind = EShownResourceKind::ArtifactPiece;
    item->id = artifact->ArtifactId.Value();
  } else if (auto* random = dynamic_cast<const GameResourceRandomHeroPiece*>(&resource)) {
    item->kind = EShownResourceKind::RandomHeroPiece;
    // Tiers count from 1 (common) here, from 0 in the tables.
    item->tier = static_cast<int>(random->HeroTier.Value()) + 1;
  } else if (dynamic_cast<const GameResourceRandomEssence*>(&resource)) {
    item->kind = EShownResourceKind::RandomEssence;
  } else if (auto* essence = dynamic_cast<const GameResourceEssence*>(&resource)) {
    // The kind stays at its default here; the Essence type together with the element is what
    // IconSprite goes by.
    item->element = essence->ElementType.Value();
  }
  return item;
}

}  // namespace emberwall
