// UIView is the one show-and-hide contract of the widgets inside screens: a panel with a start state, an
// optional show delay (game time), optional show and hide feedbacks, input switched through a canvas group,
// and events at the start and end of each transition. UIViewOf<TData> and UIViewOf<TData1, TData2> are views
// bound to one or two data values and redrawn (Refresh) before every show; UIViewGroup shows at most one of
// its views at a time.
//
// The state changes at the start of a transition: IsShown is true from the first step of a show. Input is
// switched on only at the end of a show and off only at the end of a hide. A start state of Shown or Hidden
// acts when the view wakes, so a data view's Refresh must bear empty data. A delayed show of a view that is
// hidden or switched off meanwhile stops there.
#pragma once

#include <string>
#include <utility>

#include "engine/anim/feedback.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class CanvasGroup;
class PointerTarget;
}  // namespace ember::ui

namespace emberwall {

class UIViewGroup;

EMBER_ENUM(ViewState, DoNothing = 0, Hidden = 1, Shown = 2);

class UIView : public CachedBehaviour {
 public:
  ViewState startState = ViewState::DoNothing;
  // Seconds of game time at the start of every show, instant ones too.
  float delay = 0;
  std::string viewId;
  // A show switches the node on; a completed hide switches it off.
  bool disableGameObject = true;
  bool useCanvasGroup = false;
  ember::Ref<ember::anim::Feedback> showFeedback;
  ember::Ref<ember::anim::Feedback> hideFeedback;
  // The control that takes the keyboard when a show completes (a name field that is typed into at once).
  ember::Ref<ember::ui::PointerTarget> firstSelected;
  ember::Event<> onShowStart;
  ember::Event<> onShowEnd;
  ember::Event<> onHideStart;
  ember::Event<> onHideEnd;
  ember::Event<> onHideByBackward;

  bool IsShown() const { return state_ == ViewState::Shown; }
  ViewState State() const { return state_; }
  // viewId, or the node's name when it is empty.
  const std::string& ViewId() const { return viewId.empty() ? GetNode().Name() : viewId; }
  UIViewGroup* Group() const;
  float Delay() const { return delay; }
  void SetDelay(float seconds) { delay = seconds; }
  void AssignGroup(UIViewGroup* group);

  // Applies the start state; run once when the view wakes.
  virtual void Initialization();
  virtual void Show(bool instant = false);
  virtual void Hide(bool instant = false);
  void Toggle(bool instant = false);
  void HideByBackward(bool instant = false);
  // viewId = the node's name, "_" and 6 hexadecimal digits of a new random id.
  void GenerateViewId();
  // Ends a running show or hide feedback at once, with its completion.
  void ForceCompleteTransition();

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  ember::ui::CanvasGroup* CanvasGroupOf() const { return canvas_group_.Get(); }

 private:
  void ContinueShow(bool instant);
  ember::Task<> ShowAfterDelay(bool instant, std::uint32_t show);
  void CompleteShow();
  void CompleteHide();
  void SetInput(bool on);

  ViewState state_ = ViewState::DoNothing;
  ember::Ref<ember::ui::CanvasGroup> canvas_group_;
  ember::Ref<UIViewGroup> group_;
  ember::ListenerId show_listener_;
  ember::ListenerId hide_listener_;
  std::uint32_t shows_ = 0;  // counts shows, so a delayed one knows it was overtaken

  DESCRIBE(UIView, CachedBehaviour, startState, delay, viewId, disableGameObject, useCanvasGroup, onShowStart,
           onShowEnd, onHideStart, onHideEnd, onHideByBackward)
};

// A view bound to data; the derived views redraw themselves from it in Refresh().
template <typename... TData>
class UIViewOf;

template <typename TData>
class UIViewOf<TData> : public UIView {
 public:
  TData uiData{};

  // Every show redraws first, a show of a view already shown too.
  void Show(bool instant = false) override {
    Refresh();
    UIView::Show(instant);
  }
  virtual void Show(TData data, bool instant = false) {
    SetData(std::move(data));
    Show(instant);
  }
  virtual void SetData(TData data) { uiData = std::move(data); }
  virtual void Refresh() {}
};

template <typename TData1, typename TData2>
class UIViewOf<TData1, TData2> : public UIView {
 public:
  TData1 uiData1{};
  TData2 uiData2{};

  void Show(bool instant = false) override {
    Refresh();
    UIView::Show(instant);
  }
  virtual void Show(TData1 data1, TData2 data2, bool instant = false) {
    SetData(std::move(data1), std::move(data2));
    Show(instant);
  }
  virtual void SetData(TData1 data1, TData2 data2) {
    uiData1 = std::move(data1);
    uiData2 = std::move(data2);
  }
  virtual void Refresh() {}
};

}  // namespace emberwall
