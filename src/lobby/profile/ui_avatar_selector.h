// The avatar chooser's pieces: one selector per avatar of the profile table, the Avatar tab that lists them
// all, and the Frame tab, which has no frames to offer yet and stays empty.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

struct UserProfileAvatarDataConfig;

class UIAvatarSelector : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::Node> select;  // the mark of the one picked
  std::function<void(const UserProfileAvatarDataConfig&)> OnAvatarSelector;

  void Setup(const UserProfileAvatarDataConfig* row, bool isOwned);
  void ToggleSelection(bool isSelected);
  bool IsSelected() const;
  const UserProfileAvatarDataConfig* Row() const { return _data; }

  DESCRIBE(UIAvatarSelector, UIComponent, imgAvatar, btnSelect, select)

 private:
  const UserProfileAvatarDataConfig* _data = nullptr;
};

class UITabAvatar : public UIComponent {
 public:
  ember::Ref<ember::Node> rectTfContainer;
  ember::Ref<UIAvatarSelector> uiSelectorPrefab;
  std::function<void(const UserProfileAvatarDataConfig&)> OnAvatarSelect;

  ember::Task<> Setup();
  void DisableAllSelector();
  void Clear();
  const std::vector<ember::Ref<UIAvatarSelector>>& Selectors() const { return _selectors; }

  DESCRIBE(UITabAvatar, UIComponent, rectTfContainer, uiSelectorPrefab)

 private:
  std::vector<ember::Ref<UIAvatarSelector>> _selectors;
};

class UITabFrame : public UIComponent {
 public:
  ember::Ref<ember::Node> rectTfContainer;

  ember::Task<> Setup();

  DESCRIBE(UITabFrame, UIComponent, rectTfContainer)
};

}  // namespace emberwall
