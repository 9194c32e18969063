// The options of a selected board cell, over the cell: sell one hero (showing what the sale pays), merge
// three into one of the next tier, and a mythic hero's special ability. A tap outside the panel closes it.
#pragma once

#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class CharacterGroup;
class UIHeroInGameSpecialOption;

class CanvasHeroInGameOption : public UICanvas {
 public:
  ember::Ref<ember::Node> tfContent;                // the panel, moved over the cell
  ember::Ref<ember::Node> rectTfCloseOutClickArea;  // taps inside it do not close the panel
  ember::Ref<ember::ui::Button> btnSell;
  ember::Ref<ember::Node> tfBtnSell;
  ember::Ref<ember::ui::Label> txtSellAmount;
  ember::Ref<ember::ui::Image> imgIconSellCurrency;
  ember::Ref<ember::ui::Button> btnMerge;
  ember::Ref<ember::Node> tfSpecialOptionContainer;
  ember::Ref<ember::Node> tfButtonRow;  // sell and merge, over the cell
  // The highest the buttons' top may reach, in the panel's parent's units: the hero's details card stands
  // above it. A cell so near the top of the board that they would pass it gets them below it instead.
  float buttonsCeiling = 1e9f;
  std::vector<ember::Ref<UIHeroInGameSpecialOption>> uiHeroInGameSpecialOptionPrefabs;

  void OnInit() override;
  // An empty or missing cell is ignored.
  virtual void SetHeroInfo(CharacterGroup& cell);
  void OnClickSellHero();
  void OnClickMergeHero();
  void EnableButtonSell(bool enable);
  bool IsTheSameCharacterGroup(const CharacterGroup* cell) const;
  void CloseDirectly() override;
  ember::Node* TfButtonMerge() const;

 protected:
  void Update() override;

 private:
  void SetSellInfo(CharacterGroup& cell);
  void SetMergeInfo(CharacterGroup& cell);
  void SetSpecialOption(CharacterGroup& cell);
  void PlaceButtons(float cell_y);
  void ClearSpecialOption();
  void OnPointerClick();

  ember::Ref<CharacterGroup> currentCg;
  ember::Ref<UIHeroInGameSpecialOption> uiHeroInGameSpecialOption;
  std::uint64_t _seenPresses = 0;
  float _buttonsAboveY = 0;  // the rows' offset over the cell, as the template sets it
  bool _buttonsAboveKnown = false;
  // The cell can merge but some of its heroes still fly to it: the merge button waits for their landing.
  bool _mergeAwaitsLanding = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasHeroInGameOption, UICanvas)
};

}  // namespace emberwall
