/*
 * Runs a hero's life on the board: it loads level and star, sets up the components in a fixed
 * order, picks and keeps a target, and walks the hero to a point. CommonInit is the shared end of
 * both initialisers and also subscribes to the run events, whose handlers drop a slain target or
 * freeze the hero when a sub-chapter ends. Targeting state is shared by the search, the
 * slain-enemy handler and a timed loop tied to enabling and disabling. Update drives only the
 * walk, which yields to blocking statuses and to abilities that own the animation.
 */
#include "battle/heroes/hero_base.h"

#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/move_component.h"
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/space/collider.h"
#include "engine/space/space.h"
#include "player/legion_save_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "presentation/audio/hero_audio_getter.h"

namespace emberwall {

HeroBase::HeroBase() = default;
HeroBase::~HeroBase() = default;

// Adds the component references by hand, beside the plain fields listed in the class's DESCRIBE
// line. The component types are only forward-declared in the header, while this source includes
// their full definitions.
void HeroBase::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&HeroBase::moveComponent>("moveComponent", true));
  info.fields.push_back(MakeField<&HeroBase::animationController>("animationController", true));
  info.fields.push_back(MakeField<&HeroBase::basicStatModifier>("basicStatModifier", true));
  info.fields.push_back(MakeField<&HeroBase::abilityCaster>("abilityCaster", true));
  info.fields.push_back(MakeField<&HeroBase::abilityUnlockChecker>("abilityUnlockChecker", true));
  info.fields.push_back(MakeField<&HeroBase::audioGetter>("audioGetter", true));
  info.fields.push_back(MakeField<&HeroBase::statusApplier>("statusApplier", true));
}

HeroAnimationController* HeroBase::AnimationController() const { return animationController.Get(); }
HeroBasicStatModifier* HeroBase::StatModifier() const { return basicStatModifier.Get(); }
HeroAbilityCaster* HeroBase::AbilityCaster() const { return abilityCaster.Get(); }
HeroAbilityUnlockChecker* HeroBase::AbilityUnlockChecker() const { return abilityUnlockChecker.Get(); }
HeroAudioGetter* HeroBase::AudioGetter() const { return audioGetter.Get(); }
HeroStatusApplier* HeroBase::StatusApplier() const { return statusApplier.Get(); }
MoveComponent* HeroBase::MoveComp() const { return moveComponent.Get(); }
const HeroBasicStatDataConfig* HeroBase::StatRow() const { return row_; }

// Before initialisation there is no stat row, so the tier reads as Common and the element as None
// instead of failing.
HeroTier HeroBase::GetTier() const { return row_ ? row_->tier : HeroTier::Common; }
ElementType HeroBase::GetElementType() const { return row_ ? row_->element : ElementType::None; }
bool HeroBase::IsElementType(ElementType element) const { return GetElementType() == element; }

float HeroBase::FinalCriticalDamageMul() const {
  const HeroBasicStatModifier* stats = StatModifier();
  return stats ? stats->FinalCriticalDamageMul() : 1.f;
}

// ---- Initialisation

void HeroBase::OnInit(const std::string& heroId) {
  // These defaults stand when the config table, the save manager, the user data, the legion data
  // or the hero's own entry is absent, so a hero the player has not collected starts at level 1,
  // star 0.
  level = 1;
  star = 0;
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (table && data && data->LegionData) {
    if (LegionSaveDataPtr entry = data->LegionData->GetLegionSaveDataById(heroId, *table)) {
      level = entry->level;
      star = entry->star;
    }
  }
  CommonInit(heroId);
}

// Takes level and star as given, without range checks and without touching the save.
void HeroBase::CustomInit(const std::string& heroId, int heroLevel, int heroStar) {
  level = heroLevel;
  star = heroStar;
  CommonInit(heroId);
}

