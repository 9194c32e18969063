/*
 * Shows the infinity tower's record, price and countdown, and turns a tap on play into a load of
 * the tower's scene. OnInit copies the price into `_require`; the price text, the button's look
 * and the tap all test the balance against that copy through HasEnoughTickets. OnClickPlay then
 * has three ways out: the notice of what is missing, a start through the online check, or a start
 * at once when there is no service to check with. The resource bar is a separate screen, opened
 * and closed along with this one.
 */
#include "lobby/modes/canvas_infinity_tower.h"

#include <algorithm>
#include <memory>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "player/infinity_tower_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "shell/game_service_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

void CanvasInfinityTower::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInfinityTower;
  // Both buttons, `txtRecord` and `txtResourceRequire` are used below without a null check, so
  // they must be bound before OnInit runs; the other widgets are tested first.
  info.fields.push_back(MakeField<&C::btnPlay>("btnPlay"));
  info.fields.push_back(MakeField<&C::btnBack>("btnBack"));
  info.fields.push_back(MakeField<&C::txtRecord>("txtRecord"));
  info.fields.push_back(MakeField<&C::txtResourceRequire>("txtResourceRequire"));
  info.fields.push_back(MakeField<&C::txtCountdown>("txtCountdown"));
  info.fields.push_back(MakeField<&C::lseBestStage>("lseBestStage"));
  info.fields.push_back(MakeField<&C::lightSweep>("lightSweep", true));
}

void CanvasInfinityTower::OnInit() {
  UICanvas::OnInit();
  // Cleared before adding, so running OnInit again does not make one tap call the handler twice.
  btnBack->onClick.Clear();
  btnBack->onClick.Add(*this, &CanvasInfinityTower::CloseDirectly);
  btnPlay->onClick.Clear();
  btnPlay->onClick.Add(*this, &CanvasInfinityTower::OnClickPlay);
  const InfinityTowerGlobalDataConfig* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InfinityTowerConfig() : nullptr;
  // Must be set before SetTextRequire below, which compares and prints it. Without the table the
  // price is 0.
  _require = table ? table->playRequire : BigNumber(0);
  if (LocalizeStringEvent* best = lseBestStage.Get()) best->ShowInOwnLabel(*this);
  SetTextBestStage();
  SetTextRequire();
}

void CanvasInfinityTower::Open() {
  UICanvas::Open();
  if (UIManager* screens = UIManager::Find())
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesBloodPath(), false);
}

void CanvasInfinityTower::CloseDirectly() {
  UICanvas::CloseDirectly();
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasResource>();
}

void CanvasInfinityTower::SetTextBestStage() {
  UserDataManager* save = UserDataManager::Find();
  const UserData* data = save ? save->GetUserData() : nullptr;
  // A missing save, a missing section and a negative floor all read as 0: a `bestFloor` of -1
  // shows 0, one of 12 shows 12.
  const int best = data && data->InfinityTowerData ? std::max(0, data->InfinityTowerData->bestFloor) : 0;
  if (LocalizeStringEvent* text = lseBestStage.Get()) {
    text->SetArguments({std::to_string(best)});
    text->RefreshString();
  }
  txtRecord->SetText(std::to_string(best));
}

bool CanvasInfinityTower::HasEnoughTickets() const {
  return UserResource::IsEnoughResource(EResourceType::BloodTicket, _require);
}

void CanvasInfinityTower::SetTextRequire() {
  const bool enough = HasEnoughTickets();
  btnPlay->SetLookOff(!enough);  // a tap then says what is missing
  txtResourceRequire->color = enough ? ember::Color::White() : NotEnoughTextColour();
  txtResourceRequire->SetText(std::string(ToRichTextTag(EResourceType::BloodTicket)) + "x" +
                              _require.ToStringUI());
  if (UILightSweep* sweep = lightSweep.Get()) {
    // Follows the same `enough` as the button's look and the text colour, so the three cannot
    // disagree after a refresh.
    if (enough) {
      sweep->PlayLightSweep();
    } else {
      sweep->StopLightSweep();
    }
  }
}

void CanvasInfinityTower::Update() {
  // The week's countdown; the time to the next ISO week is never negative.
  if (ember::ui::Label* countdown = txtCountdown.Get())
    countdown->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextWeek()));
}

void CanvasInfinityTower::OnClickPlay() {
  // Tested again at the tap, because the balance may have changed since the price was drawn.
  if (!HasEnoughTickets()) {
    // The list has exactly one entry, so `front()` is valid; the same list gives both the notice's
    // sector and the shortfall.
    GameResourceList price{std::make_shared<GameResource>(EResourceType::BloodTicket, _require)};
    UIManager* screens = UIManager::Find();
    if (auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr)
      notice->Open(this, CanvasInsufficientResource::SectorOf(price.front().get()),
                   UserResource::Shortfall(price));
    return;
  }
  GameServiceManager* services = GameServiceManager::Find();
  if (!services) {
    PlayInfinityTower();
    return;
  }
  // The action may run after the screen is gone, so it holds a Ref and tests it instead of using a
  // bare `this`.
  services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasInfinityTower>(this)] {
    if (self) self->PlayInfinityTower();
  });
}

void CanvasInfinityTower::PlayInfinityTower() {
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasBlockRaycast>();
  if (SceneHandler* scenes = SceneHandler::Find())
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::InfinityTower);
}

}  // namespace emberwall
