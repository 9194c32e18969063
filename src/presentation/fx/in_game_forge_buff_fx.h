// The hammer strike of a forge buff on a hero: the left or right hand's animation once at the hero, then
// back to its pool after its life time. The hero is given by its node, which is where it stands.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class InGameForgeBuffFx final : public CachedBehaviour, public IPooledObject {
 public:
  float lifeTime = 0.633f;  // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;
  std::string leftAnimName = "skill";
  std::string rightAnimName = "skill2";

  // Without a hero or a skeleton it goes back at once.
  void Play(const ember::Node* target, bool isLeftHand);
  void ReturnToPool() override;

  FxPlays plays;

 private:
 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&InGameForgeBuffFx::skeletonAnimation>("skeletonAnimation",
                                                                                          /*optional=*/true));
  }
  DESCRIBE(InGameForgeBuffFx, CachedBehaviour, lifeTime, leftAnimName, rightAnimName)
};

}  // namespace emberwall
