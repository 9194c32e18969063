/*
 * Runs the Artifact tab: a grid with one cell per artifact, and the buttons that open the chest
 * with keys or an ad. OnInit reads the shop limits, subscribes to the key and ad counts and builds
 * the grid once; OnEnable then refreshes it on later visits. Each opening pays first and goes
 * through OpenChest, which hands over to the chest screen or grants directly when there is none.
 * Grants and upgrades come back as artifact signals, which OnArtifactUpdate turns into a full cell
 * setup and a scroll, or into a refresh of the whole grid.
 */
#include "lobby/gacha/canvas_artifact.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/artifact_global_data_config.h"
#include "config/artifact_upgrade_cost_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/shop_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/data/templates.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "lobby/gacha/artifact_chest.h"
#include "lobby/gacha/canvas_artifact_info.h"
#include "lobby/gacha/canvas_talent_gacha.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/shop/shop_manager.h"
#include "player/shop_purchase_counters.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "shell/game_service_manager.h"

namespace emberwall {
namespace {

// Also the order of the grid, best tier first. A tier left out of this list gets no cells.
constexpr HeroTier kGridTiers[] = {HeroTier::Legend, HeroTier::Epic, HeroTier::Rare, HeroTier::Common};

GlobalDataConfigLoader* Tables() { return GlobalDataConfigLoader::Find(); }

UserArtifactData* OwnedArtifacts() {
  UserData* data = UserResource::Data();
  return data ? data->ArtifactData.get() : nullptr;
}

void ClickSound() {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(EButtonAudioType::Click);
}

}  // namespace

// ---- The cell
// -----------------------------------------------------------------------------------------------

ember::Event<int>& UIArtifactSelector::OnViewedArtifact() {
  // One event shared by every cell, created on the first call, so a listener needs no particular
  // cell to subscribe.
  static ember::Event<int> event;
  return event;
}

void UIArtifactSelector::Awake() {
  CachedBehaviour::Awake();
  if (btnSelect) btnSelect->onClick.Add(ember::Lifetime(*this), [this] { OnClickSelect(); });
  // The label holds text already translated, so a change of language has to write it again.
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) { WriteName(); });
}

void UIArtifactSelector::WriteName() {
  const ArtifactGlobalDataConfig* table = Tables() ? Tables()->ArtifactConfig() : nullptr;
  const ArtifactDataConfig* row = table ? table->GetArtifactDataByID(id_) : nullptr;
  if (txtName && row) txtName->SetText(row->GetName());
}

// The only place that looks up the save record and decides whether the cell is unlocked. Refresh
// reuses both, so an artifact gained later must come through here again before its cell can show
// as owned.
void UIArtifactSelector::Setup(const ArtifactDataConfig& data_config) {
  id_ = data_config.id;
  UserArtifactData* owned = OwnedArtifacts();
  record_ = owned ? owned->GetArtifactSaveDataById(id_) : nullptr;
  is_unlocked_ = record_ != nullptr;
  WriteName();
  const SpriteGlobalDataConfig* sprites = Tables() ? Tables()->SpriteConfig() : nullptr;
  if (imgIcon) {
    if (sprites) imgIcon->SetSprite(sprites->GetArtifactIconById(id_));
    imgIcon->greyscale = !is_unlocked_;
  }
  if (goDime) goDime->SetActive(!is_unlocked_);
  if (goLevel) goLevel->SetActive(is_unlocked_);
  if (goProcess) goProcess->SetActive(is_unlocked_);
  if (txtName) txtName->GetNode().SetActive(is_unlocked_);
  if (txtNotOwned) txtNotOwned->SetActive(!is_unlocked_);
  // A locked cell shows the Common frame whatever its real tier, and returns early because the
  // piece counter below needs a record.
  if (!is_unlocked_) {
    if (imgBg && sprites) imgBg->SetSprite(sprites->GetFrameBackgroundFull(HeroTier::Common));
    if (txtPiece) txtPiece->SetText(StrLevelLocked);
    if (goNew) goNew->SetActive(false);
    if (imgFill) imgFill->fill_amount = 0;
    if (imgUpgrade) imgUpgrade->SetActive(false);
    return;
  }
  if (imgBg && sprites) imgBg->SetSprite(sprites->GetFrameBackgroundFull(data_config.tier));
  if (goNew) goNew->SetActive(record_->isNew);
  SetPieceRequire();
}

