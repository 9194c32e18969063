/*
 * Runs three abilities and the objects they send out: a normal attack that sometimes becomes a
 * coin-paying shot, a bomb that hops between enemies, and a dice roll that buffs the Mythic
 * heroes. The abilities take deliveries from the pool, fill them from their data records and leave
 * them to run by themselves. Deliveries are reused, so a set-up has to undo what the last run left
 * behind. The dice seen on the field are only a picture: the ability has already applied the roll.
 */
#include "battle/heroes/cast/demon_gambler.h"

#include <algorithm>

#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/enum_table.h"
#include "foundation/random_draw.h"
#include "foundation/time_helper.h"
#include "player/user_resource.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void DemonGamblerNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  demonGamblerNormalAttackData = DemonGamblerNormalAttackData();
}

void DemonGamblerNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&demonGamblerNormalAttackData});
}

void DemonGamblerNormalAttack::Activate() {
  // The roll can come out as exactly 0, which would pass against a chance of 0; the second test
  // keeps a zero chance from throwing the shot. The flag is settled here because OnActivate reads
  // it later, when the attack is released.
  _isActiveSkill = RandomReal(0, 100) <= demonGamblerNormalAttackData.chanceActive &&
                   demonGamblerNormalAttackData.chanceActive > 0;
  HeroNormalAttackAbility::Activate();
}

void DemonGamblerNormalAttack::OnActivate() {
  if (!_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  auto* shot = SpawnDirectedShot<TrickyDelivery>(poolEntrySkill);
  if (!shot) return;
  shot->Init(owner.Get(), {});
  shot->Setup(demonGamblerNormalAttackData);
  shot->SetRegenMana(true);
  shot->SetupProjectile(flySpeed, lifeTime);
}

void TrickyDelivery::Setup(const DemonGamblerNormalAttackData& record) {
  data = record;
  // The bonus is drawn once per shot and added to the full 100 percent: with a range of 20 to 50
  // the shot deals 120 to 150 percent to whatever it hits.
  SetupDamageDealer(100 + RandomReal(data.minDamageBonus, data.maxDamageBonus), 0, /*canCritical=*/true,
                    EAbilityKind::Passive);
  SetExpired(false);
}

int TrickyDelivery::RollCoins(const DemonGamblerNormalAttackData& record) {
  // An empty or reversed range gives its minimum. Otherwise the upper bound is left out, as in the
  // other RandomInt calls here: 2 to 5 pays 2, 3 or 4 coins.
  if (record.maxGoldBonus <= record.minGoldBonus) return record.minGoldBonus;
  return RandomInt(record.minGoldBonus, record.maxGoldBonus);
}

// Coins are rolled anew for each enemy hit, and an enemy already being destroyed pays nothing. The
// check comes first because the hit itself may finish the enemy, which should still pay.
void TrickyDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  HeroProjectile::ImpactWithEnemy(enemy);
  if (const int coins = RollCoins(data); coins > 0)
    UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(coins));
}

// ---- Dice bomb

void HeroAbilityDiceBomb::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  data = DiceBombData();
  cooldown = 0;
}

void HeroAbilityDiceBomb::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

// A target is required to start the cast, but it is looked up again when the bomb is thrown and
// may be gone by then; the bomb's Setup handles that null.
bool HeroAbilityDiceBomb::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget(); }

void HeroAbilityDiceBomb::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* bomb = pools->Spawn<DiceBombDelivery>(poolEntry, MuzzlePosition(*hero));
  if (!bomb) return;
  bomb->Setup(hero, data.effectDataList, data, MainTarget(), bounceHeight, bounceTime, bounceRange);
}

void DiceBombDelivery::Awake() {
  HeroProjectile::Awake();
  BindFigure(skeletonController, GetNode());
  // The handler stays registered with the figure, so it tests its reference before use. The end of
  // the "skill" clip is what sends an exploded bomb home.
  ember::Ref<DiceBombDelivery> self(this);
  skeletonController.RegisterAnimation("skill", {},
                                       [self] {
                                         if (self) self->ReturnToPool();
                                       },
                                       {});
}

void DiceBombDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  // The figure's state exists once it has woken: subscribe at every set-up, as it may not have at ours.
  skeletonController.Init();
}

