/*
 * Runs one lucky gate: a press pays souls, draws a roll against the configured chance and shows
 * either a summoned hero or a failure. Setup supplies the config and price and must come before a
 * press can do anything. OnClickLucky reports the roll's start to the owning canvas, then passes a
 * winning roll to SuccessPath and a scripted one to TutorialPath. Button state and the owner's
 * spin state are released together at the end of a roll, sometimes only after a delay or when the
 * failure feedback completes. OnEnable and OnDisable bring an interrupted gate back to a neutral
 * look.
 */
#include "battle/ui/ui_in_game_lucky_slot.h"

#include <fmt/format.h>

#include "battle/board/slot_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_service_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/ui/canvas_in_game_lucky.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/anim/feedback.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/extension_random.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

void ShowNotice(EInGameNotificationType notice) {
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowNotify(notice);
}

void PlaySound(const std::string& clip) {
  // A gate with no clip set stays silent, and so does a scene with no audio manager.
  if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && !clip.empty())
    audio->PlayAudioOneShot(clip);
}

void PlayFeedback(const ember::Ref<ember::anim::Feedback>& feedback) {
  if (ember::anim::Feedback* played = feedback.Get()) played->Play();
}

const std::string& HeroIcon(const std::string& id) {
  // Static because the function returns a reference: a local string would be destroyed before the
  // caller could read it.
  static const std::string kNone;
  const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig();
  return sprites ? sprites->GetHeroIconById(id) : kNone;
}

}  // namespace

// Registers members under text names next to their pointers. The compiler checks the pointer but
// not the text, so a renamed field needs its string considered separately.
void UIInGameLuckySlot::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInGameLuckySlot;
  info.fields.push_back(MakeField<&C::txtSoulRequire>("txtSoulRequire"));
  info.fields.push_back(MakeField<&C::txtPercentChance>("txtPercentChance"));
  info.fields.push_back(MakeField<&C::rtfText>("rtfText"));
  info.fields.push_back(MakeField<&C::imgIconSuccess>("imgIconSuccess"));
  info.fields.push_back(MakeField<&C::imgIconGate>("imgIconGate"));
  info.fields.push_back(MakeField<&C::btnLucky>("btnLucky"));
  info.fields.push_back(MakeField<&C::goActionFail>("goActionFail"));
  info.fields.push_back(MakeField<&C::goActionSuccess>("goActionSuccess"));
  info.fields.push_back(MakeField<&C::animSuccessGate>("animSuccessGate"));
  info.fields.push_back(MakeField<&C::animFailGate>("animFailGate"));
  info.fields.push_back(MakeField<&C::animResetGate>("animResetGate", true));
  info.fields.push_back(MakeField<&C::skeletonStart>("skeletonStart", true));
  info.fields.push_back(MakeField<&C::skeletonReward>("skeletonReward", true));
  info.fields.push_back(MakeField<&C::skeletonFail>("skeletonFail", true));
  info.methods.push_back(EMBER_METHOD(C, ShowPanel));
  info.methods.push_back(EMBER_METHOD(C, PlayStartAnimation));
  info.methods.push_back(EMBER_METHOD(C, PlayFailAnimation));
  info.methods.push_back(EMBER_METHOD(C, PlayRewardAnimation));
}

// ---- Set-up --------------------------------------------------------------------------------------------

void UIInGameLuckySlot::Start() {
  CachedBehaviour::Start();
  // The button is used here without a null check, so btnLucky must be assigned before Start, as
  // must animFailGate below.
  btnLucky->onClick.Add(*this, &UIInGameLuckySlot::OnClickLucky);
  if (InGameResource* spirit = UserResource::GetInGameResource(EInGameResourceType::Spirit))
    spirit->Amount.Subscribe(*this, [this](const BigNumber& amount) { SetTextSoulRequire(amount); });
  // The failure sequence ends every lost roll: its end gives the gate back.
  animFailGate->on_complete.Add(*this, [this] {
    // A scripted loss in TutorialPath returns with the button off and the roll still open, so this
    // handler is what releases it.
    SetButtonInteractable(true);
    ReportRollEnded();
  });
}

// Keeps a pointer to the config instead of a copy, so the data must outlive this slot or be
// replaced by another Setup.
void UIInGameLuckySlot::Setup(const InGameLuckyDataConfig& data) {
  dataConfig = &data;
  const int base = data.resourceRequire.GetAmount().ToInt();
  // The price after the run's soul-cost stat is applied, or the plain base without a service
  // manager. The affordability checks, the payment and the refund all use this number, not the
  // config's, so they agree with the price on the label.
  soulRequire = InGameServiceManager::Exists()
                    ? InGameServiceManager::Ins().ApplyIntStat(EStatKey::SoulStoneCost, base)
                    : base;
  txtSoulRequire->SetText(fmt::format("{}{}", "<sprite index=10>", soulRequire));
  txtPercentChance->SetText(fmt::format("{}%", data.chance));
  const InGameResource* held = UserResource::GetInGameResource(data.resourceRequire.GetResourceType());
  SetTextSoulRequire(held ? held->GetAmount() : BigNumber(0));
}

