#include "presentation/widgets/shown_resource.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "player/game_resource.h"

namespace emberwall {
namespace {

const ResourceArt* current_art = nullptr;

// "BloodStone" to "blood_stone": the UI atlas names its resource icons so.
std::string SnakeCase(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

std::string ResourceArt::IconSprite(const ShownResource& item) const {
  // The essence of no one element shows the fire essence until it has an icon of its own.
  if (item.kind == EShownResourceKind::RandomEssence || item.type == EResourceType::Essence)
    return "icon/resource/essence_fire";
  switch (item.type) {
    case EResourceType::None: return "";
    case EResourceType::Gold: return "icon/resource/gold_coin";
    case EResourceType::KeyGacha:
    case EResourceType::RandomKeyGacha: return "icon/resource/key";
    case EResourceType::Ads: return "icon/resource/ad";
    default: return "icon/resource/" + SnakeCase(ember::EnumName(item.type));
  }
}

std::string ResourceArt::FrameSprite(const ShownResource&) const { return "kit/frame/common"; }
std::string ResourceArt::HeroIcon(const std::string& hero_id) const { return "portraits:" + hero_id; }
std::string ResourceArt::ArtifactIcon(const std::string& artifact_id) const {
  return "portraits:" + artifact_id;
}
int ResourceArt::HeroTier(const std::string&) const { return 1; }
int ResourceArt::ArtifactTier(const std::string&) const { return 1; }

std::string ResourceArt::TierFrame(int tier) const {
  static constexpr const char* kFrames[] = {"common", "rare", "epic", "legend", "mythic"};
  return std::string("kit/frame/") + kFrames[std::clamp(tier, 1, 5) - 1];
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
  return std::exchange(tooltip_opener, opener);
}

bool ResourceTooltip::Open(EResourceType type, ember::Node& beside) {
  if (!tooltip_opener) return false;
  tooltip_opener(type, beside);
  return true;
}

ShownResourcePtr ShownResourceOf(const GameResource& resource) {
  auto item = std::make_shared<ShownResource>();
  item->type = resource.GetResourceType();
  item->amount = resource.GetAmount();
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
  }
  return item;
}

}  // namespace emberwall
