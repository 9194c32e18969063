// The chapter map behind the main menu: the campaign's sub-chapters as buttons along a road, the heroes
// wandering about the one the player has reached. Dragging the map steps the top bar and tabs aside and
// zooms in; coming to rest on the current sub-chapter (or the back button) brings the lobby back. When the
// player reaches a new sub-chapter the map opens its button, scrolls there and walks the heroes over, then
// records it as the current one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/property.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/map/ui_hero_animation.h"
#include "lobby/map/ui_map_chapter.h"
#include "lobby/map/ui_scroll_snap.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class MappingMainData;
struct MapVersionData;

class CanvasMapping : public UICanvas {
 public:
  static constexpr float DefaultZoomScale = 0.85f;

  // Raised with the new current sub-chapter after a move to it.
  ember::Event<int> OnNextChapter;
  std::vector<ember::Ref<UIMapChapter>> liMapChapters;
  ember::Ref<UIScrollSnap> scrollSnap;
  ember::Ref<UIHeroAnimation> poolUIHeroAnimation;  // the figure every hero copies
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::ui::Rect> focusAnchor;
  ember::Ref<ember::ui::Rect> content;
  ember::Ref<ember::ui::Rect> viewport;
  ember::Ref<ember::ui::Rect> rctMainMap;
  ember::Ref<ember::ui::Image> imgMainMap;
  ember::Ref<ember::ui::Button> btnBack;  // back from looking around the map
  std::string ease = "out-back";
  float zoomScale = 1.3f;
  float zoomDuration = 0.35f;
  float timeCancelResumeHero = 1;
  ember::Property<bool> IsInitialized{false};

  void OnInit() override;
  ember::Task<> NextChapter(int chapterId);
  void OpenCanvas();
  void CloseCanvas();
  void FocusChapter(int chapterId);
  void FocusChapter() { FocusChapter(currentChapterId); }
  void FocusChapterImmediate(int chapterId);
  void PlayZoomIn();
  void PlayZoomOut();
  ember::Task<> ResumeAllHero();
  void BtnNextChapter();
  // Back from the map's own view to the lobby.
  void ReturnToLobby();
  void SetIsOpen(bool isOpen) { _isOpen = isOpen; }
  bool IsOpen() const { return _isOpen; }
  bool IsSnapZoomed() const { return _isSnapZoomed; }
  ember::ui::Rect* GetZoomTarget() const { return rctMainMap.Get(); }
  float SnapDistance() const;
  void SetupCurrentChapterPlayground();
  void TrySnapChapter();
  void SnapToChapter(UIMapChapter* node);
  void SetScrollLock(bool lock);

  int CurrentChapterId() const { return currentChapterId; }
  int TargetChapterId() const { return targetChapterId; }
  int PendingNewChapterId() const { return _pendingNewChapterId; }
  const MapVersionData* CurrentMapVersion() const { return _currentMapVersionData; }
  UIMapChapter* GetChapter(int id) const;
  const std::vector<ember::Ref<UIHeroAnimation>>& Heroes() const { return uiHeroAnimations; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasMapping, UICanvas, liMapChapters, scrollSnap, poolUIHeroAnimation, scrollRect, focusAnchor,
           content, viewport, rctMainMap, imgMainMap, ease, zoomScale, zoomDuration, timeCancelResumeHero)

 protected:
  void OnDestroy() override;

 private:
  bool EnsureSection();
  void SetupMapVersion(const MapVersionData* version);
  void RefreshNodes();
  void SyncPreviousChapters();
  void SetupHeroAnimations();
  void SpawnHero(UIMapChapter& node, int index);
  void HideAllHeroes();
  void RespawnHeroesAtChapter(UIMapChapter& node);
  void OnDragStarted();
  ember::Vec2 FocusOffset(const UIMapChapter& node) const;
  void MoveContentBy(ember::Vec2 delta);
  ember::Tween TweenContentBy(ember::Vec2 delta, double seconds);
  ember::Task<> FocusChapterAsync(int chapterId);
  ember::Task<> ChangeMapVersionAsync(int chapterId);
  void MoveHeroesToChapter(UIMapChapter* node, std::shared_ptr<ember::CompletionSource<>> arrived);
  void OnAllHeroArrived(const std::shared_ptr<ember::CompletionSource<>>& arrived);
  ember::Vec2 ToMapSpace(ember::Vec2 world) const;
  void Save(std::string_view reason);
  void ShowMainMenu(bool shown);

  int currentChapterId = 1;
  int targetChapterId = 1;
  int sourceChapterId = 1;
  int _pendingNewChapterId = 0;
  std::vector<ember::Ref<UIHeroAnimation>> uiHeroAnimations;
  ember::Ref<ember::ui::Rect> rectPlaygroundLimitation;
  const MapVersionData* _currentMapVersionData = nullptr;
  ember::Vec2 _defaultZoomTargetScale{DefaultZoomScale, DefaultZoomScale};
  bool _hasDefaultZoomTargetScale = false;
  bool _isSnapZoomed = false;
  bool _isOpen = true;
  ember::Tween _zoomTween;
  ember::Tween _focusTween;
  ember::Tween _snapTween;
  ember::Tween _scrollTween;
  MappingMainData* _mappingData = nullptr;
};

}  // namespace emberwall
