/*
 * Draws price items against what the player holds. ShowCost hands items to cells, and a cell's
 * Refresh looks up the held amount anew, so a cell must be refreshed after the wallet changes.
 */
#include "lobby/legion/ui_game_resource_require.h"

#include "foundation/extension_text.h"
#include "player/user_data.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {

namespace {

// Hero pieces are counted in that hero's legion record and essence by its element; other items are
// looked up by resource type alone, which couldn't tell two heroes' pieces apart.
BigNumber Held(const GameResource& item) {
  if (const auto* pieces = dynamic_cast<const GameResourceHeroPiece*>(&item)) {
    UserData* data = UserResource::Data();
    LegionSaveDataPtr record = data && data->LegionData
                                   ? data->LegionData->GetLegionSaveDataByIdNoFallback(pieces->HeroId.Value())
                                   : nullptr;
    // A hero without a record holds 0 pieces.
    return record ? BigNumber(record->pieces) : BigNumber(0);
  }
  if (const auto* essence = dynamic_cast<const GameResourceEssence*>(&item)) {
    UserResourceData* wallet = UserResource::Wallet();
    return wallet ? wallet->GetGameResource(essence->ElementType.Value())->GetAmount() : BigNumber(0);
  }
  GameResourcePtr held = UserResource::GetResource(item.GetResourceType());
  return held ? held->GetAmount() : BigNumber(0);
}

}  // namespace

std::string UIGameResourceRequire::RequireText(const BigNumber& held, const BigNumber& required) {
  const DescriptionColors& colors = CurrentDescriptionColors();
  // Exactly enough counts as enough: 50 held of 50 required takes the buff colour.
  const std::string& color = held >= required ? colors.buff : colors.not_enough;
  return "<color=#" + color + ">" + held.ToStringUI() + "</color>/" + required.ToStringUI();
}

void UIGameResourceRequire::Refresh() {
  if (!uiData) return;
  if (imgIcon) imgIcon->SetSprite(ResourceArt::Current().IconSprite(*ShownResourceOf(*uiData)));
  if (txtResource) txtResource->SetText(RequireText(Held(*uiData), uiData->GetAmount()));
}

void ShowCost(const std::vector<ember::Ref<UIGameResourceRequire>>& cells, const GameResourceList& cost) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    UIGameResourceRequire* cell = cells[i].Get();
    if (!cell) continue;
    // With two items and three cells, cells 0 and 1 show and cell 2 hides. Items beyond the last
    // cell aren't shown.
    if (i < cost.size()) {
      cell->Show(cost[i], false);
    } else {
      cell->Hide(true);
    }
  }
}

}  // namespace emberwall
