/*
 * Runs the chapter map that lies behind the lobby: which map picture and nodes are shown, the hero
 * figures roaming at a chapter, and the scrolling and zooming between them. OnInit loads the map
 * section of the save, picks the map to show and places the view and the figures. A drag closes
 * the lobby screens and zooms in; the back button, or a snap onto the current chapter, brings the
 * lobby back. NextChapter moves the player on, by a walk on the same map or by a switch to
 * another, and locks scrolling until the new chapter is saved. The save section is borrowed
 * through _mappingData, so EnsureSection has to run before it is used.
 */
#include "lobby/map/canvas_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/hero_rig_global_data_config.h"
#include "config/map_global_data_config.h"
#include "config/map_version_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/async/when.h"
#include "engine/data/clone.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "player/mapping_main_data.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {
namespace {

UserData* Data() { return UserResource::Data(); }

GlobalDataConfigLoader& Tables() { return GlobalDataConfigLoader::Ins(); }

// Null means that no map holds the chapter or that the table is absent; callers test for it before
// using the result.
const MapVersionData* VersionOf(int chapterId) {
  const MapVersionGlobalDataConfig* versions = Tables().MapVersionConfig();
  return versions ? versions->GetVersionByChapterId(chapterId) : nullptr;
}

float Distance(ember::Vec2 a, ember::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void CanvasMapping::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasMapping::btnBack>("btnBack", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasMapping::imgMainMap>("imgMainMap", true));
}

// ---- Start

bool CanvasMapping::EnsureSection() {
  UserData* data = Data();
  const MapGlobalDataConfig* map = Tables().MapConfig();
  if (!data) {
    // The old pointer is dropped so that no later call reads a section whose user data is gone.
    _mappingData = nullptr;
    return false;
  }
  if (!data->MappingMainData) {
    // A player without a map section gets a default one, saved at once; an existing section is
    // instead initialised against the map table.
    data->MappingMainData = std::make_shared<MappingMainData>();
    if (map) data->MappingMainData->CreateDefaultData(*map);
    if (UserDataManager* save = UserDataManager::Find()) {
      save->MarkDirty("EnsureRuntimeData");
      save->SaveUserData("EnsureRuntimeData");
    }
  } else if (map) {
    data->MappingMainData->Initialize(*map);
  }
  // The user data owns the section and this is a plain pointer to it, taken again on each call in
  // case the section was replaced.
  _mappingData = data->MappingMainData.get();
  return true;
}

void CanvasMapping::OnInit() {
  UICanvas::OnInit();
  if (!EnsureSection()) return;
  currentChapterId = _mappingData->currentChapterId;
  _pendingNewChapterId = 0;
  UserData* data = Data();
  // Once this tutorial is complete, the campaign's selected chapter may be ahead of the map's. Its
  // chapter and sub-chapter are turned into one flat id, which becomes pending only if the map has
  // an entry for it and it lies beyond the current one.
  if (data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial2.Value() &&
      data->CampaignData) {
    const UserCampaignData& campaign = *data->CampaignData;
    const int chapter = campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0;
    const int flat = Formula::GetChapterFromSub(chapter, campaign.SelectedSubChapter.Value());
    if (_mappingData->TryGetMapData(flat) && currentChapterId < flat) _pendingNewChapterId = flat;
  }
  targetChapterId = _pendingNewChapterId > 0 ? _pendingNewChapterId : currentChapterId;
  const MapVersionData* current = VersionOf(currentChapterId);
  const MapVersionData* target = VersionOf(targetChapterId);
  if (!current) return;  // a current sub-chapter on no map: the map stays uninitialised
  // Decides which map opens. If chapter 10 is the last on its map and 11 is pending on the next,
  // the map of 11 is shown and focused while currentChapterId stays 10. If both share a map, the
  // view stays on 10.
  const bool sameMap = !target || target->version == current->version;
  const MapVersionData* shown = sameMap ? current : target;
  const int focused = sameMap ? currentChapterId : targetChapterId;
  SetupMapVersion(shown);
  // The layout is brought up to date before the focus code measures node positions.
  if (content) content->Rebuild();
  // Has to be read before SetScale further down replaces it; zooming out returns to this value.
  if (rctMainMap && !_hasDefaultZoomTargetScale) {
    _defaultZoomTargetScale = rctMainMap->GetNode().Scale();
    _hasDefaultZoomTargetScale = true;
  }
  // Repairs the save entries first, so that RefreshNodes draws the corrected states.
  SyncPreviousChapters();
  FocusChapterImmediate(focused);
  RefreshNodes();
  SetupCurrentChapterPlayground();
  SetupHeroAnimations();
  if (scrollSnap) {
    scrollSnap->OnDragEnded.Add(ember::Lifetime(*this), [this] { TrySnapChapter(); });
    scrollSnap->OnDragStarted.Add(ember::Lifetime(*this), [this] { OnDragStarted(); });
  }
  if (btnBack) {
    btnBack->onClick.Add(ember::Lifetime(*this), [this] { ReturnToLobby(); });
    // The lobby is in front at the start, so there is nothing to go back from until a drag opens
    // the map.
    btnBack->GetNode().SetActive(false);
  }
  if (rctMainMap) rctMainMap->GetNode().SetScale({DefaultZoomScale, DefaultZoomScale});
  // Set last, so whoever watches it finds the nodes and figures in place.
  IsInitialized.Set(true);
}

// Reuses the same row of nodes for each map by giving them new ids. With startMapId 11 and 10
// chapters, node 0 becomes 11, node 9 becomes 20 and later nodes are hidden. Since ids change
// here, a chapter's node has to be looked up after this call.
void CanvasMapping::SetupMapVersion(const MapVersionData* version) {
  if (!version) return;
  _currentMapVersionData = version;
  for (std::size_t i = 0; i < liMapChapters.size(); ++i) {
    UIMapChapter* node = liMapChapters[i].Get();
    if (!node) continue;
    const bool shown = static_cast<int>(i) < version->ChapterCount();
    node->GetNode().SetActive(shown);
    if (shown) node->SetId(version->startMapId + static_cast<int>(i));
  }
  if (imgMainMap && !version->spriteMap.empty()) imgMainMap->SetSprite(version->spriteMap);
}

void CanvasMapping::SyncPreviousChapters() {
  if (!_mappingData) return;
  for (const auto& entry : _mappingData->mapDatas) {
    if (!entry) continue;
    // With chapter 5 current, 1 to 4 become unlocked and done, 5 is unlocked with its done flag
    // left alone, and 6 onwards are untouched.
    if (entry->chapterId < currentChapterId) {
      entry->isUnlock = true;
      entry->isDone = true;
    } else if (entry->chapterId == currentChapterId) {
      entry->isUnlock = true;
    }
  }
  // Only marks the change; the writing is left to a later save.
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("SyncPreviousChapters");
}

void CanvasMapping::RefreshNodes() {
  if (!EnsureSection()) return;
  for (const auto& ref : liMapChapters) {
    UIMapChapter* node = ref.Get();
    if (!node) continue;
    // A node whose id has no entry in the save keeps its last look.
    if (auto entry = _mappingData->TryGetMapData(node->Id())) node->Setup(entry.get());
  }
}

UIMapChapter* CanvasMapping::GetChapter(int id) const {
  for (const auto& ref : liMapChapters) {
    if (ref && ref->Id() == id) return ref.Get();
  }
  return nullptr;
}

void CanvasMapping::SetupCurrentChapterPlayground() {
  UIMapChapter* node = GetChapter(currentChapterId);
  // Becomes null when the current chapter has no node on the map shown.
  rectPlaygroundLimitation = node ? node->PlaygroundLimitation() : nullptr;
}

// ---- Heroes

ember::Vec2 CanvasMapping::ToMapSpace(ember::Vec2 world) const {
  const ember::Node* space = poolUIHeroAnimation ? poolUIHeroAnimation->GetNode().Parent() : nullptr;
  // Figures are children of the main map, so its space wins over that of the pool's parent. With
  // neither, the world position is returned unchanged.
  if (rctMainMap) space = &rctMainMap->GetNode();
  return space ? space->WorldTransform().Inverse().Apply(world) : world;
}

void CanvasMapping::SpawnHero(UIMapChapter& node, int index) {
  const HeroRigGlobalDataConfig* rigs = Tables().HeroRigConfig();
  if (!poolUIHeroAnimation || !rctMainMap) return;
  const HeroRigDataConfig* row = rigs ? rigs->GetRandomHeroRigDataConfig() : nullptr;
  // Falls back from the chosen row to the table's default skeleton, and to an empty name when
  // there is no table.
  std::string skeleton =
      row && !row->skeletonData.empty() ? row->skeletonData : (rigs ? rigs->defaultSkeleton : "");
  ember::Node& made = ember::Clone(poolUIHeroAnimation->GetNode(), rctMainMap->GetNode());
  made.SetActive(true);
  auto* hero = made.GetComponent<UIHeroAnimation>();
  if (!hero) return;
  hero->Setup(skeleton, row ? row->scaleMainFactor : 1.0f);
  hero->SetMoveTypeRoaming(ToMapSpace(node.SpawnWorldPosition(index)), node.PlaygroundLimitation());
  // The position in this list matters later: figure i takes spawn point i at each new chapter, and
  // figure 0 reports the arrival.
  uiHeroAnimations.push_back(hero);
}

void CanvasMapping::SetupHeroAnimations() {
  const bool onShownMap = _currentMapVersionData && _currentMapVersionData->Contains(currentChapterId);
  // When the map shown is the pending chapter's, the current chapter has no place on it, so the
  // figures start at the target. The node's playground points set how many are made.
  UIMapChapter* node = GetChapter(onShownMap ? currentChapterId : targetChapterId);
  if (!node) return;
  rectPlaygroundLimitation = node->PlaygroundLimitation();
  for (int i = 0; i < static_cast<int>(node->PlaygroundPoints().size()); ++i) SpawnHero(*node, i);
}

// The figures are only switched off, because RespawnHeroesAtChapter puts the same ones to use on
// the next map.
void CanvasMapping::HideAllHeroes() {
  for (const auto& hero : uiHeroAnimations) {
    if (hero) hero->GetNode().SetActive(false);
  }
}

void CanvasMapping::RespawnHeroesAtChapter(UIMapChapter& node) {
  rectPlaygroundLimitation = node.PlaygroundLimitation();
  for (std::size_t i = 0; i < uiHeroAnimations.size(); ++i) {
    UIHeroAnimation* hero = uiHeroAnimations[i].Get();
    if (!hero) continue;
    hero->GetNode().SetActive(true);
    hero->SetMoveTypeRoaming(ToMapSpace(node.SpawnWorldPosition(static_cast<int>(i))),
                             node.PlaygroundLimitation());
  }
}

// Waits timeCancelResumeHero before letting the figures move again. The callers in this class
// start it and carry on without waiting.
ember::Task<> CanvasMapping::ResumeAllHero() {
  co_await ember::Delay(timeCancelResumeHero);
  for (const auto& hero : uiHeroAnimations) {
    if (hero) hero->ResumeByScroll();
  }
}

// ---- Lobby and map modes

void CanvasMapping::ShowMainMenu(bool shown) {
  UIManager* screens = UIManager::Find();
  // A menu that is not loaded yet is left alone, both for showing and for hiding.
  if (!screens || !screens->IsLoaded<CanvasMainMenu>()) return;
  if (shown) {
    screens->OpenUI<CanvasMainMenu>();
  } else if (CanvasMainMenu* menu = screens->GetUI<CanvasMainMenu>(); menu && menu->GetNode().ActiveSelf()) {
    menu->CloseDirectly();
  }
}

void CanvasMapping::OpenCanvas() {
  UIManager* screens = UIManager::Find();
  if (!screens) return;
  screens->OpenUI<CanvasResource>();
  screens->OpenUI<CanvasHome>();
  ShowMainMenu(true);
  if (btnBack) btnBack->GetNode().SetActive(false);
}

void CanvasMapping::CloseCanvas() {
  UIManager* screens = UIManager::Find();
  if (!screens) return;
  // GetUI is called only after IsLoaded, since its result is used without a null check.
  if (screens->IsLoaded<CanvasResource>()) screens->GetUI<CanvasResource>()->CloseDirectly();
  if (screens->IsLoaded<CanvasHome>()) screens->GetUI<CanvasHome>()->CloseDirectly();
  ShowMainMenu(false);
  if (btnBack) btnBack->GetNode().SetActive(true);
}

void CanvasMapping::OnDragStarted() {
  // _isOpen means that the lobby screens are up. Only the drag that leaves the lobby closes them
  // and zooms in; further drags on the open map stop here.
  if (!_isOpen) return;
  CloseCanvas();
  PlayZoomIn();
  _isOpen = false;
}

void CanvasMapping::ReturnToLobby() {
  OpenCanvas();
  _isOpen = true;
  FocusChapter(currentChapterId);
  ResumeAllHero();
  PlayZoomOut();
}

void CanvasMapping::PlayZoomIn() {
  if (!rctMainMap) return;
  if (!_hasDefaultZoomTargetScale) {
    _defaultZoomTargetScale = rctMainMap->GetNode().Scale();
    _hasDefaultZoomTargetScale = true;
  }
  _zoomTween.Kill();
  // Lets a later PlayZoomOut run, which does nothing unless this is set.
  _isSnapZoomed = true;
  for (const auto& hero : uiHeroAnimations) {
    if (hero) hero->PauseByScroll();
  }
  _zoomTween =
      ember::ScaleTo(rctMainMap->GetNode(), {zoomScale, zoomScale}, zoomDuration, ember::Ease::OutQuad);
}

void CanvasMapping::PlayZoomOut() {
  if (!rctMainMap || !_isSnapZoomed) return;
  _zoomTween.Kill();
  // Scrolling stays off until the zoom completes, so the player cannot drag while the map is
  // changing size.
  if (scrollRect) scrollRect->SetEnabled(false);
  // The reference is checked on completion because the canvas may be destroyed while the tween
  // runs.
  ember::Ref<CanvasMapping> self = this;
  _zoomTween =
      ember::ScaleTo(rctMainMap->GetNode(), _defaultZoomTargetScale, zoomDuration, ember::Ease::InOutQuad)
          .OnComplete([self] {
            CanvasMapping* map = self.Get();
            if (!map) return;
            map->_isSnapZoomed = false;
            if (map->scrollRect) map->scrollRect->SetEnabled(true);
            map->ResumeAllHero();
          });
}

void CanvasMapping::SetScrollLock(bool lock) {
  if (!scrollRect) return;
  // Ends any leftover glide before the view is disabled.
  if (lock) scrollRect->StopMovement();
  scrollRect->SetEnabled(!lock);
}

float CanvasMapping::SnapDistance() const {
  if (!viewport) return 0;
  const ember::Vec2 size = viewport->Size();
  return 0.2f * std::min(size.x, size.y);
}

// ---- Focus and snap

ember::Vec2 CanvasMapping::FocusOffset(const UIMapChapter& node) const {
  // Without an anchor or a focus point the offset is zero, so focusing leaves the view where it
  // is.
  if (!focusAnchor || !node.FocusPoint()) return {0, 0};
  const ember::Vec2 world =
      focusAnchor->GetNode().WorldPosition() - node.FocusPoint()->GetNode().WorldPosition();
  const ember::Node* space = content ? content->GetNode().Parent() : nullptr;
  // Turned into the space of the content's parent, where the content moves. ApplyVector is used
  // because this is a distance and not a point, so the parent's position must not be added.
  return space ? space->WorldTransform().Inverse().ApplyVector(world) : world;
}

void CanvasMapping::MoveContentBy(ember::Vec2 delta) {
  if (!scrollRect) return;
  // The view's position runs right and down while the content moves left and up.
  scrollRect->SetPosition(scrollRect->Position() + ember::Vec2{-delta.x, delta.y});
}

ember::Tween CanvasMapping::TweenContentBy(ember::Vec2 delta, double seconds) {
  if (!scrollRect) return {};
  // Both ends are fixed when the tween starts: a delta of (30, -20) from position (100, 50) goes
  // to (70, 30). The step function holds a checked reference, so it does nothing once the view is
  // gone.
  const ember::Vec2 from = scrollRect->Position();
  const ember::Vec2 to = from + ember::Vec2{-delta.x, delta.y};
  ember::Ref<ember::ui::ScrollView> view = scrollRect;
  return ember::TweenVec2(*this, from, to, seconds,
                          [view](ember::Vec2 p) {
                            if (ember::ui::ScrollView* scroll = view.Get()) scroll->SetPosition(p);
                          })
      .SetEase(EaseNamed(GetNode(), "ease", ease));
}

void CanvasMapping::FocusChapterImmediate(int chapterId) {
  UIMapChapter* node = GetChapter(chapterId);
  if (!node) return;
  // Running tweens would overwrite the position set below on their next step, so all three that
  // scroll are stopped first.
  _focusTween.Kill();
  _snapTween.Kill();
  _scrollTween.Kill();
  if (scrollRect) scrollRect->StopMovement();
  if (content) content->Rebuild();
  MoveContentBy(FocusOffset(*node));
  if (content) content->Rebuild();
  if (scrollRect) scrollRect->StopMovement();
}

void CanvasMapping::FocusChapter(int chapterId) {
  UIMapChapter* node = GetChapter(chapterId);
  if (!node) return;
  _focusTween.Kill();
  if (scrollRect) scrollRect->StopMovement();
  // The offset is measured once, here, so it is right only for the layout and zoom of this moment.
  _focusTween = TweenContentBy(FocusOffset(*node), 0.5);
}

ember::Task<> CanvasMapping::FocusChapterAsync(int chapterId) {
  UIMapChapter* node = GetChapter(chapterId);
  if (!node) co_return;
  _focusTween.Kill();
  if (scrollRect) scrollRect->StopMovement();
  // Shared with the completion callback, so it stays alive whichever of the two finishes last.
  auto done = std::make_shared<ember::CompletionSource<>>();
  _focusTween = TweenContentBy(FocusOffset(*node), 1.0).OnComplete([done] { done->SetResult(); });
  // A focus that another movement stops still lets the walk go on.
  co_await ember::WaitUntil([done, tween = _focusTween] { return done->IsCompleted() || !tween.Active(); });
}

void CanvasMapping::TrySnapChapter() {
  if (!focusAnchor || !viewport) return;
  // Distances are compared in the viewport's own space, so they do not depend on how the screen is
  // scaled. The nearest focus point wins, and on a tie the earlier node.
  const ember::Affine toView = viewport->GetNode().WorldTransform().Inverse();
  const ember::Vec2 anchor = toView.Apply(focusAnchor->GetNode().WorldPosition());
  UIMapChapter* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& ref : liMapChapters) {
    UIMapChapter* node = ref.Get();
    if (!node || !node->FocusPoint()) continue;
    const float d = Distance(anchor, toView.Apply(node->FocusPoint()->GetNode().WorldPosition()));
    if (d < bestDistance) {
      bestDistance = d;
      best = node;
    }
  }
  if (best) SnapToChapter(best);
}

