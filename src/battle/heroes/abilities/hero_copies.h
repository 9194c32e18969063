// Copies of a hero that fight beside it in its board cell for a while, as an ultimate's doubles: each is a
// new hero of the roster's template for the hero's id, set up as a hero of that id (the player's level and
// stars, its abilities and unlocks), with the hero's instance id and board cell, under the cell's hero
// container where the hero stands. The copies stand apart from the roster: a merge, a sale or a recipe never
// counts them, and they are gone when the holder removes them: its owner does so at the latest when it is
// destroyed.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace emberwall {

class CharacterGroup;
class HeroBase;

class HeroCopies {
 public:
  HeroCopies() = default;
  HeroCopies(const HeroCopies&) = delete;
  HeroCopies& operator=(const HeroCopies&) = delete;

  // Makes `count` copies of `hero` at its position, and keeps them. None when the hero stands in no board
  // cell or the roster has no template of its id.
  const std::vector<ember::Ref<HeroBase>>& Make(HeroBase& hero, int count);
  // Puts every live copy in the hero's cell beside it (the cell lays them out).
  void JoinCell() const;
  // Every copy made still exists.
  bool AllAlive() const;
  // Takes every live copy out of its cell and destroys it.
  void Remove();
  const std::vector<ember::Ref<HeroBase>>& List() const { return copies_; }

 private:
  CharacterGroup* Cell() const;

  std::vector<ember::Ref<HeroBase>> copies_;
  int cellId_ = -1;
};

}  // namespace emberwall
