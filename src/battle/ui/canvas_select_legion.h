// The boss raid's legion selection: before the fight the player picks the raid's heroes over a few rounds.
// Each round shows its candidates as cards; the player ticks the round's quota of them and confirms, and
// the next round brings new candidates; in the last round the battle button summons every pick and starts
// the fight. A refresh, paid by a rewarded ad, replaces the round's candidates while the raid's refreshes
// last. The rules are the raid service's: the screen shows them and hands it the player's taps.
#pragma once

#include <string>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace ember::ui

namespace emberwall {

class UIStars;

// One candidate: its tier frame, portrait, element, name, the player's level and stars of it, and a tick.
class UIPreSelectLegion final : public UIComponent {
 public:
  ember::Ref<ember::Node> goTick;
  ember::Ref<ember::ui::Image> imgFrame, imgIcon, imgElementType;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Label> txtName, txtLevel;
  ember::Ref<UIStars> uiStars;

  void Setup(const std::string& id);
  // A hero's name in the cell's label: on one line, shrinking down to the label's smallest size, or on two
  // lines when it is wider than that.
  static void ShowName(ember::ui::Label& label, std::string name);
  // A tick, or an untick; a new tick is refused while the round's quota is full.
  void OnClickSelect();
  // Unticked, for a new round or new candidates.
  void NextStage();
  const std::string& Id() const { return _id; }
  bool IsSelected() const { return _isSelected; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIPreSelectLegion, UIComponent)

 protected:
  void Awake() override;

 private:
  std::string _id;
  bool _isSelected = false;
};

// One round's marker: its number, lit while it is the round being picked.
class UISelectLegionStage final : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgBg;
  std::string sprPending, sprCurrent;
  ember::Ref<ember::ui::Label> txtStage;

  void Setup(int stage);
  bool IsStage(int stage) const { return _stage == stage; }
  void SetCurrentStage(bool current);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISelectLegionStage, UIComponent, sprPending, sprCurrent)

 private:
  int _stage = 0;
};

class CanvasSelectLegion final : public UICanvas {
 public:
  std::vector<ember::Ref<UIPreSelectLegion>> uiPreSelectLegions;
  ember::Ref<ember::Node> uiPreSelectLegionRoundPrefab;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::ui::Label> txtSelectRemain;
  ember::Ref<ember::ui::Slider> sliderSelectRemain;
  ember::Ref<ember::ui::Button> btnRefresh, btnConfirm, btnBattle;
  ember::Ref<ember::ui::Image> imgConfirm, imgRefresh;

  void OnInit() override;
  void SetupSelectionRounds();
  // The service's new candidates on the cards, all unticked.
  void SetupPreSelectLegion();
  // The round's quota is open: confirm and battle wait.
  void PendingNextRound();
  // The quota is full: confirm moves on, or in the last round the battle button starts the fight.
  void ReadyToNextRound();
  void SetSelectedLegionCount(int count);
  void SetRefresh(int refreshes);
  void SetSelectionRound(int round);
  void SetActionButtonsVisible();
  void SetPreSelectLegionNextRound();
  UISelectLegionStage* GetSelectRound(int round) const;
  void OnClickConfirm();
  void OnClickBattle();
  void OnClickRefresh();
  void RefreshLegions();

  bool IsBattleStarted() const { return _isBattleStarted; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasSelectLegion, UICanvas)

 private:
  bool _isBattleStarted = false;
  bool _isShowingRefreshAd = false;
  std::vector<ember::Ref<UISelectLegionStage>> _uiPreSelectLegionRounds;
  ember::Ref<UISelectLegionStage> _currentRound;
};

}  // namespace emberwall
