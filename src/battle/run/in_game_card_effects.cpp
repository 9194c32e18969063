/*
 * Builds the effect object for a picked card and carries out what each kind of card does to the
 * run. The factory stamps the kind on the effect, IsValid says whether the card would be worth
 * offering now, and Active makes the change at the pick. Effects with something left for later
 * have Active hand a copy of themselves to the card screen, whose ActionEndSelect then plays the
 * trail or icons, or raises the spin. What that copy knows is fixed when it is made, so state the
 * end action reads has to be set first.
 */
#include "battle/run/in_game_card_effects.h"

#include <vector>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/battlefield_to_ui.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/ui_in_game_card.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "player/user_resource.h"
#include "presentation/fx/card_buff_target.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {
namespace {

const InGameCardGlobalDataConfig* CardTable() { return GlobalDataConfigLoader::Ins().InGameCardConfig(); }

// Null while there is no current level or the level has no wall, so callers must test the result.
PlayerWallController* Wall() {
  LevelManager* level = GameManager::Ins().GetLevelManager();
  return level ? level->playerWall.Get() : nullptr;
}

// The card screen runs the effect's end action once it has closed and the game has resumed. The screen gets
// its own copy of the effect: a stacked pick is not kept by the card registry.
template <typename Effect>
void RegisterEndAction(const Effect& effect) {
  // With no card screen found, nothing is registered and no end action follows from here.
  if (CanvasInGameCard* screen = CanvasInGameCard::Find()) {
    // The copy is a snapshot: a field changed on the original afterwards does not reach the end
    // action.
    auto copy = std::make_shared<Effect>(effect);
    // The lambda holds the shared pointer by value, which keeps the copy alive as long as the
    // screen keeps the action.
    screen->SetOnEndActionSelectedCard([copy] { copy->ActionEndSelect(); });
  }
}

// A board cell as the card trail's target: whether it still holds a hero, and its card-buff flash in the tier
// of the hero it holds.
class CardTrailCellTarget final : public ember::Component, public ICardBuffTarget {
 public:
  // Filled in by TrailTargetOf right after the component is added; an unset or lost cell makes the
  // target report itself empty.
  ember::Ref<CharacterGroup> cell;

  bool IsEmpty() const override {
    const CharacterGroup* held = cell.Get();
    return !held || held->IsEmpty();
  }
  void PlayAnimationBuff() override {
    CharacterGroup* held = cell.Get();
    // The hero is looked up when the flash plays and not when the trail starts, so the tier shown
    // belongs to whoever stands on the cell at that moment. A cell that has lost its hero shows no
    // flash.
    HeroBase* hero = held ? held->HeroRepresentative() : nullptr;
    CharacterGroupAnimationController* overlays = held ? held->AnimationController() : nullptr;
    if (hero && overlays) overlays->PlayAnimationBuff(hero->GetTier());
  }

  DESCRIBE(CardTrailCellTarget, ember::Component)
};

ember::Ref<ember::Component> TrailTargetOf(CharacterGroup& cell) {
  auto* target = cell.GetNode().GetComponent<CardTrailCellTarget>();
  // An existing target component is reused, so repeated trails to one cell do not pile up
  // components on its node.
  if (!target) {
    target = &cell.GetNode().AddComponent<CardTrailCellTarget>();
    target->cell = &cell;
  }
  return ember::Ref<ember::Component>(target);
}

// Trails from the picked card to the board cells whose hero the condition accepts (every occupied cell
// without one), each showing the value and the cell's card-buff flash on arrival.
void PlayBuffWithTrail(const HeroBuffConditionBase* condition, ECardTier tier, float value) {
  SlotManager* board = SlotManager::Find();
  FxManager* fx = FxManager::Find();
  if (!board || !fx) return;
  std::vector<ember::Ref<ember::Component>> cells;
  for (const auto& ref : board->CharacterGroups()) {
    CharacterGroup* cell = ref.Get();
    if (!cell || cell->IsEmpty()) continue;
    HeroBase* hero = cell->HeroRepresentative();
    // With a condition, a cell without a representative hero is skipped before the condition could
    // dereference it; without one, being occupied is enough. For an Epic condition and three cells
    // holding nothing, a Rare hero and an Epic hero, just the third becomes a target.
    if (condition && (!hero || !condition->IsSatisfied(*hero))) continue;
    cells.push_back(TrailTargetOf(*cell));
  }
  if (cells.empty()) return;
  // The origin is the fallback start when no screen is open or no card is selected; otherwise the
  // trail starts at the picked card, converted from UI to battlefield space.
  ember::Vec2 start{0, 0};
  CanvasInGameCard* screen = CanvasInGameCard::Find();
  if (UIInGameCard* card = screen ? screen->SelectedCard.Get() : nullptr)
    start = UiToBattlefield(card->GetNode());
  fx->PlayCardBuffTrail(start, std::move(cells), tier, value);
}

// Returns the base pointer type so that the factory's switch can assign any of the effect classes
// to one variable.
template <typename Effect>
std::shared_ptr<InGameCardEffect> Make() {
  return std::make_shared<Effect>();
}

}  // namespace