void DiceBombDelivery::Setup(HeroBase* hero, const EffectDataList& effects, const DiceBombData& record,
                             EnemyControllerBase* target, float height, float time, float range) {
  // Without a target there is nowhere to hop, so the bomb goes straight back before any state is
  // written.
  if (!target) {
    ReturnToPool();
    return;
  }
  // The last run's explosion may have hidden the flying picture.
  if (ember::Node* picture = GoRenderer()) picture->SetActive(true);
  Init(hero, effects);
  data = record;
  _jumpCount = 0;
  baseArea = data.aoe;
  _currentArea = data.aoe;
  _bounceHeight = height;
  _bounceTime = time;
  _bouncingRange = range;
  _currentDamagePercent = data.damagePercent;
  SetupDamageDealer(_currentDamagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  SetExpired(false);
  isMoving = true;
  isActive = true;
  // Hop comes last: it reads the bounce height and time stored above.
  Hop(*target);
}

// Aims at where the target's centre is now and does not follow it. CheckHit measures against this
// fixed end point, so a target that walks on is still the one struck when the bomb lands.
void DiceBombDelivery::Hop(EnemyControllerBase& target) {
  _targetEnemy = KeptEnemy(&target);
  _targetSize = target.Size();
  startPosition = WorldPosition();
  _endPosition = target.CenterPosition();
  SetMovement(std::make_unique<ProjectileArcMovementVertical>(startPosition, _endPosition, _bounceHeight,
                                                              /*isRotate=*/false, _bounceTime),
              startPosition);
  GetNode().SetRotation(0);  // a die tumbles upright; its blast lies flat on the field
}

void DiceBombDelivery::Update() {
  if (!isActive) return;
  if (!IsExpired() && isMoving && Movement()) Movement()->Move(*this);
  CheckHit();
}

void DiceBombDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 d = WorldPosition() - _endPosition;
  const float reach = size + _targetSize;
  if (d.x * d.x + d.y * d.y > reach * reach) return;
  // maxBounce counts landings, not the hops between them: with 3, the first and second landings
  // look for a next enemy and the third is the last. Finding no enemy in range also makes a
  // landing the last.
  ++_jumpCount;
  EnemyControllerBase* next = _jumpCount < data.maxBounce ? GetNearestEnemyFromPosition() : nullptr;
  const bool last = _jumpCount >= data.maxBounce || !next;
  // The next enemy is chosen before the hit lands, and the hit may remove it, so it is held by
  // reference and checked again before the hop.
  ember::Ref<EnemyControllerBase> kept_next(next);
  if (EnemyControllerBase* target = _targetEnemy.Alive()) {
    HeroProjectile::ImpactWithEnemy(target);
    // A kill raises the damage for everything that follows, the final blast included: 100 percent
    // with an increase of 20 becomes 120 after one kill and 140 after two.
    if (target->IsDead() && data.hasDamageScale) {
      _currentDamagePercent += data.damagePercentIncrease;
      SetupDamageDealer(_currentDamagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
    }
  }
  if (!isActive) return;  // the hit ended the run and the bomb went home with it
  if (last) {
    if (!data.hasExplode) {
      SetExpired(true);
      ReturnToPool();
      return;
    }
    // The blast deals its damage at once; the clip only shows it. The bomb is then expired but not
    // yet home, so Update neither moves it nor lands it again while the clip plays.
    ExplodeAoE();
    PlayExplosionAnimation();
    SetExpired(true);
    return;
  }
  // The blast area grows only when the bomb is to go on: a width of 2 with an increase of 0.5 is 3
  // at a third and last landing.
  _currentArea += data.aoeIncrease;
  EnemyControllerBase* hop_to = kept_next.Get();
  if (!hop_to || hop_to->IsDead()) {
    SetExpired(true);
    ReturnToPool();
    return;
  }
  Hop(*hop_to);
}

// The box is a coarse first pass; the squared distance then cuts it to a circle. With a range of 3
// the box is 6 by 6, and an enemy at (2.5, 2.5) is dropped, since 12.5 exceeds 9. Only the enemy
// just struck is left out, so the bomb may bounce back to an earlier one.
EnemyControllerBase* DiceBombDelivery::GetNearestEnemyFromPosition() const {
  const ember::Vec2 at = WorldPosition();
  EnemyControllerBase* nearest = nullptr;
  float best = _bouncingRange * _bouncingRange;
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(at, {2 * _bouncingRange, 2 * _bouncingRange}))) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() || _targetEnemy.Is(enemy)) continue;
    const ember::Vec2 d = enemy->WorldPosition() - at;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance <= best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

