/*
 * Shows one mythic hero's recipe progress and keeps it current while the run goes on. Setup stores
 * the id and portrait and subscribes to the summoned count; each change leads to Refresh, which
 * asks the HeroManager again and redraws the percent and the ready mark. A tap hands the id and
 * the last computed percent to the recipe screen, so both show the same figure.
 */
#include "battle/ui/ui_hero_mythic_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/flow/run_screens.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/canvas_mythic_recipe.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

std::string FormatRecipePercent(float fraction) {
  const double percent = static_cast<double>(fraction) * 100.0;
  // Rounds to hundredths of a percent: a third gives 33.3333, then 3333, then 33.33.
  const double hundredths = std::nearbyint(percent * 100.0) / 100.0;
  if (hundredths == std::floor(hundredths)) return fmt::format("{:.0f}%", hundredths);
  // Whole percents have already returned, so a digit other than zero follows the point and the
  // trimming stops before it: 0.125 gives "12.50", then "12.5%".
  std::string text = fmt::format("{:.2f}", hundredths);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text + "%";
}

float RecipeSlotCompletion(HeroManager& heroes, const std::string& mythicId) {
  const std::vector<HeroManager::RecipeSlotInfo>& slots = heroes.BuildRecipeSlotsById(mythicId);
  // A mythic without slots counts as 0 and avoids a division by zero.
  if (slots.empty()) return 0;
  const auto filled = std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.owned; });
  return static_cast<float>(filled) / static_cast<float>(slots.size());
}

void UIHeroMythicRecipe::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIHeroMythicRecipe;
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::imgExclamation>("imgExclamation", true));
  info.fields.push_back(MakeField<&C::txtPercentage>("txtPercentage"));
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect"));
  info.fields.push_back(MakeField<&C::imgSelect>("imgSelect", true));
}

void UIHeroMythicRecipe::Start() {
  CachedBehaviour::Start();
  if (ember::ui::Button* button = btnSelect.Get())
    button->onClick.Add(*this, &UIHeroMythicRecipe::OnClickSelect);
}

void UIHeroMythicRecipe::Setup(const std::string& id) {
  _id = id;
  if (const SpriteGlobalDataConfig* sprites =
          GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().SpriteConfig() : nullptr) {
    if (const std::string& icon = sprites->GetHeroIconById(id); !icon.empty()) imgIcon->SetSprite(icon);
  }
  // Subscribes once only. The callback reads _id when it runs, so a later Setup with another id
  // needs no new subscription, just the Refresh below.
  if (!_subscribed && HeroManager::Exists()) {
    _subscribed = true;
    // The count answers at once, which refreshes the cell.
    HeroManager::Ins().heroesSummonedCount.Subscribe(*this, [this](const int&) { Refresh(); });
    return;
  }
  Refresh();
}

void UIHeroMythicRecipe::Refresh() {
  std::optional<HeroManager::MythicRecipeProgress> progress;
  HeroManager* heroes = HeroManager::Find();
  if (heroes) progress = heroes->TryGetMythicRecipeProgress(_id);
  // Ready comes from canMerge and not from the percent, so the mark and the green text follow the
  // manager's own verdict.
  const bool ready = progress && progress->canMerge;
  // Without a HeroManager the cell shows "0%" and no mark.
  _percent = heroes ? RecipeSlotCompletion(*heroes, _id) : 0.f;
  if (ember::Node* mark = imgExclamation.Get()) mark->SetActive(ready);
  txtPercentage->color = ready ? ember::Color{0, 1, 0, 1} : ember::Color::White();
  txtPercentage->SetText(FormatRecipePercent(_percent));
}

void UIHeroMythicRecipe::OnClickSelect() {
  if (CanvasMythicRecipe* screen = GetRunScreen<CanvasMythicRecipe>()) screen->CheckHeroRecipe(_id, _percent);
  SetActiveSelect(true);
}

void UIHeroMythicRecipe::SetActiveSelect(bool active) {
  if (ember::Node* frame = imgSelect.Get()) frame->SetActive(active);
}

}  // namespace emberwall
