// One cell of the hero board: a first-in-first-out queue of copies of one hero template, at most
// `maxHeroAmount` of a kind below Legend, or one Legend or Mythic alone. The head of the queue is the cell's
// representative. The cell lays its heroes out on its six points (one, two or three of them), keeps their
// sorting orders (the first hero takes the cell's starting order, the next ones count up), shows its markers
// and answers what the roster, the board input, the placement rule, abilities and screens ask of it.
//
// The roster owns the heroes; the cell only holds and arranges them. Heroes are held as Refs: one may be
// destroyed by an ability while it stands here, and a dead one is skipped wherever the cell walks its queue.
#pragma once

#include <deque>
#include <vector>

#include "battle/board/character_group_animation_controller.h"
#include "battle/board/item_drag_and_drop.h"
#include "engine/core/node.h"
#include "foundation/game_enums.h"

namespace emberwall {

class HeroBase;
class InGameResource;

class CharacterGroup final : public ItemDragAndDrop {
 public:
  using HeroQueue = std::deque<ember::Ref<HeroBase>>;

  // ---- Scene fields
  ember::Ref<CharacterGroupAnimationController> animationController;
  int maxHeroAmount = 3;                 // capacity below Legend
  ember::Ref<ember::Node> goPreSelect;   // the cell a dragged hero hovers
  ember::Ref<ember::Node> goSelectedBg;  // shown on every cell while a hero is dragged
  ember::Ref<ember::Node> goLock;        // the lock marker
  ember::Ref<ember::Node> tfCharacterContainer;
  // [0] for one hero; [1], [2] for two; [3], [4], [5] for three.
  std::vector<ember::Ref<ember::Node>> posToPutChar;
  bool isLocked = false;

  // ---- Properties
  int GroupId() const { return groupId; }
  void SetGroupId(int id) { groupId = id; }
  HeroBase* HeroRepresentative() const;
  void SetHeroRepresentative(HeroBase* hero);
  int HeroInstanceId() const { return heroInstanceId; }
  void SetHeroInstanceId(int id) { heroInstanceId = id; }
  const HeroQueue& HeroInGroupQueue() const { return _heroInGroupQueue; }
  bool IsEmpty() const { return _heroInGroupQueue.empty(); }
  bool IsLocked() const { return isLocked; }
  void SetLocked(bool locked) { isLocked = locked; }
  bool IsStatusLocked() const { return _statusLocked; }
  CharacterGroupAnimationController* AnimationController() const;
  ember::Node* TfCharacterContainer() const { return tfCharacterContainer.Get(); }
  int StartingHeroLayerOrder() const { return startingHeroLayerOrder; }

  // ---- Set-up: the cell's id and the sorting order of its first hero; the overlays take one below
  // (behind) and four above (in front).
  void Setup(int id, int startingLayerOrder);

  // ---- Heroes
  // Adds a hero of the cell's kind (another kind is ignored). Capacity is the caller's concern.
  void AddCharToGroup(HeroBase& hero);
  // Removes and returns the head; null on an empty cell. The caller keeps or destroys it.
  HeroBase* TakeHeroFromGroup();
  // Removes every occurrence of the hero wherever it stands.
  void RemoveHero(HeroBase* hero);
  // Removes the head, announces it (PreSellHero with the hero), destroys it and raises the unit event; the
  // hero stays readable until the end of the frame. Null on an empty cell.
  HeroBase* SellHero();
  // Moves all heroes of this cell into the empty cell `to`; markers and the status lock are the caller's.
  void SwapToEmptyCharacterGroup(CharacterGroup& to);
  // Replaces the heroes, each taking this cell's id; no layout.
  void SetHeroList(const HeroQueue& heroes);
  // Lays the heroes out at once, or lets them walk to their points.
  void UpdateHeroPos();
  void HeroesMoveToPos();
  int GetHeroInGroupQueueCount() const { return static_cast<int>(_heroInGroupQueue.size()); }

  // ---- Questions
  bool IsFull() const;
  bool CanMerge() const;
  bool HasPotentialToMerge(HeroTier tier) const;
  bool HasLowerPotentialToMerge(HeroTier tier) const;
  // What selling the representative pays, before the legion-sold rules; and after them, as shown on the
  // sell button. Both are exactly what the roster's sale hands to the wallet.
  InGameResource GetBaseSellResource() const;
  int GetSellAmount() const;

  // ---- State and markers
  void ResetEmptyRuntimeState();
  void RefreshStatusLock();
  // Locks the cell for the rest of the run, with its marker and its background pinned on.
  void LockCharacterGroup();
  void DisableHeroes(bool disable);
  void CancelHeroesAbility();
  void EnablePreSelect(bool enable);
  void EnablePreSelectBg(bool enable);
  void EnableCheckSlot(bool enable) override;

 private:
  void LayOut(bool walk);
  void ApplyOrder(HeroBase& hero, int order) const;
  void ShowMergeHint(bool show) const;
  void PruneDead();

  int groupId = 0;
  int startingHeroLayerOrder = 0;
  int heroLayerOrder = 0;
  int heroInstanceId = -1;
  bool _statusLocked = false;
  bool slotPreviewAlwaysUp = false;
  ember::Ref<HeroBase> heroRepresentative;
  HeroQueue _heroInGroupQueue;

 public:
  DESCRIBE(CharacterGroup, ItemDragAndDrop, animationController, maxHeroAmount, goPreSelect, goSelectedBg,
           goLock, tfCharacterContainer, posToPutChar, isLocked)
};

}  // namespace emberwall
