/*
 * Raises tentacles either beside a target or at the sides of the field, and leaves the lashing to
 * the pooled deliveries. The normal attack and the skill place one tentacle through
 * BesideTargetSpot; the normal attack's procs and the ultimate share EdgeTentacleSpots. Each
 * tentacle goes through Init, damage, timing and direction before Activate. The normal attack also
 * remembers its edge tentacles, because a living one changes both the chance of the next proc and
 * whether it carries effects.
 */
#include "battle/heroes/cast/kraken.h"

#include <algorithm>

#include "battle/board/map_bounds_manager.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/waves/mob_manager.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// How far apart the edge tentacles stand: a second Kraken's (by its id) and the next one of a group. All
// zero: every edge tentacle stands right at a side of the field.
const ember::Vec2 kOffsetDirection{0, 2};
// Only the x parts of these offsets are read, so the y values move nothing.
const ember::Vec2 kOffsetId{0, 2};
const ember::Vec2 kOffsetY{0, 4};

// Beside the target, on the side of the field's middle, kept `margin` inside the sides; it faces the
// target, so that its rectangle reaches back over it.
struct BesideTarget {
  ember::Vec2 at{0, 0};
  bool isLeft = false;
};
// Steps one unit towards x = 0; a target exactly on 0 gets its tentacle on the left. In a field
// from -7.6 to 7.6 with margin 1.5, a target at 7.4 gives 6.4, which is clamped to 6.1. Clamping
// pushes inwards, so the tentacle stays on the middle's side of the target and isLeft remains
// right for its facing.
BesideTarget BesideTargetSpot(ember::Vec2 target, float margin) {
  BesideTarget spot;
  spot.isLeft = target.x < 0;
  spot.at = {target.x + (spot.isLeft ? 1.f : -1.f), target.y};
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) spot.at = bounds->Clamp(spot.at, margin, 0);
  return spot;
}

// The battlefield's bounds; a scene without a battlefield has those of the campaign's field.
const MapRect& FieldBounds() {
  static const MapRect kCampaignField{-7.6f, -2.6f, 15.2f, 13.4f};
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  // A width of 0 counts as bounds not yet set. The fallback is symmetric about x = 0, which the
  // mirroring in EdgeTentacleSpots relies on to land on the opposite side.
  return bounds && bounds->BoundsMap().width > 0 ? bounds->BoundsMap() : kCampaignField;
}

}  // namespace

std::vector<EdgeTentacleSpot> EdgeTentacleSpots(int count, int id, const MapRect& bounds) {
  std::vector<EdgeTentacleSpot> spots;
  const bool oddId = id % 2 != 0;
  const float left = bounds.x + (oddId ? kOffsetDirection.x : 0) + kOffsetId.x * static_cast<float>(id);
  const float right =
      bounds.x + bounds.width + (oddId ? 0 : kOffsetDirection.x) + kOffsetId.x * static_cast<float>(id);
  int inGroup[2] = {0, 0};
  for (int i = 1; i <= count; ++i) {
    // The parity of the id decides which side begins: id 0 starts on the left, id 1 on the right.
    // With id 0 and four tentacles on the campaign's field the x values are -7.6, 7.6, -7.6, 7.6,
    // before each is flipped on its own coin toss, so one side may end up with more.
    const int group = (i + id - 1) % 2 != 0 ? 1 : 0;
    EdgeTentacleSpot spot;
    spot.x = (group ? right : left) + static_cast<float>(inGroup[group]++) * kOffsetY.x;
    spot.mirrored = RandomReal(0, 100) > 50;
    if (spot.mirrored) spot.x = -spot.x;
    spots.push_back(spot);
  }
  return spots;
}

TentacleOverwhelmingDelivery::TentacleOverwhelmingDelivery() {
  // Set on the delivery itself, so edge tentacles from a normal attack's proc count as ultimate
  // too.
  abilityKind = EAbilityKind::Ultimate;
  regenMana = false;
}

// ---- Normal attack

void KrakenNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  // Anything written to data before Setup is lost, so the record has to be filled afterwards.
  data = {};
  _tentacles.clear();
}

float KrakenNormalAttack::GetChangeActive() const {
  return data.IsUnlockUltil && HasAliveTentacle() ? data.ChanceActiveUpgrade : data.ChanceActive;
}

void KrakenNormalAttack::Activate() {
  // Rolled before the base Activate so that OnActivate finds this attack's result, not the
  // previous one's.
  _isActiveSkill = RandomReal(0, 100) <= GetChangeActive();
  HeroNormalAttackAbility::Activate();
}

void KrakenNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const BesideTarget spot = BesideTargetSpot(FinalPosTarget(), MARGIN_X);
  if (auto* tentacle = pools->Spawn<TentacledDelivery>(poolEntry, spot.at)) {
    tentacle->Init(hero, {});
    tentacle->SetDamagePercent(static_cast<float>(data.DamagePercent));
    tentacle->SetData(data.LifeTime, data.Interval);
    tentacle->SetDirection(spot.isLeft);
    tentacle->Activate();
  }
  if (_isActiveSkill && data.IsUnlockSkill) TentacleOverwhelming();
}

