/*
 * Overwrites four drawing values of a skeleton and can put its own ones back. Reads and writes go
 * through Figure(), which takes the snapshot before the first change.
 */
#include "presentation/anim/rig_material_custom.h"

namespace emberwall {

ember::anim::Skeleton* RigMaterialCustom::Figure() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<ember::anim::Skeleton>();
  ember::anim::Skeleton* figure = skeletonAnimation.Get();
  // Read once only: a second read could take a swapped look for the figure's own.
  if (figure && !origin_read_) {
    _originMat = {figure->tint, figure->flash, figure->flash_amount, figure->greyscale};
    origin_read_ = true;
  }
  return figure;
}

void RigMaterialCustom::ChangeMaterial(const RigMaterial& material) {
  ember::anim::Skeleton* figure = Figure();
  if (!figure) return;
  figure->tint = material.tint;
  figure->flash = material.flash;
  figure->flash_amount = material.flash_amount;
  figure->greyscale = material.greyscale;
}

void RigMaterialCustom::ResetToOriginMaterial() {
  if (Figure()) ChangeMaterial(_originMat);
}

}  // namespace emberwall
