// One hero of the player's collection. A record that is not unlocked only banks the pieces the player was
// given for a hero they do not own yet; owning it keeps those pieces, its level and its star.
#pragma once

#include <string>
#include <utility>

#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

struct HeroBasicStatDataConfig;

class LegionSaveData {
 public:
  LegionSaveData() = default;
  LegionSaveData(std::string hero_id, HeroTier hero_tier, int hero_level, int hero_star, bool unlocked,
                 bool is_new)
      : id(std::move(hero_id)),
        tier(hero_tier),
        level(hero_level),
        star(hero_star),
        isUnlocked(unlocked),
        isNew(is_new) {}
  // A freshly owned hero of the row: level 1, no star, no pieces, marked new.
  explicit LegionSaveData(const HeroBasicStatDataConfig& row);

  int GetPieces() const { return pieces; }
  int GetStar() const { return star; }
  void AddPiece(int amount) { pieces += amount; }
  // Unchecked: callers test the holding first, so pieces never fall below 0.
  void ConsumePiece(int amount) { pieces -= amount; }
  void Unlock();

  std::string id;
  HeroTier tier = HeroTier::Common;  // copied from the hero table when the record was made
  int level = 0;                     // at least 1 once owned
  int star = 0;
  int pieces = 0;
  bool isUnlocked = false;
  bool isNew = false;  // until the hero's info is viewed

  DESCRIBE(LegionSaveData, void, id, tier, level, star, pieces, isUnlocked, isNew)
};

}  // namespace emberwall
