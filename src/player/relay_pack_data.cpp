/*
 * Finds and counts relay-pack records by id through an index over the stored list; both hold the
 * same shared objects, so a claim counted through one shows in the other.
 */
#include "player/relay_pack_data.h"

namespace emberwall {

void RelayPackData::BuildLookup() {
  lookup_.clear();
  for (const auto& pack : packs) {
    if (pack && !pack->id.empty()) lookup_[pack->id] = pack;
  }
  lookup_built_ = true;
}

std::shared_ptr<RelayPack> RelayPackData::TryGetPack(const std::string& pack_id) {
  if (pack_id.empty()) return nullptr;
  EnsureLookup();
  auto found = lookup_.find(pack_id);
  return found == lookup_.end() ? nullptr : found->second;
}

int RelayPackData::GetClaimCount(const std::string& pack_id) {
  auto pack = TryGetPack(pack_id);
  return pack ? pack->claimCount : 0;
}

bool RelayPackData::MarkClaimed(const std::string& pack_id) {
  if (pack_id.empty()) return false;
  auto pack = TryGetPack(pack_id);
  if (!pack) {
    pack = std::make_shared<RelayPack>();
    pack->id = pack_id;
    packs.push_back(pack);
    // The index was built by the lookup above and is not rebuilt afterwards, so the new record
    // must enter it too.
    lookup_[pack_id] = pack;
  }
  ++pack->claimCount;
  return true;
}

}  // namespace emberwall