void UIArtifactSelector::SetPieceRequire() {
  if (!record_) return;
  if (txtLevel) txtLevel->SetText(fmt::format("Lv.{}", record_->level));
  ArtifactLevelCost cost = GetArtifactLevelCost(*record_);
  // The zero test guards the division. With 3 pieces of 12 the bar stands at 0.25, and with 15 of
  // 12 it is clamped to 1. A zero price, as at the maximum level, takes the other branch and shows
  // a full bar.
  if (!(cost.pieces == BigNumber(0))) {
    if (imgFill)
      imgFill->fill_amount = std::clamp(
          static_cast<float>(record_->pieces) / static_cast<float>(cost.pieces.ToInt()), 0.0f, 1.0f);
    if (txtPiece) txtPiece->SetText(BigNumber(record_->pieces).ToString() + "/" + cost.pieces.ToString());
  } else if (imgFill) {
    imgFill->fill_amount = 1;
  }
  if (imgUpgrade) imgUpgrade->SetActive(CanUpgradeArtifact(*record_));
  // Comes last so that MAX replaces whatever piece text was there before.
  if (cost.atMaximum) {
    if (imgUpgrade) imgUpgrade->SetActive(false);
    if (txtPiece) txtPiece->SetText("MAX");
  }
}

// Redraws from the record the cell already holds, without a new lookup. It is enough for changed
// pieces, level or gold, but not for an unlock.
void UIArtifactSelector::Refresh() {
  if (imgIcon) imgIcon->greyscale = !is_unlocked_;
  if (is_unlocked_) SetPieceRequire();
}

void UIArtifactSelector::OnClickSelect() {
  UIManager* screens = UIManager::Find();
  if (CanvasArtifactInfo* info = screens ? screens->OpenUI<CanvasArtifactInfo>() : nullptr)
    info->Setup(id_, is_unlocked_);
  // A locked artifact still opens its information panel, but there is no record to mark as viewed.
  if (!is_unlocked_) return;
  if (UserArtifactData* owned = OwnedArtifacts()) owned->SetViewedArtifact(id_);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserDataImmediate("OnClickSelect");
  if (goNew) goNew->SetActive(false);
  // Sent after the viewed mark is set and saved, so listeners that count new artifacts read the
  // updated state.
  OnViewedArtifact().Invoke(id_);
}

// ---- The tab
// ------------------------------------------------------------------------------------------------

