// The heads-up modules of the gameplay screen. Each module is a template that names the play modes it
// serves; the screen spawns, when a run starts, those that serve the run's mode (a crown-mission run takes
// the campaign's). Besides the general module with the spin button (ui_in_game_general.h) there are the
// small panels of the boss raid and the infinity tower, and the two lose-menu layouts, which are content
// only.
#pragma once

#include <vector>

#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
class Label;
}  // namespace ember::ui

namespace emberwall {

class UIInGame : public UIComponent {
 public:
  std::vector<EGamePlayMode> supportedModes;

  bool SupportMode(EGamePlayMode mode) const;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

  DESCRIBE(UIInGame, UIComponent, supportedModes)
};

class UIInGameBossRaid final : public UIInGame {
 public:
  void OnClickStartBattle() {}

 protected:
  void Start() override;

  DESCRIBE(UIInGameBossRaid, UIInGame)
};

// The tower's panel: the floor being climbed, and the list of the trade-offs taken so far.
class UIInGameInfinityTower final : public UIInGame {
 public:
  ember::Ref<ember::ui::Button> btnShowTradeOff;
  ember::Ref<ember::ui::Label> txtFloor;  // optional; "{0}" of its text is the floor

  void OnClickOpenTradeOff();

 protected:
  void Start() override;
  void Update() override;

 private:
  int shownFloor_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameInfinityTower, UIInGame)
};

class UIIngameGeneralLoseMenu final : public UIInGame {
  DESCRIBE(UIIngameGeneralLoseMenu, UIInGame)
};

class UIIngameInfinityTowerLoseMenu final : public UIInGame {
  DESCRIBE(UIIngameInfinityTowerLoseMenu, UIInGame)
};

}  // namespace emberwall
