/*
 * Presents an offer of cards, reveals them one by one with the game paused, and sees the offer
 * through refreshes to the pick. SetupCards is the way in: it fills the widgets, pauses the game
 * and starts ShowCardsAsync, and a refresh draws new rows and goes through SetupCards again.
 * DisableOtherCardsAsync is the way out after a pick: it closes the screen, resumes the game and
 * then runs the stored callbacks. _showCards ties these together, since a reveal still running is
 * cancelled before a new offer is laid out and at a pick.
 */
#include "battle/ui/canvas_in_game_card.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/ui_hold_area.h"
#include "battle/ui/ui_in_game_card.h"
#include "config/audio_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_card_global_data_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/extension_random.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// None and unlisted values fall back to the common skin, whereas ShowOfferTier throws on a value
// it does not list.
const char* SkinOfCardTier(ECardTier tier) {
  switch (tier) {
    case ECardTier::Rare: return CanvasInGameCard::STR_RARE_CARD;
    case ECardTier::Epic: return CanvasInGameCard::STR_EPIC_CARD;
    case ECardTier::Legendary: return CanvasInGameCard::STR_LEGEND_CARD;
    case ECardTier::Mythic: return CanvasInGameCard::STR_MYTHIC_CARD;
    default: return CanvasInGameCard::STR_COMMON_CARD;
  }
}

const char* SkinOfHeroTier(HeroTier tier) {
  switch (tier) {
    case HeroTier::Rare: return CanvasInGameCard::STR_RARE_CARD;
    case HeroTier::Epic: return CanvasInGameCard::STR_EPIC_CARD;
    case HeroTier::Legend: return CanvasInGameCard::STR_LEGEND_CARD;
    case HeroTier::Mythic: return CanvasInGameCard::STR_MYTHIC_CARD;
    default: return CanvasInGameCard::STR_COMMON_CARD;
  }
}

// A skin the rig lacks is reported and the rig keeps the skin it had.
void TrySetSkin(ember::anim::SkeletonInstance& rig, const std::string& skin) {
  try {
    rig.SetSkin(skin);
  } catch (const std::exception&) {
    ember::LogWarning("Skin not found: " + skin);
  }
}

}  // namespace

void CanvasInGameCard::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInGameCard;
  info.fields.push_back(MakeField<&C::cards>("cards"));
  info.fields.push_back(MakeField<&C::rigAnimations>("rigAnimations", true));
  info.fields.push_back(MakeField<&C::imgCardTierFrame>("imgCardTierFrame"));
  info.fields.push_back(MakeField<&C::txtCardTierLse>("txtCardTierLse"));
  info.fields.push_back(MakeField<&C::btnHide>("btnHide"));
  info.fields.push_back(MakeField<&C::btnRefresh>("btnRefresh"));
  info.fields.push_back(MakeField<&C::btnRefreshDisabled>("btnRefreshDisabled"));
  info.fields.push_back(MakeField<&C::txtRefreshCost>("txtRefreshCost", true));
  info.fields.push_back(MakeField<&C::txtCountRemaining>("txtCountRemaining", true));
  info.fields.push_back(MakeField<&C::imgRefreshBackground>("imgRefreshBackground", true));
  info.fields.push_back(MakeField<&C::goIconAds>("goIconAds", true));
  info.fields.push_back(MakeField<&C::goFree>("goFree", true));
  info.fields.push_back(MakeField<&C::canvasGroup>("canvasGroup"));
  info.fields.push_back(MakeField<&C::tfAnimation>("tfAnimation"));
  info.fields.push_back(MakeField<&C::sgPickCard>("sgPickCard"));
}

CanvasInGameCard* CanvasInGameCard::Find() {
  UIManager* screens = UIManager::Find();
  // Gives null until the screen is loaded; GetUI is not asked before that.
  return screens && screens->IsLoaded<CanvasInGameCard>() ? screens->GetUI<CanvasInGameCard>() : nullptr;
}

InGameCardManager& CanvasInGameCard::CardManager() { return InGameCardManager::Ins(); }

