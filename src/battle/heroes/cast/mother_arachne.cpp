/*
 * Rolls for a web shot on each normal attack, and lets the skill wrap living enemies of the Normal
 * type in webs while optionally quickening heroes on nearby cells. Each web is a pooled delivery
 * that must go through Init, SetTarget and Activate in that order. It applies its effects at once,
 * starts to carry the enemy when its clip raises an event, and goes back to the pool when the clip
 * ends. The pull flag links the clip's callbacks to LateUpdate.
 */
#include "battle/heroes/cast/mother_arachne.h"

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/waves/mob_manager.h"
#include "engine/anim/skeleton.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void MotherArachneNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  motherArachneNormalAttackData = {};
  _isActiveSkill = false;
}

void MotherArachneNormalAttack::Activate() {
  // Rolled before the base call so that OnActivate finds this attack's result. A chance of 15 lets
  // draws up to 15 through.
  _isActiveSkill = RandomReal(0, 100) <= motherArachneNormalAttackData.chanceActive;
  HeroNormalAttackAbility::Activate();
}

void MotherArachneNormalAttack::OnActivate() {
  if (!_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  FireSkillShot(poolEntrySkill, motherArachneNormalAttackData.effectDataList);
}

void MotherArachneNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  // The list points at the live member, not at a copy, so the ability must outlive any use of it.
  records.push_back({&motherArachneNormalAttackData});
}

// ---- Spin web

Guid HeroAbilitySpinWeb::BrutalAuraGuid() {
  // Built once and shared by every instance, so auras cast by two spiders carry the same id into
  // the non-stackable modifier.
  static const Guid aura = GuidUtils::CreateGuidFromString("BrutalAura");
  return aura;
}

void HeroAbilitySpinWeb::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  spinWebData = {};
  cooldown = 0;
}

bool HeroAbilitySpinWeb::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget() != nullptr; }

void HeroAbilitySpinWeb::ListRecords(KeptRecords& records) {
  records.push_back({&spinWebData, &spinWebData.cooldown});
}

void HeroAbilitySpinWeb::OnActivate() {
  // The aura comes before the pool checks, so it still takes effect when no web can be spawned.
  if (spinWebData.hasPassive) ActivateBrutalAura();
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  int websLeft = spinWebData.numberBullet;
  // One effect object serves every web of this cast, so a change made to it for one enemy would
  // show on all.
  const EffectDataList mark{std::make_shared<DeathPendingEffectData>(100.f)};
  const MobManager* mob = MobManager::Find();
  if (!mob) return;
  for (EnemyControllerBase* enemy : mob->GetAllEnemiesAlive()) {
    // Only webs that were really spawned are counted. With numberBullet at 2, a list of boss,
    // normal, normal, normal wraps the first two normal enemies; the boss uses up nothing.
    if (websLeft < 1) break;
    const EnemyStatModifier* stats = enemy->StatModifier();
    if (!stats || !stats->IsType(EnemyType::Normal)) continue;  // no boss, golem or elite is ever wrapped
    auto* web = pools->Spawn<SpinWebDelivery>(poolEntry, enemy->CenterPosition());
    if (!web) continue;
    // Init prepares the effect applier and the clip callbacks, and SetTarget names the enemy.
    // Activate uses both straight away, so calling it earlier would mark nobody.
    web->Init(hero, mark);
    web->SetTarget(enemy);
    web->Activate();
    --websLeft;
  }
}

void HeroAbilitySpinWeb::ActivateBrutalAura() {
  HeroBase* hero = owner.Get();
  const SlotManager* slots = SlotManager::Find();
  const CharacterGroupGrid* grid = slots ? slots->Grid() : nullptr;
  if (!hero || !grid) return;
  // The draw is over cells, not heroes: numberTargets at 2 with three other heroes on each cell
  // quickens six.
  const CharacterGroupGrid::Cells cells =
      PickRandom(grid->GetNeighborsNotEmpty(hero->CharacterGroupId(), /*includeDiagonals=*/true),
                 spinWebData.numberTargets);
  for (const ember::Ref<CharacterGroup>& entry : cells) {
    CharacterGroup* cell = entry.Get();
    if (!cell) continue;
    for (const ember::Ref<HeroBase>& neighbour : cell->HeroInGroupQueue()) {
      if (!neighbour || neighbour.Get() == hero) continue;
      if (HeroBasicStatModifier* stats = neighbour->StatModifier()) {
        stats->AddTimedModifyStatDataNonStackable(BrutalAuraGuid(), EStatType::AttackSpeed,
                                                  EValueModifyType::Percent, spinWebData.atkSpdPercent,
                                                  spinWebData.duration);
      }
    }
    // Played once for the cell, whatever the number of heroes quickened on it.
    if (CharacterGroupAnimationController* look = cell->AnimationController())
      look->PlayAnimationBrutalAura();
  }
}

// ---- The web

void SpinWebDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void SpinWebDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  skeletonController.Init();
  // The callbacks hold a checked reference instead of a raw this, so a clip that reports after the
  // web is gone does nothing. The event's name is ignored: any event in the clip starts the pull.
  ember::Ref<SpinWebDelivery> self(this);
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME_SKILL, {},
      [self] {
        if (self) self->OnEndComplete();
      },
      [self](const std::string&) {
        if (self) self->_isActive = true;
      });
}

void SpinWebDelivery::SetTarget(EnemyControllerBase* enemy) {
  _target = KeptEnemy(enemy);
  // A reused web must not drag its new enemy before its own clip raises the event.
  _isActive = false;
}

void SpinWebDelivery::Activate() {
  // The mark has to come first, because without a figure the next step returns the web to the
  // pool, and that clears the target.
  ImpactWithEnemy();
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL, false, 0, 1);
  } else {
    OnEndComplete();  // no figure to hoist the enemy: the mark alone does the work
  }
}

void SpinWebDelivery::ImpactWithEnemy() {
  EnemyControllerBase* enemy = _target.Get();
  if (!enemy) return;
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
}

void SpinWebDelivery::LateUpdate() {
  if (!_isActive) return;
  EnemyControllerBase* enemy = _target.Get();
  const ember::anim::Skeleton* figure = skeletonController.SkeletonAnimation();
  // If the enemy, the figure or the bone is missing, the enemy stays where it is and the clip
  // still runs to its end.
  if (!enemy || !figure || figure->FindBone("w2") < 0) return;
  enemy->SetWorldPosition(figure->BoneWorldPosition("w2") + OFFSET);
}

void SpinWebDelivery::OnEndComplete() { ReturnToPool(); }

void SpinWebDelivery::ReturnToPool() {
  // Everything of this use is dropped before the base call gives the object back, since the pool
  // may then hand it out again.
  _isActive = false;
  _target = {};
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
