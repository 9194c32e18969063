/*
 * Fills a recycled list with one cell per gate and lets the player fight the current gate or
 * quick-clear the one before it. Open hands the list a filler that calls UpdateContent on each
 * row, which derives the gate's status and rewards from the save and the mode's table, then sets
 * the cell's looks to match. The save's lastGateId decides every status, and bliztChanceRemain
 * decides whether a quick clear is on offer. A quick clear spends a chance, grants the reward,
 * saves and then refreshes its own cell; a challenge leaves for the gameplay scene.
 */
#include "lobby/modes/canvas_dungeon_gate.h"

#include <stdexcept>
#include <string>

#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "config/dungeon_gate_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "foundation/big_number.h"
#include "lobby/modes/canvas_dungeon.h"
#include "player/dungeon_gate_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

namespace {

void SetArgument(const ember::Ref<LocalizeStringEvent>& text, int value) {
  if (LocalizeStringEvent* live = text.Get()) {
    live->SetArguments({std::to_string(value)});
    live->RefreshString();
  }
}

void ShowReward(const ember::Ref<UIGameResource>& cell, const GameResourcePtr& reward) {
  if (UIGameResource* live = cell.Get(); live && reward) live->Setup(ShownResourceOf(*reward));
}

}  // namespace

// With lastGateId 5, gate 6 is Locked, gate 5 Challenge, gate 4 Clear and gate 3 Completed. With
// lastGateId 1 no row is Clear, because the rows start at gate 1.
EGateStatus GateStatusOf(int gate, int lastGateId) {
  if (gate > lastGateId) return EGateStatus::Locked;
  if (gate == lastGateId) return EGateStatus::Challenge;
  if (gate == lastGateId - 1) return EGateStatus::Clear;
  return EGateStatus::Completed;
}

// ---- A gate

void UIDungeonGate::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIDungeonGate;
  info.fields.push_back(MakeField<&C::lseGate>("lseGate"));
  info.fields.push_back(MakeField<&C::lseTurn>("lseTurn"));
  info.fields.push_back(MakeField<&C::btnChallenge>("btnChallenge"));
  info.fields.push_back(MakeField<&C::btnClear>("btnClear"));
  info.fields.push_back(MakeField<&C::uiMainResource>("uiMainResource"));
  info.fields.push_back(MakeField<&C::uiGemResource>("uiGemResource"));
  info.fields.push_back(MakeField<&C::notification>("notification"));
  info.fields.push_back(MakeField<&C::goCompleted>("goCompleted"));
  info.fields.push_back(MakeField<&C::goClear>("goClear"));
  info.fields.push_back(MakeField<&C::goChallenge>("goChallenge"));
  info.fields.push_back(MakeField<&C::goLocked>("goLocked"));
}

// The handlers are added once per cell, not per fill. They read _mode and _mainReward at the
// moment of the click, so a row recycled for another gate needs no new wiring.
void UIDungeonGate::Awake() {
  UIComponent::Awake();
  if (ember::ui::Button* challenge = btnChallenge.Get())
    challenge->onClick.Add(ember::Lifetime(*this), [this] { OnClickChallenge(); });
  if (ember::ui::Button* clear = btnClear.Get())
    clear->onClick.Add(ember::Lifetime(*this), [this] { OnClickClear(); });
  if (LocalizeStringEvent* gate = lseGate.Get()) gate->ShowInOwnLabel(*this);
  if (LocalizeStringEvent* turn = lseTurn.Get()) turn->ShowInOwnLabel(*this);
}

// Looked up afresh at each call instead of being kept in the cell; it can be null, and the callers
// check for that.
DungeonGateData* UIDungeonGate::Save() const { return DungeonGateSave(_mode); }

// Rows are recycled, so whatever depends on the gate has to be set again here, or the cell would
// keep the values of the gate it showed before.
void UIDungeonGate::UpdateContent(EGamePlayMode mode, int gateId) {
  _mode = mode;
  _gateId = gateId;
  const DungeonGateData* save = Save();
  // Without a save the player counts as standing at gate 1: that gate is Challenge and the later
  // ones are Locked.
  _lastGateId = save ? save->lastGateId : 1;
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(mode);
  const EResourceType type = table ? table->baseRewardResource : EResourceType::None;
  // The gem reward is made at the fill: a cell may be filled before it has ever been shown.
  _gemReward =
      std::make_shared<GameResource>(EResourceType::Gem, table ? table->baseGemRewardAmount : BigNumber());
  // The status is worked out before the reward because a Clear gate pays half. The member status
  // still holds the old value until SetStatus runs below.
  const EGateStatus next = GateStatusOf(gateId, _lastGateId);
  double amount = DungeonGateReward(mode, gateId);
  // Exact halves go to the even neighbour: 25 becomes 12.5 and then 12, while 27 becomes 13.5 and
  // then 14. This is also the amount OnClickClear grants, so the cell shows what will be paid.
  if (next == EGateStatus::Clear) amount = RoundHalfEven(amount / 2);
  _mainReward = std::make_shared<GameResource>(type, BigNumber(amount));
  SetGate();
  ShowReward(uiGemResource, _gemReward);
  SetStatus(next);
  ShowReward(uiMainResource, _mainReward);
}

void UIDungeonGate::SetGate() { SetArgument(lseGate, _gateId); }

void UIDungeonGate::SetTurn() {
  const DungeonGateData* save = Save();
  SetArgument(lseTurn, save ? save->bliztChanceRemain.Value() : 0);
}

