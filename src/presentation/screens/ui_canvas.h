// UICanvas is the base of every screen and pop-up: it registers with UIManager while enabled, runs OnInit
// once before its first frame, puts itself on the back-key stack in Setup(), opens with an optional open
// feedback, closes at once or after a delay with an optional close feedback, hands out an awaiter that
// completes when it closes, moves its top edge below the notch on tall displays, and opens and closes the
// child pop-ups of its own hierarchy.
//
// On first opening the order is Setup(), Open(), the caller's data, and only later OnInit(). Opening a screen
// again while its close feedback still plays stops that feedback without its finishing step, so the old close
// neither switches off nor destroys the reopened screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

// The layer a screen is made under.
EMBER_ENUM(ECanvasType, None = 0, Main = 1, SubMain = 2, WorldSpace = 3);

class UICanvas : public UIComponent {
 public:
  ECanvasType canvasType = ECanvasType::Main;
  // The sorting order of a world-space screen's canvas.
  int sortingLayer = 0;
  bool isDestroyOnClose = false;
  // Moves the top edge 80 units down on displays taller than 2.1 times their width.
  bool isHandlingRabbitEars = false;
  bool closeOnOpenShop = false;
  ember::Ref<ember::anim::Feedback> openFeedback;
  ember::Ref<ember::anim::Feedback> closeFeedback;
  // Child pop-ups inside this screen's own hierarchy; the manager neither makes nor caches them.
  std::vector<ember::Ref<UICanvas>> popups;

  virtual void OnInit();
  // Puts the screen on the back-key stack with an action that calls BackKey().
  virtual void Setup();
  // Run by the manager while the back key is held and this screen is on top. It is tested as held, so a
  // body runs on every frame of the press.
  virtual void BackKey() {}
  // A notice or overlay that stands over every screen (the busy overlay, the offline notice) answers back
  // while it is shown, so the screens under it keep the key from closing behind it.
  virtual bool HoldsBackKey() const { return false; }
  // Switches the screen on, plays the open feedback and makes a fresh close awaiter.
  virtual void Open();
  // Leaves the back-key stack, completes the close awaiter, then plays the close animation.
  virtual void CloseDirectly();
  // CloseDirectly() after `delayTime` seconds of game time, never inside this call.
  virtual void Close(float delayTime);
  // Called by the manager on every cached screen just before a scene load destroys it.
  virtual void CleanUp() {}

  // Completes when the screen closes; already complete when the screen has no open awaiter.
  ember::CompletionSource<> WaitForCloseAsync() const;
  float GetScaleFactor() const;
  bool ShouldCloseOnOpenShop() const { return closeOnOpenShop; }
  UICanvas* ParentsPopup() const { return parents_popup_.Get(); }
  void SetParentsPopup(UICanvas* parent) { parents_popup_ = parent; }

  template <typename T>
  T* GetPopup() const {
    for (const auto& popup : popups) {
      if (auto* found = dynamic_cast<T*>(popup.Get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* OpenPopup() {
    T* popup = GetPopup<T>();
    if (!popup) return nullptr;
    popup->Setup();
    popup->Open();
    return popup;
  }
  template <typename T>
  bool IsOpenedPopup() const {
    T* popup = GetPopup<T>();
    return popup && popup->GetNode().ActiveSelf();
  }
  template <typename T>
  void ClosePopup(float delayTime) {
    if (T* popup = GetPopup<T>()) popup->Close(delayTime);
  }
  template <typename T>
  void ClosePopupDirect() {
    if (T* popup = GetPopup<T>()) popup->CloseDirectly();
  }
  // CloseDirectly() on every pop-up in list order, open or not.
  void CloseAllPopup();

  // The display's size in pixels, read once at a screen's start; the shell sets it from the window.
  static ember::Vec2& DisplayPixels();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void PlayCloseAnimation();
  void FinishClose();
  void ReleaseCloseWaiters();
  void ApplyRabbitEars();
  ember::Task<> CloseLater(float delayTime);

  ember::Ref<UICanvas> parents_popup_;
  std::optional<ember::CompletionSource<>> close_tcs_;
  // Awaiters that a reopening replaced: released at the next close, so none waits for ever.
  std::vector<ember::CompletionSource<>> replaced_tcs_;
  ember::ListenerId close_listener_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UICanvas, UIComponent, canvasType, sortingLayer, isDestroyOnClose, isHandlingRabbitEars,
           closeOnOpenShop, popups)
};

}  // namespace emberwall
