/*
 * Presents one unlocked feature and holds the close button until its icon has grown.
 * ShowUnlockFeature remembers the feature and starts the tween; CloseClick and other closes meet
 * in CloseDirectly, which announces that feature on FeatureUnlockEvent.
 */
#include "lobby/meta/canvas_unlock_feature.h"

#include <string>

#include "engine/core/node.h"
#include "engine/data/enum.h"
#include "foundation/localization.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {

void CanvasUnlockFeature::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::imgIcon>("imgIcon", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::txtName>("txtName", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::btnClose>("btnClose", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::tfIcon>("tfIcon", true));
  info.methods.push_back(EMBER_METHOD(CanvasUnlockFeature, CloseClick));
}

void CanvasUnlockFeature::ShowUnlockFeature(EFeatureUnlock feature) {
  feature_ = feature;
  if (ember::ui::Button* close = btnClose.Get()) close->SetInteractable(false);
  const FeatureUnlockDataConfig* config = FeatureUnlockManager::Ins().GetFeatureDataConfig(feature);
  if (imgIcon && config && !config->sprIcon.empty()) imgIcon->SetSprite(config->sprIcon);
  // Showing a second feature while the first still grows must not leave two tweens scaling the
  // same icon.
  grow_.Kill();
  if (ember::Node* icon = tfIcon.Get()) {
    icon->SetScale({0, 0});
    // The callback holds its own reference and checks it, so it needs neither this pop-up nor a
    // living button.
    ember::Ref<ember::ui::Button> close = btnClose;
    grow_ = ScaleBetween(*icon, {0, 0}, {1, 1}, duration, EaseNamed(*icon, "ease", ease))
                .SetRealtime()
                .OnComplete([close] {
                  if (ember::ui::Button* live = close.Get()) live->SetInteractable(true);
                });
  } else if (ember::ui::Button* close = btnClose.Get()) {
    close->SetInteractable(true);  // nothing grows, so nothing holds the close
  }
  // The enum's name is both the lookup key and the text shown when no translation exists.
  const std::string name(ember::EnumName(feature));
  if (txtName) txtName->SetText(ExtensionLocalization::GetString("Features", name, name));
}

void CanvasUnlockFeature::CloseClick() { CloseDirectly(); }

void CanvasUnlockFeature::CloseDirectly() {
  // Stops the growth first, as a close from code can come before the icon is full size.
  grow_.Kill();
  UICanvas::CloseDirectly();
  // Listeners run after the base close, and OnClickClose comes last.
  if (feature_ != EFeatureUnlock::None) FeatureUnlockEvent::Trigger(feature_);
  OnClickClose.Invoke();
}

void CanvasUnlockFeature::OnDestroy() {
  grow_.Kill();
  UICanvas::OnDestroy();
}

}  // namespace emberwall