void DiceBombDelivery::ExplodeAoE() {
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(WorldPosition(), _currentArea))) {
    // An earlier hit in this loop may have killed or removed a later enemy, so each is checked
    // just before its own hit.
    if (EnemyControllerBase* enemy = found.Get(); enemy && !enemy->IsDead())
      HeroProjectile::ImpactWithEnemy(enemy);
  }
}

void DiceBombDelivery::PlayExplosionAnimation() {
  ember::anim::Skeleton* figure = skeletonController.skeletonAnimation.Get();
  // With no figure to play the clip, its completion would never come to send the bomb home, so it
  // returns here.
  if (!figure || !skeletonController.State()) {
    ReturnToPool();
    return;
  }
  // Drawn standing on its lower edge for the record's first box: scaled to the grown box and lowered by half
  // its height, its centre is where the bomb went off.
  if (baseArea.x > 0 && baseArea.y > 0)
    figure->GetNode().SetScale({_currentArea.x / baseArea.x, _currentArea.y / baseArea.y});
  // A first box of 2 by 2 grown to 3 by 3 gives a scale of 1.5 and a drop of 1.5.
  figure->GetNode().SetPosition({0, -_currentArea.y / 2});
  if (ember::Node* picture = GoRenderer()) picture->SetActive(false);
  isMoving = false;
  skeletonController.PlayAnimation("skill", false, 0, 1);
}

void DiceBombDelivery::ReturnToPool() {
  _targetEnemy = KeptEnemy();
  _jumpCount = 0;
  HeroProjectile::ReturnToPool();
}

// ---- Magical dices

void HeroAbilityMagicalDices::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  data = MagicalDicesData();
  _rollCounts = 0;
}

void HeroAbilityMagicalDices::ListRecords(KeptRecords& records) { records.push_back({&data}); }

// A new record refills the count at once, replacing the 0 left by Setup.
void HeroAbilityMagicalDices::RecordChanged(const KeptRecord& kept) {
  HeroUltAbility::RecordChanged(kept);
  _rollCounts = data.rollCounts;
}

DiceRoll HeroAbilityMagicalDices::RollDices() const {
  DiceRoll roll;
  roll.firstFace = RandomInt(1, 7);
  roll.face = RandomInt(1, 7);
  // The first die sets how many hits the buff lasts, with the fraction dropped: a 3 with a
  // multiplier of 50 gives 4.5, so 4 hits. The second die chooses the buff.
  roll.hitCount = static_cast<int>(static_cast<float>(roll.firstFace) * (1 + data.onHitMultiplier / 100));
  return roll;
}

void HeroAbilityMagicalDices::Activate() {
  // A re-roll enters here with the cast still running and must keep its reduced count; refilling
  // it then would make the cast repeat without end.
  if (!isCasting) _rollCounts = data.rollCounts;
  HeroUltAbility::Activate();
  _results = RollDices();
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (hero && pools && poolEntry.HasTemplate()) {
    if (auto* dices = pools->Spawn<MagicalDicesDelivery>(poolEntry, MuzzlePosition(*hero))) {
      dices->Init(hero, {});
      dices->Setup(data, _results);
    }
  }
  // The buffs do not depend on the dice delivery: they apply at once, even when no dice could be
  // spawned.
  if (HeroManager* heroes = HeroManager::Find()) {
    for (const HeroManager::Hero& mythic : heroes->GetHeroByTier(HeroTier::Mythic)) {
      if (HeroBase* target = mythic.Get()) ApplyRoll(*target, _results);
    }
  }
}

void HeroAbilityMagicalDices::ApplyRoll(HeroBase& hero, const DiceRoll& roll) {
  switch (roll.face) {
    case 2: ApplyBuff(hero, EStatType::Damage, data.atkPercentage, roll.hitCount); break;
    case 3: ApplyBuff(hero, EStatType::AttackSpeed, data.atsPercentage, roll.hitCount); break;
    case 5: ApplyBuff(hero, EStatType::CriticalDamageMul, data.critDmgPercentage, roll.hitCount); break;
    case 6: ApplyBuff(hero, EStatType::CriticalChance, data.critChancePercentage, roll.hitCount); break;
    // Only faces 1 and 4 arrive here. With no stat to name, the value passes the face on, and
    // ApplyBuff tells the two apart by it.
    default: ApplyBuff(hero, EStatType::None, roll.face == 1 ? 1.0f : 4.0f, roll.hitCount); break;
  }
}

