// One ingredient of a mythic recipe: a given hero, or any hero of a tier, shown on its tier's backdrop and
// marked when a hero of the board fills it. UIHeroMaterial is the recipe screen's slot (it also marks a
// missing one); UIHeroMaterialGamePlay the smaller slot of the mergeable-mythic notice.
#pragma once

#include <string>

#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Image;
}  // namespace ember::ui

namespace emberwall {

class UIHeroMaterialGamePlay : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgRarity;
  ember::Ref<ember::Node> goOwned;

  void Setup(const std::string& id, bool isOwned);
  void Setup(HeroTier tier, bool isOwned);
  // As a recipe slot of the hero manager (HeroManager::RecipeSlotInfo) describes it: any hero of a tier, or a
  // given hero.
  template <typename Slot>
  void SetupSlot(const Slot& slot) {
    if (slot.isTier) {
      Setup(slot.tier, slot.owned);
    } else {
      Setup(slot.heroId, slot.owned);
    }
  }
  bool IsOwned() const { return _isOwned; }

 protected:
  void Show(const std::string& icon, HeroTier tier, bool isOwned);
  virtual void ShowOwned(bool isOwned);

  bool _isOwned = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroMaterialGamePlay, CachedBehaviour)
};

class UIHeroMaterial final : public UIHeroMaterialGamePlay {
 public:
  ember::Ref<ember::Node> goNotOwned;

 protected:
  void ShowOwned(bool isOwned) override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroMaterial, UIHeroMaterialGamePlay)
};

}  // namespace emberwall
