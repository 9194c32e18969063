/*
 * Turns an ability's stats into a fixed plan for a volley and fires it shot by shot in one
 * coroutine shared by two abilities. The passive counts attacks reported by two listeners and
 * fires when the count comes round; the surf starts a tween to a new place in OnStartAbility and
 * fires in OnActivate. Both pass FireVolley their own _isBursting flag and the owner's life count
 * at the start, so a volley left over from a pooled enemy's last life stops and leaves the new
 * life's flag alone. During a dash, WaterRig pins two bones to the nodes the surf has given it,
 * after the skeleton is posed.
 */
#include "battle/enemies/enemy_burst_shot_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/rig_attack_utility.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/big_number.h"
#include "foundation/random_draw.h"

namespace emberwall {

namespace {

// The finite test comes before the cast, because converting NaN or infinity to int is undefined.
// 2.6 gives 3 and 0.2 gives 1; a result below one would break the modulo in OnPerNormalAttack.
int RoundedAtLeastOne(float value) {
  return std::isfinite(value) ? std::max(1, static_cast<int>(RoundHalfEven(value))) : 1;
}

// Enemies are pooled, so a valid pointer may already stand for a later spawn. PrepareSpawn raises
// the life count, and comparing it tells the two apart.
bool Fights(const EnemyControllerBase* enemy, std::uint32_t life) {
  return enemy && enemy->LifeCount() == life && !enemy->IsDead();
}

}  // namespace

BurstShot ReadBurst(const EnemyActiveAbilityBase& ability) {
  BurstShot burst;
  burst.shot = EnemyProjectileAbilityBase::ReadShot(ability);
  const EnemyControllerBase* owner = ability.Owner();
  const float damage = owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // The percentage is applied before the fraction is cut: 15 damage at 150 percent is 22.5, which
  // becomes 22.
  const float share = std::trunc(damage * ability.GetStat(AbilityParam::DamagePercent, 100) / 100);
  // The clamp works in double because float cannot hold INT32_MAX exactly: it would round up to a
  // value that no longer fits an int. A share that is not finite deals 0.
  burst.shot.damage =
      static_cast<int>(std::clamp<double>(std::isfinite(share) ? share : 0, INT32_MIN, INT32_MAX));
  burst.shot.arcHeight = ability.GetStat(AbilityParam::ProjectileHeight, 2);
  burst.count = RoundedAtLeastOne(ability.GetStat(AbilityParam::ProjectileCount, 1));
  burst.delay = ability.GetStat(AbilityParam::ProjectileDelayTime, 0.2f);
  return burst;
}

ember::Task<> FireVolley(ember::Ref<EnemyActiveAbilityBase> ability, std::uint32_t life, PoolEntry entry,
                         bool* bursting) {
  *bursting = true;
  const BurstShot burst = ReadBurst(*ability);
  for (int i = 0; i < burst.count; ++i) {
    // Asked again before each shot, since the owner may have died or been spawned anew during the
    // wait.
    if (!Fights(ability->Owner(), life)) break;
    EnemyProjectileAbilityBase::Shot shot = burst.shot;
    // The muzzle is read per shot, so the later shots of a volley leave from where a moving enemy
    // is by then.
    shot.from = ability->tfAtkMuzzle ? ability->tfAtkMuzzle->WorldPosition() : ability->WorldPosition();
    EnemyProjectileAbilityBase::Launch(*ability, entry, shot);
    // There is no wait after the last shot: three shots at 0.2 seconds leave at 0, 0.2 and 0.4,
    // and the flag falls right after the third.
    if (i + 1 < burst.count) co_await ember::Delay(burst.delay);
  }
  // A volley of an earlier life leaves the new one's flag alone.
  const EnemyControllerBase* owner = ability->Owner();
  if (!owner || owner->LifeCount() == life) *bursting = false;
}

// ---- A volley every few attacks

EnemyDoubleShootAbility::~EnemyDoubleShootAbility() = default;

void EnemyDoubleShootAbility::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  _countAttackHit = 0;
  _isBursting = false;
  eAbilityKind = EAbilityKind::Passive;
  // No frame has this number, so the first attack of a life counts whatever frame it falls in.
  _lastAttackFrame = -1;
  // One pair of listeners for the new life: a spawn from the pool drops the old pair.
  subscription_ = std::make_shared<int>(0);
  if (!enemy) return;
  // One attack may be reported through both sources; OnPerNormalAttack drops the second report of
  // the same frame.
  if (EnemyAbilityCaster* caster = enemy->AbilityCaster())
    caster->onPerNormalAttack.Add(subscription_, [this] { OnPerNormalAttack(); });
  enemy->onAttacked.Add(subscription_, [this] { OnPerNormalAttack(); });
}