void HeroAbilityMagicalDices::ApplyBuff(HeroBase& hero, EStatType statType, float value, int hitCount) {
  HeroBasicStatModifier* stats = hero.StatModifier();
  const HeroBase* caster = owner.Get();
  if (!stats || !caster) return;
  if (statType != EStatType::None) {
    // The id text joins the stat and the caster, so the same caster rolling the same stat again
    // gives the same text, while different stats stay apart.
    const Guid id = GuidUtils::CreateGuidFromString(MAGICAL_DICES_STR + EnumText(statType) + caster->Id());
    stats->AddOnHitModifyStatData(id, statType, EValueModifyType::Percent, hitCount, 0, nullptr,
                                  Scaled(value), nullptr);
    return;
  }
  // Faces 1 and 4 change no stat: each counted hit heals the wall or gives mana.
  if (value == 1.0f) {
    // The callback is kept with the buffed hero's stats and may outlast this ability, so it checks
    // the reference on each hit.
    ember::Ref<HeroAbilityMagicalDices> self(this);
    const Guid id = GuidUtils::CreateGuidFromString(MAGICAL_DICES_HP_RESTORE_STR + caster->Id());
    // Damage at 0 percent is only a carrier: it lets the hits be counted without changing the
    // hero's strength.
    stats->AddOnHitModifyStatData(
        id, EStatType::Damage, EValueModifyType::Percent, hitCount, 0,
        [self] {
          if (self) self->RestoreHpOnHit();
        },
        0, nullptr);
    return;
  }
  const Guid id = GuidUtils::CreateGuidFromString(MAGICAL_DICES_MP_RESTORE_STR + caster->Id());
  // The mana is a whole number, its fraction dropped: a scaled 2.5 gives 2.
  stats->AddOnHitModifyStatData(id, EStatType::Damage, EValueModifyType::Percent, hitCount,
                                static_cast<int>(Scaled(data.mpRestore)), nullptr, 0, nullptr);
}

void HeroAbilityMagicalDices::RestoreHpOnHit() const {
  if (PlayerWallAbilityController* wall = CurrentWallAbilities())
    wall->RestoreHpFlat(BigNumber(Scaled(data.hpRestore)));
}

void HeroAbilityMagicalDices::OnAnimationAttackComplete() {
  // The roll that just ended is still in the count, so 3 gives three rolls in all: 3 becomes 2, 2
  // becomes 1, and then the cast ends. A count of 0 or 1 still rolls once.
  if (_rollCounts < 2) {
    HeroUltAbility::OnAnimationAttackComplete();
    return;
  }
  --_rollCounts;
  Activate();
}

// ---- The dice

void MagicalDicesDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MagicalDicesDelivery::tfRenderer1>("tfRenderer1", true));
  info.fields.push_back(ember::detail::MakeField<&MagicalDicesDelivery::tfRenderer2>("tfRenderer2", true));
  info.fields.push_back(
      ember::detail::MakeField<&MagicalDicesDelivery::spriteRenderer1>("spriteRenderer1", true));
  info.fields.push_back(
      ember::detail::MakeField<&MagicalDicesDelivery::spriteRenderer2>("spriteRenderer2", true));
}

void MagicalDicesDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  // The resting places are read once, before any shaking moves the dice; shaking, gliding and
  // resetting all work from them.
  if (ember::Node* die = tfRenderer1.Get()) _originPos1 = die->Position();
  if (ember::Node* die = tfRenderer2.Get()) _originPos2 = die->Position();
}

void MagicalDicesDelivery::Setup(const MagicalDicesData& record, const DiceRoll& roll) {
  data = record;
  _result = roll;
  ResetToOrigin(0);
  RandomizeSpritesOnce();
  ShakeDices();
}

// Each set-up and each return raises _setups, and a waiting run stops when its number is out of
// date. If run 5 is sent home early and the dice are reused, the number is 7 when the old wait
// ends, so it cannot touch the new roll.
ember::Task<void> MagicalDicesDelivery::ShakeDices() {
  const std::uint32_t setup = ++_setups;
  _isShaking = true;
  _spriteTimer = 0;
  co_await ember::Delay(shakeDuration);
  if (setup != _setups) co_return;
  _isShaking = false;
  ApplyResultSprites();
  ResetToOrigin(recoverTime);
  co_await ember::Delay(showResultDuration);
  if (setup != _setups) co_return;
  ReturnToPool();
}

