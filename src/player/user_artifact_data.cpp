/*
 * Keeps the list of owned artifacts: looks records up, banks pieces, unlocks new artifacts and
 * tracks which are still unviewed. Most methods go through GetArtifactSaveDataById, and changes to
 * records are announced through GameEvents only when pieces are added.
 */
#include "player/user_artifact_data.h"

#include <algorithm>
#include <string>

#include "foundation/enum_table.h"
#include "foundation/game_events.h"
#include "player/section_host.h"

namespace emberwall {

bool UserArtifactData::Normalize() {
  return std::erase_if(artifactDataList, [](const auto& record) { return !record; }) > 0;
}

std::vector<int> UserArtifactData::GetArtifactIds() const {
  std::vector<int> ids;
  for (const auto& record : artifactDataList) {
    if (record) ids.push_back(record->id);
  }
  return ids;
}

bool UserArtifactData::IsBrandNewArtifact(int id) const {
  auto record = GetArtifactSaveDataById(id);
  return record && record->isNew;
}

// Hands out the stored record itself, so a change made through the pointer changes the save data.
// With duplicate ids the first record wins.
ArtifactSaveDataPtr UserArtifactData::GetArtifactSaveDataById(int id) const {
  for (const auto& record : artifactDataList) {
    if (record && record->id == id) return record;
  }
  return nullptr;
}

void UserArtifactData::UpgradeArtifact(int id) {
  if (auto record = GetArtifactSaveDataById(id)) record->level += 1;
}

GameResourcePtr UserArtifactData::AddArtifact(int id, int amount, HeroTier tier) {
  // Nothing is unlocked or announced for such an amount; the caller still gets a valid resource,
  // holding 0 pieces.
  if (amount < 1) return std::make_shared<GameResourceArtifactPiece>(std::to_string(id), BigNumber(0));
  using Received = ArtifactUpdateSignal::EReceivedType;
  if (auto record = GetArtifactSaveDataById(id)) {
    record->pieces += amount;
    GameEvents::Fire(ArtifactUpdateSignal(id, Received::Received));
  } else {
    // The first piece pays for the unlock, so the record starts with 0 banked: an amount of 5 ends
    // at level 1 with 4 pieces. It is stored before the signal fires, so that listeners can find
    // it.
    artifactDataList.push_back(std::make_shared<ArtifactSaveData>(id, tier, 1, 0, true, true));
    GameEvents::Fire(ArtifactUpdateSignal(id, Received::Unlock));
    SectionHost::Current().SendEvent("artifact_unlock",
                                     {{"artifact_id", std::to_string(id)}, {"tier", EnumText(tier)}});
    if (amount > 1) {
      // Looked up again: a listener of the unlock may have changed the list.
      if (auto made = GetArtifactSaveDataById(id)) made->pieces += amount - 1;
      GameEvents::Fire(ArtifactUpdateSignal(id, Received::Received));
    }
  }
  // Reports the full amount, including the piece spent on the unlock.
  return std::make_shared<GameResourceArtifactPiece>(std::to_string(id), BigNumber(amount));
}

void UserArtifactData::SetViewedArtifact(int id) {
  if (auto record = GetArtifactSaveDataById(id)) record->isNew = false;
}

bool UserArtifactData::HasAnyNewArtifact() const {
  return std::any_of(artifactDataList.begin(), artifactDataList.end(),
                     [](const auto& r) { return r && r->isNew; });
}

std::vector<ArtifactSaveDataPtr> UserArtifactData::GetArtifactSaveDataByTier(HeroTier tier) const {
  std::vector<ArtifactSaveDataPtr> found;
  for (const auto& record : artifactDataList) {
    if (record && record->tier == tier) found.push_back(record);
  }
  return found;
}

}  // namespace emberwall
