/*
 * Keeps one lobby screen open per selected tab, with currentFeature as the state the other steps
 * are judged against. A selection starts at the tab widget, and OpenCanvas() then closes what
 * currentFeature still names, records and opens the new feature, and redraws the dots. The shop is
 * the exception: its top bar entries and its focus arrive later, from coroutines that wait for its
 * sectors. Alongside this, subscriptions made in OnInit() recompute the dots whenever the wallet,
 * artifacts, heroes or unlocks change. LateUpdate() watches for screens that closed by themselves
 * and shares the bar's width among the tabs.
 */
#include "lobby/home/canvas_home.h"

#include <string>

#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "config/game_resource.h"
#include "engine/core/error.h"
#include "engine/data/enum.h"
#include "engine/ui/rect.h"
#include "foundation/error_reporting.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/gacha/canvas_artifact.h"
#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/home/lobby_red_dots.h"
#include "lobby/legion/canvas_legion.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "lobby/map/canvas_mapping.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/shop/canvas_shop.h"
#include "lobby/shop/shop_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

using R = EResourceType;

// Like the getters below, this hands out a function-local static: the list is built at the first
// call and the reference stays valid afterwards, so callers need not copy it.
const std::vector<R>& CanvasHome::VisibleResourcesShop() {
  static const std::vector<R> list{R::Gem, R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesArtifact() {
  static const std::vector<R> list{R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesFortress() {
  static const std::vector<R> list{R::Gold, R::BloodStone};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesLegion() {
  static const std::vector<R> list{R::Gold, R::Potion, R::BigPotion};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesMainMenu() {
  static const std::vector<R> list{R::Gem, R::Gold, R::Energy};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesRecruit() {
  static const std::vector<R> list{R::Gem, R::Scroll};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBlackMarket() {
  static const std::vector<R> list{R::DevilStone, R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesLuckyWheelNew() {
  static const std::vector<R> list{R::Gem, R::Gold, R::Compass};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBloodPath() {
  static const std::vector<R> list;
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBossRaid() {
  static const std::vector<R> list{R::BloodTicket, R::Gem, R::Gold};
  return list;
}

void CanvasHome::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasHome::tfTabContainer>("tfTabContainer", true));
}

namespace {

// IsLoaded() is asked before GetUI(), so a caller gets null while the home screen is not loaded
// and has to check for it.
CanvasHome* LiveHome() {
  UIManager* screens = UIManager::Find();
  return screens && screens->IsLoaded<CanvasHome>() ? screens->GetUI<CanvasHome>() : nullptr;
}

// The not-enough pop-up's way to the shop.
const ShopRedirect kShopRedirect{[] {
                                   // The three callbacks capture nothing and look the home screen
                                   // up at each call, so the constant holds no pointer to a home
                                   // that may since have been destroyed.
                                   CanvasHome* home = LiveHome();
                                   return home && home->IsOpenTab(EFeature::Shop);
                                 },
                                 [] {
                                   // Blood stones are won on the blood path; while it is shut, the hub
                                   // shows its banner with what opens it.
                                   UIManager* screens = UIManager::Find();
                                   FeatureUnlockManager* unlocks = FeatureUnlockManager::Find();
                                   if (!screens) return;
                                   // Without an unlock manager the blood path counts as shut, so
                                   // the choice falls through to the hub. If neither screen
                                   // exists, nothing opens.
                                   if (screens->HasScreen<CanvasBloodPath>() && unlocks &&
                                       unlocks->IsUnlocked(EFeatureUnlock::BloodPath)) {
                                     screens->OpenUI<CanvasBloodPath>();
                                   } else if (screens->HasScreen<CanvasDungeon>()) {
                                     screens->OpenUI<CanvasDungeon>();
                                   }
                                 },
                                 [](EShopSectorType sector) {
                                   if (CanvasHome* home = LiveHome()) home->OpenTabShop(sector);
                                 }};

}  // namespace

void CanvasHome::OpenTabShop(EShopSectorType sector) {
  // The tab goes first so that the shop is already being opened when the focus is requested. The
  // focus task is not awaited, so this returns before the shop has scrolled.
  SelectTab(EFeature::Shop);
  FocusShopAsync(sector);
}

ember::Task<> CanvasHome::FocusShopAsync(EShopSectorType sector) {
  UIManager* screens = UIManager::Find();
  CanvasShop* shop = screens && screens->HasScreen<CanvasShop>() ? screens->GetUI<CanvasShop>() : nullptr;
  // With None there is no sector to scroll to, so the coroutine ends without waiting for the shop.
  if (!shop || sector == EShopSectorType::None) co_return;
  // The shop can be destroyed while this coroutine is suspended. The Ref is asked again after the
  // wait, where the raw pointer from before it could dangle.
  ember::Ref<CanvasShop> focused(*shop);
  co_await shop->WaitUntilReadyAsync(ember::CancellationToken());
  if (CanvasShop* ready = focused.Get()) ready->FocusOnSector(sector);
}

void CanvasHome::OnInit() {
  UICanvas::OnInit();
  CanvasInsufficientResource::SetRedirect(kShopRedirect);
  // Each tab is set up before OpenTabLobby() can select one.
  for (const auto& tab : tabs) {
    if (tab) tab->Setup();
  }
  ProgressionManager* progression = ProgressionManager::Find();
  // The order inside the condition matters: RunNavigate() is called first, and Navigation() is
  // read only if it returned true. When a destination is still pending, the Lobby tab is not
  // opened here.
  const bool navigationPending =
      progression && progression->RunNavigate() && GameManager::Ins().Navigation() != ENavigation::None;
  if (!navigationPending) OpenTabLobby();
  SubscribeNotifications();
  // The subscriptions report later changes, so the dots for what the player already holds are
  // drawn once here.
  RefreshNotifications();
  // Widths are shared out before the rebuild below, so that the bar is laid out with them and not
  // with the sizes the tabs came with.
  ShareTabWidths();
  if (tfTabContainer) {
    if (auto* bar = tfTabContainer->GetComponent<ember::ui::Rect>()) bar->Rebuild();
  }
  // The artifact tab's position is measured once here and handed over as the target for KeyGacha.
  // It has to follow the rebuild, or it would be the tab's place before the widths were shared
  // out.
  if (UIManager* screens = UIManager::Find(); screens && screens->HasScreen<CanvasBustingResource>()) {
    if (auto* flights = screens->GetUI<CanvasBustingResource>())
      flights->SetupDictionary(EResourceType::KeyGacha, TabArtifactPos());
  }
}

// Every change that can open or close an upgrade, a new item or a learnable talent redraws the dots it
// touches; the subscriptions to the wallet end with the screen, the others on destruction.
void CanvasHome::SubscribeNotifications() {
  const ember::Lifetime life(*this);
  auto follow = [&](EResourceType type, auto refresh) {
    // A resource the wallet does not have is skipped, and its changes then redraw nothing. The
    // callback copies the method pointer, because it runs long after this function has returned.
    if (GameResourcePtr held = UserResource::GetResource(type))
      held->Amount.Subscribe(life, [this, refresh](const BigNumber&) { (this->*refresh)(); });
  };
  follow(EResourceType::KeyGacha, &CanvasHome::ShowNotificationTabArtifact);
  // Gold redraws all three dots, while the other resources redraw only the tabs they are listed
  // with. DevilStone is followed twice because it touches both the Legion and the FortressWall
  // tab.
  follow(EResourceType::Gold, &CanvasHome::RefreshNotifications);
  follow(EResourceType::DevilStone, &CanvasHome::ShowNotificationTabHero);
  follow(EResourceType::DevilStone, &CanvasHome::ShowNotificationFortressWall);
  follow(EResourceType::BloodStone, &CanvasHome::ShowNotificationFortressWall);
  UIArtifactSelector::OnViewedArtifact().Add(life, [this](int) { ShowNotificationTabArtifact(); });
  CanvasRecruitNew::OnRecruit().Add(life, [this](const std::string&) { ShowNotificationTabHero(); });
  UILegionHeroSelector::OnViewedHero().Add(life, [this](const std::string&) { ShowNotificationTabHero(); });
  ShopManager::OnPurchaseHeroPiece().Add(life, [this] { ShowNotificationTabHero(); });
  FortressWallManager::OnClickLearnMinorNode().Add(life, [this](auto*) { ShowNotificationFortressWall(); });
  FortressWallManager::OnClickLearnMajorNode().Add(life, [this](auto*) { ShowNotificationFortressWall(); });
  // A tab that opens now takes its dot, which a locked tab never keeps.
  FeatureUnlockEvent::Bus().Add(life, [this](FeatureUnlockEvent) { RefreshNotifications(); });
  // The three game events below are given no Lifetime. Their callbacks go through a Ref, which
  // yields null once the home is gone, and the handles are kept so that OnDestroy() can remove
  // them.
  const ember::Ref<CanvasHome> self(this);
  artifact_update_ = GameEvents::OnArtifactUpdate().Add([self](ArtifactUpdateSignal) {
    if (CanvasHome* home = self.Get()) home->ShowNotificationTabArtifact();
  });
  hero_upgraded_ = GameEvents::OnHeroUpgraded().Add([self](HeroUpgradedSignal) {
    if (CanvasHome* home = self.Get()) home->ShowNotificationTabHero();
  });
  hero_unlocked_ = GameEvents::OnHeroUnlocked().Add([self](HeroUnlockedSignal) {
    if (CanvasHome* home = self.Get()) home->ShowNotificationTabHero();
  });
}

void CanvasHome::OnDestroy() {
  // These handles come from SubscribeNotifications(); a game event added there without a Lifetime
  // needs its matching Remove() here.
  GameEvents::OnArtifactUpdate().Remove(artifact_update_);
  GameEvents::OnHeroUpgraded().Remove(hero_upgraded_);
  GameEvents::OnHeroUnlocked().Remove(hero_unlocked_);
  UICanvas::OnDestroy();
}

namespace {

// Turns a computed notification type into a shown or hidden dot. None has to hide explicitly,
// since a dot from an earlier call would otherwise stay lit. A missing tab is ignored, so callers
// can pass the result of Tab() unchecked.
void ShowDot(UITabHome* tab, ENotificationType type) {
  if (!tab) return;
  if (type == ENotificationType::None) {
    tab->HideNotification();
  } else {
    tab->CheckNotification(type);
  }
}

}  // namespace

// The dot is worked out afresh from the current data at each call, so several events for one
// change simply give the same result again.
void CanvasHome::ShowNotificationTabArtifact() {
  ShowDot(Tab(EFeature::Artifact), ArtifactTabNotification());
}
void CanvasHome::ShowNotificationTabHero() { ShowDot(Tab(EFeature::Legion), LegionTabNotification()); }
void CanvasHome::ShowNotificationFortressWall() {
  ShowDot(Tab(EFeature::FortressWall), FortressTabNotification());
}

void CanvasHome::RefreshNotifications() {
  ShowNotificationTabArtifact();
  ShowNotificationTabHero();
  ShowNotificationFortressWall();
}

// Returns the first tab with the feature, or null when the bar has none; empty entries in the list
// are skipped.
UITabHome* CanvasHome::Tab(EFeature feature) const {
  for (const auto& tab : tabs) {
    if (tab && tab->feature == feature) return tab.Get();
  }
  return nullptr;
}

ember::Vec2 CanvasHome::TabPos(EFeature feature) const {
  UITabHome* tab = Tab(feature);
  // Without such a tab the home node's own position is returned, so callers get a usable point and
  // need no null check.
  return tab ? ember::ui::CentreOf(tab->GetNode()) : GetNode().WorldPosition();
}

// After the tabs' width tweens and before the layout that places them.
void CanvasHome::LateUpdate() {
  // Once the Lobby is current, TabScreenClosed() returns false, so this does not select the tab
  // again every frame.
  if (TabScreenClosed()) OpenTabLobby();
  ShareTabWidths();
}

// A tab's screen that closed by itself (its close button, the back key) takes the home back to the Lobby
// tab: the bar must not light a tab whose screen is gone, where a tap on it would open nothing.
bool CanvasHome::TabScreenClosed() const {
  UIManager* screens = UIManager::Find();
  if (!screens) return false;
  switch (currentFeature) {
    case EFeature::Artifact: return !screens->IsOpened<CanvasArtifact>();
    case EFeature::Legion: return !screens->IsOpened<CanvasLegion>();
    case EFeature::FortressWall: return !screens->IsOpened<CanvasFortressWall>();
    // The Lobby must not be reported as closed, because it is where LateUpdate() returns to. The
    // Shop can be current with no screen behind it, as OpenShopAsync() gives up when there is
    // none.
    default: return false;
  }
}

// Each active tab gets width * flexibleWidth / shares. On a bar 1080 wide with four tabs of share
// 1 and one of share 2, the shares add up to 6, so four tabs are 180 wide and the fifth 360. Both
// loops must skip the same tabs, or the widths would no longer add up to the bar.
void CanvasHome::ShareTabWidths() {
  auto* bar = tfTabContainer ? tfTabContainer->GetComponent<ember::ui::Rect>() : nullptr;
  if (!bar) return;
  float width = bar->LocalRect().Size().x;
  if (width <= 0) width = 1080;  // before the first layout: the reference width of the UI
  float shares = 0;
  for (const auto& tab : tabs) {
    if (tab && tab->GetNode().ActiveSelf()) shares += tab->flexibleWidth;
  }
  // With no active tab, or only zero shares, the division below has no meaning, so the sizes are
  // left as they are.
  if (shares <= 0) return;
  for (const auto& tab : tabs) {
    if (!tab || !tab->GetNode().ActiveSelf()) continue;
    if (auto* rect = tab->GetComponent<ember::ui::Rect>()) rect->size.x = width * tab->flexibleWidth / shares;
  }
}

// Goes through the tab widget and does not touch currentFeature itself. A feature without a tab is
// ignored.
void CanvasHome::SelectTab(EFeature feature) {
  for (const auto& tab : tabs) {
    if (tab && tab->feature == feature) {
      tab->OnSelectTab();
      return;
    }
  }
}

void CanvasHome::OpenCanvas(EFeature feature) {
  // The close must come first, since it reads currentFeature as the previous tab and the next call
  // overwrites it. Going from Lobby to Legion closes CanvasMainMenu and CanvasMapping, then sets
  // Legion and opens CanvasLegion. Choosing the current tab again closes and opens nothing, but
  // still redraws the dots.
  CloseLastCanvas(feature);
  OpenCurrentCanvas(feature);
  // What the last screen did (an item looked at, a hero levelled) shows on the dots when the player leaves
  // it.
  RefreshNotifications();
}

void CanvasHome::CloseLastCanvas(EFeature feature) {
  // None means that no tab has been opened yet, so there is nothing to close.
  if (currentFeature == EFeature::None || currentFeature == feature) return;
  UIManager& screens = UIManager::Ins();
  switch (currentFeature) {
    case EFeature::Artifact: screens.CloseUI<CanvasArtifact>(); return;
    case EFeature::Legion: screens.CloseUI<CanvasLegion>(); return;
    case EFeature::Shop:
      if (screens.HasScreen<CanvasShop>()) screens.CloseUI<CanvasShop>();
      return;
    case EFeature::Lobby:
      // The Lobby is the one tab made of two screens, so both have to go.
      screens.CloseUI<CanvasMainMenu>();
      screens.CloseUI<CanvasMapping>();
      return;
    case EFeature::FortressWall: screens.CloseUI<CanvasFortressWall>(); return;
    case EFeature::None:
    case EFeature::All: return;
  }
}

void CanvasHome::OpenCurrentCanvas(EFeature feature) {
  // Noted ahead of the early return, so choosing the tab that is already open is recorded too.
  ErrorReportingService::WatchCrashCandidate("CanvasHome.OpenCurrentCanvas",
                                             "Opening " + std::string(ember::EnumName(feature)));
  if (feature == currentFeature) return;
  // Set before the screen opens, so that code asking IsOpenTab() during the opening, and
  // OpenShopAsync() after its wait, compare with the new tab.
  currentFeature = feature;
  UIManager& screens = UIManager::Ins();
  switch (feature) {
    case EFeature::Artifact:
      OpenRunScreen<CanvasArtifact>();
      SetTopBar(VisibleResourcesArtifact(), false);
      return;
    case EFeature::Legion:
      OpenRunScreen<CanvasLegion>();
      SetTopBar(VisibleResourcesLegion(), false);
      return;
    case EFeature::FortressWall:
      OpenRunScreen<CanvasFortressWall>();
      SetTopBar(VisibleResourcesFortress(), false);
      return;
    case EFeature::Lobby: {
      screens.OpenUI<CanvasMainMenu>();
      UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
      // The map is opened only when tutorial data exists and its flag is set; until then the Lobby
      // is the main menu alone.
      if (tutorial && tutorial->isCompletedGamePlayTutorial2.Value()) OpenRunScreen<CanvasMapping>();
      SetTopBar(VisibleResourcesMainMenu(), true);
      return;
    }
    // The task is not awaited. Until the shop is ready, the top bar keeps the entries of the
    // previous tab.
    case EFeature::Shop: OpenShopAsync(); return;
    case EFeature::None:
    case EFeature::All: return;
  }
}

ember::Task<> CanvasHome::OpenShopAsync() {
  ErrorReportingService::WatchCrashCandidate("CanvasHome.OpenShopAsync", "Waiting for shop sectors");
  UIManager& screens = UIManager::Ins();
  CanvasShop* shop = screens.HasScreen<CanvasShop>() ? screens.OpenUI<CanvasShop>() : nullptr;
  if (!shop) co_return;
  try {
    // The shop's own coroutine ends with the shop; this one ends with the home screen.
    co_await shop->WaitUntilReadyAsync(ember::CancellationToken());
  } catch (const ember::TaskCancelled&) {
    // Cancellation is an ordinary end of the wait, so it is passed on before the general handler
    // could record it as an error.
    throw;
  } catch (const std::exception&) {
    // After a failed wait the shop stays open and the top bar is left unchanged.
    ErrorReportingService::RecordCurrentException("Shop", "Waiting for shop sectors");
    co_return;
  }
  // The player may have changed tabs during the wait. If Legion is open by now, setting the shop's
  // list would replace the potions with gems.
  if (currentFeature == EFeature::Shop && UIManager::Find()) SetTopBar(VisibleResourcesShop(), false);
}

void CanvasHome::SetTopBar(const std::vector<EResourceType>& types, bool avatar) {
  if (UIManager* screens = UIManager::Find()) {
    // The bar is changed only if it is already loaded; otherwise the request is dropped and not
    // kept for later.
    if (screens->IsLoaded<CanvasResource>()) {
      if (CanvasResource* bar = screens->GetUI<CanvasResource>()) bar->SetVisibleResourceType(types, avatar);
    }
  }
}

}  // namespace emberwall
