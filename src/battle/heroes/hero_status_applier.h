// The statuses enemies put on a hero for a few seconds of game time: frozen, stunned, kept from attacking
// (and a shield that only shows). It keeps which are active with their holder counts, when each timed one
// ends (the longest application wins; durations are not added), the icon over the hero, and the statuses
// given during a board walk, which start only when the walk ends and then run their whole length. It
// answers whether the hero may move, attack or cast, and tells the hero, its caster and its cell of every
// change.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "foundation/enum_table.h"
#include "presentation/cached_behaviour.h"

namespace ember {
class CancellationSource;
class CancellationToken;
}  // namespace ember

namespace emberwall {

class HeroBase;
class IconSkeletonController;

// Flags.
EMBER_ENUM(EHeroStatus, None = 0, Shielded = 1, Frozen = 2, Stunned = 4, NoAttack = 8)

class HeroStatusIconData : public ember::Record {
 public:
  EHeroStatus status = EHeroStatus::None;
  ember::Ref<IconSkeletonController> icon;
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(HeroStatusIconData, void, status)
};

class HeroStatusApplier : public CachedBehaviour {
 public:
  HeroStatusApplier();
  ~HeroStatusApplier() override;

  std::vector<HeroStatusIconData> iconList;

  void Setup(HeroBase* hero);
  bool HasStatus(EHeroStatus status) const;
  bool CanMove() const;
  bool CanAttack() const;
  bool CanCast() const;
  EHeroStatus CurrentStatus() const { return currentStatus; }
  // `duration` seconds of game time; 0 or less is ignored. During a board walk it waits for the walk's end.
  void ApplyStatusFor(EHeroStatus status, float duration);
  // Ends it at once, with its timer and any waiting application.
  void StopStatus(EHeroStatus status);
  void ClearAllEffects();
  int GetRef(EHeroStatus status) const;
  bool IsTimerRunning(EHeroStatus status) const { return _taskRunning.count(status) != 0; }
  bool IsPending(EHeroStatus status) const { return _pendingTaskRunning.count(status) != 0; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnDisable() override;

  void AddStatus(EHeroStatus status);
  void RemoveStatus(EHeroStatus status);
  void ShowIcon(EHeroStatus status);
  void HideIcon(EHeroStatus status);
  // The listed icons, then those named after their status under the child "icons".
  void CollectIcons();
  void OnStatusChanged();
  void ApplyStatusAfterMove(EHeroStatus status, float duration);
  void ApplyStatusForImmediate(EHeroStatus status, float duration);
  void StopStatusTimerOnly(EHeroStatus status);
  ember::Task<void> RunStatusTimer(EHeroStatus status, std::uint64_t serial);
  ember::Task<void> RunPendingStatus(EHeroStatus status, std::uint64_t serial);
  void StopAllTimers();

  ember::Ref<HeroBase> owner;
  EHeroStatus currentStatus = EHeroStatus::None;
  std::map<EHeroStatus, ember::Ref<IconSkeletonController>> _iconDict;
  std::map<EHeroStatus, int> _refCount;
  std::map<EHeroStatus, std::unique_ptr<ember::CancellationSource>> _ctsByStatus;
  std::map<EHeroStatus, float> _expireTimeByStatus;
  // Status -> the serial of the task that runs for it: an old task's clean-up leaves a newer one's mark.
  std::map<EHeroStatus, std::uint64_t> _taskRunning;
  std::map<EHeroStatus, float> _pendingDurationByStatus;
  std::map<EHeroStatus, std::uint64_t> _pendingTaskRunning;
  std::unique_ptr<ember::CancellationSource> _pendingStatusCts;
  std::uint64_t next_serial_ = 0;
  bool _wasMoveBlocked = false;
  bool _wasCombatBlocked = false;

  DESCRIBE(HeroStatusApplier, CachedBehaviour, iconList)
};

}  // namespace emberwall
