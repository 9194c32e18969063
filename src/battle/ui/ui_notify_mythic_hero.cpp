/*
 * Plays a splash-art moment over a slowed game and calls back when it ends. Setup and
 * SetupTutorial both go through BeginSlowdown, which takes a time divisor and stores the callback,
 * and then PlayEffects. Finish is the single way out: it hides the node, lifts the divisor and
 * hands over the callback, whether the back effect completed or something needed was missing.
 */
#include "battle/ui/ui_notify_mythic_hero.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "config/global_data_config_loader.h"
#include "config/hero_rig_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/skeleton_graphic.h"

namespace emberwall {

void UINotifyMythicHero::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotifyMythicHero::skeHero>("skeHero", true));
  info.fields.push_back(MakeField<&UINotifyMythicHero::skeHeroF>("skeHeroF", true));
  info.fields.push_back(MakeField<&UINotifyMythicHero::skeHeroB>("skeHeroB", true));
  info.fields.push_back(MakeField<&UINotifyMythicHero::oUiHeroMaskRect>("oUiHeroMaskRect", true));
}

void UINotifyMythicHero::Awake() {
  CachedBehaviour::Awake();
  front_.skeletonGraphic = skeHeroF;
  back_.skeletonGraphic = skeHeroB;
  front_.Init();
  back_.Init();
  front_.RegisterAnimation(ANIM_START, nullptr, nullptr, nullptr);
  ember::Ref<UINotifyMythicHero> self(this);
  // Only the back effect's registration carries a call to Finish; the front one is registered
  // without callbacks, so its length does not affect when the moment ends.
  back_.RegisterAnimation(
      ANIM_START, nullptr,
      [self] {
        if (self) self->Finish();
      },
      nullptr);
}

void UINotifyMythicHero::OnDestroy() {
  // The divisor is held by the game manager, so it must be given back here or the game would stay
  // slow after this object is gone. The stored callback is dropped without being called.
  ReleaseSlowdown();
  front_.Clear();
  back_.Clear();
  onAnimationComplete = nullptr;
  CachedBehaviour::OnDestroy();
}

float UINotifyMythicHero::BeginSlowdown(std::function<void()> callback) {
  // Held to at least 1, so a setting below that, zero included, cannot speed the game up or divide
  // by zero.
  const float divisor = std::max(gameSlowdownMultiplier, 1.f);
  // Starting again while a moment still runs gives back its divisor first; otherwise its id would
  // be overwritten and the slow-down could no longer be lifted.
  ReleaseSlowdown();
  timeScaleModifierId = GameManager::Ins().AddTimeScaleDivisor(divisor);
  onAnimationComplete = std::move(callback);
  GetNode().SetActive(true);
  return divisor;
}

void UINotifyMythicHero::Setup(const std::string& id, std::function<void()> callback) {
  const float divisor = BeginSlowdown(std::move(callback));
  const HeroRigGlobalDataConfig* rigs =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().HeroRigConfig() : nullptr;
  const SplashArtSpriteDataConfig* splash = rigs ? rigs->GetSplashArtSpriteDataConfig(id) : nullptr;
  // A hero without splash data still goes through Finish, so the slow-down just taken is lifted
  // and the caller's callback runs.
  if (!splash) {
    Finish();
    return;
  }
  if (ember::Node* mask = oUiHeroMaskRect.Get()) {
    mask->SetScale({splash->infoScaleSummon, splash->infoScaleSummon});
    mask->SetPosition(splash->offsetSummon);
  }
  if (ember::ui::SkeletonGraphic* hero = skeHero.Get()) {
    hero->GetNode().SetActive(true);
    hero->SetRig(splash->skeletonData);
    if (hero->HasRig()) hero->Play(ANIM_IDLE, true, 0);
  }
  PlayEffects(divisor);
}

void UINotifyMythicHero::SetupTutorial(std::function<void()> callback) {
  if (ember::ui::SkeletonGraphic* hero = skeHero.Get()) hero->GetNode().SetActive(false);
  PlayEffects(BeginSlowdown(std::move(callback)));
}

// The effects run on game time at the divided speed, so against the slowed game they play at 1.4 times real
// speed. Without the back effect's rig nothing would end the moment: it ends at once.
void UINotifyMythicHero::PlayEffects(float divisor) {
  ember::ui::SkeletonGraphic* back = skeHeroB.Get();
  if (!back || !back->HasRig()) {
    Finish();
    return;
  }
  for (ember::ui::SkeletonGraphic* effect : {skeHeroF.Get(), back}) {
    if (!effect || !effect->HasRig()) continue;
    effect->realtime = false;
    effect->time_scale = 1;
  }
  // With the default divisor of 5 the clips play at 5 x 1.4 = 7, and a game running at one fifth
  // brings that to 1.4.
  const float speed = divisor * kEffectSpeed;
  if (ember::ui::SkeletonGraphic* front = skeHeroF.Get(); front && front->HasRig())
    front_.PlayAnimation(ANIM_START, false, 0, speed);
  back_.PlayAnimation(ANIM_START, false, 0, speed);
}

void UINotifyMythicHero::Finish() {
  GetNode().SetActive(false);
  ReleaseSlowdown();
  // The callback is moved out and the member cleared before the call, so a callback that starts
  // another moment can store its own without losing it. By then the node is hidden and the divisor
  // released.
  std::function<void()> callback = std::move(onAnimationComplete);
  onAnimationComplete = nullptr;
  if (callback) callback();
}

void UINotifyMythicHero::ReleaseSlowdown() {
  // An id of 0 means no divisor is held, which makes repeated calls harmless.
  if (timeScaleModifierId == 0) return;
  if (GameManager* game = GameManager::Find()) game->RemoveTimeScaleDivisor(timeScaleModifierId);
  timeScaleModifierId = 0;
}

}  // namespace emberwall
