/*
 * Keeps a cell's queue, its representative and its hero template id in step while heroes are
 * added, taken, sold or moved. The operations that add or take heroes drop dead references first,
 * then fix the representative, then lay the cell out, which also renumbers sorting orders and
 * refreshes the merge hint. A cell that runs empty goes through ResetEmptyRuntimeState, except in
 * a swap, which leaves the markers alone. The sale questions only compute a price; SellHero pays
 * nothing itself.
 */
#include "battle/board/character_group.h"

#include <algorithm>

#include "battle/board/character_group_animation_controller.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"
#include "battle/run/in_game_service_manager.h"
#include "config/game_resource.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/big_number.h"
#include "foundation/event_dispatcher.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

HeroBase* CharacterGroup::HeroRepresentative() const { return heroRepresentative.Get(); }
void CharacterGroup::SetHeroRepresentative(HeroBase* hero) { heroRepresentative = hero; }

CharacterGroupAnimationController* CharacterGroup::AnimationController() const {
  return animationController.Get();
}

void CharacterGroup::Setup(int id, int startingLayerOrder) {
  slotPreviewAlwaysUp = false;
  groupId = id;
  startingHeroLayerOrder = startingLayerOrder;
  heroLayerOrder = startingLayerOrder;
  // With a starting order of 10 the overlays get 9 and 14, which leaves 10 to 12 between them for
  // three heroes.
  if (animationController) animationController->SetOrderLayer(startingLayerOrder - 1, startingLayerOrder + 4);
}

// ---- Heroes

void CharacterGroup::AddCharToGroup(HeroBase& hero) {
  // Pruning comes before the kind check, so a cell whose heroes have all been destroyed counts as
  // empty and accepts a new kind.
  PruneDead();
  if (!IsEmpty() && heroInstanceId != hero.InstanceId) return;
  if (!IsEmpty()) {
    _heroInGroupQueue.emplace_back(hero);
    // For up to three heroes the layout below numbers everyone again; this order lasts only in a
    // larger queue, which the layout does not place.
    ApplyOrder(hero, ++heroLayerOrder);
  } else {
    heroInstanceId = hero.InstanceId;
    _heroInGroupQueue.emplace_back(hero);
    heroRepresentative = hero;
    ApplyOrder(hero, heroLayerOrder);
  }
  UpdateHeroPos();
}

// The removed hero keeps its parent, position and group id; only the queue lets go of it.
HeroBase* CharacterGroup::TakeHeroFromGroup() {
  PruneDead();
  if (IsEmpty()) return nullptr;
  HeroBase* head = _heroInGroupQueue.front().Get();
  _heroInGroupQueue.pop_front();
  if (!IsEmpty()) {
    heroRepresentative = _heroInGroupQueue.front();
    // The hero that left may have been the one holding the lock, so the rest are checked again.
    RefreshStatusLock();
  } else {
    heroRepresentative.Reset();
    heroInstanceId = -1;
    ResetEmptyRuntimeState();
  }
  UpdateHeroPos();
  return head;
}

// A hero that is not in this cell changes nothing in the queue, but the call still prunes,
// resynchronises the representative and lays the cell out.
void CharacterGroup::RemoveHero(HeroBase* hero) {
  if (!hero || IsEmpty()) return;
  const ember::Ref<HeroBase> gone(hero);
  std::erase(_heroInGroupQueue, gone);
  PruneDead();
  if (IsEmpty()) {
    ResetEmptyRuntimeState();
    return;
  }
  heroRepresentative = _heroInGroupQueue.front();
  heroInstanceId = heroRepresentative->InstanceId;
  RefreshStatusLock();
  UpdateHeroPos();
}

HeroBase* CharacterGroup::SellHero() {
  HeroBase* sold = TakeHeroFromGroup();
  if (!sold) return nullptr;
  // The hero has already left the queue at this point, so listeners see the cell without it.
  EventDispatcher::Instance().PostEvent(EventID::PreSellHero, ember::Ref<HeroBase>(sold));
  // Destruction takes effect at the end of the frame: the sold hero stays readable for the unit event.
  sold->GetNode().Destroy();
  GamePlayEventBus::EmitUnitSold(*sold);
  ShowMergeHint(CanMerge());
  return sold;
}

// `to` must be a different cell: the clear below would otherwise wipe the heroes just handed over.
// Any heroes `to` held are dropped from its queue.
void CharacterGroup::SwapToEmptyCharacterGroup(CharacterGroup& to) {
  to.heroRepresentative = heroRepresentative;
  to.heroInstanceId = heroInstanceId;
  to.SetHeroList(HeroQueue(_heroInGroupQueue));
  to.HeroesMoveToPos();
  _heroInGroupQueue.clear();
  heroRepresentative.Reset();
  heroInstanceId = -1;
}