void CanvasMapping::SnapToChapter(UIMapChapter* node) {
  if (!node) return;
  const ember::Vec2 offset = FocusOffset(*node);
  if (scrollRect) {
    scrollRect->StopMovement();
    // Dragging is off during the snap, so that the player and the tween do not both set the
    // position; completion turns it back on.
    scrollRect->SetEnabled(false);
  }
  _snapTween.Kill();
  // Decides what follows the snap: the current chapter leads back to the lobby, while another one
  // just stays in view with the map open.
  const bool current = node->Id() == currentChapterId;
  ember::Ref<CanvasMapping> self = this;
  _snapTween = TweenContentBy(offset, 0.35).OnComplete([self, current] {
    CanvasMapping* map = self.Get();
    if (!map) return;
    if (map->scrollRect) map->scrollRect->SetEnabled(true);
    if (!current) return;
    map->PlayZoomOut();
    map->OpenCanvas();
    map->_isOpen = true;
    map->FocusChapter(map->currentChapterId);
  });
}

// ---- Reaching a new sub-chapter

void CanvasMapping::BtnNextChapter() { NextChapter(currentChapterId + 1); }

// Marks and writes in one go, for progress that must not wait for a later save.
void CanvasMapping::Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) {
    save->MarkDirty(reason);
    save->SaveUserData(reason);
  }
}

