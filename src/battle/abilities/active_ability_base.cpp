/*
 * Runs an ability's phases as a small state machine and forwards its numbers to two stat blocks,
 * one for parameters and one for the area shape. Activate starts the clock, UpdateCasting advances
 * it and moves at most one phase per call, and each move fires a virtual hook that subclasses
 * fill. The phase lengths are read from the stat block at every check, so a modifier added in
 * mid-cast takes effect on the phase still running.
 */
#include "battle/abilities/active_ability_base.h"

#include "battle/abilities/ability_area.h"
#include "battle/abilities/ability_caster.h"
#include "battle/combat/stat_block.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

namespace {
// Fallbacks of the phase parameters, seconds.
constexpr float kDefaultCastTime = 0.42f;
constexpr float kDefaultRecoverTime = 0.83f;
}  // namespace

ActiveAbilityBase::ActiveAbilityBase()
    : abilityData(std::make_unique<StatBlock<AbilityParam>>()),
      abilityArea(std::make_unique<AbilityArea>()) {}

// Defined here because the unique_ptr members need the complete StatBlock and AbilityArea types to
// destroy them; the header only declares those.
ActiveAbilityBase::~ActiveAbilityBase() = default;

void ActiveAbilityBase::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ActiveAbilityBase::tfAtkMuzzle>("tfAtkMuzzle", true));
  info.fields.push_back(ember::detail::MakeField<&ActiveAbilityBase::abilityCaster>("abilityCaster", true));
}

float ActiveAbilityBase::Range() const { return GetStat(AbilityParam::Range, 0); }
float ActiveAbilityBase::CastTime() const { return GetStat(AbilityParam::CastTime, kDefaultCastTime); }
float ActiveAbilityBase::RecoverTime() const {
  return GetStat(AbilityParam::RecoverTime, kDefaultRecoverTime);
}
float ActiveAbilityBase::Duration() const { return GetStat(AbilityParam::Duration, 0); }

// Calling this during a cast restarts it from the wind-up, and the interrupted cast gets neither
// OnEndChannel nor OnComplete.
void ActiveAbilityBase::Activate() {
  abilityPlayState = AbilityPlayState::Windup;
  _elapsedTime = 0;
  OnStartAbility();
}

void ActiveAbilityBase::UpdateCasting() {
  if (abilityPlayState == AbilityPlayState::None) return;
  _elapsedTime += DeltaTime();
  switch (abilityPlayState) {
    case AbilityPlayState::Windup:
      // With scaleTime 2 the fallback 0.42 s wind-up ends at 0.21 s. scaleTime is a divisor here,
      // so it must stay above zero.
      if (_elapsedTime >= CastTime() / scaleTime) {
        // An ability without a positive Duration skips Channel, so its OnEndChannel is not called
        // from here.
        abilityPlayState = Duration() > 0 ? AbilityPlayState::Channel : AbilityPlayState::Recover;
        OnActivate();
      }
      break;
    case AbilityPlayState::Channel:
      if (_elapsedTime >= CastTime() + Duration()) {
        abilityPlayState = AbilityPlayState::Recover;
        OnEndChannel();
      }
      break;
    case AbilityPlayState::Recover:
      // Measured from the cast's start: after a 2 s channel that ended at 2.42 s, the fallback
      // 0.83 s has already passed, and the ability completes on the next call.
      if (_elapsedTime >= RecoverTime() / scaleTime) {
        abilityPlayState = AbilityPlayState::None;
        OnComplete();
      }
      break;
    case AbilityPlayState::None: break;
  }
}

void ActiveAbilityBase::ClearAbility() {
  abilityData->ClearAllModifiers();
  abilityArea->ClearAllAreaModifiers();
}

void ActiveAbilityBase::InitData(const std::vector<StatBlockBase<AbilityParam>>& data) {
  abilityData->SetBases(data);
}

void ActiveAbilityBase::AddDataModifier(const std::vector<StatBlockModifier<AbilityParam>>& modifiers,
                                        const std::string& sourceId) {
  abilityData->AddModifiers(modifiers, sourceId);
}

int ActiveAbilityBase::RemoveModifiersBySource(const std::string& sourceId) {
  return abilityData->RemoveModifiersBySource(std::string_view(sourceId));
}

void ActiveAbilityBase::InitArea(ShapeKind kind, const std::vector<StatBlockBase<ShapeParam>>& data) {
  abilityArea->InitAreaBase(kind, data);
}

void ActiveAbilityBase::AddAreaModifier(const std::vector<StatBlockModifier<ShapeParam>>& modifiers,
                                        const std::string& sourceId) {
  abilityArea->AddAreaModifier(modifiers, sourceId);
}

float ActiveAbilityBase::GetStat(AbilityParam param, float fallback) const {
  return abilityData->Get(param, fallback);
}

float ActiveAbilityBase::GetStat(ShapeParam param, float fallback) const {
  return abilityArea->Get(param, fallback);
}

void ActiveAbilityBase::SetAbilityBase(AbilityParam param, float value) {
  abilityData->SetBase(param, value);
}

}  // namespace emberwall
