/*
 * Shows the result of an artifact chest as a row of cards that turn over after the chest opens.
 * The draw comes first; ShowResult then takes one pooled card per id, fills it while it is still
 * hidden, and leaves the chest idle until a tap. The chest's callback starts a coroutine that
 * plays the cards one by one, and each card's back animation decides when its content appears and
 * when both sides begin to loop. The optional cancellation source marks a running reveal, and the
 * completion flag lets the finished reveal and an early Continue share one event. Continue must
 * cancel the reveal before the cards go back to the pool.
 */
#include "lobby/gacha/canvas_talent_gacha.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/artifact_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/layout_group.h"
#include "lobby/gacha/artifact_chest.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

GlobalDataConfigLoader* Tables() { return GlobalDataConfigLoader::Find(); }

}  // namespace

// ---- The card
// -----------------------------------------------------------------------------------------------

void UIArtifactInfo::DescribeMore(ember::TypeInfo& info) {
  // Added by hand because the DESCRIBE list in the header leaves goUpgrade out.
  info.fields.push_back(ember::detail::MakeField<&UIArtifactInfo::goUpgrade>("goUpgrade", true));
}

void UIArtifactInfo::Awake() {
  CachedBehaviour::Awake();
  openAnim.skeletonAnimation = front;
  bgAnim.skeletonAnimation = back;
  // Once: the cards are pooled and set up again for every result.
  ember::Ref<UIArtifactInfo> self(this);
  openAnim.RegisterAnimation(STR_OPEN_F, nullptr, nullptr, nullptr);
  openAnim.RegisterAnimation(STR_OPEN_LOOP_F, nullptr, nullptr, nullptr);
  bgAnim.RegisterAnimation(STR_OPEN_LOOP_B, nullptr, nullptr, nullptr);
  // The back's opening carries the callbacks for the whole card: one moves front and back into
  // their loops together, the other waits for the named event to show the content. The front's own
  // animations need none.
  bgAnim.RegisterAnimation(
      STR_OPEN_B, nullptr,
      [self] {
        if (!self) return;
        self->PlayAnimationArtifactInfo(STR_OPEN_LOOP_F, true, 1);
        self->PlayAnimationBackGround(STR_OPEN_LOOP_B, true, 1);
      },
      [self](const std::string& name) {
        if (self && name == STR_EVENT_APPEAR) self->ShowArtifactInfo();
      });
}

// Leaves the node active but both rigs and the content hidden, so a dealt card shows none of them
// until the reveal plays it. It has to undo whatever the card's previous use left visible.
void UIArtifactInfo::Setup(int id) {
  id_ = id;
  GlobalDataConfigLoader* tables = Tables();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  const ArtifactDataConfig* row = artifacts ? artifacts->GetArtifactDataByID(id) : nullptr;
  UserData* data = UserResource::Data();
  // Looked up after the whole chest has been granted, so two cards with the same id show the same
  // level and piece count.
  ArtifactSaveDataPtr record =
      data && data->ArtifactData ? data->ArtifactData->GetArtifactSaveDataById(id) : nullptr;
  tier_ = row ? row->tier : HeroTier::Common;
  SetShown(goNew, record && record->isNew);
  SetShown(goUpgrade, record && CanUpgradeArtifact(*record));
  for (SkeletonControllerGraphic* rig : {&openAnim, &bgAnim}) {
    if (rig->SkeletonAnimation()) rig->SkeletonAnimation()->GetNode().SetActive(false);
  }
  SetShown(goContent, false);
  GetNode().SetActive(true);
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (imgIcon && sprites) imgIcon->SetSprite(sprites->GetArtifactIconById(id));
  if (imgBg && sprites) imgBg->SetSprite(sprites->GetFrameBackgroundFull(tier_));
  int level = record ? record->level : 1;
  int pieces = record ? record->pieces : 0;
  if (txtLevel) txtLevel->SetText(fmt::format("Lv.{}", level));
  if (txtName && row) txtName->SetText(row->GetName());
  ArtifactLevelCost cost = record ? GetArtifactLevelCost(*record) : ArtifactLevelCost{};
  int needed = cost.pieces.ToInt();
  if (txtPiece) txtPiece->SetText(fmt::format("{}/{}", pieces, needed));
  // With 3 pieces of 4 needed the bar is at 0.75; with 6 of 4 it stops at 1 while the label still
  // reads 6/4. A need of 0, which is also what a missing record gives, shows a full bar and avoids
  // dividing by zero.
  if (imgFill)
    imgFill->fill_amount = needed == 0 ? 1.0f : std::clamp(static_cast<float>(pieces) / needed, 0.0f, 1.0f);
}

