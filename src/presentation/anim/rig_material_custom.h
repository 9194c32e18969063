// Swaps how a figure is drawn: a look (tint, flash, grey) replaces the figure's own until it is reset. The
// figure's own look is read the first time it is needed, so a look set before that is never taken for it.
#pragma once

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"

namespace emberwall {

// How a figure is drawn: the engine's stand-in for a material.
struct RigMaterial {
  ember::Color tint = ember::Color::White();
  ember::Color flash = ember::Color::White();
  float flash_amount = 0;
  float greyscale = 0;
  friend bool operator==(const RigMaterial&, const RigMaterial&) = default;
};

class RigMaterialCustom final : public ember::Component {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // its own node's when unset

  void ChangeMaterial(const RigMaterial& material);
  void ResetToOriginMaterial();

 private:
  ember::anim::Skeleton* Figure();
  RigMaterial _originMat;
  bool origin_read_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&RigMaterialCustom::skeletonAnimation>("skeletonAnimation",
                                                                                          /*optional=*/true));
  }
  DESCRIBE(RigMaterialCustom, ember::Component)
};

}  // namespace emberwall
