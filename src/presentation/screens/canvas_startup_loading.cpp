/*
 * Runs the loading screen's texts and its timed bar. Awake() starts a wait for the string tables,
 * and only after it are the label's listener, the version and the zero percent set.
 * StartLoadingBar() starts Fill(), which moves the slider frame by frame and rewrites the percent
 * line when the whole number changes. The two share loading_running_, which refuses a second fill
 * and is what WaitLoadingComplete() polls. The tasks hold the screen by a Ref and test it after a
 * wait, since it can be destroyed meanwhile.
 */
#include "presentation/screens/canvas_startup_loading.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/text_arguments.h"

namespace emberwall {
namespace {

constexpr std::string_view kStartupTable = "Startup";

// Takes the condition by value so that it lives in the coroutine's frame for as long as the wait
// lasts.
ember::Task<> WaitUntilTrue(std::function<bool()> done) { co_await ember::WaitUntil(std::move(done)); }

// The player's words for a status of the start-up: the scene being loaded by the name players know, and the
// stages before it. Any other status (a failed stage) is shown as it stands.
std::string ShownStatus(const std::string& status) {
  // The whole status must match, so a changed wording at the sender falls through to the raw text.
  // Three stages share StatusPreparing and look the same to the player.
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"Loading SceneLobby...", "StatusLoadingLobby"},
      {"Loading SceneGamePlay...", "StatusLoadingGamePlay"},
      {"Checking for updates...", "StatusCheckingUpdates"},
      {"Loading local data...", "StatusLoadingLocalData"},
      {"Creating new local player data...", "StatusCreatingPlayer"},
      {"Initializing game...", "StatusPreparing"},
      {"Preparing player data...", "StatusPreparing"},
      {"Initializing game data...", "StatusPreparing"},
  };
  for (const auto& [text, key] : kKeys)
    if (status == text) return ExtensionLocalization::GetString(kStartupTable, key, status);
  return status;
}

// With 42 percent, "Loading: {0}%" becomes "Loading: 42%".
std::string WithPercent(std::string_view text, int percent) {
  return FillArguments(text, {std::to_string(percent)});
}

}  // namespace

// Hands out a writable reference to one string shared by the whole program; it reads 0.1.0 until
// it is set.
std::string& CanvasStartupLoading::AppVersion() {
  static std::string version = "0.1.0";
  return version;
}

// The true marks a reference as optional, so these are added by hand while loadTime goes through
// DESCRIBE.
void CanvasStartupLoading::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasStartupLoading::goLoadingBar>("goLoadingBar", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::lseLoading>("lseLoading", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::txtLoading>("txtLoading", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::txtStatus>("txtStatus", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::txtPercent>("txtPercent", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::txtVersion>("txtVersion", true));
  info.fields.push_back(MakeField<&CanvasStartupLoading::slider>("slider", true));
}

void CanvasStartupLoading::Awake() { SetUpWhenTextsReady(this); }

// Not a managed screen: only the language hooks of the base's base.
void CanvasStartupLoading::OnEnable() { UIComponent::OnEnable(); }
void CanvasStartupLoading::OnDisable() { UIComponent::OnDisable(); }
void CanvasStartupLoading::OnDestroy() { loading_running_ = false; }

ember::Task<> CanvasStartupLoading::SetUpWhenTextsReady(ember::Ref<CanvasStartupLoading> screen) {
  co_await ember::WaitUntil([] { return StringTables::Current().Ready(); });
  if (!screen) co_return;
  if (LocalizeStringEvent* label = screen->lseLoading.Get()) {
    label->OnUpdateString.Add(ember::Lifetime(*screen),
                              [self = ember::Ref<CanvasStartupLoading>(screen)](const std::string& value) {
                                if (self) self->UpdateLabelText(value);
                              });
  }
  screen->SetupVersion();
  screen->ResetLoading();
}

void CanvasStartupLoading::SetStatusText(const std::string& text) {
  // The raw text is kept, so StatusText() answers with what was passed in, not with the
  // translation.
  status_ = text;
  if (ember::ui::Label* label = txtStatus.Get()) label->SetText(ShownStatus(text));
}

void CanvasStartupLoading::SetupVersion() {
  if (ember::ui::Label* label = txtVersion.Get()) label->SetText(AppVersion());
}

void CanvasStartupLoading::ResetLoading() {
  // Without a slider the percent and the localised label stay as they were.
  ember::ui::Slider* bar = slider.Get();
  if (!bar) return;
  percent_ = 0;
  bar->SetValue(0, true);
  UpdateLocalization();
}

void CanvasStartupLoading::UpdateLocalization() {
  LocalizeStringEvent* label = lseLoading.Get();
  if (!label) return;
  // The arguments go in before the refresh, so that the new text carries the current percent.
  label->SetArguments({std::to_string(percent_)});
  label->RefreshString();
}

void CanvasStartupLoading::UpdateLabelText(const std::string& value) {
  if (ember::ui::Label* label = txtLoading.Get()) label->SetText(value);
}

void CanvasStartupLoading::UpdateTextLoading() {
  if (ember::ui::Label* label = txtPercent.Get())
    label->SetText(WithPercent(
        ExtensionLocalization::GetString(kStartupTable, "LoadingPercent", "Loading: {0}%"), percent_));
}

void CanvasStartupLoading::StartLoadingBar() {
  if (loading_running_ || !goLoadingBar || !slider) return;
  goLoadingBar->SetActive(true);
  ResetLoading();
  // Marked here, not in the task, so a second call in the same frame finds it running.
  loading_running_ = true;
  Fill(this);
}

void CanvasStartupLoading::EnableLoadingBar(bool enable) {
  if (ember::Node* holder = goLoadingBar.Get()) holder->SetActive(enable);
  // During a fill this reset lasts only until the next frame, because Fill() counts its own
  // elapsed time.
  if (enable) ResetLoading();
}

ember::Task<> CanvasStartupLoading::Fill(ember::Ref<CanvasStartupLoading> screen) {
  // The destructor clears the flag on each way out, the early returns included, and does nothing
  // once the screen is gone.
  struct Finish {
    ember::Ref<CanvasStartupLoading> screen;
    ~Finish() {
      if (CanvasStartupLoading* live = screen.Get()) live->loading_running_ = false;
    }
  } finish{screen};
  screen->loading_running_ = true;
  double elapsed = 0;
  // Copied because the loop test runs right after a wait, before the screen is known to be alive.
  // A loadTime of 0 skips the loop and goes straight to 100.
  const double total = screen->loadTime;
  while (elapsed < total) {
    if (!screen || !screen->slider) co_return;
    elapsed += screen->Time().unscaled_delta;
    const float p = std::clamp(static_cast<float>(elapsed / total), 0.0f, 1.0f);
    screen->slider->SetValue(p, true);
    // With a loadTime of 2, 0.5 seconds give p = 0.25 and 25 percent; 0.25 seconds give 12.5,
    // which rounds to 12.
    const int whole = static_cast<int>(std::nearbyint(p * 100.0f));  // half to even
    if (whole != screen->percent_) {
      screen->percent_ = whole;
      screen->UpdateTextLoading();
    }
    co_await ember::NextFrame();
  }
  if (!screen || !screen->slider) co_return;
  screen->slider->SetValue(1, true);
  screen->percent_ = 100;
  screen->UpdateTextLoading();
}

ember::Task<> CanvasStartupLoading::WaitLoadingComplete() {
  ember::Ref<CanvasStartupLoading> self = this;
  return WaitUntilTrue([self] { return !self || !self->loading_running_; });
}

}  // namespace emberwall
