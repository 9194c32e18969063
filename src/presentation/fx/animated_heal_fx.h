// The green glow of a heal (or the flash of a plain attack) over an enemy: each variant is an animator on a
// child of its own, shown alone while it plays its state for its life time, then the effect goes back to
// its pool with every variant hidden and unflipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/data/enum.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(EHealFxType, Heal = 0, NormalAttack = 1)

struct HealFxData {
  EHealFxType type = EHealFxType::Heal;
  // Paths from the effect's node to the variant's animator and sprite (empty for none): a record's
  // references are not read from data, so the effect finds them when it wakes.
  std::string animator;
  std::string spriteRenderer;
  std::string animName = "heal_fx";
  float lifeTime = 1.6f;  // seconds of game time
  ember::Ref<ember::anim::Animator> animator_ref;
  ember::Ref<ember::scene::SpriteRenderer> sprite_ref;

  DESCRIBE(HealFxData, void, type, animator, spriteRenderer, animName, lifeTime)
};

class AnimatedHealFx final : public CachedBehaviour, public IPooledObject {
 public:
  std::vector<HealFxData> healFxDatas;

  // No variant of the type: back at once.
  void Play(EHealFxType type, bool flipX);
  void ReturnToPool() override;

  FxPlays plays;
  const HealFxData* Current() const;

 protected:
  void Awake() override;

 private:
  int current_fx_ = -1;

  DESCRIBE(AnimatedHealFx, CachedBehaviour, healFxDatas)
};

}  // namespace emberwall
