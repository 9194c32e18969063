/*
 * Starts the recruit music, then opens the recruit screen and hands it the legion's visible
 * resources for the return; a missing audio or screen manager skips just its own part.
 */
#include "lobby/legion/recruit_redirect.h"

#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/home/canvas_home.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void RedirectToRecruit() {
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::Recruit);
  UIManager* screens = UIManager::Find();
  if (CanvasRecruitNew* recruit = screens ? screens->OpenUI<CanvasRecruitNew>() : nullptr)
    recruit->SetReturnVisibleResourceType(CanvasHome::VisibleResourcesLegion(), false);
}

}  // namespace emberwall
