/*
 * Turns timed status applications into flags on the hero. An application starts at once, or waits
 * in a pending task while the hero is moving; a timer task for the status then compares the stored
 * end with the clock each frame and calls StopStatus when it is reached. AddStatus and
 * RemoveStatus change the flags and the icon, and OnStatusChanged passes the result to the hero,
 * its caster and its board cell. Setup has to give the owner first, or those three are not told.
 * Serial numbers tell a task from the one that replaced it.
 */
#include "battle/heroes/hero_status_applier.h"

#include <utility>

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/icon_skeleton_controller.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"

namespace emberwall {

namespace {
int Bits(EHeroStatus status) { return static_cast<int>(status); }
// The move mask is 2 | 4 = 6, and the combat mask adds 8 to make 14. Stunned with Shielded is 5,
// and 5 & 6 = 4, so the hero can neither move nor attack; NoAttack alone still lets it walk.
constexpr int kMoveBlocking = static_cast<int>(EHeroStatus::Frozen) | static_cast<int>(EHeroStatus::Stunned);
constexpr int kCombatBlocking = kMoveBlocking | static_cast<int>(EHeroStatus::NoAttack);
}  // namespace

void HeroStatusIconData::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroStatusIconData::icon>("icon", true));
}

HeroStatusApplier::HeroStatusApplier() = default;
HeroStatusApplier::~HeroStatusApplier() = default;

void HeroStatusApplier::DescribeMore(ember::TypeInfo&) {}

void HeroStatusApplier::Awake() { CollectIcons(); }

void HeroStatusApplier::CollectIcons() {
  // The first entry for a status wins, and a listed icon wins over one found by name. Running this
  // again, from Awake and then Setup, only fills in statuses that still have no icon.
  for (const HeroStatusIconData& entry : iconList) {
    if (!_iconDict.count(entry.status)) _iconDict.emplace(entry.status, entry.icon);
  }
  // The template's icons are named after their status, under "icons".
  static constexpr std::pair<EHeroStatus, const char*> kNamed[] = {{EHeroStatus::Frozen, "icons/Frozen"},
                                                                   {EHeroStatus::Stunned, "icons/Stunned"},
                                                                   {EHeroStatus::NoAttack, "icons/NoAttack"},
                                                                   {EHeroStatus::Shielded, "icons/Shielded"}};
  for (const auto& [status, path] : kNamed) {
    if (_iconDict.count(status)) continue;
    ember::Node* node = GetNode().Find(path);
    if (auto* icon = node ? node->GetComponent<IconSkeletonController>() : nullptr)
      _iconDict.emplace(status, ember::Ref<IconSkeletonController>(icon));
  }
}

void HeroStatusApplier::Setup(HeroBase* hero) {
  owner = hero;
  CollectIcons();
}

// True when the two values share a bit. None has no bits, so it is never reported as held.
bool HeroStatusApplier::HasStatus(EHeroStatus status) const {
  return (Bits(currentStatus) & Bits(status)) != 0;
}
bool HeroStatusApplier::CanMove() const { return (Bits(currentStatus) & kMoveBlocking) == 0; }
bool HeroStatusApplier::CanAttack() const { return (Bits(currentStatus) & kCombatBlocking) == 0; }
bool HeroStatusApplier::CanCast() const { return CanAttack(); }

int HeroStatusApplier::GetRef(EHeroStatus status) const {
  auto found = _refCount.find(status);
  return found == _refCount.end() ? 0 : found->second;
}

void HeroStatusApplier::ApplyStatusFor(EHeroStatus status, float duration) {
  if (duration <= 0) return;
  if (const HeroBase* hero = owner.Get(); hero && hero->IsMoving()) {
    ApplyStatusAfterMove(status, duration);
    return;
  }
  ApplyStatusForImmediate(status, duration);
}

