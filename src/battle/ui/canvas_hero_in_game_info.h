// The details of the selected cell's hero beside the board: its name, saved level, tier and element, its
// attack with what the run adds or takes away, its attack speed, and its abilities, one cell each, with the
// text of the selected one. It closes by itself after a while or at a tap outside it.
#pragma once

#include <string>
#include <vector>

#include "config/level_unlock_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class CharacterGroup;
class HeroAbilityDescriptionBehaviour;
struct HeroStarInfoDataConfig;
class UIHeroAbilityInGame;

class CanvasHeroInGameInfo : public UICanvas {
 public:
  static constexpr const char* STR_REPLACE_COLOR = "<color=>";

  ember::Ref<ember::ui::Label> txtName, txtLevel, txtTier, txtElement, txtAtk, txtAtkSpeed;
  ember::Ref<ember::ui::Image> imgHeroIcon, imgFrameTier, imgFrameTierColor, imgElementIcon;
  ember::Ref<ember::Node> tfContent;  // taps inside it keep it open
  ember::Ref<UIHeroAbilityInGame> uiHeroAbilityPrefab;
  ember::Ref<ember::Node> tfAbilityContainer, goAbilityContainer;
  ember::Ref<ember::ui::Label> txtNameAbility, txtTypeAbility, txtDescriptionAbility;
  float timeClose = 4;  // seconds of game time before it closes by itself

  virtual void Setup(const std::string& heroId, CharacterGroup& cell);
  using UICanvas::Setup;
  const std::string& Id() const { return id; }
  void SetupDescriptionAbility(UIHeroAbilityInGame* cell);
  const std::vector<ember::Ref<UIHeroAbilityInGame>>& AbilityCells() const { return uiHeroAbilities; }

  // The ability's own text at `level`, then the star upgrades of that ability the hero has reached (star
  // lines of `starInfo` up to `star`, in ascending star), each from "HeroAbilityStarUpgrade" with its bare
  // colour tags given the highlight colour; one per line.
  static std::string GetAbilityDescription(const HeroAbilityDescriptionBehaviour& behaviour, int level,
                                           int star, const LevelUnlockBehaviourList& unlocks,
                                           const HeroStarInfoDataConfig* starInfo,
                                           const std::string& highlightHex);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowGeneral(CharacterGroup& cell);
  void ShowAbilities();

  std::string id;
  ember::Ref<CharacterGroup> currentCg;
  std::vector<ember::Ref<UIHeroAbilityInGame>> uiHeroAbilities;
  int savedLevel = 1;
  int savedStar = 0;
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
