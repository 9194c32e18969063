// A hero buff: a small rule object that gives heroes on the board a stat modifier while its condition
// holds. Run rules (cards, trade-offs, blessings, raid and sub-chapter buffs, wall talents, artifacts) build
// buffs and hand them to the run's buff manager, which asks them to apply or remove themselves on heroes;
// the buff decides per hero whether its condition allows it and writes the modifier into the hero's stats.
//
// A buff applies at most once to a hero. The heroes it is applied to are held weakly, as a hero merged away
// is never announced.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/enum_table.h"

namespace emberwall {

class HeroBase;
class HeroBuffConditionBase;

EMBER_ENUM(EHeroBuffSource, None = 0, Card = 1, Artifact = 2, Revive = 3)

class IHeroBuff {
 public:
  virtual ~IHeroBuff() = default;
  virtual void ApplyBuff(HeroBase& hero) = 0;
  virtual void RemoveBuff(HeroBase& hero) = 0;
  virtual void ApplyBuff(const std::vector<HeroBase*>& heroes) = 0;
  virtual void RemoveBuff(const std::vector<HeroBase*>& heroes) = 0;
  virtual float GetBuffValue() const = 0;
  virtual bool IsBuffActive() const = 0;
  virtual bool IsBuffActive(const HeroBase& hero) const = 0;
  virtual bool IsBuffActive(const std::vector<HeroBase*>& heroes) const = 0;
};

class HeroBuffBase : public IHeroBuff {
 public:
  HeroBuffBase(std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value);
  ~HeroBuffBase() override;

  // Raised by the run's buff manager when a buff is added or changes; every hero's stats apply it. It is
  // process-wide and outlives a run.
  static ember::Event<HeroBuffBase*>& OnBuffChanged();

  void ApplyBuff(HeroBase& hero) override {}
  void RemoveBuff(HeroBase& hero) override {}
  void ApplyBuff(const std::vector<HeroBase*>& heroes) override {}
  void RemoveBuff(const std::vector<HeroBase*>& heroes) override {}
  float GetBuffValue() const override { return value; }
  bool IsBuffActive() const override { return false; }
  bool IsBuffActive(const HeroBase& hero) const override { return false; }
  bool IsBuffActive(const std::vector<HeroBase*>& heroes) const override { return false; }

  float Value() const { return value; }
  void SetValue(float v) { value = v; }
  HeroBuffConditionBase* Condition() const { return condition.get(); }
  bool IsApplied(const HeroBase& hero) const;
  std::size_t AppliedCount() const;
  // Forgets a hero that is being destroyed; its stats are left alone.
  void CleanupDestroyedHero(const HeroBase& hero);

  std::string id;  // labels only
  EHeroBuffSource heroBuffSource = EHeroBuffSource::None;
  bool isWorldBuff = false;

 protected:
  void MarkApplied(HeroBase& hero);
  // False when it was not applied.
  bool Unmark(const HeroBase& hero);

  float value;
  std::shared_ptr<HeroBuffConditionBase> condition;
  std::vector<ember::Ref<HeroBase>> appliedHeroes;
};

// A buff that ends at an absolute game time: a hero that joins later gets only the time that is left.
class TimedHeroBuffBase : public HeroBuffBase {
 public:
  TimedHeroBuffBase(std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value, float end_time)
      : HeroBuffBase(std::move(buff_condition), buff_value), duration(end_time) {}
  float duration;  // the game time at which it ends, not a length
  std::function<void()> onTimeOutCallBack;
};

}  // namespace emberwall