// The tier line writes itself into its label; the first offer comes before the screen's OnInit.
void CanvasInGameCard::Awake() {
  UICanvas::Awake();
  if (LocalizeStringEvent* tier = txtCardTierLse.Get()) tier->ShowInOwnLabel(*this);
}

void CanvasInGameCard::OnInit() {
  UICanvas::OnInit();
  UIHoldArea& peek = *btnHide;
  // Clearing first leaves the handlers added below as the only ones on these events.
  peek.onPress.Clear();
  peek.onRelease.Clear();
  // Holding the button only changes the alpha, so the offer and a running reveal carry on until
  // the release brings the cards back into view.
  peek.onPress.Add(*this, [this] { SetCanvasGroup(0); });
  peek.onRelease.Add(*this, [this] { SetCanvasGroup(1); });
  btnRefresh->onClick.Clear();
  btnRefresh->onClick.Add(*this, &CanvasInGameCard::Refresh);
}

// ---- The offer -----------------------------------------------------------------------------------------

void CanvasInGameCard::SetupCards(const CardList& dataConfigs) {
  const bool ended = LevelManager::Exists() && LevelManager::Ins().IsEndgame();
  // A list holding nothing but null rows counts as empty, just like a list of no rows.
  const bool empty =
      std::none_of(dataConfigs.begin(), dataConfigs.end(), [](const auto* row) { return row; });
  if (ended || empty || cards.empty()) {
    // Callers open the screen before they hand it the offer: with nothing to pick it must not stay up.
    CloseDirectly();
    return;
  }
  // The old reveal reads the card count and tier that are rewritten below, so it is stopped first.
  _showCards.Cancel();
  SetupRefreshButton();
  // The member list is cleared before the argument is copied, so the argument must not be this
  // same list. Null rows are dropped, which lets row i go with widget i.
  cardDataConfigs.clear();
  std::copy_if(dataConfigs.begin(), dataConfigs.end(), std::back_inserter(cardDataConfigs),
               [](const auto* row) { return row; });
  // The first row speaks for the whole offer: its tier sets the frame, the tier text and the
  // opening skin of all the cards.
  _dataConfig = cardDataConfigs.front();
  ShowOfferTier(_dataConfig->tier);
  // Four widgets and three rows show three cards and hide the fourth widget; three widgets and
  // five rows show the first three rows.
  _shownCardCount = std::min(static_cast<int>(cards.size()), static_cast<int>(cardDataConfigs.size()));
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    UIInGameCard* card = cards[i].Get();
    if (!card) continue;
    card->GetNode().SetActive(i < _shownCardCount);
    if (i < _shownCardCount) card->Setup(*cardDataConfigs[i]);
  }
  GameManager::Ins().SetPauseState(true);
  // A fresh source is needed because the old one is already cancelled and would pass that on to
  // the new reveal.
  _showCards = ember::CancellationSource();
  ShowCardsAsync(_showCards.Token()).WithCancellation(_showCards.Token());
}

void CanvasInGameCard::ShowOfferTier(ECardTier tier) {
  // None and Mythic return early and leave the frame and text as they were.
  int frame = -1;
  switch (tier) {
    case ECardTier::Common: frame = 0; break;
    case ECardTier::Rare: frame = 1; break;
    case ECardTier::Epic: frame = 2; break;
    case ECardTier::Legendary: frame = 3; break;
    case ECardTier::None:
    case ECardTier::Mythic: return;
    default: throw std::out_of_range("CanvasInGameCard: card tier out of range");
  }
  // Epic gives frame 2, which needs at least three sprites in the list. With fewer, the image
  // keeps its sprite while the text below still changes.
  if (frame < static_cast<int>(cardTierFrames.size())) imgCardTierFrame->SetSprite(cardTierFrames[frame]);
  txtCardTierLse->SetArguments({ExtensionLocalization::GetEnumString("CardTier", tier, "")});
  txtCardTierLse->RefreshString();
}

