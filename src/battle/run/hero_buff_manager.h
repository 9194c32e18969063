// Keeps every hero buff in force in the run and makes each hero on the board carry exactly the buffs whose
// conditions hold for it. A new buff is announced to every hero (HeroBuffBase::OnBuffChanged); permanent
// buffs are judged again after every summon and sale; timed buffs leave when their end time passes; a hero a
// cell gives up for a sale leaves the permanent buffs' books first.
//
// The tables keep the order in which buffs were first added, with the sum of the values added for each: the
// sums are books only, applying a buff always uses the buff's own value. They are never cleared in a run;
// sub-chapter buffs arrive before Init and stay.
#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroBase;
class HeroBuffBase;
class TimedHeroBuffBase;

class HeroBuffManager : public Singleton<HeroBuffManager> {
 public:
  using BuffTable = std::vector<std::pair<std::shared_ptr<HeroBuffBase>, float>>;
  using TimedBuffTable = std::vector<std::pair<std::shared_ptr<TimedHeroBuffBase>, float>>;

  // Listens to summons and sales and adds the fortress wall's hero buff (also when its value is 0).
  void Init() override;

  void AddPermaBuff(const std::shared_ptr<HeroBuffBase>& buff, bool canApply);
  void RemovePermaBuff(const HeroBuffBase& buff);
  void AddTempoBuff(const std::shared_ptr<TimedHeroBuffBase>& buff, bool canApply);
  void RemoveTempoBuff(const TimedHeroBuffBase& buff);
  void NotifyBuffValueChange(HeroBuffBase& buff);
  // Applies or removes every permanent buff on the heroes by its condition's scope; timed buffs are not
  // judged again. A scope outside None..HeroSquad throws std::out_of_range.
  void ReevaluateBuffs(const std::vector<ember::Ref<HeroBase>>& heroes);
  void CleanupDestroyedHero(const HeroBase& hero);
  // Drops the timed buffs whose end time has come.
  void UpdateTempoBuff();
  // The value of the first permanent buff of class T; 0 when there is none.
  template <typename T>
  float GetBuffValue() const;
  void ApplyBuffFromFortressWall();
  // The permanent buffs, then the timed ones, in table order: what a hero being set up takes on.
  virtual std::vector<HeroBuffBase*> ActiveBuffs() const;

  const BuffTable& PermaBuffValues() const { return _permaBuffValues; }
  const TimedBuffTable& TempoBuffValues() const { return _tempoBuffValues; }

 private:
  void Update() override;
  void OnDestroy() override;
  void HandleEventSummonHero(const std::any& payload);
  void HandleEventPreSellHero(const std::any& payload);
  void HandleEventSellHero(const std::any& payload);
  float FirstValueOf(bool (*is_class)(const HeroBuffBase&)) const;

  BuffTable _permaBuffValues;
  TimedBuffTable _tempoBuffValues;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners_;

 public:
  DESCRIBE(HeroBuffManager, ember::Component)
};

template <typename T>
float HeroBuffManager::GetBuffValue() const {
  return FirstValueOf([](const HeroBuffBase& buff) { return dynamic_cast<const T*>(&buff) != nullptr; });
}

}  // namespace emberwall
