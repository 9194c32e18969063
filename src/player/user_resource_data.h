// The wallet section: one holding per currency (gold, gems, energy, keys...) and one per essence element, and
// the energy meter's state. A holding is made with 0 the first time it is asked for and never removed; when
// a type stands twice in the list, the later entry is the one used.
//
// Energy regenerates `energyRegen` a tick up to `maxEnergy`; `timeSavedRestoreEnergy` is the moment the
// running tick counts from and `energyRestoreSchedule` the id of the scheduled tick (empty for none).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

class UserResourceData {
 public:
  // A new player: the energy clock from now and the starting resources, in table order.
  void Initialize();
  // Holdings are shared records: a caller may keep one while the list grows.
  GameResourcePtr GetGameResource(EResourceType resource_type);
  std::shared_ptr<GameResourceEssence> GetGameResource(EssenceElementType element);
  bool HasResource(EResourceType resource_type) { return GetGameResource(resource_type)->GetAmount() > 0; }
  bool HasEnoughResource(EResourceType resource_type, const BigNumber& amount) {
    return GetGameResource(resource_type)->GetAmount() >= amount;
  }
  void Add(EResourceType resource_type, const BigNumber& amount) {
    GetGameResource(resource_type)->Add(amount);
  }
  void Add(const GameResourceEssence& essence) {
    GetGameResource(essence.ElementType.Value())->Add(essence.GetAmount());
  }
  void Consume(EResourceType resource_type, const BigNumber& amount) {
    GetGameResource(resource_type)->Consume(amount);
  }
  bool TryConsume(EResourceType resource_type, const BigNumber& amount);

  BigNumber Energy() { return GetGameResource(EResourceType::Energy)->GetAmount(); }
  bool IsEnergyFull() { return Energy() >= BigNumber(maxEnergy); }
  // Recomputes the maximum and the energy per tick from the table and the active privileges. A meter that
  // was full and is below a raised maximum starts counting from now.
  void SetEnergyValue();
  void SetEnergyToMax();
  // A grant: no cap; at or above the maximum the tick stops.
  void HandleAddResourceEnergy(const BigNumber& amount);
  // A regeneration credit: capped at the maximum, but never lowering a holding already above it (a maximum
  // that fell when a privilege ended); counts from now and saves at once.
  void HandleAddResourceEnergyWithCap(const BigNumber& amount);
  // Credits the whole ticks since the last count and schedules the next one, keeping the part already served.
  void AddOfflineRestoreEnergy();
  void SaveTimeRestoreEnergy() { timeSavedRestoreEnergy = DateTime::UtcNow(); }

  std::vector<GameResourcePtr> gameResources;
  int maxEnergy = 0;
  int energyRegen = 0;
  DateTime timeSavedRestoreEnergy;
  DateTime energyRestoreEndUTC;
  std::string energyRestoreSchedule;

  DESCRIBE(UserResourceData, void, gameResources, maxEnergy, energyRegen, timeSavedRestoreEnergy,
           energyRestoreEndUTC, energyRestoreSchedule)
};

}  // namespace emberwall