void CanvasInGameCard::PlayOpen(ember::ui::SkeletonGraphic& rig, const std::string& skin) {
  if (!rig.HasRig()) return;
  // The rig runs on real time because the offer is shown while the game is paused.
  rig.realtime = true;
  // The pose and tracks of an earlier opening are cleared so that a refreshed offer starts its
  // animation from a clean state.
  rig.Instance().SetToSetupPose();
  TrySetSkin(rig.Instance(), skin);
  rig.Instance().State().ClearTracks();
  rig.Play(STR_OPEN_ANIM, false, 0);
}

ember::Task<> CanvasInGameCard::ShowCardsAsync(ember::CancellationToken token) {
  _isShowedAllCards = false;
  _skinName = SkinOfCardTier(_dataConfig->tier);
  for (int i = 0; i < _shownCardCount; ++i) {
    if (UIInGameCard* card = cards[i].Get()) card->OnShow();
    // There may be fewer rigs than cards; a card without one is still shown, with its sound and
    // delay.
    if (i < static_cast<int>(rigAnimations.size())) {
      if (ember::ui::SkeletonGraphic* rig = rigAnimations[i].Get()) PlayOpen(*rig, _skinName);
    }
    // The two sounds alternate: cards 0 and 2 get the first, card 1 the second.
    if (AudioMixerManager* audio = AudioMixerManager::Find())
      audio->PlayAudioOneShot(i % 2 == 0 ? "ui_card_flip_1" : "ui_card_flip_2");
    // The delay also follows the last card, so three cards take three delays before any is made
    // tappable below. It uses real time, as the game is paused.
    co_await ember::DelayRealtime(timeDelayShowCard);
  }
  for (UIInGameCard* card : ShownCards()) card->SetInteractable(true);
  _isShowedAllCards = true;
  // The lock comes after the loop that makes the cards tappable, which could otherwise undo it.
  // Each refresh starts a new reveal and so draws the locked card again.
  if (BloodPathManager* path = BloodPathManager::Find();
      path && path->HasDebuff(EBloodPathDebuff::CardLockin))
    LockRandomShownCard();
}

void CanvasInGameCard::LockRandomShownCard() {
  std::vector<UIInGameCard*> shown = ShownCards();
  if (shown.empty()) return;
  // The upper bound is the last index, so three cards draw from 0 to 2. The test above keeps the
  // bound from becoming -1.
  shown[ember::Engine::Current().Rng().Range(0, static_cast<int>(shown.size()) - 1)]->LockCard();
}

std::vector<UIInGameCard*> CanvasInGameCard::ShownCards() const {
  std::vector<UIInGameCard*> shown;
  // Empty widget slots are skipped, so a position in the result need not be the slot number in
  // `cards`.
  for (int i = 0; i < _shownCardCount && i < static_cast<int>(cards.size()); ++i) {
    if (UIInGameCard* card = cards[i].Get()) shown.push_back(card);
  }
  return shown;
}

void CanvasInGameCard::SetupTowerBuffs() {
  const InGameCardGlobalDataConfig* table = GlobalDataConfigLoader::Ins().InGameCardConfig();
  if (!table) {
    // An empty offer makes SetupCards close the screen, so it does not stay open with nothing to
    // pick.
    SetupCards({});
    return;
  }
  SetupCards(InfinityTowerManager::Ins().GetRandomCardsByTier(table->GetRandomTowerCardTier(), 3));
}

// ---- Refreshes -----------------------------------------------------------------------------------------

