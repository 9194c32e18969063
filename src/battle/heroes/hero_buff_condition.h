// When a hero buff holds: for the whole board (Legion scope, judged once with IsSatisfied()) or per hero
// (Hero scope, IsSatisfied(hero)). The buff manager re-evaluates by scope; None and HeroSquad conditions are
// not re-evaluated. A form a condition does not answer is a programming fault and throws.
#pragma once

#include <set>
#include <vector>

#include "foundation/enum_table.h"
#include "foundation/game_enums.h"

namespace emberwall {

class HeroBase;

EMBER_ENUM(EHeroBuffConditionScope, None = 0, Legion = 1, Hero = 2, HeroSquad = 3)

class IHeroBuffCondition {
 public:
  virtual ~IHeroBuffCondition() = default;
  virtual bool IsSatisfied() const = 0;
  virtual bool IsSatisfied(const HeroBase& hero) const = 0;
  virtual bool IsSatisfied(const std::vector<HeroBase*>& heroes) const = 0;
  virtual bool IsSatisfied(const HeroBase& hero, const std::vector<HeroBase*>& heroes) const = 0;
};

class HeroBuffConditionBase : public IHeroBuffCondition {
 public:
  explicit HeroBuffConditionBase(EHeroBuffConditionScope condition_scope = EHeroBuffConditionScope::None)
      : scope(condition_scope) {}
  bool IsSatisfied() const override;
  bool IsSatisfied(const HeroBase& hero) const override;
  bool IsSatisfied(const std::vector<HeroBase*>& heroes) const override;
  bool IsSatisfied(const HeroBase& hero, const std::vector<HeroBase*>& heroes) const override;
  EHeroBuffConditionScope Scope() const { return scope; }

 protected:
  EHeroBuffConditionScope scope;
};

class HeroBuffNoCondition final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  HeroBuffNoCondition() : HeroBuffConditionBase(EHeroBuffConditionScope::Legion) {}
  bool IsSatisfied() const override { return true; }
};

class HeroBuffConditionArtifactFang final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  HeroBuffConditionArtifactFang() : HeroBuffConditionBase(EHeroBuffConditionScope::Legion) {}
  bool IsSatisfied() const override { return true; }
};

// At least `heroLegendRequired` Legend heroes on the board.
class HeroBuffConditionTeamFive final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  explicit HeroBuffConditionTeamFive(int required)
      : HeroBuffConditionBase(EHeroBuffConditionScope::Legion), heroLegendRequired(required) {}
  bool IsSatisfied() const override;
  int heroLegendRequired;
};

// At least `heroMythicRequired` Mythic heroes on the board.
class HeroBuffConditionDarkTriad final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  explicit HeroBuffConditionDarkTriad(int required)
      : HeroBuffConditionBase(EHeroBuffConditionScope::Legion), heroMythicRequired(required) {}
  bool IsSatisfied() const override;
  int heroMythicRequired;
};

class HeroBuffConditionHeroTier final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  explicit HeroBuffConditionHeroTier(const std::vector<HeroTier>& tiers)
      : HeroBuffConditionBase(EHeroBuffConditionScope::Hero), _tiers(tiers.begin(), tiers.end()) {}
  bool IsSatisfied(const HeroBase& hero) const override;

 private:
  std::set<HeroTier> _tiers;
};

class HeroBuffConditionHeroElement final : public HeroBuffConditionBase {
 public:
  using HeroBuffConditionBase::IsSatisfied;
  explicit HeroBuffConditionHeroElement(ElementType element)
      : HeroBuffConditionBase(EHeroBuffConditionScope::Hero), elementType(element) {}
  bool IsSatisfied(const HeroBase& hero) const override;
  ElementType elementType;
};

}  // namespace emberwall
