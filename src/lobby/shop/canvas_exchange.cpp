/*
 * Trades hero pieces for DevilStone in whole batches. Opening the screen clears the selection and
 * builds one cell per hero holding pieces; a tap on a cell loads that hero's tier row into
 * requirePieces and rewardDevilStone, and the step buttons move currentExchangeCount. Exchange
 * goes straight to PerformExchange or through the confirmation first, depending on the tier.
 * PerformExchange takes the pieces, grants the stones, saves, and then rebuilds the list, because
 * the cells show counts read when they were made.
 */
#include "lobby/shop/canvas_exchange.h"

#include <algorithm>
#include <string>

#include "config/color_global_data_config.h"
#include "config/exchange_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"
#include "foundation/text_arguments.h"
#include "player/legion_save_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Numbers are written with their thousands grouped; a label that is not set is skipped.
void Write(const ember::Ref<ember::ui::Label>& label, int value) {
  if (ember::ui::Label* live = label.Get()) live->SetText(GroupThousands(value));
}

// The tier alone picks the row, so heroes of one tier share a rate. The result can be null, and
// callers treat that as no exchange.
const ExchangeReward* RowOf(const LegionSaveData& record) {
  return GlobalDataConfigLoader::Instance<ExchangeConfig>("ExchangeConfig").GetExchangeReward(record.tier);
}

}  // namespace

// ---- A hero of the list

void UIExchange::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnSelect.Get()) {
    // onSelected is read at the tap, so the list may assign it after the button has been wired.
    button->onClick.Add(ember::Lifetime(*this), [this] {
      if (onSelected && record_) onSelected(*this, record_);
    });
  }
}

void UIExchange::SetUp(LegionSaveDataPtr record) {
  record_ = std::move(record);
  // The mark goes before the null check, so a cell given no record does not stay selected.
  SetSelected(false);
  if (!record_) return;
  if (UIGameResource* cell = uiGameResource.Get())
    cell->Setup(ShownResourceOf(GameResourceHeroPiece(record_->id, BigNumber(record_->GetPieces()))));
}

void UIExchange::SetSelected(bool selected) { SetShown(imgSelect, selected); }

// ---- The screen

UserLegionData* CanvasExchange::Data() {
  UserData* data = UserResource::Data();
  return data ? data->LegionData.get() : nullptr;
}

ember::Event<>& CanvasExchange::OnExchanged() {
  static ember::Event<> event;
  return event;
}

bool CanvasExchange::HasExchangeableHeroPiece() {
  const UserLegionData* legion = Data();
  if (!legion) return false;
  for (const LegionSaveDataPtr& record : legion->GetListLegionHasPieces()) {
    const ExchangeReward* row = record ? RowOf(*record) : nullptr;
    // One full batch is enough: with a row of 10 pieces, a hero holding 10 counts and one holding
    // 9 does not.
    if (row && record->GetPieces() >= row->starShard.ToInt()) return true;
  }
  return false;
}

void CanvasExchange::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  const std::pair<ember::Ref<ember::ui::Button>, int> steps[] = {
      {btnMinus, -1}, {btnMinus10, -10}, {btnPlus, 1}, {btnPlus10, 10}};
  for (const auto& [button, delta] : steps) {
    // The init-capture copies the step, since a C++17 lambda cannot capture a structured binding
    // by name.
    if (ember::ui::Button* live = button.Get())
      live->onClick.Add(life, [this, d = delta] { ChangeCount(d); });
  }
  if (btnExchange) btnExchange->onClick.Add(life, [this] { Exchange(); });
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
}

void CanvasExchange::Open() {
  UICanvas::Open();
  ResetSelectionState();
  SetUp();
}