// Expects level to be set already: the stat set-up reads it through Level() when it computes base
// damage.
void HeroBase::CommonInit(const std::string& heroId) {
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  row_ = table ? table->GetBasicStatById(heroId) : nullptr;
  if (!row_) {
    // The path is built from the template's own id while the message quotes the requested heroId,
    // so a mismatch between the two shows up in the error.
    throw ember::ContentError("templates/Hero/" + id + ".xml", GetNode().Path(),
                              "a hero id of the hero stat table, found '" + heroId + "'");
  }
  // These two components are mandatory because they are dereferenced below without a check; the
  // others are optional and each is tested before its set-up.
  if (!basicStatModifier || !abilityCaster) {
    throw ember::ContentError("templates/Hero/" + id + ".xml", GetNode().Path(),
                              "a HeroBasicStatModifier and a HeroAbilityCaster on the hero");
  }
  // Stats first: the abilities read them in their own set-up.
  basicStatModifier->Setup(this, row_);
  if (HeroStatusApplier* statuses = StatusApplier()) statuses->Setup(this);
  abilityCaster->Setup(this);
  if (HeroAbilityUnlockChecker* unlocks = AbilityUnlockChecker()) unlocks->Setup(this);
  if (HeroAnimationController* animation = AnimationController()) animation->SetOwner(this);
  if (HeroAudioGetter* sounds = AudioGetter()) sounds->Setup(heroId);
  // Subscribing comes after all component set-up, so a run event cannot reach a hero whose caster
  // or animation is half prepared.
  ListenRunEvents();
  initialised_ = true;
}

void HeroBase::ListenRunEvents() {
  // Initialising the same hero again would otherwise leave the earlier handlers registered and run
  // each event twice.
  StopListeningRunEvents();
  EventDispatcher& events = EventDispatcher::Instance();
  // The handlers capture a raw this, so they must be removed before the hero is gone; OnDestroy
  // does that.
  level_completed_listener_ = events.RegisterListener(
      EventID::SubChapterCompleted, [this](const std::any& payload) { HandleEventLevelCompleted(payload); });
  game_ended_listener_ = events.RegisterListener(
      EventID::SubChapterFailed, [this](const std::any& payload) { HandleEventGameEnded(payload); });
  enemy_slain_listener_ = events.RegisterListener(
      EventID::EnemySlain, [this](const std::any& payload) { HandleEventEnemyDead(payload); });
}

void HeroBase::StopListeningRunEvents() {
  EventDispatcher& events = EventDispatcher::Instance();
  if (level_completed_listener_)
    events.RemoveListener(EventID::SubChapterCompleted, level_completed_listener_);
  if (game_ended_listener_) events.RemoveListener(EventID::SubChapterFailed, game_ended_listener_);
  if (enemy_slain_listener_) events.RemoveListener(EventID::EnemySlain, enemy_slain_listener_);
  // Clearing the handles makes a second call harmless, as when OnDestroy follows a hero that never
  // subscribed.
  level_completed_listener_ = game_ended_listener_ = enemy_slain_listener_ = nullptr;
}

// ---- Targeting

namespace {

// The enemy whose hit circle a collider is. On a full board most colliders in a hero's square are cells,
// the wall and shots: the type records turn those away without a failed dynamic_cast on each of their
// components, which every hero paid for every collider on every look.
EnemyControllerBase* EnemyOf(const ember::Collider& collider) {
  const ember::Node& node = collider.GetNode();
  const ember::TypeInfo& enemy = ember::TypeOf<EnemyControllerBase>();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    ember::Component& component = node.ComponentAt(i);
    // Climbs from the component's exact type through its bases, so a class derived from
    // EnemyControllerBase matches too. Type records are compared by address, and a match is what
    // makes the static_cast below valid.
    for (const ember::TypeInfo* type = &component.Type(); type; type = type->base) {
      if (type == &enemy) return static_cast<EnemyControllerBase*>(&component);
    }
  }
  return nullptr;
}

}  // namespace

// Compares the stored life count with the current one: a target chosen in life 4 whose pooled
// object now serves life 5 gives null. A dead enemy still in the same life is returned, which is
// why GetMainTarget also checks IsDead.
EnemyControllerBase* HeroBase::MainTarget() const {
  EnemyControllerBase* target = mainTarget.Get();
  if (!target || target->LifeCount() != mainTargetLife) return nullptr;
  return target;
}

