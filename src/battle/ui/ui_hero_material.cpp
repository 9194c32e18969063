/*
 * Fills a recipe slot with a portrait, a tier backdrop and an owned mark. Both Setup overloads
 * only choose the icon and the tier, then meet in Show, which sets the two images and ends in the
 * virtual ShowOwned. That last step is where UIHeroMaterial adds its own mark for a missing hero.
 */
#include "battle/ui/ui_hero_material.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"

namespace emberwall {
namespace {

// A hero without a stat row sits on the Common backdrop.
HeroTier TierOf(const std::string& id) {
  // Exists is asked first, so that Ins is not called without a loader.
  const HeroBasicStatGlobalDataConfig* stats =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().HeroStatConfig() : nullptr;
  return stats && stats->GetBasicStatById(id) ? stats->GetHeroTierById(id) : HeroTier::Common;
}

void SetSprite(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  // An empty name means no sprite was found; the image then keeps what it showed before.
  if (ember::ui::Image* shown = image.Get(); shown && !sprite.empty()) shown->SetSprite(sprite);
}

}  // namespace

void UIHeroMaterialGamePlay::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIHeroMaterialGamePlay::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&UIHeroMaterialGamePlay::imgRarity>("imgRarity", true));
  info.fields.push_back(MakeField<&UIHeroMaterialGamePlay::goOwned>("goOwned", true));
}

void UIHeroMaterial::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHeroMaterial::goNotOwned>("goNotOwned", true));
}

void UIHeroMaterialGamePlay::Setup(const std::string& id, bool isOwned) {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  Show(sprites ? sprites->GetHeroIconById(id) : std::string(), TierOf(id), isOwned);
}

// Any hero of the tier: the default portrait on that tier's backdrop.
void UIHeroMaterialGamePlay::Setup(HeroTier tier, bool isOwned) {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  // Without the sprite config the icon name is empty, which SetSprite skips, while the owned mark
  // is still set.
  Show(sprites ? sprites->DefaultHeroIcon() : std::string(), tier, isOwned);
}

void UIHeroMaterialGamePlay::Show(const std::string& icon, HeroTier tier, bool isOwned) {
  SetSprite(imgIcon, icon);
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
    SetSprite(imgRarity, sprites->GetBackHeroSummon(tier));
  ShowOwned(isOwned);
}

void UIHeroMaterialGamePlay::ShowOwned(bool isOwned) {
  // Kept apart from the node, so IsOwned answers even where goOwned is not wired.
  _isOwned = isOwned;
  if (ember::Node* owned = goOwned.Get()) owned->SetActive(isOwned);
}

// The base call must stay: it records the state and switches goOwned, and goNotOwned then shows
// the opposite.
void UIHeroMaterial::ShowOwned(bool isOwned) {
  UIHeroMaterialGamePlay::ShowOwned(isOwned);
  if (ember::Node* missing = goNotOwned.Get()) missing->SetActive(!isOwned);
}

}  // namespace emberwall
