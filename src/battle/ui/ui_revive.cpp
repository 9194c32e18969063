/*
 * Drives the spin and reveal of a revive blessing and the line that describes it. For a slot the
 * order is Setup, PlayAnimSpin, PlayAnimResult, with PlayAnimFx for the effect; Setup supplies
 * both the icons drawn during the spin and the one it lands on. The description is hidden by its
 * own Setup until PlayAnim.
 */
#include "battle/ui/ui_revive.h"

#include "config/global_data_config_loader.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

void SetSprite(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  if (ember::ui::Image* shown = image.Get(); shown && !sprite.empty()) shown->SetSprite(sprite);
}

}  // namespace

void UIRevive::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIRevive;
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot", true));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::spinAnim>("spinAnim", true));
  info.fields.push_back(MakeField<&C::resultAnim>("resultAnim", true));
  info.fields.push_back(MakeField<&C::goAnim>("goAnim", true));
  // Registered by name so that the spin feedback can call it while it plays.
  info.methods.push_back(EMBER_METHOD(C, RandomiseIcon));
}

void UIRevive::Setup(const InGameReviveBlessingDataConfig& config) {
  // Keeps its own copy, so the slot does not depend on how long the caller's config lives.
  _config = std::make_shared<const InGameReviveBlessingDataConfig>(config);
  const InGameReviveBlessingGlobalDataConfig* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InGameReviveBlessingConfig() : nullptr;
  // Without the loader or its table the list is empty, and RandomiseIcon then leaves the icon as
  // it is.
  _allIcons = table ? table->GetAllReviveBlessingIcon() : std::vector<std::string>{};
  SetShown(goAnim, false);
}

void UIRevive::ShowIcon(const std::string& sprite) { SetSprite(imgIcon, sprite); }

void UIRevive::PlayAnimSpin() {
  if (UtilityFeedback* spin = spinAnim.Get()) spin->PlayFeedbacksInstant();
}

void UIRevive::RandomiseIcon() {
  if (_allIcons.empty()) return;
  // The empty list has returned already, so last is at least 0; four icons give a highest index of
  // 3.
  const int last = static_cast<int>(_allIcons.size()) - 1;
  ShowIcon(_allIcons[static_cast<std::size_t>(ember::Engine::Current().Rng().Range(0, last))]);
}

void UIRevive::PlayAnimResult() {
  // The spin stops before the final icon is set, or a further RandomiseIcon call could replace it.
  // Without a Setup the last random icon stays.
  if (UtilityFeedback* spin = spinAnim.Get()) spin->StopFeedback();
  if (UtilityFeedback* result = resultAnim.Get()) result->PlayFeedbacksInstant();
  if (_config) ShowIcon(_config->sprIcon);
}

void UIRevive::PlayAnimFx() { SetShown(goAnim, true); }

void UIReviveDescription::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIReviveDescription;
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon", true));
  info.fields.push_back(MakeField<&C::txtDesc>("txtDesc"));
  info.fields.push_back(MakeField<&C::root>("root"));
  info.fields.push_back(MakeField<&C::feedback>("feedback", true));
}

void UIReviveDescription::Setup(const InGameReviveBlessingDataConfig& config) {
  SetSprite(imgIcon, config.sprIcon);
  if (ember::ui::Label* text = txtDesc.Get()) text->SetText(config.GetFormatDescription());
  SetShown(root, false);
}

void UIReviveDescription::PlayAnim() {
  if (UtilityFeedback* shown = feedback.Get()) {
    shown->PlayFeedbacksInstant();
  } else {
    // With no feedback to bring the line in, the root is simply switched on.
    SetShown(root, true);
  }
}

}  // namespace emberwall
