// The animation controller of a figure: plays one named animation on track 0, keeps the callback given for
// each animation name and calls it at every end of that animation (each pass of a loop), until a later play
// of the same name replaces it. Asking again for the animation that plays does nothing unless forced. An
// animation is named as its reference: the name of the clip.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/animation_state.h"
#include "engine/core/component.h"

namespace emberwall {

class RigAnimationControllerBase : public ember::Component {
 public:
  std::string CurrentAnimName;

  // Nothing for an empty name; a clip the figure lacks is refused by the figure and changes nothing.
  virtual void SetAnimation(const std::string& animationRef, bool loop, bool forcePlay, float timeScale,
                            std::function<void()> onAnimComplete) = 0;
  virtual void OnEndAnim(ember::anim::TrackEntry& entry);
  virtual void OnEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& event) {}

  void SetCallBackOnEndAnim(const std::string& animName, std::function<void()> callback);
  bool IsNextAnimSameCurrentAnim(const std::string& newAnimName) const {
    return CurrentAnimName == newAnimName;
  }

 protected:
  // The shared steps: false when nothing is to play. Stores the callback and the name.
  bool BeginPlay(const std::string& animationRef, bool forcePlay, std::function<void()> onAnimComplete);

 private:
  std::map<std::string, std::function<void()>> end_callbacks_;

  DESCRIBE(RigAnimationControllerBase, ember::Component)
};

}  // namespace emberwall