// The argument must not be this cell's own queue, since that is cleared before the loop reads it.
// Unlike AddCharToGroup, this writes the cell's id into each hero. Dead entries are skipped, so
// the first living hero becomes the representative.
void CharacterGroup::SetHeroList(const HeroQueue& heroes) {
  _heroInGroupQueue.clear();
  for (const ember::Ref<HeroBase>& hero : heroes) {
    if (!hero) continue;
    hero->SetCharacterGroupId(groupId);
    _heroInGroupQueue.push_back(hero);
  }
  if (IsEmpty()) {
    heroRepresentative.Reset();
    heroInstanceId = -1;
  } else {
    heroRepresentative = _heroInGroupQueue.front();
    heroInstanceId = heroRepresentative->InstanceId;
  }
}

void CharacterGroup::UpdateHeroPos() { LayOut(false); }
void CharacterGroup::HeroesMoveToPos() { LayOut(true); }

void CharacterGroup::LayOut(bool walk) {
  PruneDead();
  if (IsEmpty()) return;
  // Counting restarts on every layout: from a starting order of 10, three heroes get 10, 11 and
  // 12, and the counter ends at 13.
  heroLayerOrder = startingHeroLayerOrder;
  const std::size_t count = _heroInGroupQueue.size();
  // A queue longer than three is neither moved nor renumbered; only the merge hint below is
  // refreshed.
  if (count <= 3) {
    // One hero stands on point 0, two on points 1 and 2, three on points 3 to 5.
    const std::size_t first = count == 1 ? 0 : count == 2 ? 1 : 3;
    for (std::size_t i = 0; i < count; ++i) {
      HeroBase& hero = *_heroInGroupQueue[i];
      // Keeping the world position stops the hero from jumping on reparenting, so a walk starts
      // from where it stood.
      if (tfCharacterContainer) hero.GetNode().SetParent(*tfCharacterContainer, /*keep_world=*/true);
      const std::size_t slot = first + i;
      // A missing point leaves the hero where it is, but it still gets its sorting order.
      if (slot < posToPutChar.size() && posToPutChar[slot]) {
        const ember::Vec2 point = posToPutChar[slot]->WorldPosition();
        if (walk) {
          hero.MoveToPos(point);
        } else {
          hero.GetNode().SetWorldPosition(point);
        }
      }
      ApplyOrder(hero, heroLayerOrder);
      if (count > 1) ++heroLayerOrder;
    }
  }
  ShowMergeHint(CanMerge());
}

void CharacterGroup::ApplyOrder(HeroBase& hero, int order) const {
  hero.SetOrderLayer(order);
  if (HeroAnimationController* animation = hero.AnimationController()) animation->SetOrderLayer(order);
}

// ---- Questions

bool CharacterGroup::IsFull() const {
  const HeroBase* head = HeroRepresentative();
  if (!head) return false;
  if (head->GetTier() == HeroTier::Legend || head->GetTier() == HeroTier::Mythic) return true;
  return GetHeroInGroupQueueCount() >= maxHeroAmount;
}

bool CharacterGroup::CanMerge() const {
  const HeroBase* head = HeroRepresentative();
  if (IsEmpty() || !head) return false;
  if (head->GetTier() == HeroTier::Legend || head->GetTier() == HeroTier::Mythic) return false;
  // The merge size is fixed at three and does not follow maxHeroAmount.
  return GetHeroInGroupQueueCount() > 2;
}

// Below Legend this means exactly two heroes of the tier: one short of a merge.
bool CharacterGroup::HasPotentialToMerge(HeroTier tier) const {
  const HeroBase* head = HeroRepresentative();
  return head && head->GetTier() == tier && !CanMerge() && GetHeroInGroupQueueCount() > 1;
}

// Below Legend this accepts one or two heroes of the tier, where HasPotentialToMerge needs two.
bool CharacterGroup::HasLowerPotentialToMerge(HeroTier tier) const {
  const HeroBase* head = HeroRepresentative();
  return head && head->GetTier() == tier && !CanMerge() && GetHeroInGroupQueueCount() > 0;
}

