// One bottom tab of the home screen: locked until its feature opens (with the level or chapter that opens
// it), selected or not, with the red dot of the look it shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/data/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace emberwall {

struct FeatureUnlockEvent;

// The home tabs; each value is the EFeatureUnlock of the same feature.
EMBER_ENUM(EFeature, All = -1, None = 0, Artifact = 1, Legion = 2, Shop = 4, Lobby = 6, FortressWall = 10)

class CanvasHome;

class UITabHome : public ember::Component {
 public:
  EFeature feature = EFeature::None;
  bool isLocked = false;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::Node> goSelect;
  ember::Ref<ember::Node> goDeselect;
  ember::Ref<ember::Node> goIconDeselect;
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::ui::Label> txtUnlockLevel;
  ember::Ref<ember::ui::Label> txtUnlockChapter;

  // Reads the lock from the save; called when the home screen sets its tabs up.
  void Setup();
  void OnSelectTab();
  void SelectTab();
  void DeSelectTab();
  bool IsSelected() const { return _isSelected; }
  // The tab's own feature has just opened: the lock goes and the tab can be chosen.
  void OnBusEvent(FeatureUnlockEvent event);

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UITabHome, ember::Component, feature, btnSelect, goSelect, goDeselect, goLock, txtUnlockLevel,
           txtUnlockChapter)

 private:
  bool _isSelected = false;
  bool wired_ = false;
  ember::ListenerId unlock_listener_;
};

}  // namespace emberwall
