/*
 * Turns the rates table into rows once, when the screen initialises: the row at index i takes the
 * entry at index i and writes its icon, name and percent. Each row works from its own copy of the
 * entry, which OnEnable feeds back through Setup to redraw it. The static text builders look their
 * tables up on each call and fall back to white when no colour is to be had.
 */
#include "lobby/legion/canvas_legion_probability.h"

#include <fmt/format.h>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/resource_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"

namespace emberwall {

std::string UILegionProbability::GetResourceTypeString(EResourceType resource_type, const BigNumber& amount) {
  switch (resource_type) {
    case EResourceType::Gold:
    case EResourceType::Gem: return "+" + amount.ToString();
    case EResourceType::DevilStone: return "x" + amount.ToString();
    default: return "";
  }
}

std::string UILegionProbability::KindText(const RecruitRewardEntry& shown) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  switch (shown.kind) {
    case RewardKind::RandomHeroByTier: {
      const ColorGlobalDataConfig* colours = tables ? tables->ColorConfig() : nullptr;
      std::string hex = colours ? HexColor(colours->GetColorByHeroTier(shown.heroTier)) : "FFFFFF";
      return "<color=#" + hex + ">" + ExtensionLocalization::GetEnumString("HeroTier", shown.heroTier, "");
    }
    case RewardKind::Resource: {
      const ResourceGlobalDataConfig* resources = tables ? tables->ResourceInfoConfig() : nullptr;
      std::string hex =
          resources ? HexColor(resources->GetResourceInfoDataConfig(shown.resourceType).cColor) : "FFFFFF";
      return "<color=#" + hex + ">" +
             ExtensionLocalization::GetEnumString("ResourceType", shown.resourceType, "") + " " +
             GetResourceTypeString(shown.resourceType, shown.amount);
    }
  }
  return "";
}

std::string UILegionProbability::RateText(const RecruitRewardEntry& shown) {
  return fmt::format("{}%", shown.rate);
}

void UILegionProbability::Setup(const RecruitRewardEntry* shown) {
  if (!shown) return;
  entry = *shown;
  has_entry_ = true;
  // An entry of another kind leaves the icon and the name label as they were; its rate is still
  // written.
  if (shown->kind == RewardKind::RandomHeroByTier || shown->kind == RewardKind::Resource) {
    GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
    const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
    if (imgicon && sprites) imgicon->SetSprite(sprites->GetResourceIcon(shown->resourceType));
    if (txtKind) txtKind->SetText(KindText(*shown));
  }
  if (txtRate) txtRate->SetText(RateText(*shown));
}

void UILegionProbability::OnEnable() {
  ember::Component::OnEnable();
  // Before the first Setup the entry holds only defaults, which must not overwrite the labels.
  // Setup copies the entry onto itself here, which changes nothing.
  if (has_entry_) Setup(&entry);
}

void CanvasLegionProbability::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const RecruitRewardTable* table = tables ? tables->RewardTableConfig() : nullptr;
  if (!table) return;
  // The shorter list sets the count: 8 entries on 6 rows leave the last 2 entries unshown, and 6
  // entries on 8 rows leave the last 2 rows as they were.
  std::size_t count = std::min(table->entries.size(), LegionProbabilities.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (LegionProbabilities[i]) LegionProbabilities[i]->Setup(&table->entries[i]);
  }
}

}  // namespace emberwall