std::shared_ptr<InGameCardEffect> InGameCardEffectFactory::Create(EInGameCardType type) {
  std::shared_ptr<InGameCardEffect> effect;
  switch (type) {
    case EInGameCardType::SpinUpgrade: effect = Make<SpinUpgradeInGameCardEffect>(); break;
    case EInGameCardType::MonsterEnhancementCommon:
      effect = Make<MonsterEnhancementCommonInGameCardEffect>();
      break;
    case EInGameCardType::MonsterEnhancementEpic:
      effect = Make<MonsterEnhancementEpicInGameCardEffect>();
      break;
    case EInGameCardType::MonsterEnhancementLegendary:
      effect = Make<MonsterEnhancementLegendaryInGameCardEffect>();
      break;
    case EInGameCardType::MonsterSummoningCommon:
      effect = Make<MonsterSummoningCommonInGameCardEffect>();
      break;
    case EInGameCardType::MonsterSummoningRare: effect = Make<MonsterSummoningRareInGameCardEffect>(); break;
    case EInGameCardType::MonsterSummoningEpic: effect = Make<MonsterSummoningEpicInGameCardEffect>(); break;
    case EInGameCardType::MonsterSummoningLegendary:
      effect = Make<MonsterSummoningLegendaryInGameCardEffect>();
      break;
    case EInGameCardType::LuckySoul: effect = Make<LuckySoulInGameCardEffect>(); break;
    case EInGameCardType::WallRepair: effect = Make<WallRepairInGameCardEffect>(); break;
    case EInGameCardType::MoreGift: effect = Make<MoreGiftInGameCardEffect>(); break;
    case EInGameCardType::DarkTriad: effect = Make<DarkTriadInGameCardEffect>(); break;
    case EInGameCardType::TeamFive: effect = Make<TeamFiveInGameCardEffect>(); break;
    case EInGameCardType::ManaDrain: effect = Make<ManaDrainIngameCardEffect>(); break;
    case EInGameCardType::CritDamage: effect = Make<CritDamageIngameCardEffect>(); break;
    // Must return here, because the shared line after the switch writes through the pointer, which
    // is still null for an unlisted kind.
    default: return nullptr;
  }
  // TierCondition and SummonTier switch on this field to tell their card kinds apart, so it has to
  // be right before Active runs.
  effect->cardType = type;
  return effect;
}

// ---- Spin upgrade

void SpinUpgradeInGameCardEffect::Active() { RegisterEndAction(*this); }

// The upgrade itself happens here and not in Active, so the spin level is unchanged while the card
// screen is still up.
void SpinUpgradeInGameCardEffect::ActionEndSelect() { InGameSpinManager::Ins().UpgradeSpin(value); }

bool SpinUpgradeInGameCardEffect::IsValid() const {
  const InGameSpinManager& spin = InGameSpinManager::Ins();
  if (spin.IsMaxLevelSpin()) return false;
  // The value is truncated before the comparison, so 2.9 counts as two steps. With level 11
  // reached but not the maximum, a value of 2 is refused while a value of 1 is still accepted.
  return !(static_cast<int>(value) == 2 && spin.IsSpinLevelReached(11));
}

// ---- Enhancement