// Reached from the back animation's event, so the sound for the tier stored by Setup plays as the
// content appears, not when the card starts turning.
void UIArtifactInfo::ShowArtifactInfo() {
  SetShown(goContent, true);
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShotOpenArtifact(tier_);
}

void UIArtifactInfo::PlayAnimationArtifactInfo(const std::string& name, bool loop, float time_scale) {
  // Setup switched this node off, so it is turned on again before the animation is played.
  if (auto* graphic = openAnim.SkeletonAnimation()) graphic->GetNode().SetActive(true);
  openAnim.Init();
  openAnim.PlayAnimation(name, loop, 0, time_scale);
}

void UIArtifactInfo::PlayAnimationBackGround(const std::string& name, bool loop, float time_scale) {
  if (auto* graphic = bgAnim.SkeletonAnimation()) graphic->GetNode().SetActive(true);
  bgAnim.Init();
  bgAnim.PlayAnimation(name, loop, 0, time_scale);
}

// ---- The chest
// ----------------------------------------------------------------------------------------------

ember::Event<>& CanvasTalentGacha::OnGachaComplete() {
  static ember::Event<> event;
  return event;
}

void CanvasTalentGacha::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasTalentGacha::gameObjectPoolController>(
      "gameObjectPoolController", true));
}

void CanvasTalentGacha::Awake() {
  UICanvas::Awake();
  // In the creation hook: the first GachaTalent comes right after the opening, before OnInit.
  EnsureChest();
}

// Called from Awake, OnInit and ShowResult, so the chest is bound whichever of them comes first.
// The callback holds a Ref and tests it, as it runs later than this call.
void CanvasTalentGacha::EnsureChest() {
  chestRigController.Bind(chest,
                          {STR_ANIM_IDLE, {STR_ANIM_OPEN_COMMON, STR_ANIM_OPEN_EPIC, STR_ANIM_OPEN_LEGEND}},
                          mySoundID, [self = ember::Ref<CanvasTalentGacha>(this)] {
                            if (self) self->ShowArtifactInfo();
                          });
}

void CanvasTalentGacha::OnInit() {
  UICanvas::OnInit();
  EnsureChest();
  if (btnTapToOpen) btnTapToOpen->onClick.Add(ember::Lifetime(*this), [this] { OnClickTapToOpen(); });
  if (btnTapToContinue)
    btnTapToContinue->onClick.Add(ember::Lifetime(*this), [this] { OnClickTapToContinue(); });
}

// Stops a reveal still waiting between two cards before the canvas goes away. The completion event
// is not raised on this path.
void CanvasTalentGacha::OnDestroy() {
  if (reveal_) reveal_->Cancel();
  reveal_.reset();
  UICanvas::OnDestroy();
}

void CanvasTalentGacha::GachaTalent(int key_amount) {
  ArtifactChestResult result = OpenArtifactChest(key_amount);
  ShowResult(result.ids, result.highestTier);
}

void CanvasTalentGacha::GachaTutorial() {
  GlobalDataConfigLoader* tables = Tables();
  const TutorialMainMenuGlobalDataConfig* tutorial = tables ? tables->TutorialMainMenuConfig() : nullptr;
  int id = tutorial ? tutorial->artifactId : 0;
  // An id of 0 means no artifact is configured, or no table was found, and gives an ordinary draw
  // of one.
  ArtifactChestResult result = id != 0 ? OpenArtifactChest(1, id) : OpenArtifactChest(1);
  ShowResult(result.ids, result.highestTier);
}

void CanvasTalentGacha::ShowResult(const std::vector<int>& ids, HeroTier highest) {
  EnsureChest();
  highest_tier_ = HeroTier::Common;
  GameObjectPoolController* pool = gameObjectPoolController.Get();
  // The pool is given its prefab and container on first use only; one that already has a prefab is
  // left as it is.
  if (pool && !pool->Prefab() && cardPrefab) {
    pool->SetPrefab(cardPrefab->GetNode());
    if (cardContainer) pool->SetContainer(*cardContainer);
  }
  for (int id : ids) {
    id_ = id;
    UIArtifactInfo* card = pool ? pool->GetObjectFromPool<UIArtifactInfo>() : nullptr;
    if (!card) continue;
    card->Setup(id);
    listArtifact.emplace_back(card);
  }
  // Uses the tier reported by the draw, so an id that got no card still counts towards the chest's
  // opening. The comparison relies on the enum's order.
  highest_tier_ = std::max(highest_tier_, highest);
  LayOutCards();
  // Arms the completion event for this result; the flag starts out true, so nothing is raised
  // before a first result.
  complete_raised_ = false;
  if (btnTapToOpen) btnTapToOpen->GetNode().SetActive(true);
  if (btnTapToContinue) btnTapToContinue->GetNode().SetActive(false);
  chestRigController.Idle();
}