void MagicalDicesDelivery::Update() {
  const float dt = DeltaTime();
  ember::Node* die1 = tfRenderer1.Get();
  ember::Node* die2 = tfRenderer2.Get();
  if (_isShaking) {
    const auto jitter = [this] {
      return ember::Vec2{RandomReal(-shakeStrength, shakeStrength),
                         RandomReal(-shakeStrength, shakeStrength)};
    };
    // Jitter is added to the resting place, not to the current position, so the dice never drift
    // away however long they shake.
    if (die1) die1->SetPosition(_originPos1 + jitter());
    if (die2) die2->SetPosition(_originPos2 + jitter());
    _spriteTimer += dt;
    if (_spriteTimer >= spriteChangeInterval) {
      _spriteTimer = 0;
      RandomizeSpritesOnce();
    }
    return;
  }
  if (_recoverLeft <= 0) return;
  _recoverLeft = std::max(_recoverLeft - dt, 0.0f);
  const float t = 1 - _recoverLeft / _recoverTime;
  // The glide starts fast and slows down: at half the time, three quarters of the way is done.
  // _recoverLeft is above zero only after ResetToOrigin stored a positive _recoverTime, so the
  // division holds.
  const float eased = 1 - (1 - t) * (1 - t);
  if (die1) die1->SetPosition(_recoverFrom1 + (_originPos1 - _recoverFrom1) * eased);
  if (die2) die2->SetPosition(_recoverFrom2 + (_originPos2 - _recoverFrom2) * eased);
}

void MagicalDicesDelivery::RandomizeSpritesOnce() {
  const auto pick = [](const std::vector<std::string>& faces, ember::scene::SpriteRenderer* renderer) {
    if (!renderer || faces.empty()) return;
    renderer->SetSprite(renderer->atlas,
                        faces[static_cast<std::size_t>(RandomInt(0, static_cast<int>(faces.size())))]);
  };
  pick(data.dice1, spriteRenderer1.Get());
  pick(data.dice2, spriteRenderer2.Get());
}

void MagicalDicesDelivery::ApplyResultSprites() {
  // The first die shows the face it rolled: the counted hits may be more than six.
  const auto show = [](const std::vector<std::string>& faces, int face,
                       ember::scene::SpriteRenderer* renderer) {
    if (!renderer || faces.empty()) return;
    // Faces count from 1 and sprites from 0. The clamp keeps a short list usable: a 6 with four
    // sprites shows the fourth.
    const auto index = static_cast<std::size_t>(std::clamp(face, 1, static_cast<int>(faces.size())) - 1);
    renderer->SetSprite(renderer->atlas, faces[index]);
  };
  show(data.dice1, _result.firstFace, spriteRenderer1.Get());
  show(data.dice2, _result.face, spriteRenderer2.Get());
}

std::string MagicalDicesDelivery::Face1() const {
  const ember::scene::SpriteRenderer* renderer = spriteRenderer1.Get();
  return renderer ? renderer->sprite : std::string();
}
std::string MagicalDicesDelivery::Face2() const {
  const ember::scene::SpriteRenderer* renderer = spriteRenderer2.Get();
  return renderer ? renderer->sprite : std::string();
}

// A time of zero or less snaps the dice back and cancels a glide in progress; otherwise this only
// records where they stand, and Update moves them.
void MagicalDicesDelivery::ResetToOrigin(float time) {
  ember::Node* die1 = tfRenderer1.Get();
  ember::Node* die2 = tfRenderer2.Get();
  if (time <= 0) {
    _recoverLeft = 0;
    if (die1) die1->SetPosition(_originPos1);
    if (die2) die2->SetPosition(_originPos2);
    return;
  }
  _recoverTime = time;
  _recoverLeft = time;
  _recoverFrom1 = die1 ? die1->Position() : _originPos1;
  _recoverFrom2 = die2 ? die2->Position() : _originPos2;
}

void MagicalDicesDelivery::ReturnToPool() {
  // Makes any waiting ShakeDices stop when it wakes, before the dice can be handed out again.
  ++_setups;
  _isShaking = false;
  ResetToOrigin(0);
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