void UIInGameLuckySlot::SetOwner(CanvasInGameLucky* owner) { _owner = owner; }

// The amount passed in is ignored; the balance is read again for the config's own resource type.
// The early return covers a balance change that arrives before Setup.
void UIInGameLuckySlot::SetTextSoulRequire(const BigNumber&) {
  if (!dataConfig) return;
  const bool enough = UserResource::IsInGameEnoughResource(dataConfig->resourceRequire.GetResourceType(),
                                                           BigNumber(soulRequire));
  txtSoulRequire->color = enough ? ember::Color::White() : NotEnoughTextColour();
}

// ---- The roll ------------------------------------------------------------------------------------------

void UIInGameLuckySlot::OnClickLucky() {
  if (!dataConfig) return;
  if (LevelManager::Exists() && LevelManager::Ins().IsEndgame()) return;
  // Tells the owner a roll has begun before anything is checked. The refusals below therefore fall
  // through to ReportRollEnded at the bottom, while the endgame return above needs no such report.
  if (CanvasInGameLucky* owner = _owner.Get()) owner->OnSlotSpinStateChanged(this, true);
  HeroManager& roster = HeroManager::Ins();
  // This pick only tests whether the board has room for a hero of the tier. The hero that appears
  // is the one TrySpawnHeroSafely reports later. With no pick, the press ends without a notice.
  HeroManager::Hero prefab = roster.GetRandomHeroPrefabToSummonByTier(dataConfig->tier);
  if (prefab) {
    SlotManager* board = SlotManager::Find();
    // Room is checked before souls, so a full board is the notice shown when both are lacking. A
    // missing board counts as full.
    if (roster.IsReachMaxHeroCanSummon() || !board || !board->GetGroupCanPutHero(prefab->InstanceId)) {
      ShowNotice(EInGameNotificationType::IsFullSlot);
    } else if (!UserResource::IsInGameEnoughResource(dataConfig->resourceRequire.GetResourceType(),
                                                     BigNumber(soulRequire))) {
      ShowNotice(EInGameNotificationType::IsNotEnoughSoulToSpin);
    } else {
      // From here the souls are spent. The button goes off first so that a second press cannot pay
      // again during this roll.
      SetButtonInteractable(false);
      UserResource::ConsumeInGameResource(dataConfig->resourceRequire.GetResourceType(),
                                          BigNumber(soulRequire));
      const float roll = GetRandomLuckyHero<float>();
      // The second gameplay tutorial scripts its lesson's rolls of the Legend gate.
      const TutorialGamePlay2Manager* tutorial = TutorialGamePlay2Manager::Live();
      // The roll above is already drawn but has no say here, because TutorialPath picks the
      // outcome from its own counter. The return skips the common end, since that path closes the
      // roll itself.
      if (tutorial && dataConfig->tier == HeroTier::Legend && !tutorial->IsCompleteLuckySpin()) {
        TutorialPath();
        return;
      }
      // A roll equal to the chance wins. With a chance of 25, a roll of 25 goes to SuccessPath and
      // 25.5 shows the failure.
      if (roll > dataConfig->chance) {
        ShowFailure();
        SetButtonInteractable(true);
      } else {
        SuccessPath();
        return;
      }
    }
  }
  ReportRollEnded();
}

void UIInGameLuckySlot::SuccessPath() {
  // Winning the roll does not guarantee a hero, since placement can still fail. In that case the
  // gate shows the failure and the full soulRequire is given back.
  auto [placed, heroId] = HeroManager::Ins().TrySpawnHeroSafely(dataConfig->tier);
  if (!placed) {
    ShowFailure();
    ShowFloatingText(STR_FAILED_PLACEMENT);
    SetButtonInteractable(true);
    ReportRollEnded();
    UserResource::AddInGameResource(dataConfig->resourceRequire.GetResourceType(), BigNumber(soulRequire));
    return;
  }
  // The win is counted only after the hero is placed, so a refunded roll leaves the level result
  // unchanged.
  if (LevelManager::Exists()) LevelManager::Ins().GetLevelResult().SetWinLucky(dataConfig->tier, 1);
  imgIconSuccess->SetSprite(HeroIcon(heroId));
  SetShown(goActionFail, false);
  SetShown(goActionSuccess, true);
  PlayFeedback(animSuccessGate);
  CelebrateLater();
}

// Started without being awaited, so SuccessPath returns at once. The button stays off and the
// owner still sees a running roll for 0.45 seconds while the success feedback plays.
ember::Task<> UIInGameLuckySlot::CelebrateLater() {
  co_await ember::Delay(0.45);
  ShowFloatingText(STR_SUCCESS);
  SetButtonInteractable(true);
  ReportRollEnded();
}

