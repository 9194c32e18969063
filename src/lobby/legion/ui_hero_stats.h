// The hero info screen's stat displays: the level tab's panel of nine combat values, and the star tab's list
// of what the next star adds, one row per bonus with its name, signed value and unit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class LevelUnlockBehaviour;

struct UIStatsInfoData {
  std::string heroId;
  int currentLevel = 0;
  int currentStar = 0;
};

// Attack, growth per level, attack speed, critical chance and damage, range, move speed, mana and its
// regeneration, each in its own text field; the move speed row hides for a hero that does not move, the
// two mana rows for one without mana, and the panel shrinks to the rows it shows. The close button hides
// the panel at once.
class UIStatsInfo : public UIViewOf<UIStatsInfoData> {
 public:
  std::vector<ember::Ref<ember::ui::Label>> txtStats;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Rect> panel;  // its height follows the rows shown

  void Initialization() override;
  void Refresh() override;

  DESCRIBE(UIStatsInfo, UIView, txtStats, btnClose, panel)

 private:
  bool bound_ = false;
};

using LevelUnlockBehaviourPtr = std::shared_ptr<LevelUnlockBehaviour>;

class UIBonusStat : public UIViewOf<LevelUnlockBehaviourPtr> {
 public:
  ember::Ref<ember::ui::Label> txtType;
  ember::Ref<ember::ui::Label> txtValue;

  void Refresh() override;

  // The kind's string key ("AttackDamage"), empty for a kind that grants no stat; its name in the player's
  // language; its authored value; "+10" or "-5"; and its unit.
  static std::string GetKeyLocalization(const LevelUnlockBehaviour& behaviour);
  static std::string GetType(const LevelUnlockBehaviour& behaviour);
  static float GetValue(const LevelUnlockBehaviour& behaviour);
  static std::string FormatValue(float value);
  static std::string GetUnit(const LevelUnlockBehaviour& behaviour);

  DESCRIBE(UIBonusStat, UIView, txtType, txtValue)
};

// The bonuses that the hero's next star unlocks, in the star row's order; rows beyond them are hidden.
class UIStarBonusStats : public UIViewOf<std::string> {
 public:
  std::vector<ember::Ref<UIBonusStat>> bonusStats;

  void Refresh() override;
  void HideBonusStats();
  // The stat bonuses that the hero's next star unlocks; none for a hero or record the tables lack.
  static std::vector<LevelUnlockBehaviourPtr> NextStarBonuses(const std::string& hero_id);

  DESCRIBE(UIStarBonusStats, UIView, bonusStats)
};

}  // namespace emberwall
