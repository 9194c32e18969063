/*
 * Carries an enemy through its pooled life: spawn, frames, state changes, hits, death and return
 * to the pool. OnInit resets the last life's leftovers, builds the final stats, sets up statuses
 * and abilities, then starts the spawn animation or the walk. Hits pass through TakeDamage to
 * ConcludeHit, which either shows the reaction or calls EnterDeath; Dead then handles the death
 * once and starts the delayed return. life_count_ marks which spawn a late callback belongs to,
 * while isSpawningIntro, isGameEnded and isDeathProcessed hold back work that does not fit the
 * current phase.
 */
#include "battle/enemies/enemy_controller_base.h"

#include <algorithm>

#include "battle/combat/generic_state_machine.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_states.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/major_enemy_stat_modifier.h"
#include "battle/enemies/move_component.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_statistical_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/space/collider.h"
#include "foundation/random_draw.h"
#include "foundation/time_helper.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// Without an artifact manager the value is zero, so the caller simply gets no bonus.
float OwnedArtifactValue(EArtifactType type) {
  const InGameArtifactManager* artifacts = InGameArtifactManager::Find();
  return artifacts ? artifacts->GetArtifactOwnedValue(type).ToFloat() : 0.0f;
}

EnemyControllerBase::EnemyControllerBase() = default;

EnemyControllerBase::~EnemyControllerBase() = default;

