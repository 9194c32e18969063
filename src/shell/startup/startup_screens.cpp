#include "shell/startup/startup_screens.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "player/game_resource.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_data.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {
namespace {

void Switch(const ember::Ref<ember::Node>& node, bool on) {
  if (ember::Node* live = node.Get()) live->SetActive(on);
}

ember::ui::CanvasGroup* GroupOf(const ember::Ref<ember::Node>& node) {
  ember::Node* live = node.Get();
  return live ? live->GetComponent<ember::ui::CanvasGroup>() : nullptr;
}

}  // namespace

void StartupScreens::EnableStartupLoading(bool on) { Switch(StartupLoading, on); }

void StartupScreens::ShowLoadingBar(bool on) {
  bar_tween_.Kill();
  Switch(goLoadingBar, on);
  if (!on || !bar) return;
  bar->SetValue(0);
  ember::Ref<ember::ui::BarFill> fill = bar;
  bar_tween_ = ember::TweenFloat(*this, 0, 1, std::max(0.01f, loadTime), [fill](float x) {
                 if (ember::ui::BarFill* live = fill.Get()) live->SetValue(x);
               }).SetRealtime();
}

void StartupScreens::SetStatus(std::string_view text) {
  if (txtStatus) txtStatus->SetText(std::string(text));
}

std::string StartupScreens::Status() const { return txtStatus ? txtStatus->text : std::string(); }

void StartupScreens::SetVersion(std::string_view version) {
  if (txtVersion) txtVersion->SetText(std::string(version));
}

void StartupScreens::EnableLogin(bool on) { Switch(StartupLogin, on); }
void StartupScreens::EnableBusy(bool on) { Switch(CanvasLoading, on); }
void StartupScreens::EnableNoInternet(bool on) { Switch(CanvasNoticeNoInternet, on); }

bool StartupScreens::CoverShown() const { return Transition && Transition->ActiveSelf(); }

void StartupScreens::CloseCover(double seconds) {
  if (!CoverShown()) {
    if (auto* group = GroupOf(Transition)) group->alpha = 0;
    Switch(Transition, true);
  }
  Fade(1, seconds, false);
}

void StartupScreens::OpenCover(double seconds) {
  if (!CoverShown()) return;
  Fade(0, seconds, true);
}

void StartupScreens::Fade(float to, double seconds, bool hide_at_end) {
  cover_tween_.Kill();
  ember::ui::CanvasGroup* group = GroupOf(Transition);
  if (!group) {
    if (hide_at_end) Switch(Transition, false);
    return;
  }
  ember::Ref<ember::ui::CanvasGroup> target(group);
  ember::Ref<ember::Node> cover = Transition;
  cover_tween_ = ember::TweenFloat(*this, group->alpha, to, std::max(0.01, seconds),
                                   [target](float x) {
                                     if (auto* live = target.Get()) live->alpha = x;
                                   })
                     .SetRealtime()
                     .OnComplete([cover, hide_at_end] {
                       if (hide_at_end) Switch(cover, false);
                     });
}

void LobbyScene::Start() {
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
}

}  // namespace emberwall
