/*
 * Shows one recruited reward as a card with a back, a reveal face and a convert face.
 * UIRewardRecruit::Setup fills the faces and leaves them hidden; the status calls then show the
 * back, scale the face in, and turn a hero into pieces. The tween handles and the convert waiter
 * are shared by these steps, so a new step first stops what is still running. Setup comes before
 * the status calls, and Convert comes after Reveal, which is the step that switches the glow on.
 */
#include "lobby/gacha/ui_reward_recruit.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/rect.h"
#include "player/legion_queries.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/ui_anim/ui_ease.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// An empty clip name or a missing audio manager just means silence.
void PlaySound(const std::string& clip) {
  if (clip.empty()) return;
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(clip);
}

}  // namespace

// ---- Hero face
// ----------------------------------------------------------------------------------------------

void UIRecruitLegionHero::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIRecruitLegionHero::uiStars>("uiStars", true));
  info.fields.push_back(ember::detail::MakeField<&UIRecruitLegionHero::uiGameResourceHeroPieceRequire>(
      "uiGameResourceHeroPieceRequire", true));
  info.fields.push_back(ember::detail::MakeField<&UIRecruitLegionHero::slider>("slider", true));
}

// Fills the face but does not activate its node for a valid id; ApplyReveal does that when the
// card's turn comes. An empty id hides the node and leaves the old texts and images in place.
void UIRecruitLegionHero::Setup(const std::string& id_hero, const BigNumber& piece_add) {
  id = id_hero;
  if (id.empty()) {
    GetNode().SetActive(false);
    return;
  }
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
  // One hero drawn needs no count: the card's only number is then the pieces it turns into, not an "x1"
  // that the pieces' "x10" seems to contradict.
  if (txtAmount) {
    txtAmount->SetText(fmt::format("x{}", piece_add.ToInt()));
    txtAmount->GetNode().SetActive(piece_add.ToInt() > 1);
  }
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  if (imgIcon && sprites) imgIcon->SetSprite(sprites->GetHeroIconById(id));
  LegionSaveDataPtr record = HeroRecord(id);
  // A hero without a saved record is drawn with the Common frame, zero stars and no effect node.
  HeroTier tier = record ? record->tier : HeroTier::Common;
  if (imgFrame && sprites) imgFrame->SetSprite(sprites->GetFrameBackground(tier));
  SetShown(isNew, record && record->isNew);
  SetShown(goVfx, tier == HeroTier::Legend || tier == HeroTier::Mythic);
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  bool owned = IsHeroOwned(id);
  int star = record ? record->star : 0;
  if (uiStars && costs) {
    // The hint is the star the hero could reach next, or 0 for none: an owned hero at star 2 with
    // an upgrade available passes 3.
    int hint = owned && record && HasUpgradeStar(*record) ? star + 1 : 0;
    uiStars->Show(UIStarsData{star, costs->GetHeroMaxStar(tier), hint}, true);
  }
  // Null when the hero is not owned or no next-star requirement is returned. The requirement and
  // the bar are then hidden, so a reused face does not keep the previous hero's progress.
  GameResourcePtr piece = owned && record ? NextStarPieces(*record) : nullptr;
  if (!piece) {
    if (uiGameResourceHeroPieceRequire) uiGameResourceHeroPieceRequire->GetNode().SetActive(false);
    progress_ = 0;
    if (slider) slider->GetNode().SetActive(false);
    return;
  }
  if (uiGameResourceHeroPieceRequire) uiGameResourceHeroPieceRequire->Show(piece, true);
  // A requirement of zero counts as complete and avoids a division by zero. Otherwise 15 pieces
  // out of 20 give 0.75, and 30 out of 20 give 1.5, which the clamp brings down to 1.
  float progress = piece->GetAmount() == BigNumber(0)
                       ? 1.0f
                       : static_cast<float>(record->pieces) / static_cast<float>(piece->GetAmount().ToInt());
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  if (ember::ui::Slider* bar = slider.Get()) {
    bar->GetNode().SetActive(true);
    // The fraction is mapped to the slider's own range: 0.75 on a slider from 0 to 200 sets 150.
    bar->SetValue(bar->min_value + progress_ * (bar->max_value - bar->min_value), true);
  }
}