// Returns the screen to its state with nothing picked: hint shown, counters at 0 and the exchange
// button swapped for the not-enough one. RefreshUI cannot do this, as it returns at once without
// currentData.
void CanvasExchange::ResetSelectionState() {
  currentData.reset();
  currentExchangeCount = 0;
  requirePieces = 0;
  rewardDevilStone = 0;
  SetSelectedItem(nullptr);
  SetFragmentState(false);
  Write(txtCount, 0);
  Write(txtDevilStone, 0);
  Write(txtMul, 0);
  SetShown(btnExchange, false);
  SetShown(btnNotEnough, true);
}

void CanvasExchange::SetUp() {
  // The old cells are destroyed before their refs are dropped; clearing the vector first would
  // leave the nodes in the container.
  for (const auto& cell : uiExchanges) {
    if (UIExchange* live = cell.Get()) live->GetNode().Destroy();
  }
  uiExchanges.clear();
  const UserLegionData* legion = Data();
  if (!legion || !prefabUIExchange || !container) return;
  for (const LegionSaveDataPtr& record : legion->GetListLegionHasPieces()) {
    ember::Node& node = ember::Clone(*prefabUIExchange, *container);
    node.SetName(record->id);  // cells go by their hero
    node.SetActive(true);
    auto* cell = node.GetComponent<UIExchange>();
    if (!cell) continue;
    cell->SetUp(record);
    cell->onSelected = [this](UIExchange& picked, const LegionSaveDataPtr& of) { SetupClick(picked, of); };
    uiExchanges.emplace_back(*cell);
  }
}

void CanvasExchange::SetupClick(UIExchange& cell, const LegionSaveDataPtr& record) {
  currentData = record;
  SetSelectedItem(&cell);
  SetFragmentState(true);
  if (const UIGameResource* shown = cell.uiGameResource.Get()) {
    if (imgFrame && shown->imgFrame) imgFrame->SetSprite(shown->imgFrame->sprite);
    if (imgIcon && shown->imgHeroIcon) imgIcon->SetSprite(shown->imgHeroIcon->sprite);
  }
  const ExchangeReward* row = record ? RowOf(*record) : nullptr;
  // Without a row both numbers are 0, which RefreshUI and PerformExchange read as an exchange that
  // cannot happen.
  requirePieces = row ? row->starShard.ToInt() : 0;
  rewardDevilStone = row ? row->devilStone : 0;
  // The counter starts at one piece, not one batch, so with a row of 10 the exchange button stays
  // hidden until the player steps up to 10.
  currentExchangeCount = 1;
  RefreshUI();
}

// Passing null matches no live cell and so clears all the marks.
void CanvasExchange::SetSelectedItem(UIExchange* cell) {
  for (const auto& each : uiExchanges) {
    if (UIExchange* live = each.Get()) live->SetSelected(live == cell);
  }
}

void CanvasExchange::SetFragmentState(bool hasSelection) {
  SetShown(objText, !hasSelection);
  SetShown(objFragment, hasSelection);
}

void CanvasExchange::ChangeCount(int delta) {
  if (!currentData) return;
  // Clamped between 0 and the pieces held: with 37 pieces, 30 plus 10 gives 37, and 3 minus 10
  // gives 0.
  currentExchangeCount = std::min(std::max(0, currentExchangeCount + delta), currentData->GetPieces());
  RefreshUI();
}

void CanvasExchange::WritePreviews() {
  // Integer division drops the incomplete batch. With 25 counted, 10 per batch and 50 stones a
  // batch, the previews read 20 pieces and 100 stones, while txtMul still shows 25. The guard also
  // avoids dividing by zero.
  const int batches = requirePieces >= 1 ? currentExchangeCount / requirePieces : 0;
  Write(txtCount, batches * requirePieces);
  Write(txtDevilStone, batches * rewardDevilStone);
}

void CanvasExchange::RefreshUI() {
  if (!currentData) return;
  Write(txtMul, currentExchangeCount);
  WritePreviews();
  const bool possible = requirePieces >= 1 && rewardDevilStone >= 1 && currentExchangeCount >= requirePieces;
  SetShown(btnExchange, possible);
  SetShown(btnNotEnough, !possible);
}

