/*
 * Keeps the stored hit points and their displays in step and derives the percentage from them.
 * Code that changes currentHp or maxHp directly has to call UpdateHp for the displays to follow.
 */
#include "battle/combat/alive_object.h"

#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/image_progress.h"

namespace emberwall {

void AliveObject::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&AliveObject::hpProgress>("hpProgress", true));
  info.fields.push_back(
      ember::detail::MakeField<&AliveObject::feedbackProgressBar>("feedbackProgressBar", true));
  info.fields.push_back(ember::detail::MakeField<&AliveObject::hpText>("hpText", true));
  info.fields.push_back(ember::detail::MakeField<&AliveObject::tfTargetPoint>("tfTargetPoint", true));
}

void AliveObject::TakeDamage(DamageInfo info) {}
void AliveObject::TakeDamage(HeroDamageInfo damage_info) {}
void AliveObject::TakeDamage(DamageInfo info, ElementType element_type) {}
void AliveObject::TakeDamage(HeroDamageInfo damage_info, ElementType element_type) {}

void AliveObject::SetMaxHpAndFillFull(BigNumber hp) {
  // The maximum is set before UpdateHp runs, because the ratio shown there divides by maxHp.
  SetMaxHp(hp);
  currentHp = hp;
  if (ImageProgress* bar = hpProgress.Get()) bar->Init(1, 1);
  if (ImageProgress* bar = feedbackProgressBar.Get()) bar->Init(1, 1);
  UpdateHp();
}

ember::Vec2 AliveObject::GetHitPosition(const DamageInfo& info) const { return info.hitPosition; }

BigNumber AliveObject::GetCurrentHpPercent() const {
  // Returning first keeps the division out of the empty case. For the rest, 30 of 120 gives 25,
  // and 150 of 120 gives 125, which is cut to 100.
  if (currentHp <= BigNumber()) return BigNumber();
  BigNumber percent = currentHp / maxHp * BigNumber(100);
  if (percent < BigNumber()) return BigNumber();
  if (percent > BigNumber(100)) return BigNumber(100);
  return percent;
}

void AliveObject::UpdateHp() {
  ImageProgress* bar = hpProgress.Get();
  ImageProgress* second = feedbackProgressBar.Get();
  UICustomText* text = hpText.Get();
  // A unit without displays leaves before the large-number division and the text formatting.
  if (!bar && !second && !text) return;
  const float ratio = (currentHp / maxHp).ToFloat();
  if (bar) bar->UpdateByProgress(ratio);
  if (second) second->UpdateByProgress(ratio);
  if (text) text->SetText(currentHp.ToString());
}

}  // namespace emberwall
