// The overlays of one board cell: the summon burst behind and in front of its heroes, the card-buff and
// attack-speed flashes, the merge hint and the warning marker that an enemy strike is coming. Each burst or
// flash hides itself when its clip ends; the skin follows the hero's tier.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "foundation/game_enums.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

EMBER_ENUM(ECgAnimationType, None = 0, LevelUp = 1, Summon = 2);

class CharacterGroupAnimationController final : public ember::Component {
 public:
  static constexpr const char* STR_ANIM_LEVEL_UP = "lv_up";
  static constexpr const char* STR_ANIM_SUMMON = "summon";

  ember::Ref<ember::anim::Skeleton> saSummonBack;
  ember::Ref<ember::anim::Skeleton> saSummonFront;
  ember::Ref<ember::anim::Skeleton> saCardBuff;
  ember::Ref<ember::anim::Skeleton> saBrutalAuraBuff;
  ember::Ref<ember::anim::Skeleton> saMerge;
  ember::Ref<ember::Node> goWarning;

  // The back overlays (summon back, merge hint) and the front ones (summon front, both buffs).
  void SetOrderLayer(int orderBack, int orderFront);
  void PlayAnimation(ECgAnimationType type, HeroTier tier);
  void PlayAnimationBuff(HeroTier tier);
  void PlayAnimationBrutalAura();
  void EnableSkeletonAnimationMerge(bool enable);
  void EnableAnimationWarning(bool enable);
  void SetSkin(HeroTier tier);
  const std::string& SkinName() const { return skin_name_; }

  // "common" to "mythic"; "common" for any other value.
  static const char* SkinOf(HeroTier tier);

 protected:
  void Start() override;

 private:
  void ApplySkin(ember::anim::Skeleton& skeleton) const;

  std::string skin_name_ = "common";

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CharacterGroupAnimationController, ember::Component)
};

}  // namespace emberwall
