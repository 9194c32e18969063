/*
 * Runs two countdowns, and the node that is switched on decides which of them Update advances.
 * SetWaveProgress and SetBossTimeLimit swap the nodes, load the seconds and draw the first text;
 * Update then subtracts frame time and rewrites the label about four times a second. Level events
 * reach the timer through dispatcher listeners that merely set flags, which the next Update reads.
 */
#include "battle/ui/ui_wave_timer.h"

#include "battle/flow/level_manager.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// An unset reference counts as hidden, so its countdown does not run.
bool Shown(const ember::Ref<ember::Node>& node) {
  const ember::Node* found = node.Get();
  return found && found->ActiveSelf();
}

// Zero and anything below it print as STR_TIME_ZERO, so an overshoot of the last frame never shows
// as a negative time.
void SetTime(const ember::Ref<ember::ui::Label>& label, float seconds) {
  if (ember::ui::Label* text = label.Get())
    text->SetText(seconds <= 0 ? UIWaveTimer::STR_TIME_ZERO : FormatTimeMS(seconds));
}

}  // namespace

void UIWaveTimer::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIWaveTimer::goTimerWaveLimit>("goTimerWaveLimit"));
  info.fields.push_back(MakeField<&UIWaveTimer::txtTimeToNextWave>("txtTimeToNextWave"));
  info.fields.push_back(MakeField<&UIWaveTimer::goTimerBossLimit>("goTimerBossLimit"));
  info.fields.push_back(MakeField<&UIWaveTimer::txtTimerBossLimit>("txtTimerBossLimit"));
  info.fields.push_back(MakeField<&UIWaveTimer::fbNotify>("fbNotify", true));
}

void UIWaveTimer::Start() {
  CachedBehaviour::Start();
  Initialize();
}

void UIWaveTimer::Initialize() {
  // Start and SetWaveProgress both come here, in either order; the flag keeps the listeners from
  // being registered twice.
  if (_isInitialized) return;
  _isInitialized = true;
  if (LevelManager* level = LevelManager::Find()) _totalWave = level->TotalWave();
  EventDispatcher& events = EventDispatcher::Instance();
  ember::Ref<UIWaveTimer> self(this);
  // Either end of the level stops the count: nothing is left to wait for under the result screen.
  for (EventID end : {EventID::SubChapterFailed, EventID::SubChapterCompleted}) {
    _listeners.emplace_back(end, events.RegisterListener(end, [self](const std::any&) {
      if (self) self->_isLevelEnded = true;
    }));
  }
  _listeners.emplace_back(EventID::FinalWave,
                          events.RegisterListener(EventID::FinalWave, [self](const std::any& payload) {
                            // The pointer form of any_cast gives null for a payload of another
                            // type instead of throwing, and the flag then keeps its value.
                            const bool* final = std::any_cast<bool>(&payload);
                            if (self && final) self->_isFinalWave = *final;
                          }));
}

void UIWaveTimer::OnDestroy() {
  if (_isInitialized) {
    for (const auto& [id, handle] : _listeners) EventDispatcher::Instance().RemoveListener(id, handle);
    _listeners.clear();
    OnCountDownEnd.Clear();
  }
  CachedBehaviour::OnDestroy();
}

void UIWaveTimer::Update() {
  if (_isPausedCounter || _isLevelEnded) return;
  const float delta = DeltaTime();
  if (Shown(goTimerWaveLimit)) UpdateWaveCountdown(delta);
  if (Shown(goTimerBossLimit) && !_isBossTimerStopped) UpdateBossCountdown(delta);
}

void UIWaveTimer::UpdateWaveCountdown(float delta) {
  if (_timeToNextWaveProfile <= 0) {
    SetTime(txtTimeToNextWave, 0);
    return;
  }
  _timeToNextWaveProfile -= delta;
  _countdownUpdateTimerToNextWaveProfile += delta;
  // The time runs every frame, but the text waits until 0.25 seconds have gathered, about 15
  // frames at 60 a second.
  if (_countdownUpdateTimerToNextWaveProfile < kRefreshSeconds) return;
  _countdownUpdateTimerToNextWaveProfile = 0;
  // In the final wave the redraw at zero is left to the branch at the top, which runs on the next
  // frame.
  if (_isFinalWave && _timeToNextWaveProfile <= 0) return;
  RefreshWaveText();
}

void UIWaveTimer::UpdateBossCountdown(float delta) {
  if (_bossTimeLimit <= 0) {
    SetTime(txtTimerBossLimit, 0);
    if (!_hasBossCountdownEnded) {
      // Raised before Invoke, because a handler may call SetBossTimeLimit, which lowers the flag
      // for the new limit; setting it afterwards would silence that limit's end.
      _hasBossCountdownEnded = true;
      OnCountDownEnd.Invoke();
    }
    return;
  }
  _bossTimeLimit -= delta;
  _countdownUpdateTimerBossTime += delta;
  if (_countdownUpdateTimerBossTime < kRefreshSeconds) return;
  _countdownUpdateTimerBossTime = 0;
  RefreshBossText();
}

void UIWaveTimer::RefreshWaveText() { SetTime(txtTimeToNextWave, _timeToNextWaveProfile); }
void UIWaveTimer::RefreshBossText() { SetTime(txtTimerBossLimit, _bossTimeLimit); }

void UIWaveTimer::SetWaveProgress(const EnemyWaveDataConfig* wave) {
  // Without a wave the current display and countdown carry on unchanged.
  if (!wave) return;
  Initialize();
  SetShown(goTimerWaveLimit, true);
  SetShown(goTimerBossLimit, false);
  _hasWaveProgress = true;
  if (UtilityFeedback* notify = fbNotify.Get()) notify->PlayFeedbacksInstant();
  _timeToNextWaveProfile = wave->GetTimeToNextWave();
  // Time gathered under the previous countdown would otherwise bring the first redraw early.
  _countdownUpdateTimerToNextWaveProfile = 0;
  RefreshWaveText();
}

void UIWaveTimer::SetBossTimeLimit(float time) {
  SetShown(goTimerWaveLimit, false);
  SetShown(goTimerBossLimit, true);
  _bossTimeLimit = time;
  _countdownUpdateTimerBossTime = 0;
  // Both flags are cleared so that a new limit counts and reports its own end, even after an
  // earlier one ran out or was stopped.
  _hasBossCountdownEnded = false;
  _isBossTimerStopped = false;
  RefreshBossText();
}

void UIWaveTimer::StopBossTimeLimit() {
  if (!Shown(goTimerBossLimit)) return;
  _hasBossCountdownEnded = true;
  // This flag keeps Update away from the boss countdown, so the remaining time stays on display
  // until SetBossTimeLimit is called again.
  _isBossTimerStopped = true;
  RefreshBossText();
}

}  // namespace emberwall
