/*
 * Clones a hero's roster template into temporary doubles and later takes them down again. Make
 * fills the list and notes the cell's id, JoinCell hands the copies to that cell, and Remove
 * undoes both and resets the state for another Make. A copy destroyed elsewhere reads as null in
 * the list, so each walk over it checks for that.
 */
#include "battle/heroes/abilities/hero_copies.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_statistical_manager.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"

namespace emberwall {

// The cell is looked up by id at each use, not kept as a pointer; -1 stands for no cell.
CharacterGroup* HeroCopies::Cell() const {
  SlotManager* slots = SlotManager::Find();
  return slots && cellId_ >= 0 ? slots->GetCharacterGroupById(cellId_) : nullptr;
}

const std::vector<ember::Ref<HeroBase>>& HeroCopies::Make(HeroBase& hero, int count) {
  SlotManager* slots = SlotManager::Find();
  HeroManager* roster = HeroManager::Find();
  CharacterGroup* cell = slots ? slots->GetCharacterGroupById(hero.CharacterGroupId()) : nullptr;
  if (!cell || !roster) return copies_;
  const HeroManager::Hero prefab = roster->GetHeroToSummonById(hero.Id());
  if (!prefab) return copies_;
  cellId_ = cell->GroupId();
  // The copies become siblings of the hero, or children of the cell when the hero's node has no
  // parent.
  ember::Node* parent = hero.GetNode().Parent();
  for (int i = 0; i < count; ++i) {
    ember::Node& node = ember::Clone(prefab->GetNode(), parent ? *parent : cell->GetNode());
    auto* copy = node.GetComponent<HeroBase>();
    copy->SetInstanceId(prefab->InstanceId);
    node.SetActive(true);  // wakes the copy of an inactive template
    copy->OnInit(hero.Id());
    copy->SetCharacterGroupId(cell->GroupId());
    node.SetWorldPosition(hero.WorldPosition());
    copies_.emplace_back(copy);
  }
  if (HeroStatisticalManager* statistics = HeroStatisticalManager::Find())
    statistics->AddHeroStatisticalData(hero.Id(), BigNumber(0));
  return copies_;
}

void HeroCopies::JoinCell() const {
  CharacterGroup* cell = Cell();
  if (!cell) return;
  for (const ember::Ref<HeroBase>& copy : copies_) {
    if (copy) cell->AddCharToGroup(*copy);
  }
}

bool HeroCopies::AllAlive() const {
  // An empty list counts as all alive, since all_of is true with nothing to test.
  return std::all_of(copies_.begin(), copies_.end(), [](const ember::Ref<HeroBase>& copy) {
    return copy && !copy->GetNode().IsDestroying();
  });
}

void HeroCopies::Remove() {
  if (copies_.empty()) return;
  CharacterGroup* cell = Cell();
  for (const ember::Ref<HeroBase>& copy : copies_) {
    HeroBase* hero = copy.Get();
    if (!hero) continue;
    // Taken out of the cell before its node is destroyed, so the cell does not go on holding a
    // dying hero.
    if (cell) cell->RemoveHero(hero);
    hero->GetNode().Destroy();
  }
  copies_.clear();
  cellId_ = -1;
}

}  // namespace emberwall
