// One icon of a Mythic hero's recipe on the hero page: an ingredient (a hero, or any hero of a tier) or the
// Mythic hero it makes, each over its tier's shadow.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class UIHeroInfoIcon : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;        // the ingredient look
  ember::Ref<ember::ui::Image> imgIconResult;  // the result look
  ember::Ref<ember::ui::Image> imgShadow;

  void Setup(const std::string& hero_id, bool is_result);
  // Any hero of `tier`, in the ingredient look.
  void Setup(HeroTier tier);
  const std::string& HeroId() const { return hero_id_; }
  bool IsResult() const { return is_result_; }

  DESCRIBE(UIHeroInfoIcon, CachedBehaviour, imgIcon, imgIconResult, imgShadow)

 private:
  void ShowLook(bool is_result, const std::string& sprite, HeroTier tier);

  std::string hero_id_;
  bool is_result_ = false;
};

}  // namespace emberwall