ember::Task<> CanvasMapping::NextChapter(int chapterId) {
  if (!EnsureSection()) co_return;
  sourceChapterId = currentChapterId;
  targetChapterId = chapterId;
  // Only moves forward: from chapter 5, asking for 5 or 4 ends here, before scrolling is locked.
  if (sourceChapterId >= targetChapterId) co_return;
  // Each way out from here has to release this lock: the missing entry below, OnAllHeroArrived, or
  // ChangeMapVersionAsync on its own exits.
  SetScrollLock(true);
  if (!_currentMapVersionData || !_currentMapVersionData->Contains(targetChapterId)) {
    co_await ChangeMapVersionAsync(targetChapterId);
    co_return;
  }
  auto entry = _mappingData->TryGetMapData(targetChapterId);
  if (!entry) {
    SetScrollLock(false);
    co_return;
  }
  // Read before the flag is set, so that the unlock effect plays only for a chapter that was still
  // locked.
  const bool wasUnlocked = entry->isUnlock;
  entry->isUnlock = true;
  RefreshNodes();
  UIMapChapter* node = GetChapter(targetChapterId);
  if (node && !wasUnlocked) {
    co_await ember::WhenAll(FocusChapterAsync(targetChapterId), node->PlayUnlockEffect());
  } else {
    co_await FocusChapterAsync(targetChapterId);
  }
  // Completed by OnAllHeroArrived, so this task ends only after the walk has been saved.
  auto arrived = std::make_shared<ember::CompletionSource<>>();
  MoveHeroesToChapter(GetChapter(targetChapterId), arrived);
  co_await *arrived;
}

