/*
 * Keeps the feature on show from ShowUnlockFeature until CloseClick, which closes the pop-up, then
 * announces the feature, then tells its own listeners.
 */
#include "tutorials/canvas_unlock_feature.h"

#include <string>

#include "engine/data/enum.h"
#include "foundation/localization.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "tutorials/feature_unlock_event.h"

namespace emberwall {

void CanvasUnlockFeature::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::imgIcon>("imgIcon", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockFeature::txtName>("txtName", true));
  info.methods.push_back(EMBER_METHOD(CanvasUnlockFeature, CloseClick));
}

void CanvasUnlockFeature::ShowUnlockFeature(EFeatureUnlock feature) {
  feature_ = feature;
  const FeatureUnlockDataConfig* config = FeatureUnlockManager::Ins().GetFeatureDataConfig(feature);
  // Without a table row or an icon name the image keeps its former sprite.
  if (imgIcon && config && !config->sprIcon.empty()) imgIcon->SetSprite(config->sprIcon);
  // The enum name is both the lookup key and the fallback text.
  const std::string name(ember::EnumName(feature));
  if (txtName) txtName->SetText(ExtensionLocalization::GetString("Features", name, name));
}

void CanvasUnlockFeature::CloseClick() {
  // Copied first, so nothing that happens during the close can change which feature is announced.
  const EFeatureUnlock feature = feature_;
  CloseDirectly();
  FeatureUnlockEvent::Trigger(feature);
  OnClickClose.Invoke();
}

}  // namespace emberwall
