#include "lobby/home/canvas_resource.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/error_reporting.h"
#include "foundation/time_helper.h"
#include "lobby/profile/canvas_user_profile.h"
#include "player/game_resource.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/screens/ui_manager.h"
#include "shell/time_manager_utc.h"

namespace emberwall {

void UIHomeResource::SetTextAmount(std::string text) {
  if (txtAmount) txtAmount->SetText(std::move(text));
}

void CanvasResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasResource::goCountdownRestoreEnergy>("goCountdownRestoreEnergy", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasResource::txtCountdownRestoreEnergy>(
      "txtCountdownRestoreEnergy", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasResource::uiUserProfileInfo>("uiUserProfileInfo", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasResource::txtLevel>("txtLevel", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasResource::imgAvatar>("imgAvatar", true));
  info.methods.push_back(EMBER_METHOD(CanvasResource, OnClickProfile));
}

void CanvasResource::OnInit() {
  UICanvas::OnInit();
  Refresh();
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  if (data && data->ProfileData) {
    data->ProfileData->selectedAvatarId.Subscribe(ember::Lifetime(*this), [this](const std::string& id) {
      GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
      const UserProfileGlobalDataConfig* avatars = loader ? loader->UserProfileConfig() : nullptr;
      if (imgAvatar && avatars) imgAvatar->SetSprite(avatars->GetAvatarById(id));
    });
  }
}

void CanvasResource::OnClickProfile() { UIManager::Ins().OpenUI<CanvasUserProfile>(); }

void CanvasResource::SetVisibleResourceType(const std::vector<EResourceType>& resourceTypes,
                                            bool isVisibleAvatar) {
  ErrorReportingService::WatchCrashCandidate(
      "CanvasResource.SetVisibleResourceType",
      isVisibleAvatar ? "Updating home resource visibility" : "Updating feature resource visibility");
  for (const auto& entry : uiHomeResources) {
    if (!entry) continue;
    const bool shown =
        std::find(resourceTypes.begin(), resourceTypes.end(), entry->resourceType) != resourceTypes.end();
    entry->GetNode().SetActive(shown);
  }
  if (uiUserProfileInfo) uiUserProfileInfo->SetActive(isVisibleAvatar);
}

void CanvasResource::SetVisibleResourcesExceptType(EResourceType exceptType) {
  for (const auto& entry : uiHomeResources) {
    if (entry) entry->GetNode().SetActive(entry->resourceType != exceptType);
  }
}

void CanvasResource::Refresh() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  if (!data || !data->ResourceData) return;
  UserResourceData& wallet = *data->ResourceData;
  for (const auto& entry : uiHomeResources) {
    if (!entry) continue;
    const BigNumber amount = wallet.GetGameResource(entry->resourceType)->GetAmount();
    if (entry->resourceType == EResourceType::Energy) {
      entry->SetTextAmount(amount.ToStringUI() + "/" + std::to_string(wallet.maxEnergy));
    } else {
      entry->SetTextAmount(amount.ToStringUI());
    }
  }
  const bool restoring = !UserResource::IsFullyRestoreEnergy();
  if (goCountdownRestoreEnergy) goCountdownRestoreEnergy->SetActive(restoring);
  if (restoring && txtCountdownRestoreEnergy) {
    txtCountdownRestoreEnergy->SetText(
        TimeHelperUtc::FormatCountdown(TimeManagerUTC::TimeUntilUtc(wallet.energyRestoreEndUTC)));
  }
  if (txtLevel && data->ProfileData) txtLevel->SetText(std::to_string(data->ProfileData->GetLevel()));
}

void CanvasResource::Update() {
  // A few times a second is enough for a bar that only shows amounts.
  since_ += ember::Engine::Current().Time().unscaled_delta;
  if (since_ < 0.25) return;
  since_ = 0;
  Refresh();
}

}  // namespace emberwall
