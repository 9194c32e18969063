/*
 * Keeps the run's buffs in two tables, permanent and timed, each pairing a buff with the running
 * sum of its value, and decides which heroes the conditional permanent ones act on. Init
 * subscribes to the summon and sale events and adds the fortress wall's buff. A summon or a sale
 * leads to ReevaluateBuffs, which tests the permanent buffs' conditions and applies or removes
 * each buff accordingly. Update deals with the timed table alone.
 */
#include "battle/run/hero_buff_manager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_base.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "engine/core/engine.h"

namespace emberwall {

void HeroBuffManager::Init() {
  auto listen = [this](EventID id, void (HeroBuffManager::*handler)(const std::any&)) {
    // The handle is stored with its event id because removal needs both. The callback holds a bare
    // `this`, so OnDestroy has to run before the manager goes away.
    listeners_.emplace_back(id,
                            EventDispatcher::Instance().RegisterListener(
                                id, [this, handler](const std::any& payload) { (this->*handler)(payload); }));
  };
  listen(EventID::SummonHeroBySpin, &HeroBuffManager::HandleEventSummonHero);
  listen(EventID::SummonHero, &HeroBuffManager::HandleEventSummonHero);
  listen(EventID::PreSellHero, &HeroBuffManager::HandleEventPreSellHero);
  listen(EventID::SellHero, &HeroBuffManager::HandleEventSellHero);
  ApplyBuffFromFortressWall();
}

void HeroBuffManager::OnDestroy() {
  for (const auto& [id, handle] : listeners_) EventDispatcher::Instance().RemoveListener(id, handle);
  listeners_.clear();
}

namespace {

// Adds the buff's value to its entry, or appends the buff with it: entries keep the order of first addition.
template <typename Table, typename Buff>
void AddToBooks(Table& table, const std::shared_ptr<Buff>& buff) {
  auto found =
      std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == buff; });
  if (found != table.end()) {
    // Buffs match by pointer, not by kind: adding one object worth 5 twice leaves a single entry
    // of 10, while two equal but separate objects get an entry each.
    found->second += buff->GetBuffValue();
  } else {
    table.emplace_back(buff, buff->GetBuffValue());
  }
}

}  // namespace

void HeroBuffManager::AddPermaBuff(const std::shared_ptr<HeroBuffBase>& buff, bool canApply) {
  if (!buff) return;
  AddToBooks(_permaBuffValues, buff);
  // Without canApply the buff is only recorded, and listeners of OnBuffChanged hear nothing.
  if (canApply) NotifyBuffValueChange(*buff);
}

void HeroBuffManager::RemovePermaBuff(const HeroBuffBase& buff) {
  auto found = std::find_if(_permaBuffValues.begin(), _permaBuffValues.end(),
                            [&](const auto& entry) { return entry.first.get() == &buff; });
  if (found == _permaBuffValues.end()) return;
  // Keeps the buff alive past the erase. The entry is searched for again below because RemoveBuff
  // may run code that adds buffs, which can invalidate `found`.
  std::shared_ptr<HeroBuffBase> keep = found->first;
  for (const auto& hero : HeroManager::Ins().heroesSummoned) {
    if (hero) keep->RemoveBuff(*hero);
  }
  _permaBuffValues.erase(std::find_if(_permaBuffValues.begin(), _permaBuffValues.end(),
                                      [&](const auto& entry) { return entry.first == keep; }));
}

void HeroBuffManager::AddTempoBuff(const std::shared_ptr<TimedHeroBuffBase>& buff, bool canApply) {
  if (!buff) return;
  AddToBooks(_tempoBuffValues, buff);
  if (canApply) NotifyBuffValueChange(*buff);
}

void HeroBuffManager::RemoveTempoBuff(const TimedHeroBuffBase& buff) {
  std::erase_if(_tempoBuffValues, [&](const auto& entry) { return entry.first.get() == &buff; });
}

void HeroBuffManager::NotifyBuffValueChange(HeroBuffBase& buff) {
  HeroBuffBase::OnBuffChanged().Invoke(&buff);
}

