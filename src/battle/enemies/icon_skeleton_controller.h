// The object that shows one status over an enemy, with the sound that tells the player the status took. The
// base switches itself off at once; the animated icons (frozen, foot-locked) play their end animation first.
#pragma once

#include <string>

#include "presentation/cached_behaviour.h"

namespace emberwall {

class IconSkeletonController : public CachedBehaviour {
 public:
  std::string sound;  // a sound id, played each time the icon comes up; empty for none

  // Switches the icon on; the sound plays only when it was hidden.
  void Show();
  virtual void Disable() { GetNode().SetActive(false); }
  virtual void ForceEnd() { GetNode().SetActive(false); }

  DESCRIBE(IconSkeletonController, CachedBehaviour, sound)
};

}  // namespace emberwall
