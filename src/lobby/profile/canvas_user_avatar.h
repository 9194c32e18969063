// The avatar chooser: every avatar of the profile table to pick from, the pick shown large with its name,
// and Save to wear it. Closing without saving drops the pick.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "lobby/profile/ui_avatar_selector.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_tab_group.h"

namespace emberwall {

struct UserProfileAvatarDataConfig;

// Keeps two states apart: the worn avatar in the profile and the pending pick in
// _selectedAvatarId, which SaveAvatar turns into the worn one. TabAvatar() is null until the tab
// has been cloned.
class CanvasUserAvatar : public UICanvas {
 public:
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutsideClick;
  ember::Ref<ember::ui::Button> btnSave;
  ember::Ref<UITabProfileGroupButton> tabGroupButton;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<UITabAvatar> tabAvatarPrefab;
  ember::Ref<UITabFrame> tabFramePrefab;

  CanvasUserAvatar() { canvasType = ECanvasType::Main; }
  void OnInit() override;
  void UpdateAvatar(const UserProfileAvatarDataConfig* row);
  void OpenTab(ETabProfile tab);
  // Does the switch itself; OpenTab goes through tabGroupButton when there is one and calls this
  // directly otherwise.
  void OnOpenTab(ETabProfile tab);
  void SaveAvatar();
  ETabProfile CurrentTab() const { return currentTab; }
  const std::string& SelectedAvatarId() const { return _selectedAvatarId; }
  UITabAvatar* TabAvatar() const { return tabAvatar.Get(); }

  DESCRIBE(CanvasUserAvatar, UICanvas, imgAvatar, txtName, btnClose, btnOutsideClick, btnSave, tabGroupButton,
           tfContainer, tabAvatarPrefab, tabFramePrefab)

 protected:
  void OnDisable() override;

 private:
  ember::Task<> SetupTabsSync();
  void SetupTabGroupButton();
  void ShowSavedAvatar();

  // A request for the tab already held here is ignored by OnOpenTab.
  ETabProfile currentTab = ETabProfile::None;
  // Both tabs are cloned at run time from the prefabs into tfContainer, so they are not in the
  // DESCRIBE list.
  ember::Ref<UITabAvatar> tabAvatar;
  ember::Ref<UITabFrame> tabFrame;
  // The id of the row last shown in the preview, empty until there has been one.
  std::string _selectedAvatarId;
};

}  // namespace emberwall