void EnemyDoubleShootAbility::OnStartAbility() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation("attack", false, 1, 0);
}

void EnemyDoubleShootAbility::OnPerNormalAttack() {
  const auto frame = static_cast<std::int64_t>(Time().frame);
  if (frame == _lastAttackFrame) return;
  _lastAttackFrame = frame;
  // Attacks go on counting during a volley, so a volley that falls due while another runs is
  // skipped, not postponed. With PerHit 3, if the sixth attack lands during a burst, the next
  // chance is the ninth.
  ++_countAttackHit;
  const int every = RoundedAtLeastOne(GetStat(AbilityParam::PerHit, 1));
  if (_countAttackHit % every != 0 || _isBursting || !owner || owner->IsDead()) return;
  FireBurstAsync(owner->LifeCount());
}

ember::Task<> EnemyDoubleShootAbility::FireBurstAsync(std::uint32_t life) {
  co_await FireVolley(ember::Ref<EnemyActiveAbilityBase>(this), life, poolEntry, &_isBursting);
}

// ---- The chain

void WaterRig::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&WaterRig::skeletonAnimation>("skeletonAnimation", true));
  info.fields.push_back(ember::detail::MakeField<&WaterRig::tfStart>("tfStart", true));
  info.fields.push_back(ember::detail::MakeField<&WaterRig::tfEnd>("tfEnd", true));
}

void WaterRig::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetNode().GetComponent<ember::anim::Skeleton>();
}

// Runs once per rig. A bone that is not found keeps a negative index, and OnUpdateLocal then
// leaves that end alone.
void WaterRig::FindBones(const ember::anim::Skeleton& skeleton) {
  _unitBone = skeleton.FindBone(unitBoneName);
  _targetBone = skeleton.FindBone(targetBoneName);
  bones_found_ = true;
}

// The pinning hangs on on_posed, so it comes after the animation has placed the bones; done
// earlier, the pose would overwrite it.
void WaterRig::OnEnable() {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get())
    posed_listener_ = skeleton->on_posed.Add(*this, &WaterRig::OnUpdateLocal);
}

void WaterRig::OnDisable() {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get())
    skeleton->on_posed.Remove(*this, &WaterRig::OnUpdateLocal);
  posed_listener_ = {};
}

void WaterRig::OnUpdateLocal(ember::anim::Skeleton& skeleton) {
  if (!skeleton.HasRig()) return;
  if (!bones_found_) FindBones(skeleton);
  bool moved = false;
  if (_unitBone >= 0 && tfStart) {
    PinBone(skeleton, _unitBone, tfStart->WorldPosition());
    moved = true;
  }
  if (_targetBone >= 0 && tfEnd) {
    skeleton.Instance().UpdateWorld();  // the target may hang below the unit
    PinBone(skeleton, _targetBone, tfEnd->WorldPosition());
    moved = true;
  }
  // Carries the last pinned bone's new place on to whatever hangs below it; not needed when
  // neither end was pinned.
  if (moved) skeleton.Instance().UpdateWorld();
}

void WaterRig::Active() {
  // The chain starts switched off, so it may not have woken yet.
  if (!skeletonAnimation) skeletonAnimation = GetNode().GetComponent<ember::anim::Skeleton>();
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  // The node is switched on before HasRig is asked, because the skeleton loads its rig on waking.
  // The other way round, the first dash would show no animation.
  skeleton->GetNode().SetActive(true);
  if (skeleton->HasRig()) skeleton->Play("dash", false, 0);
}

void WaterRig::Disable() {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->GetNode().SetActive(false);
}

// ---- The surf

EnemyRiverSurfAbility::~EnemyRiverSurfAbility() { _dashTw.Kill(); }

void EnemyRiverSurfAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyRiverSurfAbility::yRangeBaseRef>("yRangeBaseRef", true));
  info.fields.push_back(ember::detail::MakeField<&EnemyRiverSurfAbility::waterFx>("waterFx", true));
}

void EnemyRiverSurfAbility::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  // The new life may fire at once, even if a volley of the last one is still waiting: that one
  // sees another life count and ends.
  _isBursting = false;
}

