/*
 * Finds or makes the wallet's holdings and works out the energy meter: its limits, its grants and
 * the energy earned over time. The energy methods share one Energy holding and measure it against
 * maxEnergy, so SetEnergyValue has to run before a test for a full meter means anything.
 * Scheduling belongs to UserResource, which is called from here to start, continue or cancel the
 * tick, while timeSavedRestoreEnergy carries the count from one credit to the next.
 */
#include "player/user_resource_data.h"

#include <cmath>

#include "foundation/time_manager_utc.h"
#include "player/meta_rules.h"
#include "player/reminders.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

void MarkDirty(const char* reason) {
  if (auto* manager = UserDataManager::Find()) manager->MarkDirty(reason);
}

}  // namespace

void UserResourceData::Initialize() {
  timeSavedRestoreEnergy = DateTime::UtcNow();
  energyRestoreEndUTC = timeSavedRestoreEnergy;
  // Each starting item is built anew from its type and amount, so later spending changes the
  // player's holding and not the rules table.
  for (const auto& item : MetaRules::Current().startingResources) {
    if (item)
      gameResources.push_back(std::make_shared<GameResource>(item->GetResourceType(), item->GetAmount()));
  }
}

GameResourcePtr UserResourceData::GetGameResource(EResourceType resource_type) {
  // Walking from the back lets an empty entry be erased without shifting those still to be
  // visited. With gold 5, null, gold 7, asking for gold returns the 7 at once and the null stays.
  for (std::size_t i = gameResources.size(); i-- > 0;) {
    if (!gameResources[i]) {
      gameResources.erase(gameResources.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (gameResources[i]->IsType(resource_type)) return gameResources[i];
  }
  // Even a read of a missing kind lengthens the list and marks the save dirty; in return callers
  // never get null.
  auto made = std::make_shared<GameResource>(resource_type, BigNumber(0));
  gameResources.push_back(made);
  MarkDirty("GetGameResource");
  return made;
}

std::shared_ptr<GameResourceEssence> UserResourceData::GetGameResource(EssenceElementType element) {
  for (std::size_t i = gameResources.size(); i-- > 0;) {
    if (!gameResources[i]) {
      gameResources.erase(gameResources.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    auto essence = std::dynamic_pointer_cast<GameResourceEssence>(gameResources[i]);
    if (essence && essence->ElementType.Value() == element) return essence;
  }
  auto made = std::make_shared<GameResourceEssence>(element, BigNumber(0));
  gameResources.push_back(made);
  MarkDirty("GetGameResource");
  return made;
}

bool UserResourceData::TryConsume(EResourceType resource_type, const BigNumber& amount) {
  auto holding = GetGameResource(resource_type);
  if (holding->GetAmount() < amount) return false;
  holding->Consume(amount);
  return true;
}

void UserResourceData::SetEnergyValue() {
  // Must be read before maxEnergy is overwritten below. Without the zero test an empty new meter
  // would count as full, since 0 >= 0.
  bool was_full = maxEnergy > 0 && IsEnergyFull();  // 0: never computed yet
  int today = TimeManagerUTC::ToDayIndexUtc();
  const EnergyRules& rules = MetaRules::Current().energy;
  int max_bonus = 0;
  int regen_bonus = 0;
  if (UserData* data = UserResource::Data(); data && data->PrivilegePackData) {
    max_bonus += data->PrivilegePackData->GetMaxEnergyBonus(today);
    regen_bonus += data->PrivilegePackData->GetEnergyRestoreBonus(today);
  }
  if (UserData* data = UserResource::Data(); data && data->IAPData) {
    max_bonus += data->IAPData->MaxEnergyBonus();
    regen_bonus += data->IAPData->EnergyRestoreBonus();
  }
  maxEnergy = max_bonus + rules.maxEnergy;
  energyRegen = regen_bonus + rules.energyRestorePerTick;
  // A higher maximum over a full meter: the hours spent full are no credit, and the tick must start.
  if (was_full && !IsEnergyFull()) {
    // With 60 of 60 held and the maximum raised to 80, the count restarts now; the old saved time
    // would pay for the hours spent full.
    SaveTimeRestoreEnergy();
    UserResource::StartRestoreEnergy();
  }
}

// Fills the meter; a holding already above the maximum (grants pass it) is the player's and stays.
void UserResourceData::SetEnergyToMax() {
  auto holding = GetGameResource(EResourceType::Energy);
  if (holding->GetAmount() < BigNumber(maxEnergy)) holding->SetAmount(BigNumber(maxEnergy));
  CancelEnergyFullReminder::Call();
}

void UserResourceData::HandleAddResourceEnergy(const BigNumber& amount) {
  GetGameResource(EResourceType::Energy)->Add(amount);
  if (IsEnergyFull()) UserResource::CancelRestoreEnergy();
}

namespace {

// The capped credit; the next tick counts from `counted_from`, which is saved with it.
void CreditCapped(UserResourceData& wallet, const BigNumber& amount, DateTime counted_from) {
  auto holding = wallet.GetGameResource(EResourceType::Energy);
  BigNumber before = holding->GetAmount();
  BigNumber after = before + amount;
  BigNumber cap(wallet.maxEnergy);
  // With a cap of 60, 58 + 5 gives 60, while a holding of 70 stays 70.
  if (after > cap) after = before > cap ? before : cap;
  holding->SetAmount(after);
  wallet.timeSavedRestoreEnergy = counted_from;
  if (auto* manager = UserDataManager::Find()) manager->SaveUserData("HandleAddResourceEnergyWithCap");
}

}  // namespace

void UserResourceData::HandleAddResourceEnergyWithCap(const BigNumber& amount) {
  CreditCapped(*this, amount, DateTime::UtcNow());
}

void UserResourceData::AddOfflineRestoreEnergy() {
  if (IsEnergyFull()) return;
  // The tick already scheduled goes first, or it would run beside the one scheduled at the end.
  UserResource::CancelRestoreEnergy();
  const double tick = MetaRules::Current().energy.timeRestoreEnergy;
  if (tick <= 0) return;
  DateTime now = DateTime::UtcNow();
  double span = SecondsBetween(timeSavedRestoreEnergy, now);
  // A device clock set back gives a negative span, which counts as no time passed.
  if (span < 0) span = 0;
  // With a tick of 300 seconds and 1000 passed, 3 whole ticks are paid and the running tick is
  // dated 100 seconds back, so 200 remain.
  auto ticks = static_cast<int>(std::floor(static_cast<float>(span) / static_cast<float>(tick)));
  BigNumber energy = BigNumber(energyRegen) * BigNumber(ticks);
  // The running tick started the part of a tick already served ago; counting from now would throw it away.
  DateTime running_since = AddSeconds(now, -std::fmod(span, tick));
  if (energy > 0 && !IsEnergyFull()) CreditCapped(*this, energy, running_since);
  if (IsEnergyFull()) return;
  UserResource::ContinueToRestoreEnergy(running_since);
}

}  // namespace emberwall