// The price is already paid when this runs. The count is raised before the branch: the first roll
// reads 0 and wins the configured hero, the next reads 1 and loses.
void UIInGameLuckySlot::TutorialPath() {
  TutorialGamePlay2Manager* tutorial = TutorialGamePlay2Manager::Find();
  if (!tutorial) return;
  const int count = tutorial->LuckyCount();
  tutorial->SetLuckyCount(count + 1);
  if (count > 0) {
    ShowFailure();
    return;
  }
  const std::string& heroId = GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config()->luckyHeroId;
  imgIconSuccess->SetSprite(HeroIcon(heroId));
  ShowFloatingText(STR_SUCCESS);
  HeroManager::Ins().SummonHeroWithId(heroId);
  SetShown(goActionFail, false);
  SetShown(goActionSuccess, true);
  PlayFeedback(animSuccessGate);
  SetButtonInteractable(true);
  ReportRollEnded();
}

// Hides the success view first because both results share the gate. It releases nothing itself;
// callers or the end of animFailGate do that.
void UIInGameLuckySlot::ShowFailure() {
  SetShown(goActionSuccess, false);
  SetShown(goActionFail, true);
  PlayFeedback(animFailGate);
}

void UIInGameLuckySlot::ShowFloatingText(const std::string& text) {
  UIManager* screens = UIManager::Find();
  // Text appears only if the floating-text screen is already loaded; this never opens it. The
  // position comes from rtfText plus the offset, but the size comes from the price label.
  CanvasFloatingObjectMain* texts = screens && screens->IsLoaded<CanvasFloatingObjectMain>()
                                        ? screens->GetUI<CanvasFloatingObjectMain>()
                                        : nullptr;
  if (!texts) return;
  const auto* rect = txtSoulRequire->GetNode().GetComponent<ember::ui::Rect>();
  texts->ShowText(rtfText->WorldPosition() + _offset, text, rect ? rect->Size() : ember::Vec2{});
}

void UIInGameLuckySlot::ReportRollEnded() {
  if (CanvasInGameLucky* owner = _owner.Get()) owner->OnSlotSpinStateChanged(this, false);
}

// ---- Looks ---------------------------------------------------------------------------------------------

void UIInGameLuckySlot::SetButtonInteractable(bool interactable) {
  if (ember::ui::Button* button = btnLucky.Get()) button->SetInteractable(interactable);
}

bool UIInGameLuckySlot::IsButtonInteractable() const {
  const ember::ui::Button* button = btnLucky.Get();
  return button && button->IsInteractable();
}

bool UIInGameLuckySlot::CanPay() const {
  return dataConfig && UserResource::IsInGameEnoughResource(dataConfig->resourceRequire.GetResourceType(),
                                                            BigNumber(soulRequire));
}

// Without a reset feedback nothing happens, not even ResetGate. Restore comes before Play so that
// the feedback starts from its initial state.
void UIInGameLuckySlot::PlayResetGate() {
  ember::anim::Feedback* reset = animResetGate.Get();
  if (!reset) return;
  reset->Restore();
  reset->Play();
  ResetGate();
}

void UIInGameLuckySlot::ResetGate() {
  SetShown(goActionFail, false);
  SetShown(goActionSuccess, false);
  SetButtonInteractable(true);
  // Scale and rotation are put back by hand because feedback stopped partway may leave the icon
  // turned or resized.
  if (ember::Node* gate = imgIconGate.Get()) {
    gate->SetScale({1, 1});
    gate->SetRotation(0);
  }
}

void UIInGameLuckySlot::OnEnable() {
  CachedBehaviour::OnEnable();
  ResetGate();
}

void UIInGameLuckySlot::OnDisable() {
  for (const auto* feedback : {&animSuccessGate, &animFailGate}) {
    if (ember::anim::Feedback* played = feedback->Get()) played->Stop(true);
  }
  // Feedback is stopped before the owner is told, so the roll is reported as ended once its
  // animations have been halted.
  if (ember::anim::Feedback* reset = animResetGate.Get()) reset->Stop(true);
  // A gate switched off mid-roll must not leave the others locked.
  ReportRollEnded();
  CachedBehaviour::OnDisable();
}

void UIInGameLuckySlot::ShowPanel() {
  if (CanvasInGameLucky* owner = _owner.Get()) owner->ShowPanelSlot(this);
}

void UIInGameLuckySlot::PlayStartAnimation() {
  if (CanvasInGameLucky* owner = _owner.Get()) owner->ResetPanelSlot();
  PlayKey(skeletonStart, STR_ANIM_START);
}

void UIInGameLuckySlot::PlayFailAnimation() {
  PlaySound(failureSound);
  PlayKey(skeletonFail, STR_ANIM_FAIL);
}

void UIInGameLuckySlot::PlayRewardAnimation() {
  PlaySound(successSound);
  PlayKey(skeletonReward, STR_ANIM_REWARD);
}

void UIInGameLuckySlot::PlayKey(const ember::Ref<ember::ui::SkeletonGraphic>& skeleton, const char* key) {
  ember::ui::SkeletonGraphic* rig = skeleton.Get();
  if (!rig) return;
  // The node is switched on even when the graphic has no rig; only the animation is skipped then.
  rig->GetNode().SetActive(true);
  if (rig->HasRig()) rig->Play(key, false, 0);
}

}  // namespace emberwall
