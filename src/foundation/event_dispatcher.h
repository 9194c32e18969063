// EventDispatcher is the untyped bus of runs and screens: a poster names what happened by an EventID and may
// pass one payload of any type (a wave's row, the dying enemy, a boxed bool); listeners read the payload back
// as the type that id carries. It lives for the whole process, across scene loads, and never checks owners:
// every listener removes itself in its owner's teardown.
//
// Listeners of an id run in the order they registered, over a snapshot taken when the post begins. A
// listener that throws stops the rest of that post, and the error reaches the poster.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/enum_table.h"

namespace emberwall {

EMBER_ENUM(EventID, None = 0, ShowHidePopup = 1, PauseGame = 2, TutorialCompleted = 3, NextWave = 4,
           NextWaveProfile = 5, WaveSurvived = 6, WaveCleared = 7, FinalWave = 8, CampaignWaveCompleted = 9,
           CampaignWaveFailed = 10, SubChapterCompleted = 11, SubChapterFailed = 12, EnemySlain = 13,
           BossAppeared = 14, BossHalfTime = 15, BossSlain = 16, SummonMythicHero = 17, SummonHero = 18,
           MergeHero = 19, SummonHeroBySpin = 20, PreSellHero = 21, SellHero = 22, FullSlotHero = 23,
           BossHealthReward = 24, ShowGolemChallenge = 25, GolemChallengeCompleted = 26,
           GolemChallengeAccepted = 27, GolemChallengeDeclined = 28, EnergyRestored = 29,
           DailyItemsRefreshed = 30, MusicSettingChanged = 31, SfxSettingChanged = 32,
           EffectSettingChanged = 33, DamageTextSettingChanged = 34, VibrationSettingChanged = 35,
           NextFloor = 36)

class EventDispatcher {
 public:
  using Callback = std::function<void(const std::any&)>;
  // Identifies one registration, so that the same callable can be removed again: std::function has no
  // equality, and a callback registered twice runs twice.
  using Handle = std::shared_ptr<const Callback>;

  static EventDispatcher& Instance();

  // Appends a listener; registering the same handle twice makes it run twice per post.
  Handle RegisterListener(EventID id, Callback callback);
  void RegisterListener(EventID id, const Handle& handle);
  // Removes the last registration of `handle` for the id; nothing when it has none.
  void RemoveListener(EventID id, const Handle& handle);
  void PostEvent(EventID id, const std::any& data = {});

  std::size_t ListenerCount(EventID id) const;
  // Every id that ever had a listener, with its listeners in order; an id may be left with none.
  const std::map<EventID, std::vector<Handle>>& EventActionDict() const { return listeners_; }

 private:
  std::map<EventID, std::vector<Handle>> listeners_;
};

// A payload read back as the type its id carries; a payload of another type is a programming fault.
template <typename T>
const T& Payload(const std::any& data) {
  return std::any_cast<const T&>(data);
}

}  // namespace emberwall