void HeroStatusApplier::ApplyStatusForImmediate(EHeroStatus status, float duration) {
  if (duration <= 0) return;
  const float end = static_cast<float>(Time().time) + duration;
  auto stored = _expireTimeByStatus.find(status);
  // The end only moves later: 3 seconds given at time 10 end at 13, and 1 second given at 11 would
  // end at 12, so 13 stays.
  if (stored == _expireTimeByStatus.end() || stored->second < end) _expireTimeByStatus[status] = end;
  // A status that is already active gains no further holder here, so the single RemoveStatus at
  // the timer's end matches the one AddStatus.
  if (HasStatus(status)) {
    ShowIcon(status);
  } else {
    AddStatus(status);
  }
  if (_taskRunning.count(status)) return;  // the running timer honours the new end
  StopStatusTimerOnly(status);
  auto& source = _ctsByStatus[status];
  source = std::make_unique<ember::CancellationSource>();
  const std::uint64_t serial = ++next_serial_;
  // The mark is set before the task starts, so that its Leave finds its own serial even if it ends
  // early.
  _taskRunning[status] = serial;
  RunStatusTimer(status, serial).WithCancellation(source->Token());
}

ember::Task<void> HeroStatusApplier::RunStatusTimer(EHeroStatus status, std::uint64_t serial) {
  // Leaves the running mark when the task ends, also by cancellation, unless a newer task holds it.
  struct Leave {
    HeroStatusApplier* self;
    EHeroStatus status;
    std::uint64_t serial;
    ~Leave() {
      auto found = self->_taskRunning.find(status);
      if (found != self->_taskRunning.end() && found->second == serial) self->_taskRunning.erase(found);
    }
  } leave{this, status, serial};
  // The end is looked up again each frame, so a longer application extends this task without
  // starting another. A missing entry counts as expired.
  for (;;) {
    auto end = _expireTimeByStatus.find(status);
    if (end == _expireTimeByStatus.end() || end->second <= static_cast<float>(Time().time)) break;
    co_await ember::NextFrame();
  }
  StopStatus(status);
}

void HeroStatusApplier::ApplyStatusAfterMove(EHeroStatus status, float duration) {
  auto stored = _pendingDurationByStatus.find(status);
  // Waiting applications keep the longest length: 2 seconds and then 5 during one walk give 5,
  // counted from the walk's end.
  if (stored == _pendingDurationByStatus.end() || stored->second < duration) {
    _pendingDurationByStatus[status] = duration;
  }
  if (_pendingTaskRunning.count(status)) return;
  // One source serves the waiting tasks of every status; StopAllTimers cancels them together.
  if (!_pendingStatusCts) _pendingStatusCts = std::make_unique<ember::CancellationSource>();
  const std::uint64_t serial = ++next_serial_;
  _pendingTaskRunning[status] = serial;
  RunPendingStatus(status, serial).WithCancellation(_pendingStatusCts->Token());
}

ember::Task<void> HeroStatusApplier::RunPendingStatus(EHeroStatus status, std::uint64_t serial) {
  struct Leave {
    HeroStatusApplier* self;
    EHeroStatus status;
    std::uint64_t serial;
    ~Leave() {
      auto found = self->_pendingTaskRunning.find(status);
      if (found != self->_pendingTaskRunning.end() && found->second == serial)
        self->_pendingTaskRunning.erase(found);
    }
  } leave{this, status, serial};
  while (owner && owner->IsMoving()) co_await ember::NextFrame();
  // A missing duration means the application was stopped, or taken by another task, during the
  // walk, so nothing starts.
  auto pending = _pendingDurationByStatus.find(status);
  if (pending == _pendingDurationByStatus.end()) co_return;
  const float duration = pending->second;
  // Taken out before it is applied, so one waiting duration is used once.
  _pendingDurationByStatus.erase(pending);
  ApplyStatusForImmediate(status, duration);
}

// Erasing the waiting duration is what disarms a pending task: the task itself is not cancelled,
// but finds nothing to apply when the walk ends. The timer goes before the flag, so no task is
// left to end a later application of the same status.
void HeroStatusApplier::StopStatus(EHeroStatus status) {
  _pendingDurationByStatus.erase(status);
  _pendingTaskRunning.erase(status);
  StopStatusTimerOnly(status);
  _expireTimeByStatus.erase(status);
  if (HasStatus(status)) RemoveStatus(status);
}

void HeroStatusApplier::StopStatusTimerOnly(EHeroStatus status) {
  auto found = _ctsByStatus.find(status);
  if (found != _ctsByStatus.end()) {
    // Kept alive through Cancel, which may wake the task inside this call.
    std::unique_ptr<ember::CancellationSource> source = std::move(found->second);
    _ctsByStatus.erase(found);
    if (source) source->Cancel();
  }
  _taskRunning.erase(status);
}