void EnemyControllerBase::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&EnemyControllerBase::tfCenterPoint>("tfCenterPoint", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::moveComponent>("moveComponent", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::animationController>("animationController", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::statModifier>("statModifier", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::statusApplier>("statusApplier", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::abilityCaster>("abilityCaster", true));
  info.fields.push_back(MakeField<&EnemyControllerBase::audioGetter>("audioGetter", true));
}

namespace {

// The states hold no data, so every enemy moves between the same seven.
EnemyStaticState g_static_state;
EnemyIdleState g_idle_state;
EnemyDisableState g_disable_state;
EnemyMoveState g_move_state;
EnemyAttackState g_attack_state;
EnemyDieState g_die_state;
EnemyEndGameState g_end_game_state;

// A reference that is already set wins, then a component on the node itself, then one below it. If
// none is found the reference stays empty, and Awake decides whether that is allowed.
template <typename T>
void BindOwn(ember::Node& node, ember::Ref<T>& ref) {
  if (ref) return;
  if (T* own = node.GetComponent<T>()) {
    ref = own;
    return;
  }
  if (T* below = node.GetComponentInChildren<T>()) ref = below;
}

}  // namespace

void EnemyControllerBase::Awake() {
  CharacterBase::Awake();
  ember::Node& node = GetNode();
  // A template's root id is its node's name; the field is set only by code that builds enemies itself.
  if (id.empty()) id = node.Name();
  BindOwn(node, moveComponent);
  BindOwn(node, animationController);
  BindOwn(node, statModifier);
  BindOwn(node, statusApplier);
  BindOwn(node, abilityCaster);
  BindOwn(node, audioGetter);
  // These three are dereferenced without a test in much of this class, so their absence has to
  // stop the enemy here. Movement, animation and audio are optional and are tested where they are
  // used.
  if (!statModifier || !statusApplier || !abilityCaster) {
    throw ember::ContentError(node.Path(), "EnemyControllerBase",
                              "an enemy needs an EnemyStatModifier, an EnemyStatusApplier and an "
                              "EnemyAbilityCaster on its node or below it");
  }
  // The circle that shots and areas find first is the hit circle their exact tests then measure: centred
  // on the body (the centre point) and as wide as `size`. Left at the feet, a flier's body floated a whole
  // step above it and no shot that reached the body found it; narrower than `size`, a shot that grazed a
  // broad enemy's body passed it by.
  if (auto* circle = node.GetComponent<ember::CircleCollider>()) {
    // The collider's offset is local to the node while CenterPosition is in world space, hence the
    // inverse. For an unscaled, unrotated node at (3, 5) with its centre at (3, 6), the offset is
    // (0, 1).
    circle->offset = node.WorldTransform().Inverse().Apply(CenterPosition());
    circle->radius = size;
  }
}

MoveComponent* EnemyControllerBase::MoveComp() const { return moveComponent.Get(); }
EnemyAnimationController* EnemyControllerBase::AnimationController() const {
  return animationController.Get();
}
EnemyStatModifier* EnemyControllerBase::StatModifier() const { return statModifier.Get(); }
EnemyStatusApplier* EnemyControllerBase::StatusApplier() const { return statusApplier.Get(); }
EnemyAbilityCaster* EnemyControllerBase::AbilityCaster() const { return abilityCaster.Get(); }
EnemyAudioGetter* EnemyControllerBase::AudioGetter() const { return audioGetter.Get(); }

// ---- Spawn

void EnemyControllerBase::PrepareSpawn(PlayerWallController& wall, bool clear_first_hit,
                                       const ModifyStatDataList& spawn_modifiers) {
  // Raised before anything else, so that callbacks and volleys begun in the last life find another
  // number and do nothing to this one.
  ++life_count_;
  // Keeps the list as the caller passed it: in OnInit the pipeline adds its own modifiers only
  // after this.
  spawn_modifiers_ = spawn_modifiers;
  // OnInit of the base passes true, so onFirstHit can be raised again in the new life. The gate
  // boss passes false and keeps the flag as it was.
  if (clear_first_hit) _raisedFirstHpLoss = false;
  isSpawningIntro = false;
  // Left set from the last life, this would make TakeDamage and Dead return at once.
  isDeathProcessed = false;
  isGameEnded = false;
  last_attacker_ = nullptr;
  last_attacker_id_.clear();
  // A new machine carries no state over from the last life. Until the first spawn there is none,
  // and state changes and Update do nothing.
  stateMachine.emplace(*this);
  // The artifact's value is in percent and the field is a fraction: 25 becomes 0.25.
  dmgTakenIncreaseByArtifact = OwnedArtifactValue(EArtifactType::Fruit) / 100;
  wallPosition = wall.WorldPosition();
  // The enemy heads straight for the wall's height in its own column: spawned at x 2 with the wall
  // at y -4, it aims at (2, -4).
  targetPosition = {WorldPosition().x, wallPosition.y};
  if (EnemyAnimationController* anim = AnimationController()) {
    // Dead switches this node off, so an enemy from the pool would stay invisible without this.
    anim->GetNode().SetActive(true);
    anim->Setup(this);
  }
}

void EnemyControllerBase::OnInit(ModifyStatDataList& modifyStatDataList,
                                 const EnemyBasicStatDataConfig* statDataConfig) {
  PlayerWallController* wall = CurrentLevelWall();
  // Without a wall the spawn stops before anything is changed: no new life count, no stats, no
  // listeners.
  if (!wall) return;
  PrepareSpawn(*wall, true, modifyStatDataList);
  EnemyStatModifier& stats = *StatModifier();
  stats.Setup(this, statDataConfig);
  // This changes the caller's own list, unlike the gate boss, which hands the pipeline a copy.
  EnemyStatModifierPipeline::Modify(*this, modifyStatDataList);
  stats.AddModifyStat(modifyStatDataList);
  // Has to come after the modifiers are added and before the walk starts, because SetMoveTarget
  // passes the resulting move speed on.
  stats.CalculateFinalStats();
  StatusApplier()->Setup(this);
  AbilityCaster()->Setup(this);
  if (EnemyAudioGetter* audio = AudioGetter()) audio->Setup(id, stats.Anatomy());
  StartSpawnAnimationOrWalk();
  ListenRunEvents();
}

void EnemyControllerBase::StartSpawnAnimationOrWalk() {
  EnemyAnimationController* anim = AnimationController();
  ember::Ref<EnemyControllerBase> self(this);
  const std::uint32_t life = life_count_;
  // The animation may end after the enemy is gone or has been spawned again. The reference covers
  // the first case and the life count the second; without the latter, an old intro would cut the
  // new one short.
  if (anim && anim->TryPlayAnimSpawn(1, [self, life] {
        if (self && self->life_count_ == life) self->OnSpawnIntroComplete();
      })) {
    // While this is set, Update and FixedUpdate return early, so the enemy neither thinks nor
    // walks until OnSpawnIntroComplete clears it.
    isSpawningIntro = true;
    if (MoveComponent* move = MoveComp()) move->SetMoving(false);
    EnableMove(false);
    return;
  }
  StartPostSpawnFlow();
}

void EnemyControllerBase::OnSpawnIntroComplete() {
  // An enemy killed during its intro must not start walking: ChangeMoveState would replace its die
  // state.
  if (IsDead()) return;
  isSpawningIntro = false;
  StartPostSpawnFlow();
}

void EnemyControllerBase::StartPostSpawnFlow() {
  SetMoveTarget();
  ChangeMoveState();
}

void EnemyControllerBase::ListenRunEvents() {
  // Drops the earlier pair first, so a repeated spawn does not leave the enemy hearing each event
  // twice.
  StopListeningRunEvents();
  EventDispatcher& bus = EventDispatcher::Instance();
  // The dispatcher is a singleton and may outlast the enemy, so the callbacks hold a reference and
  // test it when called.
  ember::Ref<EnemyControllerBase> self(this);
  level_failed_listener_ = bus.RegisterListener(EventID::SubChapterFailed, [self](const std::any& payload) {
    if (self) self->HandleEventLevelFailed(payload);
  });
  boss_half_time_listener_ = bus.RegisterListener(EventID::BossHalfTime, [self](const std::any& payload) {
    if (self) self->HandleEventBossHalfTime(payload);
  });
}

void EnemyControllerBase::StopListeningRunEvents() {
  EventDispatcher& bus = EventDispatcher::Instance();
  if (level_failed_listener_) bus.RemoveListener(EventID::SubChapterFailed, level_failed_listener_);
  if (boss_half_time_listener_) bus.RemoveListener(EventID::BossHalfTime, boss_half_time_listener_);
  // With the handles cleared, a second call finds nothing to remove; OnDisable and ListenRunEvents
  // may therefore both call this.
  level_failed_listener_.reset();
  boss_half_time_listener_.reset();
}

void EnemyControllerBase::OnDisable() {
  CharacterBase::OnDisable();
  // A switched-off enemy must not be moved into another state by run events; OnInit registers the
  // listeners again for the next life.
  StopListeningRunEvents();
}

bool EnemyControllerBase::IsPresent() const { return GetNode().ActiveInHierarchy(); }

// ---- Frames

void EnemyControllerBase::Update() {
  if (isGameEnded || isSpawningIntro || !stateMachine) return;
  // Looks at the hit points alone, not at IsDead: an enemy whose death is still pending in its
  // status applier goes on getting state updates.
  if (StatModifier()->GetCurrentHp() <= BigNumber()) return;
  stateMachine->Update();
}

void EnemyControllerBase::FixedUpdate() {
  // A step moves only a walking enemy: asked first, that spares the death test for a crowd at the wall.
  MoveComponent* move = MoveComp();
  if (!move || !move->Enabled() || !move->isMoving) return;
  if (isGameEnded || isSpawningIntro || IsDead()) return;
  move->Move();
}

// ---- States

void EnemyControllerBase::ChangeState(IGenericState<EnemyControllerBase>* state) {
  if (stateMachine) stateMachine->ChangeState(state);
}
void EnemyControllerBase::ChangeStaticState() { ChangeState(&g_static_state); }
void EnemyControllerBase::ChangeIdleState() { ChangeState(&g_idle_state); }
void EnemyControllerBase::ChangeMoveState() { ChangeState(&g_move_state); }
void EnemyControllerBase::ChangeAttackState() { ChangeState(&g_attack_state); }
void EnemyControllerBase::ChangeDieState() { ChangeState(&g_die_state); }
void EnemyControllerBase::ChangeDisableState() { ChangeState(&g_disable_state); }
void EnemyControllerBase::ChangeEndGameState() {
  // The flag outlasts the state change: whatever state is set later, Update and FixedUpdate stay
  // off until PrepareSpawn clears it.
  isGameEnded = true;
  ChangeState(&g_end_game_state);
}

// The shared state object's address stands for the state in these tests. Before the first spawn
// the answer is false for all of them.
bool EnemyControllerBase::IsMoveState() const { return stateMachine && stateMachine->IsState(&g_move_state); }
bool EnemyControllerBase::IsIdleState() const { return stateMachine && stateMachine->IsState(&g_idle_state); }
bool EnemyControllerBase::IsStaticState() const {
  return stateMachine && stateMachine->IsState(&g_static_state);
}
bool EnemyControllerBase::IsAttackState() const {
  return stateMachine && stateMachine->IsState(&g_attack_state);
}
bool EnemyControllerBase::IsDisableState() const {
  return stateMachine && stateMachine->IsState(&g_disable_state);
}
bool EnemyControllerBase::IsDieState() const { return stateMachine && stateMachine->IsState(&g_die_state); }
bool EnemyControllerBase::IsEndGameState() const {
  return stateMachine && stateMachine->IsState(&g_end_game_state);
}

bool EnemyControllerBase::CanMove() const { return StatusApplier()->CanMove(); }
bool EnemyControllerBase::CanAttack() const { return StatusApplier()->CanAttack(); }
bool EnemyControllerBase::IsDisabled() const { return StatusApplier()->IsDisabled(); }

// ---- Hit points and death

bool EnemyControllerBase::IsDead() const {
  // Missing stats count as dead. So does a pending death with hit points left: an enemy at 50
  // points whose status applier reports one can no longer walk or fire volleys.
  const EnemyStatModifier* stats = statModifier.Get();
  if (!stats || stats->GetCurrentHp() <= BigNumber()) return true;
  const EnemyStatusApplier* status = statusApplier.Get();
  return status && status->IsDeathPending();
}

BigNumber EnemyControllerBase::GetCurrentHp() const { return StatModifier()->GetCurrentHp(); }
BigNumber EnemyControllerBase::GetMaxHp() const { return StatModifier()->MaxHp(); }

HeroBase* EnemyControllerBase::LastAttackerHero() const { return last_attacker_.Get(); }
void EnemyControllerBase::SetLastAttackerHero(HeroBase* hero) { last_attacker_ = hero; }

void EnemyControllerBase::TakeDamage(HeroDamageInfo) {}

void EnemyControllerBase::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  if (isDeathProcessed) return;
  // The hero is looked up again only when the id changes or the reference is empty, which spares a
  // search for repeated hits by one hero. A hero that was not found is searched for again at the
  // next hit.
  if (!last_attacker_ || last_attacker_id_ != damageInfo.heroId) {
    const HeroManager* heroes = HeroManager::Find();
    last_attacker_ = heroes ? heroes->FindSummonedHero(damageInfo.heroId) : nullptr;
    last_attacker_id_ = damageInfo.heroId;
  }
  EnemyStatModifier& stats = *StatModifier();
  const auto [damage, relation] = stats.ApplyDamage(damageInfo.damage, element);
  if (!_raisedFirstHpLoss && damage > BigNumber()) {
    // Set before the listeners run, so that one which deals damage itself does not raise the event
    // a second time.
    _raisedFirstHpLoss = true;
    onFirstHit.Invoke();
  }
  // Observers of the hit points ran inside ApplyDamage and may have refilled or killed: read again.
  if (isDeathProcessed) return;
  ConcludeHit(damageInfo, damage, element, true);
}

// The outcome depends on the hit points left, not on the damage. A survivor of a hit for zero
// shows no reaction and the hit is not recorded, while a hit that finds no points left shows its
// text and is recorded even at zero. on_survived runs last among the reactions and is not called
// on death.
void EnemyControllerBase::ConcludeHit(const HeroDamageInfo& damageInfo, const BigNumber& damage,
                                      ElementType element, bool clear_abilities_on_death,
                                      const std::function<void()>& on_survived) {
  EnemyStatModifier& stats = *StatModifier();
  if (stats.GetCurrentHp() > BigNumber()) {
    if (damage <= BigNumber()) return;
    ShowTextDamage(damageInfo, damage, element, stats.GetEnemyType());
    if (EnemyAnimationController* anim = AnimationController()) anim->PlayAnimTakeHit();
    if (on_survived) on_survived();
  } else {
    ShowTextDamage(damageInfo, damage, element, stats.GetEnemyType());
    EnterDeath(clear_abilities_on_death);
  }
  if (HeroStatisticalManager* statistics = HeroStatisticalManager::Find()) {
    statistics->AddHeroStatisticalData(damageInfo.heroId, damage);
  }
}

void EnemyControllerBase::ShowTextDamage(const HeroDamageInfo& damageInfo, const BigNumber& damage,
                                         ElementType element, EnemyType enemyType) const {
  const ember::Vec2 at = TextPoint();
  // Damage from a status is drawn by its source instead of its element, and no text appears while
  // the floating canvas is not shown.
  if (damageInfo.statusSource) {
    if (CanvasFloatingObject* texts = CanvasFloatingObject::Shown())
      texts->ShowTextDamage(at, damage, *damageInfo.statusSource, enemyType);
    return;
  }
  damageInfo.ShowTextDamage(at, damage, element, enemyType);
}

ember::Vec2 EnemyControllerBase::TextPoint() const {
  return tfTargetPoint ? tfTargetPoint->WorldPosition() : WorldPosition();
}

// Moves the enemy into dying but does not itself mark the death as processed; that is left to
// TryProcessDeath. With clear_abilities false, the caster is not told to clear its abilities.
void EnemyControllerBase::EnterDeath(bool clear_abilities) {
  ChangeDieState();
  if (EnemyStatusApplier* status = StatusApplier()) status->ClearAllEffects();
  if (clear_abilities) {
    if (EnemyAbilityCaster* caster = AbilityCaster()) caster->ClearAbilities();
  }
}

void EnemyControllerBase::Kill() {
  // The points go to zero first, so IsDead already holds when the die state is entered. No damage
  // text is shown and no hero is credited.
  StatModifier()->SetCurrentHp(BigNumber());
  EnterDeath(true);
}

void EnemyControllerBase::ReducedCurrentHpByPercentageOfMaxHp(float percentage) {
  EnemyStatModifier& stats = *StatModifier();
  // The share is of the maximum, not of what is left: 20 percent of 500 takes 100, so an enemy at
  // 300 drops to 200 and one at 80 dies.
  const BigNumber amount = stats.MaxHp() * BigNumber(percentage / 100);
  stats.SetCurrentHp(stats.GetCurrentHp() - amount);
  if (stats.GetCurrentHp() <= BigNumber()) {
    // An enemy whose death is already processed must not enter the die state again.
    if (!isDeathProcessed) EnterDeath(true);
  } else if (amount > BigNumber()) {
    if (EnemyAnimationController* anim = AnimationController()) anim->PlayAnimTakeHit();
  }
}

bool EnemyControllerBase::IsEnemyBelowHpPercentage(float percentage) const {
  const EnemyStatModifier& stats = *StatModifier();
  // Strictly below: with a maximum of 500 and 30 percent, 149 counts and 200 does not, nor does an
  // enemy exactly at the limit.
  return stats.GetCurrentHp() < stats.MaxHp() * BigNumber(static_cast<double>(percentage) / 100);
}

// The first caller in a life gets true and later ones false, so the effect, the event and the
// return to the pool happen once; PrepareSpawn opens it again.
bool EnemyControllerBase::TryProcessDeath() {
  if (isDeathProcessed) return false;
  isDeathProcessed = true;
  return true;
}

void EnemyControllerBase::Dead() {
  if (!TryProcessDeath()) return;
  if (FxManager* fx = FxManager::Find()) fx->PlayFxDie(id, WorldPosition(), {size, size}, nullptr);
  if (EnemyAnimationController* anim = AnimationController()) anim->GetNode().SetActive(false);
  // An elite's or mini-boss's bar goes with its body, as a boss's and a golem's do.
  if (auto* stats = dynamic_cast<MajorEnemyStatModifier*>(StatModifier())) stats->EnableHpBar(false);
  // A wait left from an earlier death is cancelled before its source is replaced; otherwise it
  // could release the enemy in the middle of a later life.
  if (ctsDieDelay) ctsDieDelay->Cancel();
  ctsDieDelay = std::make_unique<ember::CancellationSource>();
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
  ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  // The payload travels in a std::any, which gives its value back only for the exact type, so
  // listeners have to ask for EnemyControllerBase*, not a derived pointer.
  EventDispatcher::Instance().PostEvent(EventID::EnemySlain, static_cast<EnemyControllerBase*>(this));
}

ember::Task<> EnemyControllerBase::ReturnToPoolAsync(ember::CancellationToken token) {
  // A delay of zero or less skips the wait altogether.
  if (delayDyingTime > 0) co_await ember::Delay(delayDyingTime);
  _raisedFirstHpLoss = false;
  ReturnToPool();
}

void EnemyControllerBase::ReturnToPool() { PoolManager::Ins().Release<EnemyControllerBase>(this); }

// ---- Geometry

ember::Vec2 EnemyControllerBase::CenterPosition() const {
  return tfCenterPoint ? tfCenterPoint->WorldPosition() : WorldPosition();
}

// size is half the side: a centre at (2, 3) with size 0.5 gives the box from (1.5, 2.5) to (2.5,
// 3.5).
ember::Box EnemyControllerBase::GetBounds() const {
  const ember::Vec2 centre = CenterPosition();
  return {centre - ember::Vec2{size, size}, centre + ember::Vec2{size, size}};
}

// ---- Targeting and misses

void EnemyControllerBase::SetMissHeroProjectileChance(float chance) {
  _missHeroProjectileChance = std::clamp(chance, 0.0f, 1.0f);
}

bool EnemyControllerBase::ShouldMissHeroProjectile() {
  // Enemies without a miss chance draw no random number at all. A chance of 0.25 lets about one
  // projectile in four miss.
  if (_missHeroProjectileChance <= 0) return false;
  return RandomReal(0, 1) < _missHeroProjectileChance;
}

void EnemyControllerBase::ShowMissText() {
  if (CanvasFloatingObject* texts = CanvasFloatingObject::Shown()) texts->ShowTextMiss(TextPoint());
}

void EnemyControllerBase::EnableMove(bool value) {
  // Switching movement off works at any time, but a dead enemy cannot be switched on again.
  if (MoveComponent* move = MoveComp()) move->Enable(value && !IsDead());
}

void EnemyControllerBase::SetMoveTarget() {
  MoveComponent* move = MoveComp();
  if (!move) return;
  move->SetMoveTarget(targetPosition);
  move->SetMoveSpeed(StatModifier()->MoveSpeed());
  // Enables the component without the death test of EnableMove, which is why OnSpawnIntroComplete
  // asks for death before coming here.
  move->Enable(true);
}

// The payload is not read: any SubChapterFailed event ends the game for this enemy.
void EnemyControllerBase::HandleEventLevelFailed(const std::any&) { ChangeEndGameState(); }

}  // namespace emberwall
