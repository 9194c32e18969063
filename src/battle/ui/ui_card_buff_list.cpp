/*
 * Lists the cards held in the run and shows a card's text in a tooltip when its cell is tapped.
 * Enabling the list only sets a flag; the next LateUpdate runs Setup, which takes one pooled cell
 * per card effect and fills it from a CardBuffItemData. A tapped cell lights its frame and gives
 * CanvasCardForce a callback that puts the frame out again when the tooltip closes or moves on to
 * another card.
 */
#include "battle/ui/ui_card_buff_list.h"

#include <fmt/format.h>

#include <utility>

#include "battle/flow/run_screens.h"
#include "battle/run/in_game_card_manager.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_card_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/table_text.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "foundation/object_pool.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

// Looks the text up afresh by card id, while Des() returns the copy stored when the item was
// built.
std::string CardBuffItemData::GetDescription() const { return TableText("InGameCardDescription", cardId_); }

// ---- A cell --------------------------------------------------------------------------------------------

void CardBuffCell::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CardBuffCell;
  info.fields.push_back(MakeField<&C::icon>("icon"));
  info.fields.push_back(MakeField<&C::bgCard>("bgCard"));
  info.fields.push_back(MakeField<&C::txtAmount>("txtAmount"));
  info.fields.push_back(MakeField<&C::btnUICardFoce>("btnUICardFoce"));
  info.fields.push_back(MakeField<&C::tfShowInfo>("tfShowInfo"));
  info.fields.push_back(MakeField<&C::goSelect>("goSelect", true));
}

void CardBuffCell::Start() {
  CachedBehaviour::Start();
  btnUICardFoce->onClick.Add(*this, &CardBuffCell::OnShowUICardFoce);
}

void CardBuffCell::Setup(const CardBuffItemData* itemData) {
  // A null item leaves the cell exactly as it was, including whether it is shown.
  if (!itemData) return;
  // Copied, because UICardBuffList::Setup passes the address of a local that is gone after the
  // loop step.
  dataConfig = *itemData;
  const InGameCardGlobalDataConfig* cards = GlobalDataConfigLoader::Ins().InGameCardConfig();
  // Without the card table the sprite name is set to empty, whereas a missing sprite table leaves
  // the background unchanged.
  icon->SetSprite(cards ? cards->GetInGameCardSpriteByID(itemData->CardId(), "") : std::string());
  if (const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig())
    bgCard->SetSprite(sprites->GetCardBuffCellTier(itemData->Tier()));
  txtAmount->SetText(fmt::format("x{}", itemData->Amount()));
  // A pooled cell may still have its frame lit from earlier use.
  HideSelect();
  GetNode().SetActive(true);
}

void CardBuffCell::HideSelect() {
  if (ember::Node* frame = goSelect.Get()) frame->SetActive(false);
}

void CardBuffCell::OnShowUICardFoce() {
  // A cell that was never set up has no data and ignores the tap.
  if (!dataConfig) return;
  // The raw text and the card's value are combined here, at tap time, so the cell itself stores
  // the unformatted description.
  const std::string description = FormatTierDescription(dataConfig->Des(), dataConfig->Value());
  if (ember::Node* frame = goSelect.Get()) frame->SetActive(true);
  CanvasCardForce* tooltip = OpenRunScreen<CanvasCardForce>();
  if (!tooltip) return;
  // The callback is kept by the tooltip and may run after this cell is destroyed. Holding a Ref
  // and checking it, rather than capturing this, covers that case.
  ember::Ref<CardBuffCell> self(this);
  tooltip->ShowInfo(description, *tfShowInfo, [self] {
    if (CardBuffCell* cell = self.Get()) cell->HideSelect();
  });
}

// ---- The list ------------------------------------------------------------------------------------------

void UICardBuffList::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UICardBuffList::gameObjectPoolController>("gameObjectPoolController"));
  info.fields.push_back(MakeField<&UICardBuffList::cellPrefab>("cellPrefab"));
}

void UICardBuffList::OnEnable() {
  CachedBehaviour::OnEnable();
  setupPending_ = true;
}

void UICardBuffList::LateUpdate() {
  // Reads and clears the flag in one go, so the list is built once per enabling and not every
  // frame.
  if (!std::exchange(setupPending_, false)) return;
  Setup();
}

void UICardBuffList::OnDisable() {
  // Cells are only switched off here, so the pool can hand them out at the next enabling;
  // OnDestroy clears the pool for good.
  if (GameObjectPoolController* pool = gameObjectPoolController.Get()) pool->DisableAllObjectInPool();
  CachedBehaviour::OnDisable();
}

void UICardBuffList::OnDestroy() {
  if (GameObjectPoolController* pool = gameObjectPoolController.Get()) pool->ClearAllObjectInPool();
  CachedBehaviour::OnDestroy();
}

void UICardBuffList::Setup() {
  // Emptied before the early return, so Cells() does not report old cells when the pool or the
  // card manager is missing.
  cardBuffs.clear();
  GameObjectPoolController* pool = gameObjectPoolController.Get();
  InGameCardManager* manager = InGameCardManager::Find();
  if (!pool || !manager) return;
  // The pool is configured on first use only; later calls find the prefab set. New cells go under
  // the pool's own node.
  if (!pool->Prefab()) {
    pool->SetPrefab(cellPrefab->GetNode());
    pool->SetContainer(pool->GetNode());
  }
  const InGameCardGlobalDataConfig* table = GlobalDataConfigLoader::Ins().InGameCardConfig();
  for (const auto& effect : manager->GetAllCardEffect()) {
    if (!effect) continue;
    auto* cell = pool->GetObjectFromPool<CardBuffCell>();
    if (!cell) continue;
    // Falls back to Common both when the table is missing and when it does not know the id.
    const HeroTier tier = table ? table->GetTierById(effect->Id(), HeroTier::Common) : HeroTier::Common;
    const CardBuffItemData item(effect->Id(), TableText("InGameCardDescription", effect->Id()), tier,
                                effect->Value(), effect->Amount());
    cell->Setup(&item);
    // Stored in the order of GetAllCardEffect, with empty effects and failed pool requests
    // skipped, so an index here need not match an index there.
    cardBuffs.emplace_back(cell);
  }
}

// ---- The tooltip ---------------------------------------------------------------------------------------

void CanvasCardForce::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasCardForce::txtDescription>("txtDescription"));
  info.fields.push_back(MakeField<&CanvasCardForce::rectTfContent>("rectTfContent", true));
}

void CanvasCardForce::ShowInfo(const std::string& info, const ember::ui::Rect& sourceRect,
                               std::function<void()> onHide) {
  // The tooltip can be reused while still open, so the previous cell's callback runs before the
  // new one is stored. Emptying the member first means that callback cannot be run a second time.
  if (std::function<void()> previous = std::exchange(_onHide, nullptr)) previous();
  _onHide = std::move(onHide);
  txtDescription->SetText(info);
  SetPosition(sourceRect);
}

void CanvasCardForce::SetPosition(const ember::ui::Rect& sourceRect) {
  PinBubbleTo(rectTfContent.Get(), sourceRect, _offset);
}

void CanvasCardForce::OnDisable() {
  // Closing the tooltip by whatever route puts the cell's frame out. After the exchange nothing is
  // left for a later OnDisable to call.
  if (std::function<void()> hide = std::exchange(_onHide, nullptr)) hide();
  CanvasTooltip::OnDisable();
}

}  // namespace emberwall
