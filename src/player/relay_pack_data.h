// How often each relay-pack entry has been claimed. The claim limit is the claim engine's; this only counts.
// When two records share an id, the later one is the one counted.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class RelayPack {
 public:
  std::string id;
  int claimCount = 0;

  DESCRIBE(RelayPack, void, id, claimCount)
};

class RelayPackData {
 public:
  void Initialize() {}
  int Count() const { return static_cast<int>(packs.size()); }
  void BuildLookup();
  void EnsureLookup() {
    if (!lookup_built_) BuildLookup();
  }
  std::shared_ptr<RelayPack> TryGetPack(const std::string& pack_id);
  int GetClaimCount(const std::string& pack_id);
  // False for an empty id; otherwise the record (made when missing) counts one more claim.
  bool MarkClaimed(const std::string& pack_id);

  std::vector<std::shared_ptr<RelayPack>> packs;

 private:
  std::map<std::string, std::shared_ptr<RelayPack>, std::less<>> lookup_;  // never stored
  bool lookup_built_ = false;

  DESCRIBE(RelayPackData, void, packs)
};

}  // namespace emberwall