// In the band 0 to 10 with minDelta 1, a start at 5 draws from 0 to 4 or 6 to 10 with equal
// chance, whatever their lengths. A start at 0.5 has room only above and draws from 1.5 to 10.
float EnemyRiverSurfAbility::PickTargetY(float currentY, float low, float high, float minDelta) {
  if (high <= low) return currentY < low ? low : std::min(currentY, high);
  const float below = currentY - minDelta;
  const float above = currentY + minDelta;
  if (low < below && above < high)
    return RandomReal(0, 1) < 0.5f ? RandomReal(low, below) : RandomReal(above, high);
  if (above < high) return RandomReal(std::max(low, above), high);
  if (low < below) return RandomReal(low, std::min(below, high));
  // Neither side has room for minDelta, so the step is cut at the band's edge: in the band 0 to 1,
  // a start at 0.5 ends at 0 or 1.
  const float step = RandomReal(0, 1) < 0.5f ? currentY - minDelta : currentY + minDelta;
  return step < low ? low : std::min(step, high);
}

void EnemyRiverSurfAbility::OnStartAbility() {
  if (!owner) return;
  // The marker hangs below the root, not the enemy, so it stays at the target while the body moves
  // towards it. It is made once and used again by later dashes.
  if (!_dashTargetTmp) _dashTargetTmp = GetNode().Root().AddChild(owner->GetNode().Name() + "_DashTarget");
  MapRect rect;
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) rect = bounds->BoundsMap();
  const ember::Vec2 at = owner->WorldPosition();
  const float dist = GetStat(AbilityParam::DashDistance, 2);
  const float dash_time = GetStat(AbilityParam::DashTime, 0.4f);
  const float range = owner->StatModifier() ? owner->StatModifier()->AttackRange() : 0;
  const float base = yRangeBaseRef ? yRangeBaseRef->WorldPosition().y : yRangeBase;
  const float m = verticalBorderMargin;
  const float top = std::min(rect.y + rect.height, base + range);
  const float bottom = std::max(rect.y, base);
  // The margins are dropped when they would cross. With base 2 and margin 1, range 6 gives the
  // band 3 to 7, while range 1 leaves only 2 to 3 and is used whole.
  const bool squeezed = top - m < bottom + m;
  const float low = squeezed ? bottom : bottom + m;
  const float high = squeezed ? top : top - m;
  float dx;
  // An enemy closer to a side border than the dash distance turns away from it. The left border is
  // asked first, so on a map too narrow for both it goes right, and the clamp below shortens the
  // dash.
  if (at.x - rect.x < dist) {
    _isLeft = false;
    dx = dist;
  } else if (rect.x + rect.width - at.x < dist) {
    _isLeft = true;
    dx = -dist;
  } else {
    _isLeft = RandomReal(0, 1) < 0.5f;
    dx = _isLeft ? -dist : dist;
  }
  const ember::Vec2 target{std::clamp(at.x + dx, rect.x, rect.x + rect.width),
                           PickTargetY(at.y, low, high, minVerticalDelta)};
  const bool chain = showChainWhileDashing && waterFx;
  if (chain) {
    _dashTargetTmp->SetWorldPosition(target);
    waterFx->tfStart = owner->GetNode();
    waterFx->tfEnd = _dashTargetTmp;
    waterFx->Active();
  }
  // A dash still under way would otherwise go on setting the position of the same body against the
  // new one.
  _dashTw.Kill();
  // Stays empty when this dash shows no chain, so its completion has nothing to hide.
  ember::Ref<WaterRig> fx = chain ? waterFx : ember::Ref<WaterRig>();
  ember::Node& body = owner->GetNode();
  ember::Ease ease = ember::Ease::InOutSine;
  ember::ParseEase(dashCurve, ease);
  _dashTw =
      ember::TweenVec2(body, at, target, dash_time, [&body](ember::Vec2 p) { body.SetWorldPosition(p); })
          .SetEase(ease)
          .OnComplete([fx] {
            if (WaterRig* rig = fx.Get()) rig->Disable();
          });
  if (EnemyAnimationController* anim = owner->AnimationController()) anim->PlayAnimation("move", false, 1, 0);
}

void EnemyRiverSurfAbility::OnActivate() {
  if (_isBursting || !owner || owner->IsDead()) return;
  DoubleShootAsync(owner->LifeCount());
}

ember::Task<> EnemyRiverSurfAbility::DoubleShootAsync(std::uint32_t life) {
  co_await FireVolley(ember::Ref<EnemyActiveAbilityBase>(this), life, poolEntry, &_isBursting);
}

void EnemyRiverSurfAbility::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  // A dash stopped midway does not reach its completion callback, so the chain is hidden directly
  // afterwards.
  _dashTw.Kill();
  HideChain();
}

void EnemyRiverSurfAbility::HideChain() {
  if (showChainWhileDashing && waterFx) waterFx->Disable();
}

}  // namespace emberwall