void CanvasInGameCard::SetupRefreshButton() {
  InGameCardManager& manager = CardManager();
  const ERefreshPriority stage = manager.RefreshStage();
  SetShown(goIconAds, stage == ERefreshPriority::Ads);
  SetShown(goFree, stage == ERefreshPriority::Free);
  if (ember::ui::Label* count = txtCountRemaining.Get()) {
    const int left = manager.RefreshCountRemaining();
    const int most = manager.RefreshCountMax();
    // A negative count or maximum hides the counter, as does having no refresh stage; 2 left of 3
    // reads "2/3".
    const bool shown = left >= 0 && most >= 0 && stage != ERefreshPriority::None;
    count->GetNode().SetActive(shown);
    if (shown) count->SetText(fmt::format("{}/{}", left, most));
  }
  ember::ui::Label* cost = txtRefreshCost.Get();
  ember::ui::Image* background = imgRefreshBackground.Get();
  // The stage decides the price text, the background and which button is up. A stage without a
  // case here, None among them, leaves the disabled button.
  switch (stage) {
    case ERefreshPriority::Ads:
      if (cost) cost->SetText("");
      if (background) background->SetSprite(sprRefreshAd);
      ChangeRefreshButtonState(true);
      break;
    case ERefreshPriority::Coin:
      if (cost)
        cost->SetText(
            fmt::format("{} {}", manager.CardRefreshCost(), ToRichTextTag(EInGameResourceType::Coin)));
      if (background) background->SetSprite(sprRefresh);
      ChangeRefreshButtonState(true);
      break;
    case ERefreshPriority::Free:
      if (cost) cost->SetText(ExtensionLocalization::GetString("BaseString", STR_FREE, "FREE"));
      if (background) background->SetSprite(sprRefresh);
      ChangeRefreshButtonState(true);
      break;
    default: ChangeRefreshButtonState(false); break;
  }
}

void CanvasInGameCard::ChangeRefreshButtonState(bool enabled) {
  // The enabled and disabled looks are separate nodes, and exactly one of them is active after
  // this call.
  btnRefresh->GetNode().SetActive(enabled);
  btnRefreshDisabled->GetNode().SetActive(!enabled);
}

void CanvasInGameCard::Refresh() {
  InGameCardManager& manager = CardManager();
  const ERefreshPriority stage = manager.RefreshStage();
  // Too few coins brings up a notice and leaves the offer as it is.
  if (stage == ERefreshPriority::Coin && !manager.IsEnoughCoinToRefresh()) {
    if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
      notices->ShowNotifyCardRefresh();
    return;
  }
  if (stage != ERefreshPriority::Ads) {
    RefreshCards();
    return;
  }
  // The ad may finish after the screen is gone, so the callback goes through a Ref and checks it
  // before use.
  ember::Ref<CanvasInGameCard> self(this);
  _refreshAd.Show("in_game_card_refresh", [self] {
    if (CanvasInGameCard* screen = self.Get()) screen->RefreshCards();
  });
}

void CanvasInGameCard::RefreshCards() {
  InGameCardManager& manager = CardManager();
  // Asked here as well as by the stage in Refresh, because an ad's callback comes later and the
  // state may have changed meanwhile.
  if (!manager.CanRefresh()) return;
  CardList shown;
  for (UIInGameCard* card : ShownCards()) {
    if (card->DataConfig()) shown.push_back(card->DataConfig());
  }
  if (shown.empty()) return;
  CardList fresh = manager.GetRandomCardSameTierExcept(shown, static_cast<int>(shown.size()));
  // The offer keeps its size: if three cards are shown and only one new one is found, two of the
  // shown cards are drawn to come back.
  if (fresh.size() < shown.size()) {
    CardList again = GetRandomUniqueElements(shown, static_cast<int>(shown.size() - fresh.size()));
    fresh.insert(fresh.end(), again.begin(), again.end());
  }
  ember::Random& rng = ember::Engine::Current().Rng();
  // Each place is swapped with a random one from itself to the end. Without this the returning
  // cards would sit last.
  for (int i = 0; i < static_cast<int>(fresh.size()); ++i)
    std::swap(fresh[i], fresh[rng.Range(i, static_cast<int>(fresh.size()) - 1)]);
  // Consumed before SetupCards, which reads the stage and remaining count for the button. The
  // early returns above come first, so a refresh that changes nothing uses nothing up.
  manager.ConsumeRefresh();
  SetupCards(fresh);
}

// ---- The pick ------------------------------------------------------------------------------------------

void CanvasInGameCard::SetActionHide(bool show) { btnHide->GetNode().SetActive(show); }

void CanvasInGameCard::PlayPickSound() {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(EAudioType::PickCard);
}

