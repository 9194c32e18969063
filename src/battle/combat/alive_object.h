// AliveObject is the common base of everything with hit points: heroes and enemies (through CharacterBase)
// and the wall. It keeps the current and maximum hit points, shows them on an optional bar, a second optional
// bar and an optional text, and answers ITakeDamageAble; each derived class takes the hits it accepts (the
// base's TakeDamage overloads do nothing). Each is an item of the battlefield's spatial index while it is
// enabled; only enemies give it real bounds, so a hit's box query finds enemies alone.
#pragma once

#include "battle/combat/i_take_damage_able.h"
#include "engine/core/object.h"
#include "foundation/big_number.h"
#include "presentation/space/game_object_quadtree.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class ImageProgress;
class UICustomText;

class AliveObject : public GameObjectQuadtree, public ITakeDamageAble {
 public:
  ember::Ref<ImageProgress> hpProgress;
  ember::Ref<ImageProgress> feedbackProgressBar;
  ember::Ref<UICustomText> hpText;
  ember::Ref<ember::Node> tfTargetPoint;  // where the unit's damage and heal texts appear

  BigNumber currentHp;
  BigNumber maxHp;

  // Sets the maximum (through SetMaxHp, which a derived class may store its own way), fills the hit points
  // and both bars, and shows them.
  virtual void SetMaxHpAndFillFull(BigNumber hp);
  virtual void SetMaxHp(BigNumber hp) { maxHp = hp; }

  void TakeDamage(const DamageInput& damage_input) override {}
  void TakeDamage(BigNumber dmg, bool is_critical) override {}
  void TakeDamage(DamageInfo info) override;
  void TakeDamage(HeroDamageInfo damage_info) override;
  void TakeDamage(DamageInfo info, ElementType element_type) override;
  void TakeDamage(HeroDamageInfo damage_info, ElementType element_type) override;

  virtual ember::Vec2 GetHitPosition(const DamageInfo& info) const;
  // current / maximum x 100, held to 0..100; 0 at no hit points.
  BigNumber GetCurrentHpPercent() const override;
  BigNumber GetMaxHp() const override { return maxHp; }
  // 0 here: the classes that keep their hit points elsewhere say so.
  BigNumber GetCurrentHp() const override { return BigNumber(); }
  virtual bool HasDead() const { return currentHp <= BigNumber(); }
  // Shows current / maximum on the bars and the text.
  virtual void UpdateHp();
  ember::Node& GetGameObject() override { return GetNode(); }

  // The four references are optional: a unit may show its hit points in any of them, or in none.
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(AliveObject, GameObjectQuadtree)
};

}  // namespace emberwall
