// The screens of the two dungeon gates, the golden dwarf warehouse and the spell caster archives: a ladder
// of numbered gates in a scrolling list, from gate 1 to the table's `cappingGate`, opened on the gate to
// fight next. The save's `lastGateId` is that gate: the ones below it are passed, the ones above locked.
//
// A cell shows its gate's number, its reward (the gate's main reward, growing with the gate) and, while
// the gate is not yet passed, the gems a win adds. The gate to fight has Challenge, which starts its run;
// the gate passed last can be swept (a quick clear) for half its main reward, once per quick clear left
// today: the sweep pays and saves at once and shows what it paid. The gems are not part of a sweep.
#pragma once

#include <memory>

#include "config/game_resource.h"
#include "engine/data/enum.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class RecyclingList;
}  // namespace ember::ui

namespace emberwall {

class DungeonGateData;
class LocalizeStringEvent;
class UIGameResource;
class UINotification;

EMBER_ENUM(EGateStatus, None = 0, Locked = 1, Completed = 2, Challenge = 3, Clear = 4);

// The status of gate `gate` when `lastGateId` is the gate to fight.
EGateStatus GateStatusOf(int gate, int lastGateId);

class UIDungeonGate final : public UIComponent {
 public:
  ember::Ref<LocalizeStringEvent> lseGate;  // {0}: the gate's number
  ember::Ref<LocalizeStringEvent> lseTurn;  // {0}: the quick clears left today
  ember::Ref<ember::ui::Button> btnChallenge, btnClear;
  ember::Ref<UIGameResource> uiMainResource, uiGemResource;
  ember::Ref<UINotification> notification;
  ember::Ref<ember::Node> goCompleted, goClear, goChallenge, goLocked;

  // Fills the cell for the gate of `mode`, from the save as it is now.
  void UpdateContent(EGamePlayMode mode, int gateId);
  // Stores the status and applies its look; a value outside the enumeration throws std::out_of_range.
  void SetStatus(EGateStatus value);
  void OnClickChallenge();
  void OnClickClear();

  EGateStatus Status() const { return status; }
  int GateId() const { return _gateId; }
  const GameResourcePtr& MainReward() const { return _mainReward; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIDungeonGate, UIComponent)

 protected:
  void Awake() override;

 private:
  DungeonGateData* Save() const;
  void SetGate();
  void SetTurn();
  void SetGateStatusLocked();
  void SetGateStatusCompleted();
  void SetGateStatusChallenge();
  void SetGateStatusClear();
  void ShowOnly(const ember::Ref<ember::Node>& look);

  EGateStatus status = EGateStatus::None;
  EGamePlayMode _mode = EGamePlayMode::None;
  int _gateId = 0;
  int _lastGateId = 0;
  GameResourcePtr _mainReward, _gemReward;
};

// A gate screen; the two modes' screens differ only in their play mode.
class CanvasDungeonGate : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::RecyclingList> gateList;

  void OnInit() override;
  // The list opens on the gate to fight next.
  void Open() override;
  // Back to the hub, on its Daily tab.
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  // Scrolls to a gate's cell, counted from 0; outside the list it does nothing.
  void SelectCell(int index);
  int GateCount() const;
  // The cell showing a gate, or null while it is out of view.
  UIDungeonGate* CellOf(int gateId) const;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasDungeonGate, UICanvas)

 protected:
  virtual EGamePlayMode Mode() const { return EGamePlayMode::None; }

 private:
  void FillList();
};

}  // namespace emberwall
