/*
 * Fills a ranking row from values the caller supplies: UpdateDamage writes the number, the face
 * and the bar, while SetRank separately decides the badge. Neither compares rows, so rows meant to
 * share a scale must be given the same maximum.
 */
#include "battle/ui/ui_total_damage.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace emberwall {

void UITotalDamage::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UITotalDamage;
  info.fields.push_back(MakeField<&C::txtDamage>("txtDamage"));
  info.fields.push_back(MakeField<&C::txtRank>("txtRank"));
  info.fields.push_back(MakeField<&C::imgFillDamageBar>("imgFillDamageBar"));
  info.fields.push_back(MakeField<&C::imgFrameAvatar>("imgFrameAvatar"));
  info.fields.push_back(MakeField<&C::imgRank>("imgRank"));
  info.fields.push_back(MakeField<&C::goRank>("goRank"));
}

void UITotalDamage::SetRank(int rank) {
  // A rank outside 1 to 3 hides the badge and leaves its picture and text untouched.
  const bool badge = rank >= 1 && rank <= 3;
  goRank->SetActive(badge);
  if (!badge) return;
  // Rank 3 reads entry 2. A shorter list keeps the previous picture, but the number below is still
  // written.
  if (static_cast<std::size_t>(rank - 1) < liSpriteRank.size()) imgRank->SetSprite(liSpriteRank[rank - 1]);
  txtRank->SetText(fmt::format("{}", rank));
}

void UITotalDamage::UpdateDamage(const BigNumber& damage, const BigNumber& maxDamage, const std::string& id) {
  CurrentDamage = damage;
  txtDamage->SetText(damage.ToString());
  if (const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig())
    imgFrameAvatar->SetSprite(sprites->GetHeroInfoIconById(id));
  const double best = maxDamage.ToDouble();
  // Damage of 50 against a best of 200 fills 0.25. A best of zero gives an empty bar instead of a
  // division by zero.
  const double fill = best > 0 ? damage.ToDouble() / best : 0;
  imgFillDamageBar->fill_amount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

}  // namespace emberwall
