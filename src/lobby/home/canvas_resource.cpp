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
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "foundation/error_reporting.h"
#include "foundation/time_helper.h"
#include "lobby/legion/hero_display_stats.h"
#include "lobby/profile/canvas_user_profile.h"
#include "player/game_resource.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/ui_manager.h"
#include "shell/time_manager_utc.h"

namespace emberwall {

void UIHomeResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHomeResource::imgIcon>("imgIcon", true));
}

void UIHomeResource::SetTextAmount(std::string text) {
  if (txtAmount) txtAmount->SetText(std::move(text));
}

ember::Vec2 UIHomeResource::Icon() const { return imgIcon ? imgIcon->WorldPosition() : WorldPosition(); }

// ---- The profile block

void UIUserProfileInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIUserProfileInfo::txtLevel>("txtLevel", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::imgAvatar>("imgAvatar", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::animatedBar>("animatedBar", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::txtXp>("txtXp", true));
}

namespace {

UserProfileData* Profile() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->ProfileData.get() : nullptr;
}

}  // namespace

void UIUserProfileInfo::Setup() {
  subscriptions_ = std::make_shared<int>(0);
  UserProfileData* profile = Profile();
  if (!profile) return;
  const ember::Lifetime life(subscriptions_);
  profile->selectedAvatarId.Subscribe(life, [this](const std::string& id) { UpdateAvatar(id); });
  profile->currentExp.Subscribe(life, [this](int exp) { UpdateXp(exp); });
  profile->level.Subscribe(life, [this](int level) { UpdateLevel(level); });
}

void UIUserProfileInfo::OnDestroy() { subscriptions_.reset(); }

void UIUserProfileInfo::UpdateLevel(int level) {
  if (txtLevel) txtLevel->SetText(std::to_string(level));
  UserProfileData* profile = Profile();
  UpdateXpProgress(profile ? profile->currentExp.Value() : 0, level);
}

void UIUserProfileInfo::UpdateXp(int exp) {
  UserProfileData* profile = Profile();
  UpdateXpProgress(exp, profile ? profile->GetLevel() : 1);
}

void UIUserProfileInfo::UpdateXpProgress(int exp, int level) {
  if (!animatedBar) return;
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const UserProfileGlobalDataConfig* table = loader ? loader->UserProfileConfig() : nullptr;
  const int xpRequire = table ? table->GetXpRequire(level) : 0;
  const int shown = std::clamp(exp, 0, std::max(xpRequire, 0));
  const float to = xpRequire > 0 ? static_cast<float>(shown) / static_cast<float>(xpRequire) : 1.0f;
  bar_tween_.Kill();
  // A level just reached starts its bar from empty, not from the last level's fill.
  if (to < shown_fraction_) shown_fraction_ = 0;
  if (barSeconds > 0 && GetNode().ActiveInHierarchy()) {
    bar_tween_ =
        ember::TweenFloat(ember::Lifetime(*this), shown_fraction_, to, barSeconds, [this](float value) {
          shown_fraction_ = value;
          if (animatedBar) animatedBar->SetValue(value);
        });
  } else {
    shown_fraction_ = to;
    animatedBar->SetValue(to);
  }
  UpdateXpText(shown, xpRequire);
}

void UIUserProfileInfo::UpdateXpText(int exp, int xpRequire) {
  if (txtXp) txtXp->SetText(FormatXpProgress(exp, xpRequire));
}

std::string UIUserProfileInfo::FormatXpValue(int value) { return FormatGrouped(value); }

void UIUserProfileInfo::UpdateAvatar(const std::string& id) {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const UserProfileGlobalDataConfig* avatars = loader ? loader->UserProfileConfig() : nullptr;
  if (imgAvatar && avatars) imgAvatar->SetSprite(avatars->GetAvatarById(id));
}

// ---- The bar

void CanvasResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasResource::goCountdownRestoreEnergy>("goCountdownRestoreEnergy", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasResource::txtCountdownRestoreEnergy>(
      "txtCountdownRestoreEnergy", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasResource::uiUserProfileInfo>("uiUserProfileInfo", true));
  info.methods.push_back(EMBER_METHOD(CanvasResource, OnClickProfile));
}

void CanvasResource::Open() {
  UICanvas::Open();
  Refresh();
  if (uiUserProfileInfo) uiUserProfileInfo->Setup();
}

void CanvasResource::OnInit() {
  UICanvas::OnInit();
  Refresh();
  if (uiUserProfileInfo) uiUserProfileInfo->Setup();
  initialized_ = true;
  RegisterRewardTargets();
}

void CanvasResource::RegisterRewardTargets() {
  UIManager* screens = UIManager::Find();
  CanvasBustingResource* flights = screens && screens->HasScreen<CanvasBustingResource>()
                                       ? screens->GetUI<CanvasBustingResource>()
                                       : nullptr;
  if (!flights) return;
  if (auto* rect = GetNode().GetComponent<ember::ui::Rect>()) rect->Rebuild();
  for (const auto& entry : uiHomeResources) {
    if (entry && entry->resourceType != EResourceType::Scroll)
      flights->SetupDictionary(entry->resourceType, entry->Icon());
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
  if (uiUserProfileInfo) uiUserProfileInfo->GetNode().SetActive(isVisibleAvatar);
  // The row closes up around the entries shown: reward icons fly to where they now stand.
  if (initialized_) RegisterRewardTargets();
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
}

void CanvasResource::Update() {
  // A few times a second is enough for a bar that only shows amounts.
  since_ += ember::Engine::Current().Time().unscaled_delta;
  if (since_ < 0.25) return;
  since_ = 0;
  Refresh();
}

}  // namespace emberwall
