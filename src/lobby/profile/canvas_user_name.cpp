/*
 * Runs the rename dialog: Confirm reads the field, checks the length, grants the gift if it is
 * still due, changes the name and saves, then closes and shows the recap. The profile's
 * isFirstRename flag decides about the gift, and despite its name it is true once the gift has
 * been given.
 */
#include "lobby/profile/canvas_user_name.h"

#include <memory>

#include "config/game_resource.h"
#include "engine/anim/feedback.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/localization.h"
#include "lobby/profile/user_name_rules.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

UserProfileData* Profile() {
  UserData* data = UserResource::Data();
  return data ? data->ProfileData.get() : nullptr;
}

}  // namespace

// Adds the one public reference that the DESCRIBE list in the header leaves out.
void CanvasUserName::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasUserName::UtilityFeedback>("UtilityFeedback", true));
}

void CanvasUserName::OnInit() {
  UICanvas::OnInit();
  auto close = [this] { CloseDirectly(); };
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), close);
  if (btnOutsideClick) btnOutsideClick->onClick.Add(ember::Lifetime(*this), close);
  if (btnConfirm) btnConfirm->onClick.Add(ember::Lifetime(*this), [this] { ConfirmUserName(); });
  SetUpGoFirstGem();
  if (inputUserName) {
    inputUserName->placeholder = ExtensionLocalization::GetString("Profile", "NamePlaceholder", "Your name");
    inputUserName->SetText("");
  }
}

void CanvasUserName::SetUpGoFirstGem() {
  UserProfileData* profile = Profile();
  // The gem hint shows while the gift is still to be had; without a profile it is hidden.
  if (goFirstGem) goFirstGem->SetActive(profile && !profile->isFirstRename.Value());
}

bool CanvasUserName::ValidateUsername() const {
  // The namespace is spelled out because the member of the same name hides the free function.
  return inputUserName && emberwall::ValidateUsername(inputUserName->Text());
}

void CanvasUserName::ConfirmUserName() {
  UserProfileData* profile = Profile();
  if (!profile || !inputUserName) return;
  const std::string name = inputUserName->Text();
  // An empty field counts as length 0 and ends here too: the notice appears, the dialog stays
  // open, and neither gift nor name is touched.
  if (!ValidateUsername()) {
    if (goNoti) goNoti->SetActive(true);
    if (UtilityFeedback) UtilityFeedback->Play();
    return;
  }
  if (goNoti) goNoti->SetActive(false);
  GameResourcePtr gift = AddResourceIsFirst();
  profile->ChangeName(name);
  // The gift and the name are on the disk before the recap plays.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ConfirmUserName");
  CloseDirectly();
  if (!gift) return;
  if (UIManager* screens = UIManager::Find()) {
    if (CanvasRewardRecap* recap = screens->OpenUI<CanvasRewardRecap>()) recap->ShowRewardRecap(gift);
  }
}

GameResourcePtr CanvasUserName::AddResourceIsFirst() {
  UserProfileData* profile = Profile();
  // A null result tells ConfirmUserName to skip the recap.
  if (!profile || profile->isFirstRename.Value()) return nullptr;
  auto gift = std::make_shared<GameResource>(EResourceType::Gem, BigNumber(amountGem));
  UserResource::AddGameResource(gift);
  // Set together with the grant, so a second confirm gets null and no more gems; the hint is
  // refreshed after it because it reads this flag.
  profile->SetFirstRename(true);
  SetUpGoFirstGem();
  return gift;
}

}  // namespace emberwall
