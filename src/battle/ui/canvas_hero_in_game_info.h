// The details of the selected cell's hero beside the board: its name, saved level, tier and element, its
// attack with what the run adds or takes away, and its attack speed. It closes by itself after a while or
// at a tap outside it.
#pragma once

#include <string>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class CharacterGroup;

class CanvasHeroInGameInfo : public UICanvas {
 public:
  static constexpr const char* STR_REPLACE_COLOR = "<color=>";

  ember::Ref<ember::ui::Label> txtName, txtLevel, txtTier, txtElement, txtAtk, txtAtkSpeed;
  ember::Ref<ember::ui::Image> imgHeroIcon, imgFrameTier, imgFrameTierColor, imgElementIcon;
  ember::Ref<ember::Node> tfContent;  // taps inside it keep it open
  float timeClose = 4;                // seconds of game time before it closes by itself

  virtual void Setup(const std::string& heroId, CharacterGroup& cell);
  using UICanvas::Setup;
  const std::string& Id() const { return id; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowGeneral(CharacterGroup& cell);

  std::string id;
  ember::Ref<CharacterGroup> currentCg;
  std::uint64_t _seenPresses = 0;
  double _openedAt = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasHeroInGameInfo, UICanvas, timeClose)
};

// "100" when the run adds nothing; "100<color=#RRGGBB> +20</color>" (or " -10") otherwise.
std::string FormatAttackWithBonus(long long base, long long bonus, const std::string& bonusHex,
                                  const std::string& lossHex);

}  // namespace emberwall
