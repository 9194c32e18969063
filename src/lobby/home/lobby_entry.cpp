// Entering the lobby: its managers start in a fixed order, then the home screen, the mode's own screen if
// the last run asked for it, the resource bar on top, and the shop built once in the background so that its
// first opening is quick.
#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "engine/async/waits.h"
#include "engine/ui/canvas.h"
#include "foundation/error_reporting.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/gacha/lucky_wheel_manager.h"
#include "lobby/gacha/lw_manager.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/home/hero_unlock_popup_manager.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/quests/daily_login_manager.h"
#include "lobby/shop/canvas_shop.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/relay_pack_manager.h"
#include "lobby/shop/shop_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// Builds the shop `frames` frames after the lobby opens and closes it as many frames later, or once its
// sectors are built when that takes longer (slow frames): closed part-way, it would wait half-built for the
// first visit. While it builds it is unseen and lets taps through to the lobby; a player who opened the shop
// tab meanwhile keeps it open.
ember::Task<> PreloadCanvasShopAsync(int frames) {
  ErrorReportingService::WatchCrashCandidate("GameManager.PreloadCanvasShopAsync", "Preloading shop canvas");
  co_await ember::Frames(frames);
  CanvasShop* opened = UIManager::Find() ? OpenRunScreen<CanvasShop>() : nullptr;
  if (!opened) co_return;
  ember::Ref<CanvasShop> shop(*opened);
  auto& veil = opened->GetNode().AddComponent<ember::ui::CanvasGroup>();
  veil.alpha = 0;
  veil.interactable = false;
  veil.blocks_raycasts = false;
  ember::Ref<ember::ui::CanvasGroup> unseen(veil);
  co_await ember::Frames(frames);
  if (CanvasShop* building = shop.Get()) co_await building->WaitUntilReadyAsync(ember::CancellationToken());
  if (ember::ui::CanvasGroup* group = unseen.Get()) group->Destroy();
  UIManager* screens = UIManager::Find();
  if (!screens) co_return;
  CanvasHome* home = screens->IsOpened<CanvasHome>() ? screens->GetUI<CanvasHome>() : nullptr;
  if (home && home->IsOpenTab(EFeature::Shop)) co_return;
  screens->CloseUI<CanvasShop>();
}

void EnterLobbyScene(GameManager& game) {
  RecruitNewManager::Ins().Init();
  LuckyWheelManager::Ins().Init();
  LwManager::Ins().Init();
  RelayPackManager::Ins().Init();
  FortressWallManager::Ins().Init();
  ShopManager::Ins().Init();
  DailyLoginManager::Ins().Init();
  FeatureUnlockManager::Ins().Init();
  IAPOfferUnlockManager::Ins().Init();
  ProgressionManager::Ins().Init();
  HeroUnlockPopupManager::Ins().Init();

  OpenRunScreen<CanvasHome>();
  game.CloseRunNotices();
  game.ReopenReturnScreen();
  OpenRunScreen<CanvasResource>();
  PreloadCanvasShopAsync(10);
}

[[maybe_unused]] const bool kEntersLobby = (EnterLobby::Provide(&EnterLobbyScene), true);

}  // namespace
}  // namespace emberwall
