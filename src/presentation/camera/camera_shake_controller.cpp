/*
 * Plays a random shake state on an animator that moves a child node, and LateUpdate copies the
 * child's position into the camera's shake offset. Instance() finds or adds the controller on the
 * main camera's node. The animator and child are prepared by the first PlayCamShake, which needs
 * UseTemplates to have been called before; until then LateUpdate returns early.
 */
#include "presentation/camera/camera_shake_controller.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/templates.h"
#include "engine/scene/camera.h"
#include "foundation/random_draw.h"

namespace emberwall {

namespace {
ember::Templates*& TemplateSource() {
  static ember::Templates* templates = nullptr;
  return templates;
}
}  // namespace

void CameraShakeController::UseTemplates(ember::Templates* templates) { TemplateSource() = templates; }

ember::scene::Camera* CameraShakeController::MainCam() {
  // A camera that is being destroyed can still be reached through the reference, so it is passed
  // over and a new one looked up.
  if (ember::scene::Camera* cached = main_cam_.Get(); cached && !cached->IsDestroying()) return cached;
  ember::scene::Camera* found = ember::scene::Camera::Main();
  if (!found && ember::Engine::Exists()) found = ember::Engine::Current().FindFirst<ember::scene::Camera>();
  main_cam_ = found;
  return found;
}

CameraShakeController* CameraShakeController::Instance() {
  if (CameraShakeController* live = instance_.Get(); live && !live->IsDestroying()) return live;
  ember::scene::Camera* camera = MainCam();
  if (!camera) return nullptr;
  CameraShakeController* own = camera->GetNode().GetComponent<CameraShakeController>();
  instance_ = own ? own : &camera->GetNode().AddComponent<CameraShakeController>();
  return instance_.Get();
}

ember::anim::Animator& CameraShakeController::EnsureAnimator() {
  if (ember::anim::Animator* ready = animator_.Get()) return *ready;
  ember::Node& node = GetNode();
  ember::anim::Animator* animator = node.GetComponent<ember::anim::Animator>();
  if (!animator) animator = &node.AddComponent<ember::anim::Animator>();
  ember::Node* child = node.Find(kShakeChild);
  if (!child) child = &node.AddChild(kShakeChild);
  shake_child_ = child;
  // The controller's states replace whatever the camera's animator had, as its controller would.
  ember::Templates* templates = TemplateSource();
  if (!templates)
    throw ember::ContentError(std::string(kControllerTemplate) + ": no templates to read it from");
  // Instantiated under the camera's node only to read its states; the copy is destroyed whether or
  // not it has an animator.
  ember::Node& copy = templates->Instantiate(kControllerTemplate, node);
  ember::anim::Animator* authored = copy.GetComponent<ember::anim::Animator>();
  if (!authored) {
    copy.Destroy();
    throw ember::ContentError(std::string(kControllerTemplate) + ": expected an Animator on its root");
  }
  animator->states = authored->states;
  animator->default_state.clear();
  copy.SetActive(false);
  copy.Destroy();
  // Assigned last, because this reference marks the set-up as done: after a throw above, the next
  // shake tries again and picks up the animator and child already added.
  animator_ = animator;
  return *animator;
}

void CameraShakeController::PlayCamShake() {
  ember::anim::Animator& animator = EnsureAnimator();
  // The variants run from 1 to 4; 5 is the excluded upper end.
  int variant = RandomInt(1, 5);
  animator.Play("shake" + std::to_string(variant), 0);
}

void CameraShakeController::LateUpdate() {
  ember::anim::Animator* animator = animator_.Get();
  ember::scene::Camera* camera = GetNode().GetComponent<ember::scene::Camera>();
  ember::Node* child = shake_child_.Get();
  if (!animator || !camera || !child) return;
  bool shaking = animator->IsPlaying() && animator->CurrentState().starts_with("shake");
  if (shaking) {
    camera->SetShakeOffset(child->Position());
    // Remembers that the offset comes from this controller, so the reset below runs once after a
    // shake and not on each idle frame, where it would wipe an offset set by a feedback.
    applied_ = true;
  } else if (applied_) {
    // The shake is over: the camera goes back to its own place, and feedbacks own the offset again.
    camera->SetShakeOffset({0, 0});
    child->SetPosition({0, 0});
    applied_ = false;
  }
}

void CameraShakeController::OnDestroy() {
  // Cleared only when it points here, so destroying another controller leaves the shared one in
  // place.
  if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace emberwall
