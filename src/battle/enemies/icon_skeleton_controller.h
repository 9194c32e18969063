// The object that shows one status over an enemy. The base switches itself off at once; the animated icons
// (frozen, foot-locked) play their end animation first.
#pragma once

#include "foundation/cached_behaviour.h"

namespace emberwall {

class IconSkeletonController : public CachedBehaviour {
 public:
  virtual void Disable() { GetNode().SetActive(false); }
  virtual void ForceEnd() { GetNode().SetActive(false); }
  DESCRIBE(IconSkeletonController, CachedBehaviour)
};

}  // namespace emberwall
