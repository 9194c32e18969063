/*
 * Shows one chapter's wave pass as a bundle and hands its purchase to the player's IAP data.
 * Opening picks the next chapter to buy and runs SetupBundle, which looks up the bundle row, then
 * fills the reward cells, the price and the chapter texts. The row is kept in `_config`, which
 * SetChapter and the purchase button read later, so both do nothing until a setup has found one.
 */
#include "lobby/shop/canvas_wave_pass_chapter_bundle.h"

#include <string>

#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/iap_bundle_data_config.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "lobby/shop/store_price.h"
#include "player/user_data.h"
#include "player/user_iap_data.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

UserIAPData* CanvasWavePassChapterBundle::IAPData() {
  UserData* data = UserResource::Data();
  return data ? data->IAPData.get() : nullptr;
}

const CampaignChapterGlobalDataConfig* CanvasWavePassChapterBundle::CampaignConfig() {
  return GlobalDataConfigLoader::Ins().CampaignChapterConfig();
}

const WavePassBundleGlobalDataConfig* CanvasWavePassChapterBundle::WavePassConfig() {
  return GlobalDataConfigLoader::Ins().WavePassBundleGlobalDataConfig();
}

void CanvasWavePassChapterBundle::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  for (const auto& close : {btnClose, btnOutsideClick}) {
    if (ember::ui::Button* button = close.Get()) button->onClick.Add(life, [this] { CloseDirectly(); });
  }
  if (btnPurchase) btnPurchase->onClick.Add(life, [this] { OnClickPurchase(); });
  for (const auto& text : {chapterNameLse, chapterDescLse}) {
    if (LocalizeStringEvent* live = text.Get()) live->ShowInOwnLabel(life);
  }
  SetChapter();  // a chapter set up on opening came before the labels listened
}

void CanvasWavePassChapterBundle::Open() {
  UICanvas::Open();
  // Without player data no chapter is set up, and the screen keeps what an earlier setup left.
  if (const UserIAPData* iap = IAPData()) SetupBundle(iap->GetNextWavePassChapterToPurchase());
}

void CanvasWavePassChapterBundle::SetupBundle(int chapterId) {
  _currentChapterId = chapterId;
  const WavePassBundleGlobalDataConfig* passes = WavePassConfig();
  // A chapter without a row resets this to null, so the purchase button can't act on the row of
  // the chapter shown before.
  _config = passes ? passes->GetWavePassBundleByChapterId(chapterId) : nullptr;
  const CampaignChapterGlobalDataConfig* campaign = CampaignConfig();
  // Runs ahead of the row check, so the cells change even for a chapter that has no bundle;
  // without a campaign table the list is empty.
  cells_.Show(campaign ? UserResourceManager::MergeAllResources(campaign->GetPremiumRewards(chapterId))
                       : GameResourceList{},
              rewardPrefab, rewardContainer.Get());
  // Without a bundle row the price and chapter texts stay as they were, and a purchase does nothing.
  if (!_config) return;
  const UserIAPData* iap = IAPData();
  if (ember::ui::Label* price = txtPrice.Get())
    price->SetText(BundlePriceText(_config, iap && iap->HasPurchasedWavePassBundle(chapterId)));
  SetChapter();
}

void CanvasWavePassChapterBundle::SetChapter() {
  if (!_config) return;
  for (const auto& text : {chapterNameLse, chapterDescLse}) {
    if (LocalizeStringEvent* live = text.Get()) {
      // Both texts take the number as their one argument: a row whose `chapterIds` is 3 passes
      // "3".
      live->SetArguments({std::to_string(_config->chapterIds)});
      live->RefreshString();
    }
  }
}

void CanvasWavePassChapterBundle::OnClickPurchase() {
  UserIAPData* iap = IAPData();
  if (!_config || !iap) return;
  iap->PurchaseWavePassBundle(_config->wavePassBundle);
  CloseDirectly();
}

void CanvasWavePassChapterBundle::CloseDirectly() {
  UICanvas::CloseDirectly();
  cells_.Clear();
}

}  // namespace emberwall
