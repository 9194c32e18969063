/*
 * Shows one hero icon in either the result look or the ingredient look, over a shadow picked by
 * tier. Both Setup overloads find a sprite name and a tier and pass them to ShowLook, which
 * switches the two images and sets the sprites.
 */
#include "lobby/legion/ui_hero_info_icon.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void UIHeroInfoIcon::Setup(const std::string& hero_id, bool is_result) {
  hero_id_ = hero_id;
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  // Without the hero table the tier falls back to Common, and without the sprite table the name is
  // empty.
  ShowLook(is_result, sprites ? sprites->GetHeroInfoIconById(hero_id) : std::string(),
           heroes ? heroes->GetHeroTierById(hero_id) : HeroTier::Common);
}

void UIHeroInfoIcon::Setup(HeroTier tier) {
  // A tier icon stands for no single hero, so an id left from an earlier Setup must go.
  hero_id_.clear();
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  ShowLook(false, sprites ? sprites->GetDefaultHeroInfoIconByTier(tier) : std::string(), tier);
}

void UIHeroInfoIcon::ShowLook(bool is_result, const std::string& sprite, HeroTier tier) {
  is_result_ = is_result;
  if (imgIconResult) imgIconResult->GetNode().SetActive(is_result);
  if (imgIcon) imgIcon->GetNode().SetActive(!is_result);
  ember::ui::Image* shown = is_result ? imgIconResult.Get() : imgIcon.Get();
  // An empty name leaves the image's present sprite in place.
  if (shown && !sprite.empty()) shown->SetSprite(sprite);
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  if (imgShadow && sprites && !sprites->GetHeroShadowByTier(tier).empty())
    imgShadow->SetSprite(sprites->GetHeroShadowByTier(tier));
}

}  // namespace emberwall
