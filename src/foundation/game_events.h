// GameEvents is the typed bus of the meta game: a hero unlocked, upgraded or shown as new, an artifact
// gained or upgraded, a favourite mark, a resource spent, a campaign chapter lost or completed, a run's
// bosses slain, a red-dot change. Lobby screens, pop-ups and offer unlocking follow it. Each event carries
// one small read-only signal, passed by value so no subscriber changes what the next one sees.
//
// Subscribers run in subscription order; one added twice runs twice. The events live for the whole process;
// a subscriber removes itself in its own teardown. A subscriber that throws stops the rest, and the error
// reaches the caller of Fire.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

struct HeroUnlockedSignal {
  explicit HeroUnlockedSignal(std::string id) : heroId(std::move(id)) {}
  const std::string heroId;
};
struct HeroUpgradedSignal {
  explicit HeroUpgradedSignal(std::string id) : heroId(std::move(id)) {}
  const std::string heroId;
};
struct ShowHeroNewSignal {
  explicit ShowHeroNewSignal(std::string id) : heroId(std::move(id)) {}
  const std::string heroId;
};
EMBER_ENUM(EArtifactReceivedType, Unlock = 0, Received = 1, Upgrade = 2)
struct ArtifactUpdateSignal {
  using EReceivedType = EArtifactReceivedType;
  ArtifactUpdateSignal(int id, EReceivedType type) : artifactId(id), receivedType(type) {}
  const int artifactId;
  const EReceivedType receivedType;
};
struct MarkFavoriteHeroSignal {
  explicit MarkFavoriteHeroSignal(std::string id) : heroId(std::move(id)) {}
  const std::string heroId;
};
EMBER_ENUM(ENotifyType, Recruit = 1, LuckyWheel = 2)
// The constructor takes the type first and the flag second, the reverse of the fields.
struct NotifySignal {
  NotifySignal(ENotifyType eType, bool isN) : isNotify(isN), type(eType) {}
  const bool isNotify;
  const ENotifyType type;
};
// The amount exactly as spent, not normalised.
struct ResourceConsumedSignal {
  ResourceConsumedSignal(EResourceType type, BigNumber spent) : resourceType(type), amount(spent) {}
  const EResourceType resourceType;
  const BigNumber amount;
};
struct CampaignChapterLostSignal {
  CampaignChapterLostSignal(int chapter, int sub_chapter, int lost_wave)
      : chapterId(chapter), subChapterId(sub_chapter), wave(lost_wave) {}
  const int chapterId;
  const int subChapterId;
  const int wave;
};
struct CampaignChapterCompletedSignal {
  CampaignChapterCompletedSignal(int chapter, int sub_chapter)
      : chapterId(chapter), subChapterId(sub_chapter) {}
  const int chapterId;
  const int subChapterId;
};
// A run's bosses slain, told once as the run ends, with the mode it was played in.
struct RunBossesSlainSignal {
  RunBossesSlainSignal(EGamePlayMode run_mode, int bosses) : mode(run_mode), count(bosses) {}
  const EGamePlayMode mode;
  const int count;
};

// One typed event. Subscribing hands back a handle; removing a handle takes its last subscription.
template <typename Signal>
class SignalEvent {
 public:
  using Callback = std::function<void(Signal)>;
  using Handle = std::shared_ptr<const Callback>;

  Handle Add(Callback callback) {
    auto handle = std::make_shared<const Callback>(std::move(callback));
    Add(handle);
    return handle;
  }
  void Add(const Handle& handle) {
    std::lock_guard lock(mutex_);
    subscribers_.push_back(handle);
  }
  void Remove(const Handle& handle) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = subscribers_.size(); i-- > 0;) {
      if (subscribers_[i] == handle) {
        subscribers_.erase(subscribers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Fire(const Signal& signal) {
    std::vector<Handle> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = subscribers_;
    }
    for (const Handle& handle : snapshot) (*handle)(signal);
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return subscribers_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handle> subscribers_;
};

class GameEvents {
 public:
  static SignalEvent<HeroUnlockedSignal>& OnHeroUnlocked();
  static SignalEvent<HeroUpgradedSignal>& OnHeroUpgraded();
  static SignalEvent<ShowHeroNewSignal>& OnShowHeroNew();
  static SignalEvent<NotifySignal>& OnNotify();
  static SignalEvent<ArtifactUpdateSignal>& OnArtifactUpdate();
  static SignalEvent<MarkFavoriteHeroSignal>& OnMarkFavorite();
  static SignalEvent<ResourceConsumedSignal>& OnResourceConsumed();
  static SignalEvent<CampaignChapterLostSignal>& OnCampaignChapterLost();
  static SignalEvent<CampaignChapterCompletedSignal>& OnCampaignChapterCompleted();
  static SignalEvent<RunBossesSlainSignal>& OnRunBossesSlain();

  static void Fire(const HeroUnlockedSignal& signal) { OnHeroUnlocked().Fire(signal); }
  static void Fire(const HeroUpgradedSignal& signal) { OnHeroUpgraded().Fire(signal); }
  static void Fire(const ShowHeroNewSignal& signal) { OnShowHeroNew().Fire(signal); }
  static void Fire(const NotifySignal& signal) { OnNotify().Fire(signal); }
  static void Fire(const ArtifactUpdateSignal& signal) { OnArtifactUpdate().Fire(signal); }
  static void Fire(const MarkFavoriteHeroSignal& signal) { OnMarkFavorite().Fire(signal); }
  static void Fire(const ResourceConsumedSignal& signal) { OnResourceConsumed().Fire(signal); }
  static void Fire(const CampaignChapterLostSignal& signal) { OnCampaignChapterLost().Fire(signal); }
  static void Fire(const CampaignChapterCompletedSignal& signal) {
    OnCampaignChapterCompleted().Fire(signal);
  }
  static void Fire(const RunBossesSlainSignal& signal) { OnRunBossesSlain().Fire(signal); }
};

}  // namespace emberwall