void CanvasMapping::MoveHeroesToChapter(UIMapChapter* node,
                                        std::shared_ptr<ember::CompletionSource<>> arrived) {
  // With nobody to walk, the arrival is reported at once; otherwise NextChapter would wait for
  // ever with scrolling locked.
  if (!node || uiHeroAnimations.empty()) {
    OnAllHeroArrived(arrived);
    return;
  }
  rectPlaygroundLimitation = node->PlaygroundLimitation();
  ember::Ref<CanvasMapping> self = this;
  for (std::size_t i = 0; i < uiHeroAnimations.size(); ++i) {
    UIHeroAnimation* hero = uiHeroAnimations[i].Get();
    if (!hero) continue;
    std::function<void()> onArrive;
    // Figure 0 alone carries the arrival, so the chapter is completed once, without waiting for
    // the other figures.
    if (i == 0) {
      onArrive = [self, arrived] {
        if (CanvasMapping* map = self.Get()) map->OnAllHeroArrived(arrived);
      };
    }
    hero->MoveToNewChapter(ToMapSpace(node->SpawnWorldPosition(static_cast<int>(i))),
                           node->PlaygroundLimitation(), std::move(onArrive));
  }
  // The first figure may be gone: then nobody would carry the arrival.
  if (!uiHeroAnimations.front()) OnAllHeroArrived(arrived);
}

