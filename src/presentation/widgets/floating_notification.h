// FloatingNotificationInstance is the toast: a short message in a box that fades and scales in, stays for
// lifeTime seconds and hides itself; it lives across scene loads, above every screen. The ad-driven screens
// show their two ad messages through it. All of its timing is real time, so a toast shown over a paused run
// (a revive or card choice) still fades in and goes away. A second message while one shows replaces the text
// and does not renew the time left.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember {
class Templates;
}  // namespace ember

namespace emberwall {

class FloatingNotificationInstance : public CachedBehaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/CanvasFloatingNotification";

  ember::Ref<ember::ui::Label> notiContentText;
  ember::Ref<ember::Node> contentContainer;
  ember::Ref<ember::ui::CanvasGroup> canvasGroup;
  float lifeTime = 2;  // seconds

  // The catalogue the toast is made from on first need; the game sets it at start-up.
  static void UseTemplates(ember::Templates* templates);
  // The toast, made under the persistent scene on first use; null (and an error logged) without its template.
  static FloatingNotificationInstance* Instance();

  void ShowNoti(const std::string& content);
  void ShowNotiAdsNotAvaiable();
  void ShowNotiAdsWatchedNotCompletely();
  float TimeLeft() const { return cached_life_time_; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float cached_life_time_ = 0;
  ember::Tween fade_tween_;
  ember::Tween scale_tween_;

  DESCRIBE(FloatingNotificationInstance, CachedBehaviour, notiContentText, contentContainer, canvasGroup,
           lifeTime)
};

}  // namespace emberwall
