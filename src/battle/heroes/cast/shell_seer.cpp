/*
 * Drives one hero's three attacks: a normal attack that may turn into a critical-chance buff for
 * the whole board, a skill that sends waves up from the wall, and an ultimate that drops one large
 * strike area and shares mana. The skill and the ultimate spawn deliveries from the pool, give
 * them their owner and damage, and activate them last; the deliveries then do the striking
 * themselves. Numbers come from data records that Setup resets and ListRecords exposes. Pooled
 * deliveries are reused, so a wave must forget its struck enemies when it goes back.
 */
#include "battle/heroes/cast/shell_seer.h"

#include <memory>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "config/modify_stat_data.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Where the field's anchors stand when the battlefield has none of its own (the tests' bare scenes), as the
// shipped battlefield places them: the wall's front line and the field point the megastar falls on.
constexpr float kDefaultWallY = -3;
constexpr ember::Vec2 kDefaultFieldPoint{0, 3};
constexpr const char* kWaveSound = "hero_tidebound";

}  // namespace

// ---- Normal attack

void ShellSeerNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  shellSeerData = {};
}

void ShellSeerNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&shellSeerData});
}

void ShellSeerNormalAttack::OnActivate() {
  // The roll is on a 0 to 100 scale, so a comboChance of 25 turns about one attack in four into
  // the sigil. The sigil replaces the shot: the base attack is not run as well.
  if (RandomReal(0, 100) <= shellSeerData.comboChance) {
    SigilOfSea();
    return;
  }
  HeroNormalAttackAbility::OnActivate();
}

void ShellSeerNormalAttack::SigilOfSea() {
  const HeroManager* heroes = HeroManager::Find();
  if (heroes) {
    for (const HeroManager::Hero& entry : heroes->heroesSummoned) {
      // Entries may be empty or point to a hero already being destroyed; both are passed over.
      if (HeroBase* hero = entry.Get(); hero && !hero->IsDestroying()) ApplyEffect(*hero);
    }
  } else if (HeroBase* self = owner.Get()) {
    ApplyEffect(*self);  // a hero alone, on no board
  }
  FxManager* fx = FxManager::Find();
  const SlotManager* slots = SlotManager::Find();
  const CharacterGroupGrid* grid = slots ? slots->Grid() : nullptr;
  // The buff has been applied by now, so a scene without effects or a grid loses only the visuals.
  if (!fx || !grid) return;
  for (const ember::Vec2 centre : grid->GetAllGroupCentersWithHero()) fx->PlayFxCritBuff(centre);
}

void ShellSeerNormalAttack::ApplyEffect(HeroBase& hero) const {
  if (HeroBasicStatModifier* stats = hero.StatModifier()) {
    // The fraction becomes a percentage here: a critPercent of 0.2 is passed on as 20.
    stats->AddTimedModifyStatData(EStatType::CriticalChance, EValueModifyType::Percent,
                                  shellSeerData.critPercent * 100, shellSeerData.duration);
  }
}

// ---- Tidebound

void HeroAbilityTidebound::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  tideboundData = {};
  cooldown = 0;
}

void HeroAbilityTidebound::ListRecords(KeptRecords& records) {
  records.push_back({&tideboundData, &tideboundData.cooldown});
}

void HeroAbilityTidebound::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayRandomizeAudioOneShot(kWaveSound);
  const PlayerWallController* wall = CurrentLevelWall();
  const float wallY = wall ? wall->CenterPoint().y : kDefaultWallY;
  for (int i = 0; i < tideboundData.countProject; ++i) {
    // The first wave rises in line with the hero and the others are scattered. With the hero at x
    // = 1 and kSpread 3, they start anywhere from -2 to 4.
    const float x = hero->WorldPosition().x + (i == 0 ? 0 : RandomReal(-kSpread, kSpread));
    const ember::Vec2 start{x, wallY};
    auto* wave = pools->Spawn<TideboundDelivery>(poolEntry, start);
    // A failed spawn costs the cast this one wave; the loop goes on to the next.
    if (!wave) continue;
    // The end point shares the start's x, so the flight is vertical: from y = -3 it heads for y =
    // 27.
    wave->SetMovement(
        std::make_unique<ProjectileDirectedMovement>(start, start + ember::Vec2{0, kRiseLength}), start);
    wave->Init(hero, tideboundData.effectDataList);
    wave->SetRegenMana(false);
    // The wave's one critical roll, and its strikes at the skill's percent, as normal attacks.
    wave->SetupDamageDealer(tideboundData.damagePercent, 0, /*canCritical=*/true, EAbilityKind::NormalAttack);
    wave->SetupProjectile(flySpeed, lifeTime);
    wave->Activate();
  }
}