void UIRecruitLegionHero::ClearData() {
  id.clear();
  if (uiGameResourceHeroPieceRequire) uiGameResourceHeroPieceRequire->GetNode().SetActive(false);
  progress_ = 0;
  if (slider) slider->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

// ---- Pieces face
// --------------------------------------------------------------------------------------------

void UIRecruitPieceHero::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIRecruitPieceHero::imgFrame>("imgFrame", true));
  info.fields.push_back(
      ember::detail::MakeField<&UIRecruitPieceHero::imgFrameExChange>("imgFrameExChange", true));
  info.fields.push_back(
      ember::detail::MakeField<&UIRecruitPieceHero::imgBackExChange>("imgBackExChange", true));
  info.fields.push_back(
      ember::detail::MakeField<&UIRecruitPieceHero::imgIconExChange>("imgIconExChange", true));
}

// The amount is set before the sprite config is looked up, so the count is right even when the
// images cannot be filled. Unlike the hero face, it shows the count even for a single piece.
void UIRecruitPieceHero::Setup(const std::string& id_hero, const BigNumber& piece_add) {
  id = id_hero;
  if (id.empty()) {
    GetNode().SetActive(false);
    return;
  }
  if (txtAmount) txtAmount->SetText("x" + piece_add.ToString());
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  if (!sprites) return;
  if (imgIconExChange) {
    // The offset is looked up per hero, so it has to be set again whenever the face is reused for
    // another id.
    if (auto* rect = imgIconExChange->GetNode().GetComponent<ember::ui::Rect>())
      rect->offset = sprites->GetOffsetIconById(id);
    imgIconExChange->SetSprite(sprites->GetHeroIconById(id));
  }
  if (imgIcon) imgIcon->SetSprite(sprites->GetHeroIconById(id));
  LegionSaveDataPtr record = HeroRecord(id);
  // As on the hero face, a missing record falls back to Common, here for the frame and both
  // exchange images.
  HeroTier tier = record ? record->tier : HeroTier::Common;
  if (imgFrame) imgFrame->SetSprite(sprites->GetFrameBackground(tier));
  if (imgFrameExChange) imgFrameExChange->SetSprite(sprites->GetFrameExchangeByTier(tier));
  if (imgBackExChange) imgBackExChange->SetSprite(sprites->GetBackExchangeByTier(tier));
}

void UIRecruitPieceHero::ClearData() {
  id.clear();
  GetNode().SetActive(false);
}

// ---- The card
// -----------------------------------------------------------------------------------------------

void UIRewardRecruit::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIRewardRecruit::gobackCard>("gobackCard", true));
}

// The two wrappers receive their skeletons before the animations are registered on them.
// Registration happens once here, and the status steps later play the animations by the same
// names.
void UIRewardRecruit::Awake() {
  CachedBehaviour::Awake();
  skeleton.skeletonAnimation = glow;
  skeletonShowBack.skeletonAnimation = back;
  skeleton.RegisterAnimation(STR_REVEAL, nullptr, nullptr, nullptr);
  skeleton.RegisterAnimation(STR_CONVERT, nullptr, nullptr, nullptr);
  // The callback holds a Ref and tests it, since the animation may call back after the card is
  // gone.
  ember::Ref<UIRewardRecruit> self(this);
  skeletonShowBack.RegisterAnimation(
      STR_SHOW_BACK, nullptr,
      [self] {
        // This callback is what makes gobackCard visible; the ShowBack status only starts the
        // animation.
        if (self) SetShown(self->gobackCard, true);
      },
      nullptr);
}

void UIRewardRecruit::OnDestroy() {
  StopTweens();
  // Completes the waiter so that an UpdateStatusAsync still waiting on a conversion can finish,
  // although the tween that would have completed it has been killed.
  ReleaseConvertWaiter();
  CachedBehaviour::OnDestroy();
}

void UIRewardRecruit::StopTweens() {
  scale_show_tween_.Kill();
  scale_convert_tween_.Kill();
  scale_show_tween_ = {};
  scale_convert_tween_ = {};
}

