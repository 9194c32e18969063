/*
 * Runs the screen of lucky gates by pairing three things by index: slot i shows row i of the lucky
 * table and opens panel i. Each slot is given this screen as its owner, and the screen answers
 * with the effects on the others: one panel open at a time, and the other gates held while one
 * spins. The spirit label follows the run's spirit amount through a subscription made in OnInit. A
 * tutorial can narrow the screen to one tier with DisableOtherGates and must undo that with
 * EnableInteractableGates.
 */
#include "battle/ui/canvas_in_game_lucky.h"

#include "battle/ui/ui_in_game_lucky_slot.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_lucky_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void CanvasInGameLucky::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInGameLucky;
  info.fields.push_back(MakeField<&C::slots>("slots"));
  info.fields.push_back(MakeField<&C::panelSlots>("panelSlots"));
  info.fields.push_back(MakeField<&C::txtSpirit>("txtSpirit"));
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnCanvasClose>("btnCanvasClose"));
  info.fields.push_back(MakeField<&C::tfLuckyLegend>("tfLuckyLegend", true));
  info.fields.push_back(MakeField<&C::tfButtonLuckyLegend>("tfButtonLuckyLegend", true));
}

void CanvasInGameLucky::OnInit() {
  UICanvas::OnInit();
  btnClose->onClick.Add(*this, &CanvasInGameLucky::OnClickClose);
  btnCanvasClose->onClick.Add(*this, &CanvasInGameLucky::OnClickClose);
  if (InGameResource* spirit = UserResource::GetInGameResource(EInGameResourceType::Spirit))
    spirit->Amount.Subscribe(*this, [this](const BigNumber& amount) { SetTextSpiritAmount(amount); });
  SetupSlots();
}

void CanvasInGameLucky::OnClickClose() {
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasInGameLucky>();
}

void CanvasInGameLucky::SetupSlots() {
  ResetPanelSlot();
  const InGameLuckyGlobalDataConfig* table = GlobalDataConfigLoader::Ins().InGameLuckyConfig();
  if (!table) return;
  const auto& rows = table->InGameLuckyDataConfigs();
  // The shorter list ends the pairing: with three slots and two rows, slot 2 gets neither a row
  // nor an owner. An empty slot is skipped but still uses up its row, so the later pairs do not
  // shift.
  for (std::size_t i = 0; i < slots.size() && i < rows.size(); ++i) {
    UIInGameLuckySlot* slot = slots[i].Get();
    if (!slot) continue;
    slot->Setup(rows[i]);
    slot->SetOwner(this);
  }
}

void CanvasInGameLucky::ResetPanelSlot() {
  for (const auto& panel : panelSlots) {
    if (ember::Node* node = panel.Get()) node->SetActive(false);
  }
}

// Opening one panel closes the rest in the same pass. A slot that is not in the list matches no
// index, so every panel ends up hidden.
void CanvasInGameLucky::ShowPanelSlot(const UIInGameLuckySlot* sourceSlot) {
  for (std::size_t i = 0; i < panelSlots.size(); ++i) {
    ember::Node* node = panelSlots[i].Get();
    if (node) node->SetActive(i < slots.size() && slots[i].Get() == sourceSlot);
  }
}

void CanvasInGameLucky::SetTextSpiritAmount(const BigNumber& amount) {
  if (ember::ui::Label* text = txtSpirit.Get()) text->SetText(amount.ToString());
}

// The spinning gate is left out and keeps its own button state. The others lose their button and
// play their reset when the spin starts; when it ends they only get the button back.
void CanvasInGameLucky::OnSlotSpinStateChanged(const UIInGameLuckySlot* sourceSlot, bool isSpinning) {
  for (const auto& ref : slots) {
    UIInGameLuckySlot* slot = ref.Get();
    if (!slot || slot == sourceSlot) continue;
    slot->SetButtonInteractable(!isSpinning);
    if (isSpinning) slot->PlayResetGate();
  }
}

void CanvasInGameLucky::SetCloseButtonsInteractable(bool on) {
  if (ember::ui::Button* button = btnClose.Get()) button->SetInteractable(on);
  if (ember::ui::Button* button = btnCanvasClose.Get()) button->SetInteractable(on);
}

// Only turns gates off: those of the wanted tier keep the state they had, and a slot without a
// config row is left alone. The close buttons are locked too, so the screen stays open until
// EnableInteractableGates.
void CanvasInGameLucky::DisableOtherGates(HeroTier tier) {
  for (const auto& ref : slots) {
    UIInGameLuckySlot* slot = ref.Get();
    if (slot && slot->DataConfig() && slot->DataConfig()->tier != tier) slot->SetButtonInteractable(false);
  }
  SetCloseButtonsInteractable(false);
}

void CanvasInGameLucky::EnableInteractableGates() {
  for (const auto& ref : slots) {
    if (UIInGameLuckySlot* slot = ref.Get()) slot->SetButtonInteractable(true);
  }
  SetCloseButtonsInteractable(true);
}

const UIInGameLuckySlot* CanvasInGameLucky::GateOfTier(HeroTier tier) const {
  for (const auto& ref : slots) {
    const UIInGameLuckySlot* slot = ref.Get();
    if (slot && slot->DataConfig() && slot->DataConfig()->tier == tier) return slot;
  }
  return nullptr;
}

// Without the node this gives a default Vec2, which a caller cannot tell from a real position of
// the same value.
ember::Vec2 CanvasInGameLucky::LuckyLegendPos() const {
  const ember::Node* node = tfLuckyLegend.Get();
  return node ? node->WorldPosition() : ember::Vec2{};
}

ember::Vec2 CanvasInGameLucky::ButtonLuckyLegendPos() const {
  const ember::Node* node = tfButtonLuckyLegend.Get();
  return node ? node->WorldPosition() : ember::Vec2{};
}

}  // namespace emberwall