void HeroBuffManager::ReevaluateBuffs(const std::vector<ember::Ref<HeroBase>>& heroes) {
  // A buff's removal may run code that adds buffs: walk a copy of the table.
  BuffTable buffs = _permaBuffValues;
  for (const auto& [buff, sum] : buffs) {
    const HeroBuffConditionBase* condition = buff->Condition();
    // A buff without a condition counts as scope None, which this pass leaves alone, as it does
    // squad-scoped buffs.
    EHeroBuffConditionScope scope = condition ? condition->Scope() : EHeroBuffConditionScope::None;
    switch (scope) {
      case EHeroBuffConditionScope::None:
      case EHeroBuffConditionScope::HeroSquad: break;
      case EHeroBuffConditionScope::Legion: {
        // Asked once for the whole list, so the heroes all get the same answer; the Hero scope
        // below asks per hero and can split them.
        bool holds = condition->IsSatisfied();
        for (const auto& hero : heroes) {
          if (!hero) continue;
          if (holds) {
            buff->ApplyBuff(*hero);
          } else {
            buff->RemoveBuff(*hero);
          }
        }
        break;
      }
      case EHeroBuffConditionScope::Hero:
        for (const auto& hero : heroes) {
          if (!hero) continue;
          if (condition->IsSatisfied(*hero)) {
            buff->ApplyBuff(*hero);
          } else {
            buff->RemoveBuff(*hero);
          }
        }
        break;
      default:
        throw std::out_of_range("HeroBuffManager: condition scope " +
                                std::to_string(static_cast<int>(scope)));
    }
  }
}

void HeroBuffManager::CleanupDestroyedHero(const HeroBase& hero) {
  for (const auto& [buff, sum] : _permaBuffValues) buff->CleanupDestroyedHero(hero);
}

void HeroBuffManager::UpdateTempoBuff() {
  if (_tempoBuffValues.empty()) return;
  double now = ember::Engine::Current().Time().time;
  // Collected first because RemoveTempoBuff erases from the table this loop walks.
  std::vector<std::shared_ptr<TimedHeroBuffBase>> expired;
  for (const auto& [buff, sum] : _tempoBuffValues) {
    if (buff->duration <= now) expired.push_back(buff);
  }
  for (const auto& buff : expired) RemoveTempoBuff(*buff);
}

void HeroBuffManager::Update() { UpdateTempoBuff(); }

float HeroBuffManager::FirstValueOf(bool (*is_class)(const HeroBuffBase&)) const {
  for (const auto& [buff, sum] : _permaBuffValues) {
    // Returns the value of the earliest added match, not its running sum or a total over several
    // matches.
    if (is_class(*buff)) return buff->GetBuffValue();
  }
  return 0;
}

void HeroBuffManager::ApplyBuffFromFortressWall() {
  float mighty = InGameFortressWallManager::Ins().GetMinorNodeValue(EMinorFortressWallNodeType::Mighty);
  AddPermaBuff(std::make_shared<HeroBuffAttackDamageFlat>(std::make_shared<HeroBuffNoCondition>(), mighty),
               true);
}

std::vector<HeroBuffBase*> HeroBuffManager::ActiveBuffs() const {
  std::vector<HeroBuffBase*> buffs;
  buffs.reserve(_permaBuffValues.size() + _tempoBuffValues.size());
  // The pointers are borrowed and hold only as long as the tables keep their buffs.
  for (const auto& [buff, sum] : _permaBuffValues) buffs.push_back(buff.get());
  for (const auto& [buff, sum] : _tempoBuffValues) buffs.push_back(buff.get());
  return buffs;
}

void HeroBuffManager::HandleEventSummonHero(const std::any& payload) {
  // HeroManager posts its whole summoned list with SummonHero, so older heroes are tested again
  // along with the new one. A payload of another type is ignored.
  if (const auto* heroes = std::any_cast<std::vector<ember::Ref<HeroBase>>>(&payload))
    ReevaluateBuffs(*heroes);
}

void HeroBuffManager::HandleEventPreSellHero(const std::any& payload) {
  if (const auto* hero = std::any_cast<HeroBase*>(&payload); hero && *hero) {
    CleanupDestroyedHero(**hero);
  } else if (const auto* ref = std::any_cast<ember::Ref<HeroBase>>(&payload); ref && *ref) {
    CleanupDestroyedHero(**ref);
  }
}

void HeroBuffManager::HandleEventSellHero(const std::any& payload) {
  // The payload is not needed: HeroManager takes the sold hero off its list before posting
  // SellHero, so this walks the heroes that remain.
  ReevaluateBuffs(HeroManager::Ins().heroesSummoned);
}

}  // namespace emberwall
