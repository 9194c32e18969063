/*
 * Runs the avatar chooser: OnInit wires the buttons, shows the avatar stored in the profile and
 * starts the coroutine that builds the two tabs. A pick in the Avatar tab comes back through
 * OnAvatarSelect to UpdateAvatar, which changes the preview and _selectedAvatarId but not the
 * profile. SaveAvatar writes the pick to the profile, and disabling the canvas resets the preview
 * from there.
 */
#include "lobby/profile/canvas_user_avatar.h"

#include <stdexcept>

#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "lobby/profile/canvas_user_profile.h"
#include "lobby/profile/ui_avatar_selector.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

UserProfileData* Profile() {
  UserData* data = UserResource::Data();
  return data ? data->ProfileData.get() : nullptr;
}

const UserProfileGlobalDataConfig* Avatars() { return GlobalDataConfigLoader::Ins().UserProfileConfig(); }

}  // namespace

void CanvasUserAvatar::OnInit() {
  UICanvas::OnInit();
  auto close = [this] { CloseDirectly(); };
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), close);
  if (btnOutsideClick) btnOutsideClick->onClick.Add(ember::Lifetime(*this), close);
  if (btnSave) btnSave->onClick.Add(ember::Lifetime(*this), [this] { SaveAvatar(); });
  ShowSavedAvatar();
  // OnInit does not wait for this task, so the canvas can be used or disabled while the tabs are
  // still missing; code that touches them tests them first.
  SetupTabsSync();
}

void CanvasUserAvatar::ShowSavedAvatar() {
  UserProfileData* profile = Profile();
  const UserProfileGlobalDataConfig* avatars = Avatars();
  if (profile && avatars) UpdateAvatar(avatars->GetAvatarConfigById(profile->selectedAvatarId.Value()));
}

// A null row leaves both the preview and the pending pick as they were.
void CanvasUserAvatar::UpdateAvatar(const UserProfileAvatarDataConfig* row) {
  if (!row) return;
  const UserProfileGlobalDataConfig* avatars = Avatars();
  if (imgAvatar && avatars) imgAvatar->SetSprite(avatars->GetAvatarById(row->id));
  if (txtName) txtName->SetText(row->GetName());
  _selectedAvatarId = row->id;
}

ember::Task<> CanvasUserAvatar::SetupTabsSync() {
  if (!tabAvatar && tabAvatarPrefab && tfContainer) {
    ember::Node& node = ember::Clone(tabAvatarPrefab->GetNode(), *tfContainer);
    // The clone stays hidden until the OpenTab at the end shows one of the two, so a half-filled
    // tab is not seen.
    node.SetActive(false);
    tabAvatar = node.GetComponent<UITabAvatar>();
    if (UITabAvatar* tab = tabAvatar.Get()) {
      co_await tab->Setup();
      // Setup clears OnAvatarSelect, so the callback has to go in after it. The tab is tested
      // again because it may be gone once the wait is over.
      if (tabAvatar)
        tabAvatar->OnAvatarSelect = [this](const UserProfileAvatarDataConfig& row) { UpdateAvatar(&row); };
    }
  }
  if (!tabFrame && tabFramePrefab && tfContainer) {
    ember::Node& node = ember::Clone(tabFramePrefab->GetNode(), *tfContainer);
    node.SetActive(false);
    tabFrame = node.GetComponent<UITabFrame>();
    if (UITabFrame* tab = tabFrame.Get()) co_await tab->Setup();
  }
  if (auto* rect = tfContainer ? tfContainer->GetComponent<ember::ui::Rect>() : nullptr) rect->Rebuild();
  SetupTabGroupButton();
  OpenTab(ETabProfile::Avatar);
}

void CanvasUserAvatar::SetupTabGroupButton() {
  if (!tabGroupButton) return;
  tabGroupButton->Setup();
  tabGroupButton->SetupUITabButton([this](ETabProfile tab) { OnOpenTab(tab); });
  // With None here, the OpenTab that follows gets past the equality test in OnOpenTab; if Avatar
  // were still held, both hidden clones would stay hidden.
  currentTab = ETabProfile::None;
}

void CanvasUserAvatar::OpenTab(ETabProfile tab) {
  if (tabGroupButton)
    tabGroupButton->OnClickSelectTab(tab);
  else
    OnOpenTab(tab);
}

void CanvasUserAvatar::OnOpenTab(ETabProfile tab) {
  if (tab == currentTab) return;
  currentTab = tab;
  auto show = [](const auto& ref, bool on) {
    if (ref) ref->GetNode().SetActive(on);
  };
  switch (tab) {
    case ETabProfile::None: return;
    case ETabProfile::Avatar:
      show(tabAvatar, true);
      show(tabFrame, false);
      return;
    case ETabProfile::Frame:
      show(tabAvatar, false);
      show(tabFrame, true);
      return;
  }
  throw std::out_of_range("tab");
}

void CanvasUserAvatar::SaveAvatar() {
  if (UserProfileData* profile = Profile()) {
    // The profile must take the pick before the close, because OnDisable reloads _selectedAvatarId
    // from the profile and would overwrite it.
    profile->ChangeAvatar(_selectedAvatarId);
    if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("SaveAvatar");
  }
  CloseDirectly();
  UIManager::Ins().OpenUI<CanvasUserProfile>();
}

void CanvasUserAvatar::OnDisable() {
  UICanvas::OnDisable();
  // An unsaved pick is dropped; the tabs may not exist yet, or no longer.
  if (tabAvatar || tabFrame) OpenTab(ETabProfile::Avatar);
  if (tabAvatar) tabAvatar->DisableAllSelector();
  ShowSavedAvatar();
}

}  // namespace emberwall