bool CanvasExchange::ShouldConfirmBeforeExchange() const {
  if (!currentData) return false;
  const int tier = static_cast<int>(currentData->tier);
  // Each tier from 0 to 4 owns one bit of the mask: tier 4 tests 1 << 4 = 16, the Mythic flag. The
  // range check keeps the shift valid, and a tier outside it exchanges without asking.
  return tier >= 0 && tier <= 4 && (confirmExchangeFragment & (1 << tier)) != 0;
}

void CanvasExchange::Exchange() {
  if (!ShouldConfirmBeforeExchange()) {
    PerformExchange();
    return;
  }
  CanvasConfirmExchange* confirm = UIManager::Ins().OpenUI<CanvasConfirmExchange>();
  if (!confirm) return;
  // The callback runs later, so it holds a ref and checks it instead of relying on a bare this.
  confirm->Show([self = ember::Ref<CanvasExchange>(this)] {
    if (self) self->PerformExchange();
  });
}

void CanvasExchange::PerformExchange() {
  if (!currentData || requirePieces < 1 || rewardDevilStone < 1) return;
  const int batches = currentExchangeCount / requirePieces;
  if (batches * requirePieces < requirePieces) return;
  // The pieces are taken first; if that fails, nothing is granted or saved.
  if (!UserResource::ConsumeCardPiece(*currentData, batches * requirePieces)) return;
  GameResourcePtr granted = UserResource::AddGameResource(
      std::make_shared<GameResource>(EResourceType::DevilStone, BigNumber(batches * rewardDevilStone)));
  // The pieces given and the stones received reach the file together.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("PerformExchange");
  currentExchangeCount = 0;
  // SetUp comes before ResetSelectionState, so the selection is cleared on the new cells and
  // currentData no longer names the hero just exchanged.
  SetUp();
  ResetSelectionState();
  // Listeners run once the list and the selection are settled, even when the grant returned
  // nothing to show.
  OnExchanged().Invoke();
  if (!granted) return;
  if (CanvasRewardRecap* recap = UIManager::Ins().OpenUI<CanvasRewardRecap>())
    recap->ShowRewardRecap(granted);
}

// ---- The confirmation

void CanvasConfirmExchange::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnYes) btnYes->onClick.Add(life, [this] { OnClickYes(); });
  if (btnNo) btnNo->onClick.Add(life, [this] { CloseDirectly(); });
}

void CanvasConfirmExchange::WriteDescription() {
  ember::ui::Label* text = txtDescription.Get();
  if (!text) return;
  // Without a colour config the two hex codes below stand in, so the sentence is still coloured.
  const ColorGlobalDataConfig* colors = GlobalDataConfigLoader::Ins().ColorConfig();
  const std::string fragments = FormatStringThenColor(
      ExtensionLocalization::GetString("Shop", "ExchangeMythicFragments", STR_MYTHIC_FRAG),
      colors ? HexColor(colors->cTextMythicFrag) : "FF5D6C");
  const std::string gem =
      FormatStringThenColor(ExtensionLocalization::GetString("Shop", "ExchangeDevilGem", STR_DEVIL_GEM),
                            colors ? HexColor(colors->cTextDevilGem) : "B06BFF");
  text->SetText(FillArguments(
      ExtensionLocalization::GetString("Shop", "ExchangeConfirm", "Are you sure exchange this {0} into {1}?"),
      {fragments, gem}));
}

// The sentence is written at each showing, so that it follows the language.
void CanvasConfirmExchange::Show(std::function<void()> yesCallback) {
  onYes = std::move(yesCallback);
  WriteDescription();
}

void CanvasConfirmExchange::OnClickYes() {
  // The callback is moved out and cleared before it runs, so a second tap on yes cannot exchange
  // twice. Closing first also means that the recap it may open comes after this pop-up has gone.
  std::function<void()> callback = std::move(onYes);
  onYes = nullptr;
  CloseDirectly();
  if (callback) callback();
}

}  // namespace emberwall
