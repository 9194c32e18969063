// A win or lose screen on the run-UI scene: the parts both screens share (reward rows and their cell, the
// waves line, bonus and continue), a save to pay into, a result of three rewards of which two share a type,
// and the wallet to read. A test's own fixture adds its screen's further parts, then calls Open().
#pragma once

#include <memory>

#include "../run_ui_fixture.h"
#include "battle/flow/level_result.h"
#include "engine/ui/button.h"
#include "player/save_fixture.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall::testing {

inline GameResourcePtr Res(EResourceType type, double amount) {
  return std::make_shared<GameResource>(type, BigNumber(amount));
}

inline double Wallet(EResourceType type) {
  GameResourcePtr held = UserResource::GetResource(type);
  return held ? held->GetAmount().ToDouble() : 0;
}

template <typename Screen>
struct ResultScreenFixture : RunUiFixture {
  UseSmallCampaign campaign;
  Screen& made = MakeScreen();
  Screen* screen = nullptr;
  LevelResult result;

  Screen& MakeScreen() {
    UserDataManager::Ins().SetData(EverySectionFilled());
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    Screen& shelved = AddTemplate<Screen>();
    ember::Node& node = shelved.GetNode();
    shelved.tfResourceRewards = &node.AddChild("rewards");
    ember::Node& cell = node.AddChild("cell");
    auto& prefab = cell.AddComponent<UIGameResource>();
    prefab.tfRoot = &cell.AddChild("root");
    prefab.txtAmount = &AddLabel(cell, "amount");
    cell.SetActive(false);
    shelved.uiGameResourcePrefab = &prefab;
    shelved.txtWave = &AddLabel(node, "txtWave");
    shelved.btnBonus = &AddButton(node, "btnBonus");
    shelved.btnContinue = &AddButton(node, "btnContinue");
    shelved.timeDelay = 0.1f;
    shelved.delayBetweenReward = 0.1f;
    return shelved;
  }
  static ember::ui::Button& AddButton(ember::Node& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<ember::ui::Button>();
  }
  // Rewards of gold, gold again and a third kind, over `waves` of `total`.
  void Open(EResourceType third, double third_amount, int waves, int total) {
    StartManager();
    result.rewards = std::make_shared<GameResourceList>(GameResourceList{
        Res(EResourceType::Gold, 100), Res(third, third_amount), Res(EResourceType::Gold, 50)});
    result.maxWave = waves;
    result.totalWave = total;
    result.hasWave = true;
    screen = manager->template OpenUI<Screen>();
  }
  double RewardOf(EResourceType type) const {
    for (const GameResourcePtr& reward : screen->Rewards())
      if (reward->IsType(type)) return reward->GetAmount().ToDouble();
    return 0;
  }
};

}  // namespace emberwall::testing
