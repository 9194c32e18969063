/*
 * Fills the screen for one hero and runs its entrance. NewSetUp is the full path: it stores the id
 * that the later steps read, fills the labels, places the splash art and then starts both frame
 * rigs. From there the front rig leads: its event reveals the icon and its completion moves both
 * rigs to their loops. Closing tells the listeners and drops them, while the rigs' registrations
 * and the splash art's home position are kept for the next showing.
 */
#include "lobby/legion/canvas_unlock_hero.h"

#include <fmt/format.h>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_rig_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/error.h"
#include "player/legion_queries.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

// Described apart from the DESCRIBE list because the screen works without them: InitAnim reveals
// the hero at once when either rig is absent, and Reveal skips an absent feedback.
void CanvasUnlockHero::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockHero::stcNewLegionF>("stcNewLegionF", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockHero::stcNewLegionB>("stcNewLegionB", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasUnlockHero::fbSetColor>("fbSetColor", true));
}

CanvasUnlockHero::CanvasUnlockHero() { canvasType = ECanvasType::Main; }

void CanvasUnlockHero::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { TapToContinue(); });
}

// The listeners run after the base class has closed the screen. They are cleared afterwards, so
// whoever shows the screen again must add its listener again.
void CanvasUnlockHero::CloseDirectly() {
  UICanvas::CloseDirectly();
  Closed.Invoke();
  Closed.Clear();
}

ember::Vec2 CanvasUnlockHero::SplashArtPosition(ember::Vec2 template_position,
                                                const SplashArtSpriteDataConfig& row) {
  return template_position + row.offsetRecruit;
}

// Read from the save record on each call; a hero without a record counts as old.
bool CanvasUnlockHero::IsNew() const {
  LegionSaveDataPtr record = HeroRecord(id_);
  return record && record->isNew;
}

void CanvasUnlockHero::NewSetUp(const std::string& hero_id) {
  ember::LogInfo("[UnlockHero] shown " + hero_id);
  id_ = hero_id;
  Setup(hero_id);
  SetDataHeroAnim();
  GetNode().SetActive(true);
  InitAnim();
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioOneShot(EAudioType::RecruitMythic);
}

// Fills the labels and shows the screen without any entrance. For a hero without a record only the
// name and icon change; frame, piece count and bar keep what they showed.
void CanvasUnlockHero::Setup(const std::string& hero_id) {
  id_ = hero_id;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  LegionSaveDataPtr record = HeroRecord(hero_id);
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(hero_id));
  if (imgIcon && sprites) imgIcon->SetSprite(sprites->GetHeroIconById(hero_id));
  if (imgFrame && sprites && record) imgFrame->SetSprite(sprites->GetFrameBackground(record->tier));
  if (record) {
    // The same goal as the legion and the results: the next star's pieces (a level-up's few pieces would
    // read as a different count for the same hero).
    GameResourcePtr goal = NextStarPieces(*record);
    // With no goal the requirement is 0, which the bar tests before dividing. 30 pieces of 40 give
    // "30/40" and a fill of 0.75; 50 of 40 give "50/40" and a fill capped at 1.
    const int required = goal ? goal->GetAmount().ToInt() : 0;
    if (txtPiece) txtPiece->SetText(fmt::format("{}/{}", record->pieces, required));
    if (imgFill)
      imgFill->fill_amount = required > 0 ? std::min(1.0f, static_cast<float>(record->pieces) / required) : 0;
  }
  GetNode().SetActive(true);
}

void CanvasUnlockHero::SetDataHeroAnim() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroRigGlobalDataConfig* rigs = tables ? tables->HeroRigConfig() : nullptr;
  const SplashArtSpriteDataConfig* row = rigs ? rigs->GetSplashArtSpriteDataConfig(id_) : nullptr;
  if (!oUIHeroSplashArt) return;
  // Taken once, before the first move. Read again on a later showing it would include the last
  // hero's offset, and the offsets would add up.
  if (!splash_home_known_) {
    splash_home_ = oUIHeroSplashArt->Position();
    splash_home_known_ = true;
  }
  // Without a row the last hero's art would stay on screen under this hero's name.
  oUIHeroSplashArt->SetActive(row != nullptr);
  if (!row) return;
  oUIHeroSplashArt->SetPosition(SplashArtPosition(splash_home_, *row));
  // A scale of zero or less falls back to 1, as zero would shrink the art to nothing.
  float scale = row->infoScaleRecruit > 0 ? row->infoScaleRecruit : 1;
  oUIHeroSplashArt->SetScale({scale, scale});
  if (skeHero) {
    skeHero->SetRig(row->skeletonData);
    skeHero->Play("idle", true);
  }
}

void CanvasUnlockHero::InitAnim() {
  if (imgIcon) imgIcon->GetNode().SetActive(false);
  // The reveal hangs on an event from the front rig, so without the pair the icon hidden above is
  // shown at once.
  if (!stcNewLegionF || !stcNewLegionB) {
    Reveal();
    return;
  }
  // Done on the first showing only. Both the new and the old names are registered, since the next
  // hero may need the other pair.
  if (!anim_ready_) {
    front_.skeletonGraphic = stcNewLegionF;
    back_.skeletonGraphic = stcNewLegionB;
    front_.Init();
    back_.Init();
    for (const char* start : {START_LEGION_F_B_NEW, START_LEGION_F_B_OLD}) {
      // The front's start decides the switch to the loops, so the back's start cannot cut it short.
      front_.RegisterAnimation(
          start, nullptr, [this] { OnCompleteStart(); },
          [this](const std::string& name) {
            if (name == STR_EVENT_NAME) Reveal();
          });
      back_.RegisterAnimation(start, nullptr, nullptr, nullptr);
    }
    for (const char* loop : {LOOP_LEGION_F_B_NEW, LOOP_LEGION_F_B_OLD}) {
      front_.RegisterAnimation(loop, nullptr, nullptr, nullptr);
      back_.RegisterAnimation(loop, nullptr, nullptr, nullptr);
    }
    anim_ready_ = true;
  }
  const char* start = IsNew() ? START_LEGION_F_B_NEW : START_LEGION_F_B_OLD;
  front_.PlayAnimation(start);
  back_.PlayAnimation(start);
}

void CanvasUnlockHero::Reveal() {
  if (imgIcon) imgIcon->GetNode().SetActive(true);
  if (fbSetColor) fbSetColor->Play();
}

// The back rig has no completion callback of its own, so it is switched here together with the
// front.
void CanvasUnlockHero::OnCompleteStart() {
  const char* loop = IsNew() ? LOOP_LEGION_F_B_NEW : LOOP_LEGION_F_B_OLD;
  front_.PlayAnimation(loop, true);
  back_.PlayAnimation(loop, true);
}

}  // namespace emberwall