std::shared_ptr<HeroBuffConditionBase> MonsterEnhancementInGameCardEffect::TierCondition() const {
  // The common card covers two tiers, Common and Rare, and the epic card one. The default branch
  // serves the legendary card, but it would also catch any other kind, so a new enhancement kind
  // needs its own case.
  switch (cardType) {
    case EInGameCardType::MonsterEnhancementCommon:
      return std::make_shared<HeroBuffConditionHeroTier>(
          std::vector<HeroTier>{HeroTier::Common, HeroTier::Rare});
    case EInGameCardType::MonsterEnhancementEpic:
      return std::make_shared<HeroBuffConditionHeroTier>(std::vector<HeroTier>{HeroTier::Epic});
    default:
      return std::make_shared<HeroBuffConditionHeroTier>(
          std::vector<HeroTier>{HeroTier::Legend, HeroTier::Mythic});
  }
}

void MonsterEnhancementInGameCardEffect::Active() {
  // The last argument is true without any test because the tier condition is judged hero by hero;
  // the board-count buffs pass the state of the board there instead.
  HeroBuffManager::Ins().AddPermaBuff(
      std::make_shared<HeroBuffAttackDamagePercent>(TierCondition(), value, true), true);
  RegisterOwnEndAction();
}

void MonsterEnhancementInGameCardEffect::ActionEndSelect() {
  // Builds a second condition equal to the one given to the buff, so the trails go to heroes of
  // the same tiers that the buff covers.
  std::shared_ptr<HeroBuffConditionBase> condition = TierCondition();
  PlayBuffWithTrail(condition.get(), tier, value);
}

// ---- Summoning

HeroTier MonsterSummoningInGameCardEffect::SummonTier() const {
  switch (cardType) {
    case EInGameCardType::MonsterSummoningRare: return HeroTier::Rare;
    case EInGameCardType::MonsterSummoningEpic: return HeroTier::Epic;
    case EInGameCardType::MonsterSummoningLegendary: return HeroTier::Legend;
    // Besides the common card, any kind not listed above falls back to a Common hero.
    default: return HeroTier::Common;
  }
}

// The hero is summoned during the pick, and no end action is registered.
void MonsterSummoningInGameCardEffect::Active() { HeroManager::Ins().SummonRandomHeroByTier(SummonTier()); }

bool MonsterSummoningInGameCardEffect::IsValid() const {
  // The limit is on the number of heroes, so a full roster rules out the summoning cards of all
  // tiers alike.
  return !HeroManager::Ins().IsReachMaxHeroCanSummon();
}

// ---- Resources, wall, gifts

void LuckySoulInGameCardEffect::Active() {
  // The spirit is in the wallet before the screen closes; the end action just shows it. Both
  // truncate the value the same way, so 7.9 adds 7 and flies 7 icons.
  UserResource::AddInGameResource(EInGameResourceType::Spirit, BigNumber(static_cast<int>(value)));
  RegisterEndAction(*this);
}

// Once the card screen has closed, one spirit icon flies to the counter for each spirit won.
void LuckySoulInGameCardEffect::ActionEndSelect() {
  // Without the gameplay screen the icons are skipped, but the spirit has already been added.
  if (CanvasGamePlay* screen = GetRunScreen<CanvasGamePlay>())
    screen->ShowInGameResourceReward(EInGameResourceType::Spirit, static_cast<int>(value));
}

void WallRepairInGameCardEffect::Active() {
  // With no wall abilities available the pick heals nothing.
  if (PlayerWallAbilityController* wall = CurrentWallAbilities()) wall->RestoreHpPercent(value);
}

bool WallRepairInGameCardEffect::IsValid() const {
  const InGameCardGlobalDataConfig* table = CardTable();
  const PlayerWallController* wall = Wall();
  // The card is held back just when wall and table are both present and the wall is over the cap.
  // If either is missing the check cannot be made and the card stays valid.
  return !(wall && table && wall->IsCurrentHpOver(table->cappingWallHpPercent));
}

bool MoreGiftInGameCardEffect::IsValid() const {
  // Looks among the cards the card manager holds as active, so the first one picked blocks further
  // offers.
  return !InGameCardManager::Ins().HasCardType(EInGameCardType::MoreGift);
}

// ---- Board-count damage buffs