EnemyControllerBase* HeroBase::GetMainTarget() {
  if (EnemyControllerBase* kept = MainTarget(); kept && !kept->IsDead()) return kept;
  // Forgetting the old target first means that a search without a result leaves none behind, and
  // the next call searches again.
  mainTarget = nullptr;
  const HeroBasicStatModifier* stats = StatModifier();
  if (!stats) return nullptr;
  const float range = stats->AttackRange();
  const ember::Vec2 centre = WorldPosition();
  // The list is static to reuse its storage between searches. It is shared by all heroes, so code
  // called in the loop below must not start another search.
  static std::vector<ember::Ref<ember::Collider>> found;  // no search runs inside another's loop
  QueryAttackSquare(found);
  // Distances are compared squared, which spares a square root. The query covers a square, so its
  // corners are cut here: with range 5, an enemy at offset (4, 4) lies inside the square but 32
  // exceeds 25.
  float best = range * range;
  EnemyControllerBase* chosen = nullptr;
  for (std::size_t i = 0; i < found.size(); ++i) {
    ember::Collider* collider = found[i].Get();
    if (!collider) continue;
    EnemyControllerBase* enemy = EnemyOf(*collider);
    if (!enemy || enemy->IsDead()) continue;
    const ember::Vec2 delta = enemy->WorldPosition() - centre;
    const float distance = delta.x * delta.x + delta.y * delta.y;
    // The comparison includes equality, so an enemy exactly at the range counts, and of two
    // equally near ones the later in the list wins.
    if (distance <= best) {
      best = distance;
      // An untargetable enemy still narrows the search: a targetable one met later must be nearer.
      if (enemy->IsTargetAbleProperty()) chosen = enemy;
    }
  }
  if (chosen) {
    mainTarget = chosen;
    // Stored together with the reference; MainTarget needs both to tell this life from a later one
    // of the same object.
    mainTargetLife = chosen->LifeCount();
  }
  return chosen;
}

void HeroBase::QueryAttackSquare(std::vector<ember::Ref<ember::Collider>>& found) const {
  // Cleared before the early return, so a caller never sees the results of an earlier query.
  found.clear();
  const HeroBasicStatModifier* stats = StatModifier();
  if (!stats || !ember::Engine::Exists()) return;
  const float range = stats->AttackRange();
  const ember::Vec2 centre = WorldPosition();
  ember::Space::For(ember::Engine::Current())
      .Overlap({centre - ember::Vec2(range), centre + ember::Vec2(range)}, found);
}

void HeroBase::ResetTargets() { mainTarget = nullptr; }

void HeroBase::HandleEventEnemyDead(const std::any& payload) {
  EnemyControllerBase* slain = nullptr;
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // such an event is ignored.
  if (const auto* enemy = std::any_cast<EnemyControllerBase*>(&payload)) slain = *enemy;
  if (slain && mainTarget.Get() == slain) mainTarget = nullptr;
}

void HeroBase::StartResetTargetLoop() {
  // Cancels the running loop before starting another, so that two timers never clear the target
  // side by side.
  if (_resetTargetCts) _resetTargetCts->Cancel();
  _resetTargetCts = std::make_unique<ember::CancellationSource>();
  ResetTargetLoop().WithCancellation(_resetTargetCts->Token());
}

ember::Task<void> HeroBase::ResetTargetLoop() {
  for (;;) {
    // The wait comes first, so a freshly started loop leaves the current target alone for one full
    // interval. If a cast is under way when it ends, the loop polls each frame and clears the
    // target once the cast is over.
    co_await ember::Delay(timeResetTarget);
    while (abilityCaster && abilityCaster->IsBusyCasting()) co_await ember::NextFrame();
    // Only forgets the target; the search itself happens when somebody next calls GetMainTarget.
    mainTarget = nullptr;
  }
}

void HeroBase::Awake() {
  if (id.empty()) id = GetNode().Name();
  // A reference set by the template wins; only empty ones are looked up on the node. What is still
  // missing is judged later, in CommonInit.
  if (!moveComponent) moveComponent = GetComponent<MoveComponent>();
  if (!animationController) animationController = GetComponent<HeroAnimationController>();
  if (!basicStatModifier) basicStatModifier = GetComponent<HeroBasicStatModifier>();
  if (!abilityCaster) abilityCaster = GetComponent<HeroAbilityCaster>();
  if (!abilityUnlockChecker) abilityUnlockChecker = GetComponent<HeroAbilityUnlockChecker>();
  if (!audioGetter) audioGetter = GetComponent<HeroAudioGetter>();
  if (!statusApplier) statusApplier = GetComponent<HeroStatusApplier>();
}

void HeroBase::OnEnable() {
  CharacterBase::OnEnable();
  // OnDisable resets the source, so each re-enable starts a new loop with a full interval. A loop
  // started earlier by hand is kept.
  if (!_resetTargetCts) StartResetTargetLoop();
}