CanvasTalentGacha::CardLayout CanvasTalentGacha::CardLayoutFor(int count) {
  if (count <= 1) return {1.7f, 1};
  if (count == 2) return {1.5f, 2};
  if (count == 3) return {1.25f, 3};
  if (count <= 8) return {1, 4};
  return {0.8f, 5};
}

void CanvasTalentGacha::LayOutCards() {
  auto* grid = cardContainer ? cardContainer->GetComponent<ember::ui::Grid>() : nullptr;
  if (!grid) return;
  // Remembered once, because the spacing is overwritten below; starting from the widened value
  // would make the gaps grow with every result.
  if (!base_spacing_) base_spacing_ = grid->spacing;
  const CardLayout layout = CardLayoutFor(static_cast<int>(listArtifact.size()));
  // The cells keep the card's own size; the spacing makes room for the card's scale around its centre.
  grid->count = layout.columns;
  // A cell 200 wide at scale 1.25 adds 50 to the gap, 25 for each neighbour's overhang. At 0.8 the
  // term is -40 and draws the smaller cards together.
  grid->spacing = *base_spacing_ + grid->cell_size * (layout.scale - 1);
  for (const auto& card : listArtifact) {
    // Set for scale 1 too, since a pooled card may still have the scale of an earlier result.
    if (card) card->GetNode().SetScale({layout.scale, layout.scale});
  }
}

const char* CanvasTalentGacha::GetOpenAnimName() const {
  if (highest_tier_ == HeroTier::Legend) return STR_ANIM_OPEN_LEGEND;
  if (highest_tier_ == HeroTier::Epic) return STR_ANIM_OPEN_EPIC;
  return STR_ANIM_OPEN_COMMON;
}

void CanvasTalentGacha::OnClickTapToOpen() {
  // Hidden before the chest opens, so a second tap cannot start the opening again.
  if (btnTapToOpen) btnTapToOpen->GetNode().SetActive(false);
  chestRigController.Open(GetOpenAnimName());
}

// Continue becomes available as the cards begin to turn, so the player may leave mid-reveal. An
// earlier reveal is cancelled before a fresh source replaces its own.
void CanvasTalentGacha::ShowArtifactInfo() {
  if (btnTapToContinue) btnTapToContinue->GetNode().SetActive(true);
  if (reveal_) reveal_->Cancel();
  reveal_.emplace();
  OpenArtifactAsync(reveal_->Token()).WithCancellation(reveal_->Token());
}

void CanvasTalentGacha::RaiseCompleteOnce() {
  if (complete_raised_) return;
  // Set before the event goes out, so a handler that leads back here does not raise it twice.
  complete_raised_ = true;
  OnGachaComplete().Invoke();
}

ember::Task<> CanvasTalentGacha::OpenArtifactAsync(ember::CancellationToken token) {
  // A copy: Continue empties the list, and cancels this first.
  std::vector<ember::Ref<UIArtifactInfo>> cards = listArtifact;
  for (const auto& card : cards) {
    if (token.IsCancelled()) co_return;
    if (!card) continue;
    card->PlayAnimationArtifactInfo(UIArtifactInfo::STR_OPEN_F, false, 1);
    card->PlayAnimationBackGround(UIArtifactInfo::STR_OPEN_B, false, 1);
    // The wait also follows the last card: ten cards start over 1.8 seconds and completion comes
    // at about 2.0. With no cards there is no wait at all.
    co_await ember::Delay(0.2);
  }
  reveal_.reset();
  RaiseCompleteOnce();
}

void CanvasTalentGacha::OnClickTapToContinue() {
  if (reveal_) reveal_->Cancel();
  reveal_.reset();
  // Does nothing if the reveal already ran to its end. Handlers run while the cards are still
  // listed and before the canvas closes.
  RaiseCompleteOnce();
  if (btnTapToOpen) btnTapToOpen->GetNode().SetActive(true);
  if (btnTapToContinue) btnTapToContinue->GetNode().SetActive(false);
  chestRigController.Idle();
  if (GameObjectPoolController* pool = gameObjectPoolController.Get()) pool->DisableAllObjectInPool();
  listArtifact.clear();
  CloseDirectly();
}

}  // namespace emberwall