// A kept Ref can still point at a tentacle that has gone back to the pool, so the reference alone
// proves nothing; the node and the delivery must both be active and the tentacle alive.
bool KrakenNormalAttack::HasAliveTentacle() const {
  return std::any_of(_tentacles.begin(), _tentacles.end(), [](const auto& kept) {
    const TentacleOverwhelmingDelivery* tentacle = kept.Get();
    return tentacle && tentacle->GetNode().ActiveInHierarchy() && tentacle->IsActive() && tentacle->IsAlive();
  });
}

void KrakenNormalAttack::TentacleOverwhelming() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (data.NumberOfTentacles < 1 || !hero || !pools || !poolEntrySkill.HasTemplate()) return;
  // Those that have sunk are forgotten: a pooled tentacle may rise again for someone else.
  std::erase_if(_tentacles, [](const auto& kept) {
    const TentacleOverwhelmingDelivery* tentacle = kept.Get();
    return !tentacle || !tentacle->GetNode().ActiveInHierarchy() || !tentacle->IsAlive();
  });
  const float y = FinalPosTarget().y;
  for (const EdgeTentacleSpot& spot : EdgeTentacleSpots(data.NumberOfTentacles, _id, FieldBounds())) {
    auto* tentacle = pools->Spawn<TentacleOverwhelmingDelivery>(poolEntrySkill, {spot.x, y});
    if (!tentacle) continue;
    // Asked anew for each tentacle, before it joins the list, so it cannot count itself but can
    // count those raised earlier in the same proc. If none lived beforehand, the first carries no
    // effects, while later ones do once the first is alive.
    const bool poisoned = IsUnlockUlt();
    _tentacles.push_back(tentacle);
    tentacle->Init(hero, poisoned ? data.effectDataList : EffectDataList{});
    tentacle->SetDamagePercent(data.DamagePercentUnlock);
    tentacle->SetData(data.LifeTime, data.Interval);
    // A tentacle on the right side faces left, into the field.
    tentacle->SetDirection(spot.x > 0);
    tentacle->Activate();
  }
}

void KrakenNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&data});
}

// ---- Crushing tentacle

void HeroAbilityTentacleCrushing::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = _data.cooldown;
}

// A main target is required because the tentacle is placed beside the target's position.
bool HeroAbilityTentacleCrushing::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget(); }

void HeroAbilityTentacleCrushing::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const BesideTarget spot = BesideTargetSpot(FinalPosTarget(), MARGIN_X);
  auto* tentacle = pools->Spawn<TentacledDelivery>(poolEntry, spot.at);
  if (!tentacle) return;
  tentacle->Init(hero, _data.isEffectActive ? _effectDataList : EffectDataList{});
  tentacle->SetDamagePercent(_data.damagePercent);
  tentacle->SetData(_data.lifeTime, _data.interval);
  tentacle->SetDirection(spot.isLeft);
  tentacle->SetCombo(true);
  tentacle->Activate();
}

void HeroAbilityTentacleCrushing::ListRecords(KeptRecords& records) {
  records.push_back({&_data, &_data.cooldown});
}

// ---- Overwhelming tentacles

std::vector<int> HeroAbilityTentacleOverwhelming::_disabledIds;
int HeroAbilityTentacleOverwhelming::_nextId = 0;

// Ids are shared by all instances, and the one freed longest ago is reused first. With 0, 1 and 2
// taken, disabling 1 makes the next arrival 1 again instead of 3. Each enable must be matched by
// one disable, or an id would be lost or handed out twice.
void HeroAbilityTentacleOverwhelming::OnEnable() {
  HeroUltAbility::OnEnable();
  if (!_disabledIds.empty()) {
    _id = _disabledIds.front();
    _disabledIds.erase(_disabledIds.begin());
  } else {
    _id = _nextId++;
  }
}

void HeroAbilityTentacleOverwhelming::OnDisable() {
  _disabledIds.push_back(_id);
  HeroUltAbility::OnDisable();
}

// Any enemy within the map will do, since these tentacles rise at the sides and aim at nobody in
// particular.
bool HeroAbilityTentacleOverwhelming::CanActivate() {
  const MobManager* mob = MobManager::Find();
  return HeroUltAbility::CanActivate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityTentacleOverwhelming::OnActivate() { TentacleOverwhelming(); }

void HeroAbilityTentacleOverwhelming::TentacleOverwhelming() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (_data.numberOfTentacles < 1 || !hero || !pools || !poolEntry.HasTemplate()) return;
  for (const EdgeTentacleSpot& spot : EdgeTentacleSpots(_data.numberOfTentacles, _id, FieldBounds())) {
    // Each tentacle gets a height of its own, unlike the normal attack's, which all rise level
    // with the target.
    const float y = static_cast<float>(RandomInt(1, 10));
    auto* tentacle = pools->Spawn<TentacleOverwhelmingDelivery>(poolEntry, {spot.x, y});
    if (!tentacle) continue;
    tentacle->Init(hero, {});
    // The artifact bonus is a fraction: 0.2 on 150 gives 180 percent.
    tentacle->SetDamagePercent((1 + IncreasedDamageByArtifact()) * _data.damagePercent);
    tentacle->SetData(_data.lifeTime, _data.interval);
    tentacle->SetDirection(spot.x > 0);
    tentacle->Activate();
  }
}

void HeroAbilityTentacleOverwhelming::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

}  // namespace emberwall