void CanvasMapping::OnAllHeroArrived(const std::shared_ptr<ember::CompletionSource<>>& arrived) {
  if (_mappingData) {
    if (auto source = _mappingData->TryGetMapData(sourceChapterId)) source->isDone = true;
    // On the same map the current chapter changes only here, after the walk, so until then the
    // save still names the old one.
    currentChapterId = targetChapterId;
    _mappingData->SetCurrentChapter(currentChapterId);
  }
  _pendingNewChapterId = 0;
  SetupCurrentChapterPlayground();
  RefreshNodes();
  Save("OnAllHeroArrived");
  SetScrollLock(false);
  ResumeAllHero();
  // Both the waiting task and the listeners are told last, when the save, the nodes and the scroll
  // lock are already settled.
  if (arrived) arrived->SetResult();
  OnNextChapter.Invoke(currentChapterId);
}

// Moves to a chapter on another map. Nobody walks between maps: the figures are hidden, the nodes
// get their new ids, and the figures reappear at the new chapter.
ember::Task<> CanvasMapping::ChangeMapVersionAsync(int chapterId) {
  const MapVersionData* version = VersionOf(chapterId);
  if (!version) {
    SetScrollLock(false);
    co_return;
  }
  HideAllHeroes();
  SetupMapVersion(version);
  auto entry = _mappingData ? _mappingData->TryGetMapData(chapterId) : nullptr;
  if (!entry) {
    SetScrollLock(false);
    co_return;
  }
  if (auto source = _mappingData->TryGetMapData(sourceChapterId)) source->isDone = true;
  const bool wasUnlocked = entry->isUnlock;
  currentChapterId = chapterId;
  _mappingData->SetCurrentChapter(chapterId);
  // Saved before the unlock effect is awaited, so leaving during the effect does not lose the new
  // chapter.
  Save("ChangeMapVersionAsync");
  RefreshNodes();
  if (content) content->Rebuild();
  SetupCurrentChapterPlayground();
  // Jumps instead of gliding, since the old scroll position means nothing on the new map; the
  // rebuild above gives it current positions to measure.
  FocusChapterImmediate(currentChapterId);
  UIMapChapter* node = GetChapter(currentChapterId);
  if (!node) {
    SetScrollLock(false);
    co_return;
  }
  if (!wasUnlocked) co_await node->PlayUnlockEffect();
  RespawnHeroesAtChapter(*node);
  SetScrollLock(false);
  OnNextChapter.Invoke(currentChapterId);
}

void CanvasMapping::OnDestroy() {
  // Tweens are stopped before the base class tears the canvas down, so none goes on moving its
  // nodes.
  _zoomTween.Kill();
  _focusTween.Kill();
  _snapTween.Kill();
  _scrollTween.Kill();
  UICanvas::OnDestroy();
}

}  // namespace emberwall