void HeroBase::OnDisable() {
  if (_resetTargetCts) _resetTargetCts->Cancel();
  _resetTargetCts.reset();
  CharacterBase::OnDisable();
}

void HeroBase::OnDestroy() {
  if (_resetTargetCts) _resetTargetCts->Cancel();
  _resetTargetCts.reset();
  // Run listeners survive a mere disable and are removed only here, so a switched-off hero still
  // hears the end of a level.
  StopListeningRunEvents();
  CharacterBase::OnDestroy();
}

// ---- Walking and state

namespace {
// A channelling ability (and, when asked, a casting one) keeps its own clip over the walk's.
bool AbilityBusy(const HeroActiveAbilityBase* ability, bool casting_too) {
  // With casting_too false, only a channelling ability counts as busy and a plain cast does not.
  return ability && (ability->IsChannelingKind() || (casting_too && ability->IsCasting()));
}
}  // namespace

void HeroBase::MoveToPos(ember::Vec2 position) {
  // Calling this during a walk simply replaces the destination. The flag and the point are set
  // even without a move component, and Move checks arrival against them.
  _isMoving = true;
  _posToMove = position;
  if (MoveComponent* move = MoveComp()) {
    move->SetMoveTarget(position);
    move->SetMoveSpeed(kBoardMoveSpeed);
    move->SetMoving(true);
  }
  HeroAbilityCaster* caster = AbilityCaster();
  if (!AbilityBusy(caster ? caster->ActiveAbility() : nullptr, true) && AnimationController()) {
    AnimationController()->PlayAnimMove();
  }
}

void HeroBase::EnableMove(bool enable) {
  if (MoveComponent* move = MoveComp()) move->Enable(enable);
}

void HeroBase::Update() { Move(); }

void HeroBase::Move() {
  HeroStatusApplier* statuses = StatusApplier();
  HeroAbilityCaster* caster = AbilityCaster();
  const HeroActiveAbilityBase* active = caster ? caster->ActiveAbility() : nullptr;
  MoveComponent* move = MoveComp();
  // A hero without a status component can always walk.
  if (!statuses || statuses->CanMove()) {
    if (!_isMoving) return;
    if (move) move->Move();
    // Measured after the step, so the walk can end in the same frame that reaches the point.
    const ember::Vec2 delta = WorldPosition() - _posToMove;
    // Squared distance against 0.05 squared, 0.0025: an offset of (0.03, 0.03) gives 0.0018 and
    // counts as arrived.
    if (delta.x * delta.x + delta.y * delta.y < kArriveDistance * kArriveDistance) {
      _isMoving = false;
      // Arriving also lifts the flag set through Disable, so whoever disables a hero for a walk
      // need not clear it afterwards.
      _isBeingDisabled = false;
      if (move) move->SetMoving(false);
      if (!AbilityBusy(active, true) && AnimationController()) AnimationController()->PlayAnimIdle();
    }
    return;
  }
  // A blocking status ends the walk instead of pausing it: when the status passes, the hero stays
  // put until MoveToPos is called again.
  _isMoving = false;
  if (move) move->SetMoving(false);
  // Here a plain cast does not protect its clip: the idle animation replaces it, and only a
  // channelling ability keeps its own. This runs every frame while the status lasts.
  if (!AbilityBusy(active, false) && AnimationController()) AnimationController()->PlayAnimIdle();
}

void HeroBase::ChangeToStaticState() {
  if (HeroAnimationController* animation = AnimationController()) animation->PlayAnimIdle();
  if (HeroAbilityCaster* caster = AbilityCaster()) {
    // The active ability is dropped before the caster is flagged and blocked, so none stays
    // current into the end of the level.
    caster->ResetActiveAbility();
    caster->isEndGame = true;
    caster->SetStatusBlocked(true);
  }
}

void HeroBase::ChangeToAttackState() {
  if (HeroAbilityCaster* caster = AbilityCaster()) caster->isEndGame = false;
}

void HeroBase::HandleEventLevelCompleted(const std::any&) { ChangeToStaticState(); }
void HeroBase::HandleEventGameEnded(const std::any&) { ChangeToStaticState(); }

// Death deactivates the hero instead of destroying it, so its components and listeners remain.
void HeroBase::Dead() { EnableObject(false); }

}  // namespace emberwall