// Ends timers and waiting applications but leaves the flags, holder counts and icons alone;
// ClearAllEffects resets those afterwards.
void HeroStatusApplier::StopAllTimers() {
  if (_pendingStatusCts) {
    std::unique_ptr<ember::CancellationSource> pending = std::move(_pendingStatusCts);
    pending->Cancel();
  }
  _pendingDurationByStatus.clear();
  _pendingTaskRunning.clear();
  // Cancel may run a task's clean-up at once, so the sources are moved to a local map and the loop
  // never walks a member that such code could change.
  std::map<EHeroStatus, std::unique_ptr<ember::CancellationSource>> sources = std::move(_ctsByStatus);
  _ctsByStatus.clear();
  for (auto& [status, source] : sources) {
    if (source) source->Cancel();
  }
  _expireTimeByStatus.clear();
  _taskRunning.clear();
}

void HeroStatusApplier::ClearAllEffects() {
  StopAllTimers();
  currentStatus = EHeroStatus::None;
  _refCount.clear();
  for (auto& [status, icon] : _iconDict) {
    if (IconSkeletonController* shown = icon.Get()) shown->Disable();
  }
  // With the combat mark reset before OnStatusChanged, clearing unblocks the hero without calling
  // ChangeToAttackState.
  _wasMoveBlocked = false;
  _wasCombatBlocked = false;
  OnStatusChanged();
}

void HeroStatusApplier::AddStatus(EHeroStatus status) {
  int& count = _refCount[status];
  ++count;
  // Only the first holder sets the flag and sends the change; later ones just raise the count.
  if (count != 1) return;
  currentStatus = static_cast<EHeroStatus>(Bits(currentStatus) | Bits(status));
  ShowIcon(status);
  OnStatusChanged();
}

void HeroStatusApplier::RemoveStatus(EHeroStatus status) {
  // While other holders remain, only the count drops. For a status with no holder this gives -1,
  // which falls through and clears the flag harmlessly.
  const int count = GetRef(status) - 1;
  if (count > 0) {
    _refCount[status] = count;
    return;
  }
  _refCount.erase(status);
  currentStatus = static_cast<EHeroStatus>(Bits(currentStatus) & ~Bits(status));
  HideIcon(status);
  OnStatusChanged();
}

void HeroStatusApplier::ShowIcon(EHeroStatus status) {
  auto found = _iconDict.find(status);
  if (found == _iconDict.end()) return;
  if (IconSkeletonController* icon = found->second.Get()) icon->GetNode().SetActive(true);
}

void HeroStatusApplier::HideIcon(EHeroStatus status) {
  auto found = _iconDict.find(status);
  if (found == _iconDict.end()) return;
  if (IconSkeletonController* icon = found->second.Get()) icon->Disable();
}

// Works from the whole flag set rather than from the status that changed, so a hero both frozen
// and stunned stays blocked when one of them ends.
void HeroStatusApplier::OnStatusChanged() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  CharacterGroup* cell = nullptr;
  if (const SlotManager* board = SlotManager::Find())
    cell = board->GetCharacterGroupById(hero->CharacterGroupId());
  if (cell) cell->RefreshStatusLock();
  const bool move_blocked = (Bits(currentStatus) & kMoveBlocking) != 0;
  if (move_blocked) {
    hero->Disable(true);
    hero->EnableMove(false);
  } else {
    hero->Disable(false);
    // Movement is switched back on only for a hero caught in the middle of a walk.
    if (hero->IsMoving()) hero->EnableMove(true);
  }
  const bool combat_blocked = (Bits(currentStatus) & kCombatBlocking) != 0;
  if (HeroAbilityCaster* caster = hero->AbilityCaster()) caster->SetStatusBlocked(combat_blocked);
  // Sent only on the change from blocked to free, so a shield coming or going does not restart the
  // attack state.
  if (!combat_blocked && _wasCombatBlocked) hero->ChangeToAttackState();
  if (cell) cell->EnablePreSelectBg(false);
  _wasMoveBlocked = move_blocked;
  _wasCombatBlocked = combat_blocked;
}

void HeroStatusApplier::OnDisable() { StopAllTimers(); }

}  // namespace emberwall
