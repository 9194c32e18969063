/*
 * Passes each start-up operation on to the screen that carries it out and keeps no state besides
 * the screen references. Plain showing and hiding goes through Switch; the bar, the status line,
 * the login and the cover use their screen's own methods. CloseTransition and StartTransition both
 * switch the cover on, while OpenTransition leaves its activity as it finds it.
 */
#include "shell/startup/startup_screens.h"

#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {
namespace {

void Switch(UICanvas* screen, bool on) {
  if (screen) screen->EnableObject(on);
}

}  // namespace

void StartupScreens::EnableStartupLoading(bool on) { Switch(canvasStartupLoading.Get(), on); }

void StartupScreens::EnableLoadingBar(bool on) {
  if (CanvasStartupLoading* screen = canvasStartupLoading.Get()) screen->EnableLoadingBar(on);
}

void StartupScreens::StartLoadingBar() {
  if (CanvasStartupLoading* screen = canvasStartupLoading.Get()) screen->StartLoadingBar();
}

void StartupScreens::SetStatus(std::string_view text) {
  if (CanvasStartupLoading* screen = canvasStartupLoading.Get()) screen->SetStatusText(std::string(text));
}

// A missing loading screen reads as an empty string, the same as an empty status.
std::string StartupScreens::Status() const {
  CanvasStartupLoading* screen = canvasStartupLoading.Get();
  return screen ? screen->StatusText() : std::string();
}

void StartupScreens::EnableLogin(bool on) { Switch(canvasStartupLogin.Get(), on); }

void StartupScreens::StartAutomaticLogin() {
  if (CanvasStartupLogin* screen = canvasStartupLogin.Get()) screen->StartAutomaticLogin();
}

void StartupScreens::EnableBusy(bool on) { Switch(canvasLoading.Get(), on); }
void StartupScreens::EnableNoInternet(bool on) { Switch(canvasNoticeNoInternet.Get(), on); }

void StartupScreens::CloseTransition(float seconds) {
  CanvasTransition* cover = canvasTransition.Get();
  if (!cover) return;
  // The length and the activation come before CloseAfterDelay, so the close starts on an active
  // cover that already has its new duration.
  cover->durationCloseScene = seconds;
  cover->EnableObject(true);
  cover->CloseAfterDelay();
}

void StartupScreens::StartTransition() {
  CanvasTransition* cover = canvasTransition.Get();
  if (!cover) return;
  cover->EnableObject(true);
  cover->StartTransition();
}

void StartupScreens::OpenTransition() {
  if (CanvasTransition* cover = canvasTransition.Get()) cover->OpenAfterDelay();
}

void LobbyScene::Start() {
  // Without an audio manager the lobby simply starts with no music.
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
}

}  // namespace emberwall