void TideboundDelivery::Awake() {
  HeroProjectile::Awake();
  BindFigure(skeletonController, GetNode());
}

void TideboundDelivery::Activate() {
  // The controller is initialised and the clip registered before it is played by name.
  skeletonController.Init();
  skeletonController.RegisterAnimation(STR_ANIM_NAME_SKILL, {}, {}, {});
  skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL, true, 0, 1);
}

// Lifts the centre by half the height so that the rectangle's bottom edge rests on the wave. At y
// = 2 with height 1 and no offset the centre is 2.5, covering 2 to 3. The node's scale stretches
// the offset but not the area.
ember::Vec2 TideboundDelivery::Center() const {
  const float s = GetNode().Scale().y;
  const ember::Vec2 at = WorldPosition();
  return {at.x + offset.x * s, at.y + area.y / 2 + offset.y * s};
}

void TideboundDelivery::CheckHit() {
  if (IsExpired()) return;
  ForEachEnemyInRect(Center(), area, [this](EnemyControllerBase& enemy) {
    // The rectangle overlaps the same enemy over many checks, so the list is what limits a wave to
    // one strike per enemy. The enemy is noted before it is struck.
    if (Holds(enemies, &enemy)) return;
    Keep(enemies, &enemy);
    StrikeEnemy(enemy);
  });
}

void TideboundDelivery::ReturnToPool() {
  // The same object serves later casts; a list left full would make the next wave pass through
  // enemies this one struck.
  enemies.clear();
  skeletonController.Clear();
  HeroProjectile::ReturnToPool();
}

// ---- Megastar

void HeroAbilityMegastar::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  megastarData = {};
}

void HeroAbilityMegastar::ListRecords(KeptRecords& records) { records.push_back({&megastarData}); }

void HeroAbilityMegastar::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const ember::Node* anchor = bounds ? bounds->TfIceFields() : nullptr;
  auto* star =
      pools->Spawn<MegastarDelivery>(poolEntry, anchor ? anchor->WorldPosition() : kDefaultFieldPoint);
  if (!star) return;
  star->Init(hero, megastarData.effectDataList);
  // The hero's plain damage: each enemy struck rolls its own critical when the strike lands.
  star->firstHitPercentScalar = star->secondHitPercentScalar = megastarData.damagePercent;
  star->SetDirection(false);
  star->Activate();
  // Zero still goes through and adds 0 mana; a negative value skips the neighbours altogether.
  if (megastarData.mpRecover >= 0) AdditionalBuff();
}

void HeroAbilityMegastar::AdditionalBuff() {
  HeroBase* hero = owner.Get();
  const SlotManager* slots = SlotManager::Find();
  const CharacterGroupGrid* grid = slots ? slots->Grid() : nullptr;
  if (!hero || !grid) return;
  for (const ember::Ref<CharacterGroup>& entry :
       grid->GetNeighborsNotEmpty(hero->CharacterGroupId(), /*includeDiagonals=*/true)) {
    CharacterGroup* cell = entry.Get();
    if (!cell) continue;
    for (const ember::Ref<HeroBase>& neighbour : cell->HeroInGroupQueue()) {
      // The caster is left out even if she turns up in a queue, so the mana goes to other heroes
      // alone.
      if (!neighbour || neighbour.Get() == hero) continue;
      if (HeroBasicStatModifier* stats = neighbour->StatModifier()) stats->AddMp(megastarData.mpRecover);
    }
  }
}

// Sets the damage dealer up afresh for each enemy and strike, which is what gives every hit its
// own critical roll. Strike 2 uses the second percentage; any other number uses the first.
void MegastarDelivery::Strike(EnemyControllerBase& enemy, int strike) {
  const bool second = strike == 2;
  SetupDamageDealer(second ? secondHitPercentScalar : firstHitPercentScalar, 0, /*canCritical=*/true,
                    EAbilityKind::Ultimate);
  if (damageDealer) damageDealer->InflictDamage(enemy);
  // Tested after the damage, since that hit may have killed the enemy; effects go only to one that
  // survived it.
  if (second && !enemy.IsDestroying() && !enemy.IsDead()) {
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(&enemy);
  }
  ResetOwnerDamage();
}

}  // namespace emberwall