void CanvasArtifact::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::scrollRect>("scrollRect", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::btnAds>("btnAds", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasArtifact::txtGachaByAdRemain>("txtGachaByAdRemain", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::lightSweepCraft>("lightSweepCraft", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::lightSweepAds>("lightSweepAds", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::imgBtnAds>("imgBtnAds", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifact::imgBtnCraft>("imgBtnCraft", true));
}

int CanvasArtifact::GridColumns(float width, float margin_left, float margin_right, float spacing,
                                float cell) {
  // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing by cell
  // plus spacing. Width 1000, margins of 20, spacing 10 and cells of 180 give 970 / 190, so 5
  // columns, which take 940 of the 960 available. Anything under two columns becomes one,
  // including a zero or negative result from a very narrow view.
  int columns =
      static_cast<int>(std::floor((width - margin_left - margin_right + spacing) / (cell + spacing)));
  return columns < 2 ? 1 : columns;
}

std::string CanvasArtifact::GetColorThenValue(int current, int amount) {
  const DescriptionColors& colours = CurrentDescriptionColors();
  // The second test makes zero count as not enough even when the amount asked for is 0, which is
  // how both counters in this tab call it.
  return current < amount || current < 1 ? colours.not_enough : colours.buff;
}

// The number after the slash is what one press would spend, as in KeysForOneOpening. With a
// maximum of 10, 4 keys read 4/4 and 12 keys read 12/10, while a count below one is shown alone in
// the not-enough colour.
std::string CanvasArtifact::KeyCounterText(const BigNumber& keys, int maximum) {
  int whole = keys.ToInt();
  std::string colour = GetColorThenValue(whole, 0);
  std::string shown = keys.ToStringUI();
  if (whole < 1)
    return "<color=#" + CurrentDescriptionColors().not_enough + "FF><sprite index=6>" + shown + "</color>";
  if (whole >= maximum)
    return fmt::format("<sprite index=6><color=#{}>{}</color>/{}", colour, shown, maximum);
  return "<sprite index=6><color=#" + colour + ">" + shown + "</color>/" + shown;
}

void CanvasArtifact::OnInit() {
  UICanvas::OnInit();
  GlobalDataConfigLoader* tables = Tables();
  const ShopGlobalDataConfig* shop = tables ? tables->ShopConfig() : nullptr;
  // Both limits are read before the subscriptions below, whose handlers print them. Without the
  // shop table the key maximum is 0, so KeysForOneOpening returns 0 and no key can be spent.
  maximum_key_ = shop ? shop->talentGachaKeyMaximum : 0;
  max_time_refresh_by_ads_ = shop ? shop->GetMaxTimeRefreshByAds(EAdsPurchaseId::TalentGacha) : 0;
  ember::Lifetime life(*this);
  if (btnCraft) btnCraft->onClick.Add(life, [this] { OnClickGachaByKey(); });
  if (btnAds) btnAds->onClick.Add(life, [this] { OnClickGachaByAds(); });
  if (btnInfo) btnInfo->onClick.Add(life, [this] { OnInfoClick(); });
  if (GameResourcePtr keys = UserResource::GetResource(EResourceType::KeyGacha))
    keys->Amount.Subscribe(life, [this](const BigNumber& amount) { UpdateTextKeyGacha(amount); });
  FollowAdRecord();
  BuildGrid();
}

void CanvasArtifact::FollowAdRecord() {
  // The daily refresh replaces the record, so it is taken again each time rather than kept.
  ShopManager* shop = ShopManager::Find();
  std::shared_ptr<AdsPurchaseSaveData> record =
      shop ? shop->GetAdsPurchaseSaveData(EAdsPurchaseId::TalentGacha) : nullptr;
  if (btnAds) btnAds->GetNode().SetActive(record != nullptr);
  if (txtGachaByAdRemain) txtGachaByAdRemain->GetNode().SetActive(record != nullptr);
  // The old subscription is dropped before a new one is made, even when the record is the same, so
  // repeated calls never leave two handlers on one record. The old record is held weakly and may
  // already be gone.
  if (auto previous = followed_record_.lock()) previous->remainingAdViews.Unsubscribe(followed_views_);
  followed_record_ = record;
  if (!record) return;
  followed_views_ = record->remainingAdViews.Subscribe(ember::Lifetime(*this),
                                                       [this](int views) { UpdateTextAdsRemain(views); });
}

void CanvasArtifact::BuildGrid() {
  // The grid and its signal handler are made once; a second run would double both.
  if (built_) return;
  built_ = true;
  ember::Ref<CanvasArtifact> self(this);
  // This handler stays while the tab is disabled, so artifacts unlocked in the meantime still
  // reach their cells. It is not tied to a lifetime, which is why OnDestroy removes it by its
  // handle.
  artifact_update_ = GameEvents::OnArtifactUpdate().Add([self](ArtifactUpdateSignal signal) {
    if (self) self->OnArtifactUpdate(signal);
  });
  GlobalDataConfigLoader* tables = Tables();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  if (!artifacts || !selectorPrefab || !rectTfContainer) return;
  for (HeroTier tier : kGridTiers) {
    for (const ArtifactDataConfig* row : artifacts->GetAllArtifactByTier(tier)) {
      ember::Node& node = ember::Clone(selectorPrefab->GetNode(), rectTfContainer->GetNode());
      node.SetName("artifact" + std::to_string(row->id));
      // Switched on explicitly, so the prefab itself can stay hidden.
      node.SetActive(true);
      if (auto* cell = node.GetComponent<UIArtifactSelector>()) {
        cell->Setup(*row);
        selectorList.emplace_back(cell);
      }
    }
  }
  if (gridLayoutGroup) {
    if (auto* grid_rect = gridLayoutGroup->GetNode().GetComponent<ember::ui::Rect>()) {
      // The layout is brought up to date first, because the column count depends on the grid's
      // real width.
      grid_rect->Rebuild();
      const ember::ui::Grid& grid = *gridLayoutGroup;
      gridLayoutGroup->constraint = ember::ui::GridConstraint::Columns;
      gridLayoutGroup->count = GridColumns(grid_rect->Size().x, grid.padding.left, grid.padding.right,
                                           grid.spacing.x, grid.cell_size.x);
    }
  }
}

void CanvasArtifact::OnEnable() {
  UICanvas::OnEnable();
  if (!built_) return;
  // The shop event is not heard while the tab is disabled, so the record may have been replaced
  // since the last visit.
  FollowAdRecord();
  ShopManager::OnRefreshShop().Add(ember::Lifetime(*this), [this] { FollowAdRecord(); });
  for (const auto& cell : selectorList) {
    if (cell) cell->Refresh();
  }
}

void CanvasArtifact::OnDisable() {
  ShopManager::OnRefreshShop().RemoveAll(*this);
  // Puts the list back at its starting offset, so the next visit does not begin where the last
  // scroll ended.
  if (rectTfContainer) rectTfContainer->offset = {0, 0};
  UICanvas::OnDisable();
}

void CanvasArtifact::OnDestroy() {
  // Stops a scroll that may still be waiting on a frame before the screen goes away.
  reveal_scroll_.Cancel();
  if (artifact_update_) GameEvents::OnArtifactUpdate().Remove(artifact_update_);
  UICanvas::OnDestroy();
}

void CanvasArtifact::OnArtifactUpdate(const ArtifactUpdateSignal& signal) {
  // An unlock needs the cell's full Setup, since Refresh never looks for a new record. Any other
  // signal refreshes every cell, because gold spent on one artifact can change whether the others
  // can be upgraded.
  if (signal.receivedType == ArtifactUpdateSignal::EReceivedType::Unlock) {
    UserArtifactData* owned = OwnedArtifacts();
    const ArtifactGlobalDataConfig* artifacts = Tables() ? Tables()->ArtifactConfig() : nullptr;
    const ArtifactDataConfig* row = artifacts ? artifacts->GetArtifactDataByID(signal.artifactId) : nullptr;
    UIArtifactSelector* cell = GetArtifactSelector(signal.artifactId);
    if (owned && owned->IsOwnedArtifact(signal.artifactId) && cell && row) {
      cell->Setup(*row);
      // The newest artifact waits in view for when the chest closes.
      reveal_scroll_.Cancel();
      // A fresh source gives this scroll a token that is not yet cancelled. When one opening
      // unlocks several artifacts, each cancels the scroll before it and the last one wins.
      reveal_scroll_ = ember::CancellationSource();
      ScrollToArtifactAsync(signal.artifactId, reveal_scroll_.Token())
          .WithCancellation(reveal_scroll_.Token());
    }
    return;
  }
  for (const auto& cell : selectorList) {
    if (cell) cell->Refresh();
  }
}

void CanvasArtifact::Refresh(int id) {
  if (UIArtifactSelector* cell = GetArtifactSelector(id)) cell->Refresh();
}

UIArtifactSelector* CanvasArtifact::GetArtifactSelector(int id) const {
  for (const auto& cell : selectorList) {
    if (cell && cell->ID() == id) return cell.Get();
  }
  return nullptr;
}

// Returns the cell's centre once it has been scrolled into view, which is only valid after the
// scroll has ended. A missing cell, or a cancel noticed before the scroll begins, gives the zero
// vector.
ember::Task<ember::Vec2> CanvasArtifact::ScrollToArtifactAsync(int id, ember::CancellationToken token) {
  UIArtifactSelector* cell = GetArtifactSelector(id);
  if (!cell) co_return ember::Vec2{};
  ember::Ref<ember::Node> target(&cell->GetNode());
  if (rectTfContainer) rectTfContainer->Rebuild();
  // A frame passes so that the rebuilt layout is in place before positions are measured.
  co_await ember::NextFrame();
  // The cell may have been destroyed during the wait, which is why it is held as a Ref and tested
  // again here and after the scroll.
  if (token.IsCancelled() || !target) co_return ember::Vec2{};
  if (scrollRect) co_await ScrollToTargetAsync(target, tutorialScrollDuration, token).WithCancellation(token);
  co_return target ? ember::ui::CentreOf(*target) : ember::Vec2{};
}

ember::Task<> CanvasArtifact::ScrollToTargetAsync(ember::Ref<ember::Node> target, float duration,
                                                  ember::CancellationToken token) {
  ember::ui::ScrollView* view = scrollRect.Get();
  auto* view_rect = view ? view->GetNode().GetComponent<ember::ui::Rect>() : nullptr;
  auto* target_rect = target ? target->GetComponent<ember::ui::Rect>() : nullptr;
  if (!view || !view_rect || !target_rect) co_return;
  // Ends any movement left from a drag, which would otherwise keep shifting the position while the
  // scroll sets it.
  view->StopMovement();
  ember::Box viewport = view_rect->UiBounds();
  ember::Box cell = target_rect->UiBounds();
  ember::Vec2 start = view->Position();
  ember::Vec2 destination = start;
  // Positions grow downwards: a cell below the middle of the view needs a larger one.
  if (view->vertical) {
    // A view centre at 500 and a cell centre at 200 give a shift of 300, so a start of 100 leads
    // to 400. The clamp keeps cells near either end from pulling the list past its limits, so
    // these may rest off centre.
    float shift = (viewport.min.y + viewport.max.y) * 0.5f - (cell.min.y + cell.max.y) * 0.5f;
    destination.y = std::clamp(start.y + shift, 0.0f, std::max(0.0f, view->MaxPosition().y));
  }
  if (view->horizontal) {
    // The subtraction is the other way round from the vertical one, because here positions and
    // bounds grow in the same direction.
    float shift = (cell.min.x + cell.max.x) * 0.5f - (viewport.min.x + viewport.max.x) * 0.5f;
    destination.x = std::clamp(start.x + shift, 0.0f, std::max(0.0f, view->MaxPosition().x));
  }
  if (duration <= 0) {
    view->SetPosition(destination);
    co_return;
  }
  double elapsed = 0;
  while (elapsed < duration) {
    // A cancelled scroll leaves the view where it is, so the next one starts from there without a
    // jump.
    if (token.IsCancelled()) co_return;
    float t = std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
    // Eases in and out: a quarter of the time covers about 0.16 of the way, and half the time
    // covers exactly half.
    float eased = t * t * (3 - 2 * t);
    view->SetPosition(start + (destination - start) * eased);
    co_await ember::NextFrame();
    // Unscaled time keeps the scroll moving at its normal pace while the game's clock is slowed or
    // paused.
    elapsed += ember::Engine::Current().Time().unscaled_delta;
  }
  // The loop ends once the time is used up, without drawing the final step, so the exact
  // destination is set here.
  view->SetPosition(destination);
}

ember::Vec2 CanvasArtifact::GetArtifactHighlightSize(int id) const {
  UIArtifactSelector* cell = GetArtifactSelector(id);
  auto* rect = cell ? cell->GetNode().GetComponent<ember::ui::Rect>() : nullptr;
  return rect ? rect->Size() + tutorialArtifactHighlightPadding : ember::Vec2{};
}

ember::Vec2 CanvasArtifact::CraftPos() const {
  return btnCraft ? ember::ui::CentreOf(btnCraft->GetNode()) : ember::Vec2{};
}

void CanvasArtifact::UpdateTextAdsRemain(int amount) {
  // With no views left the button turns grey, loses its sweep and stops taking presses, so its
  // look and its behaviour change together.
  bool any = amount >= 1;
  if (lightSweepAds) {
    if (any) {
      lightSweepAds->PlayLightSweep();
    } else {
      lightSweepAds->StopLightSweep();
    }
  }
  if (imgBtnAds) imgBtnAds->SetSprite(any ? "kit/button/blue" : "kit/button/grey");
  if (btnAds) btnAds->SetInteractable(amount > 0);
  if (txtGachaByAdRemain) {
    txtGachaByAdRemain->SetText(fmt::format("<color=#{}>{}</color>/{}", GetColorThenValue(amount, 0), amount,
                                            max_time_refresh_by_ads_));
  }
}

void CanvasArtifact::UpdateTextKeyGacha(const BigNumber& amount) {
  bool any = amount.ToInt() >= 1;
  if (lightSweepCraft) {
    if (any) {
      lightSweepCraft->PlayLightSweep();
    } else {
      lightSweepCraft->StopLightSweep();
    }
  }
  if (imgBtnCraft) imgBtnCraft->SetSprite(any ? "kit/button/gold" : "kit/button/grey");
  if (txtGachaByKeyRemain) txtGachaByKeyRemain->SetText(KeyCounterText(amount, maximum_key_));
  if (btnCraft) btnCraft->SetInteractable(any);
}

// Callers have already paid with a key or an ad view, so the artifacts must be granted on either
// path. A fixed id picks the chest's tutorial opening, which is passed neither the id nor the key
// count.
void CanvasArtifact::OpenChest(int keys, int fixed_id) {
  UIManager* screens = UIManager::Find();
  CanvasTalentGacha* chest = screens ? screens->OpenUI<CanvasTalentGacha>() : nullptr;
  if (!chest) {
    OpenArtifactChest(keys, fixed_id);  // granted and saved even with no screen to show it
    return;
  }
  if (fixed_id != 0) {
    chest->GachaTutorial();
  } else {
    chest->GachaTalent(keys);
  }
}

void CanvasArtifact::OnClickGachaByKey() {
  ClickSound();
  GameResourcePtr held = UserResource::GetResource(EResourceType::KeyGacha);
  // A wallet without the key resource counts as 0. With 23 keys and a maximum of 10, one press
  // spends 10 and leaves 13 for the next.
  int keys = KeysForOneOpening(held ? held->GetAmount() : BigNumber(0), maximum_key_);
  if (keys < 1) {
    UIManager* screens = UIManager::Find();
    auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr;
    if (notice) notice->Open(std::make_shared<GameResource>(EResourceType::KeyGacha, BigNumber(1)), this);
    return;
  }
  // Paid before the chest opens, so the save made with the first granted artifact already holds
  // the reduced key count.
  UserResource::Consume(EResourceType::KeyGacha, BigNumber(keys));
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("OnClickGachaByKey");
  OpenChest(keys, 0);
}

void CanvasArtifact::OnClickGachaByAds() {
  ShopManager* shop = ShopManager::Find();
  if (!shop || !shop->CanWatchAd(EAdsPurchaseId::TalentGacha)) return;
  GameServiceManager* services = GameServiceManager::Find();
  // With no service to run the online check, the ad is asked for directly.
  if (!services) {
    ShowGachaAd();
    return;
  }
  // The check may finish after the tab is gone, so the callback holds a Ref and tests it.
  services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasArtifact>(this)] {
    if (self) self->ShowGachaAd();
  });
}

void CanvasArtifact::ShowGachaAd() {
  // One ad at a time: a press made while one is showing is dropped.
  if (gacha_ad_.IsShowing()) return;
  // Asked again here: several presses may have waited on the online check for the last view.
  ShopManager* shop = ShopManager::Find();
  if (!shop || !shop->CanWatchAd(EAdsPurchaseId::TalentGacha)) return;
  // The view is not spent here but in GachaByAds, which runs from this callback, so asking for an
  // ad costs nothing by itself.
  gacha_ad_.Show("talent_gacha", [self = ember::Ref<CanvasArtifact>(this)] {
    if (self) self->GachaByAds();
  });
}

void CanvasArtifact::GachaByAds() {
  if (ShopManager* shop = ShopManager::Find()) shop->ConsumeAd(EAdsPurchaseId::TalentGacha);
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("GachaByAds");
  // Worth one key, though none is taken from the wallet: the ad view used up above is the price.
  OpenChest(1, 0);
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
    quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
  }
}

// Spends exactly one key, however many are held, and shows the same notice as the craft button
// when there is none.
void CanvasArtifact::GachaTutorial() {
  ClickSound();
  GameResourcePtr held = UserResource::GetResource(EResourceType::KeyGacha);
  if (!held || held->GetAmount().ToInt() < 1) {
    UIManager* screens = UIManager::Find();
    auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr;
    if (notice) notice->Open(std::make_shared<GameResource>(EResourceType::KeyGacha, BigNumber(1)), this);
    return;
  }
  UserResource::Consume(EResourceType::KeyGacha, BigNumber(1));
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("GachaTutorial");
  GlobalDataConfigLoader* tables = Tables();
  const TutorialMainMenuGlobalDataConfig* tutorial = tables ? tables->TutorialMainMenuConfig() : nullptr;
  // A configured artifact id makes the outcome fixed. An id of 0, or a missing tutorial table,
  // passes 0 on and the key buys an ordinary random draw.
  OpenChest(1, tutorial && tutorial->artifactId != 0 ? tutorial->artifactId : 0);
}

void CanvasArtifact::OnInfoClick() {
  UIManager* screens = UIManager::Find();
  if (CanvasArtifactRate* rates = screens ? screens->OpenUI<CanvasArtifactRate>() : nullptr) rates->Setup();
}

}  // namespace emberwall
