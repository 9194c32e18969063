/*
 * Makes one toast from a template on first need and reuses it for later messages. Showing a
 * message switches the object on; OnEnable then sets the time left and starts the fade and the
 * scale, and Update counts down until it switches the object off again. Disabling kills both
 * tweens, so the next showing starts clean from zero.
 */
#include "presentation/widgets/floating_notification.h"

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"

namespace emberwall {
namespace {

// Borrowed, not owned: the catalogue must outlive its use here.
ember::Templates* toast_templates = nullptr;
ember::Ref<FloatingNotificationInstance> toast_instance;

}  // namespace

void FloatingNotificationInstance::UseTemplates(ember::Templates* templates) { toast_templates = templates; }

FloatingNotificationInstance* FloatingNotificationInstance::Instance() {
  // A toast already on its way out counts as gone, and a new one is made.
  if (FloatingNotificationInstance* live = toast_instance.Get(); live && !live->GetNode().IsDestroying())
    return live;
  if (!toast_templates || !toast_templates->Has(kTemplate)) {
    ember::LogError(
        "Missing floating notification prefab at Resources/Prefabs/Canvas - FloatingNotification.");
    return nullptr;
  }
  ember::Node& node = toast_templates->Instantiate(kTemplate, ember::Engine::Current().Persistent());
  FloatingNotificationInstance* toast = node.GetComponentInChildren<FloatingNotificationInstance>();
  if (!toast) {
    ember::LogError(std::string("templates/") + kTemplate + ".xml: expected a FloatingNotificationInstance");
    return nullptr;
  }
  // Made to be shown: it waits switched off until a message comes.
  toast->GetNode().SetActive(false);
  // Remembered only once the component is found, so after a failure the next call tries again.
  toast_instance = toast;
  return toast;
}

void FloatingNotificationInstance::ShowNoti(const std::string& content) {
  EnableObject(true);
  // A toast without a label still appears, only with its text unchanged.
  if (ember::ui::Label* label = notiContentText.Get()) label->SetText(content);
}

void FloatingNotificationInstance::ShowNotiAdsNotAvaiable() {
  ShowNoti(
      ExtensionLocalization::GetString("Notice", "AdsNotReady", "Wait a second, lovely ads incomming..."));
}

void FloatingNotificationInstance::ShowNotiAdsWatchedNotCompletely() {
  ShowNoti(ExtensionLocalization::GetString("Notice", "AdsNotCompleted",
                                            "Bro, you haven't completed playing the ads, right?"));
}

void FloatingNotificationInstance::OnEnable() {
  cached_life_time_ = lifeTime;
  fade_tween_.Kill();
  scale_tween_.Kill();
  if (ember::ui::CanvasGroup* group = canvasGroup.Get()) {
    // Set by hand so that the box is not seen at its old alpha before the tween's first step.
    group->alpha = 0;
    ember::Ref<ember::ui::CanvasGroup> target = group;
    fade_tween_ = ember::TweenFloat(ember::Lifetime(*this), 0, 1, 0.3, [target](float alpha) {
                    if (ember::ui::CanvasGroup* live = target.Get()) live->alpha = alpha;
                  }).SetRealtime();
  }
  if (ember::Node* box = contentContainer.Get()) {
    box->SetScale({0, 0});
    scale_tween_ = ember::ScaleTo(*box, {1, 1}, 0.2).SetRealtime();
  }
}

void FloatingNotificationInstance::Update() {
  // Tested before the subtraction, so the toast goes one frame after its time runs out: with 2
  // seconds and frames of 0.5, the fourth update reaches 0 and the fifth hides it.
  if (cached_life_time_ <= 0) {
    EnableObject(false);
    return;
  }
  cached_life_time_ -= static_cast<float>(Time().unscaled_delta);
}

void FloatingNotificationInstance::OnDisable() {
  fade_tween_.Kill();
  scale_tween_.Kill();
}

void FloatingNotificationInstance::OnDestroy() { OnDisable(); }

}  // namespace emberwall