// Does nothing when no conversion has been awaited. Completing the source before dropping it
// matters, because the waiting coroutine holds its own copy and would otherwise keep waiting.
void UIRewardRecruit::ReleaseConvertWaiter() {
  if (convert_waiter_) convert_waiter_->SetResult();
  convert_waiter_.reset();
}

// Prepares the card for a new reward and can be called again on a used one, so earlier tweens and
// waiters are ended first. A null reward, or one that is neither a hero nor hero pieces, leaves
// the id empty, the tier Common and both faces hidden.
void UIRewardRecruit::Setup(const GameResourcePtr& reward, bool is_convert) {
  StopTweens();
  ReleaseConvertWaiter();
  id_hero_.clear();
  if (auto* hero = dynamic_cast<const GameResourceHero*>(reward.get())) id_hero_ = hero->HeroId.Value();
  if (auto* pieces = dynamic_cast<const GameResourceHeroPiece*>(reward.get()))
    id_hero_ = pieces->HeroId.Value();
  is_direct_hero_piece_ = dynamic_cast<const GameResourceHeroPiece*>(reward.get()) != nullptr;
  // A reward that already consists of pieces has nothing to convert, so the caller's flag is
  // dropped for it.
  is_convert_ = is_convert && !is_direct_hero_piece_;
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  tier_ = heroes && !id_hero_.empty() ? heroes->GetHeroTierById(id_hero_) : HeroTier::Common;
  status_ = ERewardRecruitStatus::None;
  ApplyEmpty();
  BigNumber amount = reward ? reward->GetAmount() : BigNumber(0);
  if (is_direct_hero_piece_) {
    // Only the convert face is filled for direct pieces. The reveal face may keep its old content,
    // but ApplyReveal hides it in this case.
    if (uiConvert) uiConvert->Setup(id_hero_, amount);
  } else {
    if (uiReveal) uiReveal->Setup(id_hero_, amount);
    const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
    GameResourcePtr unlock =
        costs && !id_hero_.empty() ? costs->GetHeroUnlockResourceById(id_hero_) : nullptr;
    // The converted count is the number of heroes times the pieces that unlock one: 2 heroes at 10
    // pieces each show x20. Without an unlock resource the hero amount itself is used.
    if (uiConvert) uiConvert->Setup(id_hero_, unlock ? amount * unlock->GetAmount() : amount);
  }
  // Both faces end up hidden at full scale, whatever their own Setup did to the nodes.
  for (ember::Node* face :
       {uiReveal ? &uiReveal->GetNode() : nullptr, uiConvert ? &uiConvert->GetNode() : nullptr}) {
    if (!face) continue;
    face->SetScale({1, 1});
    face->SetActive(false);
  }
  SetShown(gobackCard, false);
}

void UIRewardRecruit::ApplyEmpty() {
  StopTweens();
  if (glow) glow->GetNode().SetActive(false);
  for (ember::Node* face :
       {uiReveal ? &uiReveal->GetNode() : nullptr, uiConvert ? &uiConvert->GetNode() : nullptr}) {
    if (!face) continue;
    face->SetActive(false);
    // A killed tween can leave a face part way, say at 0.4, so the scale is put back for the next
    // use.
    face->SetScale({1, 1});
  }
  SetShown(gobackCard, false);
}

void UIRewardRecruit::ApplyReveal() {
  PlaySound(getSoundID);
  skeletonShowBack.Init();
  skeletonShowBack.PlayAnimationInstant(STR_SHOW_BACK);
  // Hidden after the call above, because that animation's callback shows gobackCard and would
  // otherwise leave the back visible behind the face.
  SetShown(gobackCard, false);
  StopTweens();
  ember::Node* face = nullptr;
  ember::Node* other = nullptr;
  // Direct pieces are revealed on the convert face, everything else on the reveal face, and the
  // unused one is hidden.
  if (is_direct_hero_piece_) {
    face = uiConvert ? &uiConvert->GetNode() : nullptr;
    other = uiReveal ? &uiReveal->GetNode() : nullptr;
  } else {
    face = uiReveal ? &uiReveal->GetNode() : nullptr;
    other = uiConvert ? &uiConvert->GetNode() : nullptr;
  }
  SetShown(other, false);
  if (!face) return;
  // The scale drops to zero before the node is activated, so the face does not flash at full size
  // before the tween starts.
  face->SetScale({0, 0});
  face->SetActive(true);
  if (glow) glow->GetNode().SetActive(true);
  skeleton.Init();
  skeleton.RestartAnimation(STR_REVEAL);
  ember::Ref<UIRewardRecruit> self(this);
  // The card and the face are tracked separately, as either may be gone when the tween completes.
  // The scale is then set to exactly 1, wherever the curve ended.
  ember::Ref<ember::Node> shown(face);
  scale_show_tween_ =
      ember::ScaleTo(*face, {1, 1}, durationShowScale, EaseNamed(GetNode(), "showCurve", showCurve))
          .OnComplete([self, shown] {
            if (shown) shown->SetScale({1, 1});
            if (self) self->scale_show_tween_ = {};
          });
}