InGameResource CharacterGroup::GetBaseSellResource() const {
  const HeroBase* head = HeroRepresentative();
  if (!head) return InGameResource(EInGameResourceType::None, BigNumber(0));
  if (head->GetTier() == HeroTier::Common) {
    // A Common hero pays a share of the level's current summon price in coins.
    const GeneralGlobalDataConfig* general = GlobalDataConfigLoader::Ins().GeneralConfig();
    const float share = general ? general->commonHeroSellSummonPriceMultiplier : 0.f;
    const LevelManager* level = LevelManager::Find();
    const float price = level ? static_cast<float>(level->GetSummonPrice()) : 0.f;
    // Half-way values round to the even number: a share of 0.5 of a price of 25 gives 12.5, which
    // pays 12. A missing config or level makes the price 0.
    return InGameResource(EInGameResourceType::Coin, BigNumber(RoundHalfEven(share * price)));
  }
  const HeroBasicStatModifier* stats = head->StatModifier();
  const InGameResource* configured = stats ? stats->GetSellResource() : nullptr;
  if (!configured) return InGameResource(EInGameResourceType::Spirit, BigNumber(0));
  const int base = static_cast<int>(RoundHalfEven(configured->GetAmount().ToDouble()));
  // Only tiers other than Common pass through the run's sell price rule; the Common branch has
  // returned by now.
  const int amount = InGameServiceManager::Ins().ApplyIntStat(EStatKey::SellPriceMultiplier, base);
  return InGameResource(configured->GetResourceType(), BigNumber(amount));
}

// The pipeline changes a local copy, so asking for the amount has no effect on the hero's
// configured price.
int CharacterGroup::GetSellAmount() const {
  InGameResource resource = GetBaseSellResource();
  LegionSoldResourceModifierPipeline::Modify(resource);
  return static_cast<int>(RoundHalfEven(resource.GetAmount().ToDouble()));
}

// ---- State and markers

void CharacterGroup::ResetEmptyRuntimeState() {
  PruneDead();
  // A cell that still has a living hero only gets its lock refreshed, so calling this on an
  // occupied cell does not wipe its state.
  if (!IsEmpty()) {
    RefreshStatusLock();
    return;
  }
  heroRepresentative.Reset();
  heroInstanceId = -1;
  _statusLocked = false;
  EnablePreSelect(false);
  // Has no effect on a cell locked by LockCharacterGroup, whose background is pinned on.
  EnablePreSelectBg(false);
  EnableCheckSlot(false);
  ShowMergeHint(false);
}

void CharacterGroup::RefreshStatusLock() {
  bool locked = false;
  for (const ember::Ref<HeroBase>& hero : _heroInGroupQueue) {
    // One hero that cannot move or cannot cast is enough to lock the whole cell.
    const HeroStatusApplier* status = hero ? hero->StatusApplier() : nullptr;
    if (status && (!status->CanMove() || !status->CanCast())) {
      locked = true;
      break;
    }
  }
  // The background is touched only when the lock changes, so repeated refreshes do not override
  // what a drag has set.
  if (locked == _statusLocked) return;
  _statusLocked = locked;
  EnablePreSelectBg(!locked);
}

void CharacterGroup::LockCharacterGroup() {
  isLocked = true;
  SetShown(goLock, true);
  // Must come before the pin is set, because EnablePreSelectBg ignores calls once
  // slotPreviewAlwaysUp is true. Setup lifts the pin again.
  EnablePreSelectBg(true);
  slotPreviewAlwaysUp = true;
}

void CharacterGroup::DisableHeroes(bool disable) {
  for (const ember::Ref<HeroBase>& hero : _heroInGroupQueue) {
    if (hero) hero->Disable(disable);
  }
}

void CharacterGroup::CancelHeroesAbility() {
  for (const ember::Ref<HeroBase>& hero : _heroInGroupQueue) {
    if (HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr) caster->ClearActiveAbility();
  }
}

void CharacterGroup::EnablePreSelect(bool enable) { SetShown(goPreSelect, enable); }

void CharacterGroup::EnablePreSelectBg(bool enable) {
  if (!slotPreviewAlwaysUp) SetShown(goSelectedBg, enable);
}

// Drives the same marker as EnablePreSelect, but an empty cell never shows it this way.
void CharacterGroup::EnableCheckSlot(bool enable) { SetShown(goPreSelect, enable && !IsEmpty()); }

void CharacterGroup::ShowMergeHint(bool show) const {
  if (animationController) animationController->EnableSkeletonAnimationMerge(show);
}

void CharacterGroup::PruneDead() {
  std::erase_if(_heroInGroupQueue, [](const ember::Ref<HeroBase>& hero) { return !hero; });
  // A destroyed representative is replaced by the new head. heroInstanceId is left as it was:
  // survivors share the template, and an emptied cell has it overwritten by the next
  // AddCharToGroup.
  if (!heroRepresentative && !_heroInGroupQueue.empty()) heroRepresentative = _heroInGroupQueue.front();
  if (_heroInGroupQueue.empty()) heroRepresentative.Reset();
}

}  // namespace emberwall
