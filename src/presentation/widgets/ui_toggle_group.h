// UIToggleGroup holds toggle UIButtons and keeps their rules: radio mode (maxSelected 1) leaves one button
// on, a larger maxSelected drops the oldest button on when one too many is switched on, and
// alwaysOneSelected never leaves the group empty. Buttons switched off by the rules play their off feedback
// but raise no toggle event; the group raises OnToggleChanged after every change it is told of.
//
// The queue mirrors the buttons that are on: in radio mode it is rebuilt after every change, in other modes
// it keeps the order in which the buttons were switched on (oldest first).
#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIButton;

class UIToggleGroup : public CachedBehaviour {
 public:
  bool autoCollectChildren = true;
  std::vector<ember::Ref<UIButton>> buttons;
  int maxSelected = 1;
  bool alwaysOneSelected = true;
  bool initialSelection = false;
  std::vector<int> initialIndexes{0};
  ember::Event<> OnToggleChanged;

  std::vector<UIButton*> Buttons() const;
  bool IsRadioMode() const { return maxSelected == 1; }
  bool AlwaysOneSelected() const { return maxSelected == 1 && alwaysOneSelected; }
  // Switches on the button at `index`; an index outside the list is logged as "Index out of range".
  void Select(int index, bool silent = false);
  void NotifyToggle(UIButton* sender);
  // Collects the buttons from the children again, whatever autoCollectChildren says.
  void Refresh();
  std::vector<UIButton*> CurrentSelections() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CollectChildren();
  void RegisterButtons();
  void SyncQueue();
  void Add(UIButton* button);
  void Remove(UIButton* button);
  void EnforceRules(UIButton* sender);

  std::deque<ember::Ref<UIButton>> selection_queue_;

  DESCRIBE(UIToggleGroup, CachedBehaviour, autoCollectChildren, maxSelected, alwaysOneSelected,
           initialSelection, initialIndexes, OnToggleChanged)
};

}  // namespace emberwall