// Shrinks the reveal face to nothing, then swaps in the convert face at full size and reports
// completion. When there is nothing to convert, on_complete runs at once, before this method
// returns, so a waiting caller is not left hanging.
void UIRewardRecruit::ApplyConvert(std::function<void()> on_complete) {
  if (is_direct_hero_piece_ || !is_convert_ || !uiReveal) {
    if (on_complete) on_complete();
    return;
  }
  PlaySound(convertSoundID);
  // A reveal still scaling the same face up would work against the shrink, so it is stopped first.
  StopTweens();
  ember::Ref<UIRewardRecruit> self(this);
  scale_convert_tween_ = ember::ScaleTo(uiReveal->GetNode(), {0, 0}, durationConvertScale,
                                        EaseNamed(GetNode(), "convertCurve", convertCurve))
                             .OnComplete([self, on_complete] {
                               // With the card gone on_complete is not called; OnDestroy has
                               // already released the waiter.
                               if (!self) return;
                               SetShown(self->uiReveal ? &self->uiReveal->GetNode() : nullptr, false);
                               self->skeleton.Init();
                               self->skeleton.RestartAnimation(STR_CONVERT);
                               if (self->uiConvert) {
                                 self->uiConvert->GetNode().SetScale({1, 1});
                                 self->uiConvert->GetNode().SetActive(true);
                               }
                               // The handle is cleared before on_complete runs, so a tween started
                               // from that callback would not have its handle wiped.
                               self->scale_convert_tween_ = {};
                               if (on_complete) on_complete();
                             });
}

void UIRewardRecruit::UpdateStatus(ERewardRecruitStatus status) {
  status_ = status;
  switch (status) {
    case ERewardRecruitStatus::None: ApplyEmpty(); return;
    case ERewardRecruitStatus::ShowBack:
      skeletonShowBack.Init();
      skeletonShowBack.RestartAnimation(STR_SHOW_BACK);
      return;
    case ERewardRecruitStatus::Reveal: ApplyReveal(); return;
    // Starts the conversion without reporting its end; UpdateStatusAsync is the variant that
    // waits.
    case ERewardRecruitStatus::Convert: ApplyConvert(nullptr); return;
  }
}

// Waits only for Convert. The other statuses return as soon as they are started, so a Reveal may
// still be scaling when the task completes.
ember::Task<> UIRewardRecruit::UpdateStatusAsync(ERewardRecruitStatus status,
                                                 ember::CancellationToken token) {
  if (status != ERewardRecruitStatus::Convert) {
    UpdateStatus(status);
    co_return;
  }
  status_ = status;
  // Ends an earlier wait before the new source is stored; the other way round, this would complete
  // the new one immediately.
  ReleaseConvertWaiter();
  ember::CompletionSource<> done;
  convert_waiter_ = done;
  // The copies of done share one state, so completing this one is seen by the wait below. If
  // ApplyConvert has nothing to do, the state is already complete when the wait begins.
  ApplyConvert([done]() mutable { done.SetResult(); });
  // Cancelling the token ends the wait but not the tween, which still runs on to swap the faces.
  // The condition captures its own copies and does not touch the card.
  co_await ember::WaitUntil([done, token] { return done.IsCompleted() || token.IsCancelled(); });
}

}  // namespace emberwall