void BoardCountInGameCardEffect::Active() {
  std::shared_ptr<HeroBuffConditionBase> condition = BoardCondition();
  // Must be set before the end action is registered, since the registered copy carries this flag
  // and ActionEndSelect reads it there.
  _isConditionMet = condition->IsSatisfied();
  // The buff is added even when the board falls short; the flag then tells the manager not to
  // apply it at the pick.
  HeroBuffManager::Ins().AddPermaBuff(std::make_shared<HeroBuffAttackDamagePercent>(condition, value, true),
                                      _isConditionMet);
  RegisterOwnEndAction();
}

void BoardCountInGameCardEffect::ActionEndSelect() {
  // No trail is shown for a buff that was not applied at the pick. The null condition sends trails
  // to all occupied cells, because the buff is for every hero and the board condition does not
  // select among them.
  if (_isConditionMet) PlayBuffWithTrail(nullptr, tier, value);
}

std::shared_ptr<HeroBuffConditionBase> TeamFiveInGameCardEffect::BoardCondition() const {
  // The required legendary count comes from the table; without a table the condition is built with
  // 0.
  const InGameCardGlobalDataConfig* table = CardTable();
  return std::make_shared<HeroBuffConditionTeamFive>(table ? table->teamFiveRequiredLegendaryCount : 0);
}

std::shared_ptr<HeroBuffConditionBase> DarkTriadInGameCardEffect::BoardCondition() const {
  // Same pattern as TeamFive, but with the mythic count from the table.
  const InGameCardGlobalDataConfig* table = CardTable();
  return std::make_shared<HeroBuffConditionDarkTriad>(table ? table->darkTriadRequiredMythicCount : 0);
}

// ---- Flat buffs for every hero

void ManaDrainIngameCardEffect::Active() {
  // HeroBuffNoCondition puts no limit on which heroes benefit, and the buff applies at once.
  HeroBuffManager::Ins().AddPermaBuff(
      std::make_shared<HeroBuffMpRegenFlat>(std::make_shared<HeroBuffNoCondition>(), value), true);
  RegisterOwnEndAction();
}

// These one-line overrides sit in the concrete classes because RegisterEndAction copies the static
// type of its argument. Called from a shared base it would try to copy the abstract base, which
// cannot be instantiated. A new concrete class needs its own override.
void ManaDrainIngameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void CritDamageIngameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void TeamFiveInGameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void DarkTriadInGameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void MonsterEnhancementCommonInGameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void MonsterEnhancementEpicInGameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }
void MonsterEnhancementLegendaryInGameCardEffect::RegisterOwnEndAction() const { RegisterEndAction(*this); }

void ManaDrainIngameCardEffect::ActionEndSelect() { PlayBuffWithTrail(nullptr, tier, value); }

bool ManaDrainIngameCardEffect::IsValid() const {
  int steps = static_cast<int>(value);
  // The value is truncated first, so 4.9 is accepted as 4 and 0.9 is refused as 0.
  if (steps < 1 || steps > 4) return false;
  const HeroBuffManager* buffs = HeroBuffManager::Find();
  if (!buffs) return false;
  // Tracks whether such a buff has been added at all; without one the card is not offered,
  // whatever sum would be reported.
  bool registered = false;
  for (const auto& [buff, sum] : buffs->PermaBuffValues()) {
    if (dynamic_cast<const HeroBuffMpRegenFlat*>(buff.get())) {
      registered = true;
      break;
    }
  }
  // The threshold falls as the card's value rises: a value of 1 needs a current sum of at least
  // 20, a value of 4 at least 17.
  return registered && buffs->GetBuffValue<HeroBuffMpRegenFlat>() >= static_cast<float>(21 - steps);
}

// This class does not override IsValid, so the base class decides whether the card may be offered.
void CritDamageIngameCardEffect::Active() {
  HeroBuffManager::Ins().AddPermaBuff(
      std::make_shared<HeroBuffCritDamageMulFlat>(std::make_shared<HeroBuffNoCondition>(), value), true);
  RegisterOwnEndAction();
}

// The null condition matches the unconditional buff: all occupied cells get a trail.
void CritDamageIngameCardEffect::ActionEndSelect() { PlayBuffWithTrail(nullptr, tier, value); }

}  // namespace emberwall
