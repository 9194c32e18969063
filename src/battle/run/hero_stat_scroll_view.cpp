/*
 * Fills the ranking's rows on demand and scrolls to a chosen one. UpdateData keeps the items, and
 * the list calls back with a row and an index whenever it needs content. Rows read the selection
 * and the largest damage from the shared context at that moment, so a changed context shows only
 * when rows are filled again.
 */
#include "battle/run/hero_stat_scroll_view.h"

#include <algorithm>

#include "config/hero_basic_stat_global_data_config.h"
#include "engine/anim/tween.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace emberwall {

void UIHeroStatCell::UpdateContent(const HeroStatItemData& item, const HeroStatScrollContext& context,
                                   int index) {
  if (txtRank) txtRank->SetText(std::to_string(item.Rank()));
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(item.HeroId()));
  if (goSelected) goSelected->SetActive(index == context.SelectedIndex);
  const double damage = item.Damage().ToDouble();
  const double most = context.MaxDamage.ToDouble();
  const float fill = most > 0 ? static_cast<float>(std::clamp(damage / most, 0.0, 1.0)) : 0.f;
  // A recycled row may still be counting up for another hero; that tween would overwrite the
  // values set below.
  ember::KillTweensOf(*this);
  if (animatedEpoch_ == epoch_) {
    ShowValues(damage, fill);
    return;
  }
  animatedEpoch_ = epoch_;
  ShowValues(0, 0);
  ember::TweenFloat(ember::Lifetime(*this), 0, 1, kCountUpSeconds, [this, damage, fill](float t) {
    ShowValues(damage * t, fill * t);
  }).SetEase(ember::Ease::OutCubic);
}

void UIHeroStatCell::ShowValues(double damage, float fill) const {
  if (txtDamage) txtDamage->SetText(BigNumber(damage).ToString());
  if (imgBar) imgBar->fill_amount = fill;
}

void HeroStatScrollView::UpdateData(std::vector<HeroStatItemData> items) {
  items_ = std::move(items);
  if (!list) return;
  list->SetData(static_cast<int>(items_.size()), [this](ember::Node& row, int index) {
    if (auto* cell = row.GetComponentInChildren<UIHeroStatCell>())
      cell->UpdateContent(items_[static_cast<std::size_t>(index)], context_, index);
  });
}

void HeroStatScrollView::ScrollTo(int index, float duration, ember::Ease ease) {
  // Set before the refresh, which fills the rows again and so moves the selection mark.
  context_.SelectedIndex = index;
  if (!list) return;
  list->Refresh();
  auto* scroll = list->GetComponent<ember::ui::ScrollView>();
  if (!scroll) return;
  // The row's middle at the view's middle, as far as the list allows.
  const float pitch = list->row_height + list->spacing;
  // With rows of 100, spacing 10 and padding 20, index 3 has its middle at 20 + 330 + 50 = 400; a
  // view 500 high then scrolls to 150. Index 0 gives 70 - 250, which is clamped to 0.
  const float centre = list->padding_top + pitch * static_cast<float>(index) + list->row_height * 0.5f;
  const float target = std::clamp(centre - scroll->ViewSize().y * 0.5f, 0.f, scroll->MaxPosition().y);
  const ember::Vec2 from = scroll->Position();
  scroll->StopMovement();
  ember::TweenVec2(ember::Lifetime(*this), from, {from.x, target}, duration,
                   [scroll = ember::Ref<ember::ui::ScrollView>(scroll)](ember::Vec2 at) {
                     if (scroll) scroll->SetPosition(at);
                   })
      .SetEase(ease);
}

}  // namespace emberwall