void CanvasInGameCard::PlayAnimationPickCard() {
  UIInGameCard* picked = SelectedCard.Get();
  ember::ui::SkeletonGraphic& rig = *sgPickCard;
  if (!picked) return;
  // The effect is moved onto the picked card before it becomes visible.
  tfAnimation->SetWorldPosition(picked->GetNode().WorldPosition());
  rig.GetNode().SetActive(true);
  if (!rig.HasRig()) return;
  rig.realtime = true;
  // The skin follows the picked card's own tier, not the offer's; a card without a row gets the
  // common one.
  const InGameCardDataConfig* row = picked->DataConfig();
  TrySetSkin(rig.Instance(), SkinOfHeroTier(row ? row->cardTier : HeroTier::Common));
  rig.Instance().SetToSetupPose();
  rig.Instance().State().ClearTracks();
  rig.Play(STR_PICK_ANIM, false, 0);
}

ember::Task<> CanvasInGameCard::DisableOtherCardsAsync() {
  // A pick ends the reveal: a show task still running must not make the cards tappable again.
  _showCards.Cancel();
  // SelectedCard must be set before this runs; with none set, every shown card is hidden.
  UIInGameCard* picked = SelectedCard.Get();
  for (UIInGameCard* card : ShownCards()) {
    // The picked card stops taking taps too, so it cannot be tapped again during the delay.
    card->SetInteractable(false);
    if (card != picked) card->OnHide();
  }
  co_await ember::DelayRealtime(delayHideCanvas);
  CloseDirectly();
  // The game resumes before the callbacks run. If one of them opens another offer, that offer's
  // pause then stays in force.
  GameManager::Ins().SetPauseState(false);
  // The member is emptied before the call, so the action runs once and may store a new one without
  // losing it.
  if (std::function<void()> action = std::exchange(_onEndActionSelectedCard, nullptr)) action();
  if (std::function<void()> action = std::exchange(_onOfferTaken, nullptr)) action();
}

void CanvasInGameCard::CloseDirectly() {
  // The state is put back for the next offer: no pick effect, the refresh stage reset, the peek
  // button visible. The pause is not touched here; DisableOtherCardsAsync lifts it after a pick.
  if (ember::ui::SkeletonGraphic* rig = sgPickCard.Get()) rig->GetNode().SetActive(false);
  if (InGameCardManager* manager = InGameCardManager::Find()) manager->ResetRefreshStage();
  if (UIHoldArea* peek = btnHide.Get()) peek->GetNode().SetActive(true);
  // If the screen closes while the peek button is held, the alpha is still 0 and the next offer
  // would open invisible.
  SetCanvasGroup(1);
  UICanvas::CloseDirectly();
}

// ---- Tutorial and helpers ------------------------------------------------------------------------------

UIInGameCard* CanvasInGameCard::GetCardById(const std::string& id) const {
  for (const auto& ref : cards) {
    UIInGameCard* card = ref.Get();
    // Hidden widgets may still hold the row of an earlier offer, so only active ones are compared.
    if (card && card->GetNode().ActiveInHierarchy() && card->DataConfig() && card->DataConfig()->id == id)
      return card;
  }
  return nullptr;
}

void CanvasInGameCard::DisableOtherCards(const std::string& cardId) {
  for (const auto& ref : cards) {
    UIInGameCard* card = ref.Get();
    // This only turns off taps; nothing is hidden or closed. It has to come after the reveal,
    // whose end makes all the shown cards tappable again.
    if (card && card->GetNode().ActiveInHierarchy() && card->DataConfig() && card->DataConfig()->id != cardId)
      card->SetInteractable(false);
  }
}

void CanvasInGameCard::SetCanvasGroup(float alpha) {
  if (ember::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

void CanvasInGameCard::EnableSkeletonGraphicCard(bool enable) {
  // Applies to each rig in the list, including those beside cards the current offer does not use.
  for (const auto& rig : rigAnimations) {
    if (ember::ui::SkeletonGraphic* found = rig.Get()) found->GetNode().SetActive(enable);
  }
}

void CanvasInGameCard::PlayAnimCard(ECardTier tier) {
  for (const auto& rig : rigAnimations) {
    // Replays the opening on all the rigs with the given tier's skin; the offer's own tier and
    // stored skin name stay unchanged.
    if (ember::ui::SkeletonGraphic* found = rig.Get()) PlayOpen(*found, SkinOfCardTier(tier));
  }
}

}  // namespace emberwall
