// The gameplay scene's camera shake: bosses shake the battlefield when they appear, are hit or die, and the
// gameplay screen shakes it for its danger warning. The shake itself is authored on the scene.
#pragma once

#include "engine/anim/feedback.h"
#include "foundation/singleton.h"

namespace emberwall {

class CameraManager : public Singleton<CameraManager> {
 public:
  ember::Ref<ember::anim::Feedback> shakeFeedback;  // optional

  void Shaker() {
    if (shakeFeedback) shakeFeedback->Play();
  }

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(CameraManager, ember::Component)
};

}  // namespace emberwall
