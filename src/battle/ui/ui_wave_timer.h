// The countdown over the field: the time to the next wave, or, while a boss has a time limit, the time left
// to beat it, which reports once when it runs out. It counts game time, so a pause holds it, and stops for
// good once the level is won or lost.
#pragma once

#include <any>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "foundation/event_dispatcher.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Label;
}  // namespace ember::ui

namespace emberwall {

struct EnemySpawnProfileDataConfig;
struct EnemyWaveDataConfig;
class UtilityFeedback;

class UIWaveTimer final : public CachedBehaviour {
 public:
  static constexpr float kRefreshSeconds = 0.25f;
  static constexpr const char* STR_TIME_ZERO = "00:00";

  ember::Ref<ember::Node> goTimerWaveLimit;
  ember::Ref<ember::ui::Label> txtTimeToNextWave;
  ember::Ref<ember::Node> goTimerBossLimit;
  ember::Ref<ember::ui::Label> txtTimerBossLimit;
  ember::Ref<UtilityFeedback> fbNotify;  // played as a wave starts
  ember::Event<> OnCountDownEnd;         // the boss time ran out

  // Once: reads the level's waves and follows the level's failure and its final wave.
  void Initialize();
  // Shows the time to the next wave: the sum of the wave's profiles' countdowns.
  void SetWaveProgress(const EnemyWaveDataConfig* wave);
  void SetWaveProfile(const EnemySpawnProfileDataConfig& profile) {}
  void SetBossTimeLimit(float time);
  // Freezes the boss countdown where it stands, without reporting its end.
  void StopBossTimeLimit();
  bool IsPausedCounter() const { return _isPausedCounter; }
  void SetIsPausedCounter(bool paused) { _isPausedCounter = paused; }

  float TimeToNextWave() const { return _timeToNextWaveProfile; }
  float BossTimeLimit() const { return _bossTimeLimit; }
  int TotalWave() const { return _totalWave; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateWaveCountdown(float delta);
  void UpdateBossCountdown(float delta);
  void RefreshWaveText();
  void RefreshBossText();

  float _timeToNextWaveProfile = 0;
  float _bossTimeLimit = 0;
  float _countdownUpdateTimerToNextWaveProfile = 0;
  float _countdownUpdateTimerBossTime = 0;
  int _totalWave = 0;
  bool _isFinalWave = false;
  bool _isLevelEnded = false;  // won or lost
  bool _isPausedCounter = false;
  bool _isInitialized = false;
  bool _hasWaveProgress = false;
  bool _hasBossCountdownEnded = false;
  bool _isBossTimerStopped = false;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> _listeners;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIWaveTimer, CachedBehaviour)
};

}  // namespace emberwall
