// A camera shake of four authored variants, one picked at random per call. The variants are the states
// "shake1" to "shake4" of the animator of template "Animation/CamShakeController", which key the position of
// the camera's "Shake" child in world units; the controller hands that offset to the camera while a shake
// plays, so the camera's own place is never keyed. The battle shakes through feedbacks instead; this one is
// for screens and effects that want a ready-made tremor.
#pragma once

#include "engine/anim/animator.h"  // held by reference: its complete type is needed wherever the controller goes
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ember {
class Templates;
namespace anim {
class Animator;
}
namespace scene {
class Camera;
}
}  // namespace ember

namespace emberwall {

class CameraShakeController final : public ember::Component {
 public:
  static constexpr const char* kControllerTemplate = "Animation/CamShakeController";
  static constexpr const char* kShakeChild = "Shake";

  // The one controller, added to the main camera's node on first use; null without a camera.
  static CameraShakeController* Instance();
  // The cached camera, else the engine's main camera, else the first camera in the scenes.
  static ember::scene::Camera* MainCam();
  // Where the animator's states are read; the start-up sets the game's, tests their own.
  static void UseTemplates(ember::Templates* templates);

  // One of "shake1".."shake4". A template without the states is an error naming it.
  void PlayCamShake();
  ember::anim::Animator* ShakeAnimator() const { return animator_.Get(); }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  ember::anim::Animator& EnsureAnimator();

  ember::Ref<ember::anim::Animator> animator_;
  ember::Ref<ember::Node> shake_child_;
  bool applied_ = false;

  static inline ember::Ref<ember::scene::Camera> main_cam_;
  static inline ember::Ref<CameraShakeController> instance_;

  DESCRIBE(CameraShakeController, ember::Component)
};

}  // namespace emberwall
