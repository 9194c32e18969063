/*
 * Shows one of several animated child nodes, chosen by type, and releases the effect when that
 * variant's life time is over. Awake resolves the paths into references and hides the children;
 * Play and ReturnToPool then work on those references, with current_fx_ as the index of the
 * variant on show.
 */
#include "presentation/fx/animated_heal_fx.h"

#include "presentation/fx/fx_variants.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void AnimatedHealFx::Awake() {
  for (std::size_t i = 0; i < healFxDatas.size(); ++i) {
    HealFxData& data = healFxDatas[i];
    data.animator_ref =
        VariantBelow<ember::anim::Animator>(GetNode(), data.animator, "healFxDatas", i, "animator");
    data.sprite_ref = VariantBelow<ember::scene::SpriteRenderer>(GetNode(), data.spriteRenderer,
                                                                 "healFxDatas", i, "spriteRenderer");
  }
  for (HealFxData& data : healFxDatas) {
    if (ember::anim::Animator* animator = data.animator_ref.Get()) animator->GetNode().SetActive(false);
  }
}

const HealFxData* AnimatedHealFx::Current() const {
  // The pointer leads into healFxDatas, so it holds only while that list is not resized.
  return current_fx_ < 0 ? nullptr : &healFxDatas[static_cast<std::size_t>(current_fx_)];
}

void AnimatedHealFx::Play(EHealFxType type, bool flipX) {
  std::uint64_t play = plays.Next();
  current_fx_ = -1;
  for (std::size_t i = 0; i < healFxDatas.size(); ++i) {
    ember::anim::Animator* animator = healFxDatas[i].animator_ref.Get();
    // A variant whose animator was not found is passed over, so a matching type alone does not
    // make it playable.
    if (!animator) continue;
    bool match = healFxDatas[i].type == type;
    animator->GetNode().SetActive(match);
    // The last match wins: if entries 0 and 2 both match, both are shown, but only entry 2 is
    // played and timed.
    if (match) current_fx_ = static_cast<int>(i);
  }
  if (current_fx_ < 0) {
    ReturnToPool();
    return;
  }
  HealFxData& data = healFxDatas[static_cast<std::size_t>(current_fx_)];
  if (ember::scene::SpriteRenderer* sprite = data.sprite_ref.Get()) sprite->flip_x = flipX;
  data.animator_ref->Play(data.animName, 0);
  ReturnAfter(*this, data.lifeTime, play);
}

void AnimatedHealFx::ReturnToPool() {
  plays.Next();
  for (HealFxData& data : healFxDatas) {
    if (ember::anim::Animator* animator = data.animator_ref.Get()) animator->GetNode().SetActive(false);
    if (ember::scene::SpriteRenderer* sprite = data.sprite_ref.Get()) sprite->flip_x = false;
  }
  // Back to -1, so Current() gives null while the effect is idle.
  current_fx_ = -1;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