void UIDungeonGate::SetStatus(EGateStatus value) {
  status = value;
  switch (value) {
    // None is stored but leaves the cell's looks as they were.
    case EGateStatus::None: return;
    case EGateStatus::Locked: return SetGateStatusLocked();
    case EGateStatus::Completed: return SetGateStatusCompleted();
    case EGateStatus::Challenge: return SetGateStatusChallenge();
    case EGateStatus::Clear: return SetGateStatusClear();
  }
  // Each named status returns above, so only a value outside the enum gets here, such as one cast
  // from a bad integer.
  throw std::out_of_range("status");
}

// The match is by address, so the argument must be one of the four members itself; a copy of the
// reference would match none of them and hide all four looks.
void UIDungeonGate::ShowOnly(const ember::Ref<ember::Node>& look) {
  for (const ember::Ref<ember::Node>* each : {&goCompleted, &goClear, &goChallenge, &goLocked})
    SetShown(*each, each == &look);
}

// The gem reward shows on gates not yet passed, Locked and Challenge, and is hidden on Completed
// and Clear.
void UIDungeonGate::SetGateStatusLocked() {
  ShowOnly(goLocked);
  SetShown(uiGemResource, true);
  if (UINotification* dot = notification.Get()) dot->HideNotification();
}

void UIDungeonGate::SetGateStatusChallenge() {
  ShowOnly(goChallenge);
  SetShown(uiGemResource, true);
  if (UINotification* dot = notification.Get()) dot->HideNotification();
}

void UIDungeonGate::SetGateStatusCompleted() {
  ShowOnly(goCompleted);
  SetShown(uiGemResource, false);
  if (UINotification* dot = notification.Get()) dot->HideNotification();
}

// Also run after each quick clear, to bring the dot, the counter and the button in line with the
// chances left. With none left, or no save, the dot is hidden and the button cannot be pressed.
void UIDungeonGate::SetGateStatusClear() {
  ShowOnly(goClear);
  SetShown(uiGemResource, false);
  const DungeonGateData* save = Save();
  const int left = save ? save->bliztChanceRemain.Value() : 0;
  if (UINotification* dot = notification.Get()) {
    if (left >= 1) {
      dot->SetNotification(ENotificationType::New);
    } else {
      dot->HideNotification();
    }
  }
  SetTurn();
  if (ember::ui::Button* clear = btnClear.Get()) clear->interactable = left > 0;
}

void UIDungeonGate::OnClickChallenge() {
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasBlockRaycast>();
  // Only the mode goes along with the request; _gateId is not passed on.
  if (SceneHandler* scenes = SceneHandler::Find())
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, _mode);
}

void UIDungeonGate::OnClickClear() {
  DungeonGateData* save = Save();
  // Leaves before anything is spent when there is no save, no chance left or the cell has not been
  // filled yet.
  if (!save || !save->HasAvailableBliztChance() || !_mainReward) return;
  save->TryConsumeBlizt();
  const GameResourceList granted{_mainReward};
  UserResource::AddGameResource(granted);
  // Saved after both the spending and the grant, so one write carries the two together.
  if (UserDataManager* data = UserDataManager::Find()) data->SaveUserData("OnClickClear");
  if (UIManager* screens = UIManager::Find()) {
    if (CanvasRewardRecap* recap = screens->OpenUI<CanvasRewardRecap>()) recap->ShowRewardRecap(granted);
  }
  // lastGateId has not moved, so the gate stays Clear and needs no full refill; only its chances
  // have changed.
  SetGateStatusClear();
}

// ---- The screen

void CanvasDungeonGate::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasDungeonGate::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&CanvasDungeonGate::gateList>("gateList"));
}

void CanvasDungeonGate::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* close = btnClose.Get())
    close->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

int CanvasDungeonGate::GateCount() const {
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(Mode());
  // A mode without a table gives an empty list.
  return table ? table->cappingGate : 0;
}

void CanvasDungeonGate::FillList() {
  ember::ui::RecyclingList* list = gateList.Get();
  if (!list) return;
  const EGamePlayMode mode = Mode();
  // The mode is captured by value, so the filler, which the list may call again while scrolling,
  // does not depend on this screen. List indices start at 0 and gates at 1, hence index + 1.
  list->SetData(GateCount(), [mode](ember::Node& row, int index) {
    if (auto* cell = row.GetComponent<UIDungeonGate>()) cell->UpdateContent(mode, index + 1);
  });
}

void CanvasDungeonGate::Open() {
  UICanvas::Open();
  // Filled at every opening: the gates and today's quick clears follow the save.
  FillList();
  const DungeonGateData* save = DungeonGateSave(Mode());
  // Must come after FillList, since SelectCell checks the index against the list's count.
  SelectCell((save ? save->lastGateId : 1) - 1);
}

void CanvasDungeonGate::SelectCell(int index) {
  ember::ui::RecyclingList* list = gateList.Get();
  // An index outside the list leaves the scroll position alone: with 50 gates and lastGateId 51,
  // the index is 50 and nothing moves.
  if (!list || index < 0 || index >= list->Count()) return;
  // The gate passed last stays in sight above the one to fight.
  list->ScrollToIndex(index - 1);
}

// Null when the list has no row for that gate, so callers must be ready for it.
UIDungeonGate* CanvasDungeonGate::CellOf(int gateId) const {
  ember::ui::RecyclingList* list = gateList.Get();
  ember::Node* row = list ? list->RowFor(gateId - 1) : nullptr;
  return row ? row->GetComponent<UIDungeonGate>() : nullptr;
}

void CanvasDungeonGate::CloseDirectly() {
  UICanvas::CloseDirectly();
  // The hub comes back only where the screen manager has one to open, and on the Daily tab.
  if (UIManager* screens = UIManager::Find(); screens && screens->HasScreen<CanvasDungeon>()) {
    if (CanvasDungeon* hub = screens->OpenUI<CanvasDungeon>()) hub->OpenTab(ETabDungeon::Daily);
  }
}

}  // namespace emberwall
