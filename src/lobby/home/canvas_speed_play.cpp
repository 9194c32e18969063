/*
 * Applies the player's choice between normal and double speed to the game, the dialog and the main
 * menu, and pays the one-time gift. OnInit reads the speed from GameManager and sets the switch,
 * texts and banner. A later flip goes through OnChangeStatus to SetSpeedGame, which pays the gift
 * if it is due, sets the speed and redraws the dialog. The switch and SetTextStatus count true as
 * normal speed, while SetSpeedGame, GameManager and the menu count true as double speed, so the
 * flag is negated at each crossing.
 */
#include "lobby/home/canvas_speed_play.h"

#include <memory>

#include "battle/flow/game_manager.h"
#include "config/game_resource.h"
#include "lobby/home/canvas_main_menu.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

UserCampaignData* Campaign() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

// Missing campaign data counts as not claimed.
bool FirstBonusClaimed() {
  const UserCampaignData* campaign = Campaign();
  return campaign && campaign->HasClaimedFirstX2SpeedReward;
}

}  // namespace

// Adds the members that the header's DESCRIBE list, which has only the two sprite names, leaves
// out.
void CanvasSpeedPlay::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasSpeedPlay::btnClose>("btnClose", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::outsideClick>("outsideClick", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::tgStatus>("tgStatus", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::goTextActive>("goTextActive", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::goTextDeActive>("goTextDeActive", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::goBonus>("goBonus", true));
  info.fields.push_back(MakeField<&CanvasSpeedPlay::imgBanner>("imgBanner", true));
  info.methods.push_back(EMBER_METHOD(CanvasSpeedPlay, CloseCanvasSpeed));
}

void CanvasSpeedPlay::OnInit() {
  UICanvas::OnInit();
  // Negated because IsSpeed means double speed: at double speed normal is false, so the switch
  // starts off.
  const bool normal = !GameManager::Ins().IsSpeed();
  // The switch is set before its listener, so that setting it changes nothing.
  if (ember::ui::Toggle* toggle = tgStatus.Get()) {
    toggle->SetOn(normal, true);
    toggle->onChanged.Add(*this, &CanvasSpeedPlay::OnChangeStatus);
  }
  SetTextStatus(normal);
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(*this, &CanvasSpeedPlay::CloseCanvasSpeed);
  if (ember::ui::Button* button = outsideClick.Get())
    button->onClick.Add(*this, &CanvasSpeedPlay::CloseCanvasSpeed);
}

void CanvasSpeedPlay::SetTextStatus(bool isOn) {
  if (ember::ui::Image* banner = imgBanner.Get()) {
    // The names follow double speed, not the switch: isOn true means normal speed and picks
    // sprOff. An empty name leaves the banner as it is.
    const std::string& sprite = isOn ? sprOff : sprOn;
    if (!sprite.empty()) banner->SetSprite(sprite);
  }
  SetShown(goTextActive, isOn);
  SetShown(goTextDeActive, !isOn);
  // The gift is advertised only at normal speed and while unclaimed, so after the claim a return
  // to normal speed no longer shows it.
  SetShown(goBonus, isOn && !FirstBonusClaimed());
}

void CanvasSpeedPlay::OnChangeStatus(bool isOn) { SetSpeedGame(!isOn); }

// Turning the switch off, for example, arrives here as true: an unclaimed gift of 100 gems is
// paid, the speed is set, and SetTextStatus(false) shows sprOn and goTextDeActive. A second change
// to double speed finds the flag set and skips the gift.
void CanvasSpeedPlay::SetSpeedGame(bool isOn) {
  UserCampaignData* campaign = Campaign();
  if (isOn && campaign && !campaign->HasClaimedFirstX2SpeedReward) {
    campaign->HasClaimedFirstX2SpeedReward = true;
    auto gift = std::make_shared<GameResource>(EResourceType::Gem, BigNumber(kFirstSpeedGems));
    // The recap below receives this same object, so it shows exactly what was added.
    UserResource::AddGameResource(gift);
    // The gift and its flag are on the disk before the recap plays.
    if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("SetSpeedGame");
    if (UIManager* screens = UIManager::Find()) {
      if (CanvasRewardRecap* recap = screens->OpenUI<CanvasRewardRecap>()) recap->ShowRewardRecap(gift);
    }
  }
  // Runs with or without a gift, and also when there is no campaign data.
  GameManager::Ins().SetSpeed(isOn);
  SetTextStatus(!isOn);
  if (UIManager* screens = UIManager::Find()) {
    if (screens->IsLoaded<CanvasMainMenu>()) {
      if (CanvasMainMenu* menu = screens->GetUI<CanvasMainMenu>()) menu->SetStatusSpeedGame(isOn);
    }
  }
}

}  // namespace emberwall
