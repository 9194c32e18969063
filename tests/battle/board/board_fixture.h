// A board of 3 x 6 cells two units apart (cell 0 top-left at the origin, rows going down), with its grid and
// board input, and the run's managers as the gameplay scene holds them (the roster, the wallet, the summon
// trails...), over the tests' own small hero table ("roster"). The roster summons from inactive template
// nodes built in code with the components a hero template gives them. A summoned hero shows once its trail
// has landed, 0.6 s later; Fill waits for that, Summon does not.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "../heroes/hero_parts.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/hero_board_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"
#include "battle/run/hero_manager.h"
#include "battle/run/user_in_game_data.h"
#include "battle/run/user_in_game_data_manager.h"
#include "battle/ui/canvas_hero_in_game_info.h"
#include "battle/ui/canvas_hero_in_game_option.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/game_resource.h"
#include "engine/core/engine.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/space/collider.h"
#include "foundation/event_dispatcher.h"
#include "player/user_data_manager.h"
#include "presentation/screens/screen_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

// A level whose summon price a test sets.
class PricedLevel final : public LevelManager {
 public:
  int price = 0;
  int GetSummonPrice() const override { return price; }
  DESCRIBE(PricedLevel, LevelManager)
};

// Doubles every refund of a sold hero.
class DoubleRefund final : public ILegionSoldResourceModifierProvider {
 public:
  int Priority() const override { return 0; }
  void Modify(InGameResource& resource) override { resource.Amount.Set(resource.GetAmount() * BigNumber(2)); }
};

// Records the payloads of one event id while it lives.
class Posted {
 public:
  explicit Posted(EventID id) : id_(id) {
    handle_ = EventDispatcher::Instance().RegisterListener(
        id, [this](const std::any& p) { payloads.push_back(p); });
  }
  ~Posted() { EventDispatcher::Instance().RemoveListener(id_, handle_); }
  std::vector<std::any> payloads;

 private:
  EventID id_;
  EventDispatcher::Handle handle_;
};

class BoardField {
 public:
  static constexpr float kCellStep = 2;
  static constexpr double kTrailLands = 0.7;  // a summon trail's flight, and a little more

  BoardField() : tables_("roster") {
    tables_.PlaceService<UserDataManager>();
    tables_.PlaceService<GameManager>();
    scene = &tables_.Engine().CreateScene("SceneGamePlay");
    prefabs_ = &scene->AddChild("Prefabs");
    prefabs_->SetActive(false);
    level = &scene->AddChild("Level").AddComponent<PricedLevel>();
    PlaceRunManagers(*scene);
    UserInGameDataManager::Ins().LoadUserInGameData();
    MakeScreens();

    ember::Node& board = scene->AddChild("Board");
    slots = &board.AddComponent<SlotManager>();
    grid = &board.AddComponent<CharacterGroupGrid>();
    slots->characterGroupGrid = *grid;
    for (int id = 0; id < 18; ++id) slots->characterGroups.emplace_back(MakeCell(board, id));

    ember::Node& input_node = scene->AddChild("BoardInput");
    ray = &input_node.AddChild("Ray");
    ember::Node& circle = input_node.AddChild("Range");
    input = &input_node.AddComponent<HeroBoardManager>();
    input->tfRay = *ray;
    input->tfTemp = input_node.AddChild("Marker");
    input->tfPreviewAttack = circle;
    input->sprRay = ray->AddComponent<ember::scene::SpriteRenderer>();
    input->sprPreviewAttack = circle.AddComponent<ember::scene::SpriteRenderer>();

    roster = &HeroManager::Ins();
    for (const char* id : {"ash_squire", "cinder_scout", "flame_warden", "magma_brute", "sun_oracle",
                           "phoenix_queen", "ember_titan"}) {
      roster->heroPrefabs.emplace_back(MakePrefab(id));
    }
    Frame();  // the board and its input set themselves up
    roster->Init();
  }
  ~BoardField() {
    if (refund_) LegionSoldResourceModifierPipeline::Unregister(refund_.get());
  }

  // ---- Board
  CharacterGroup& Cell(int id) const { return *slots->characterGroups[static_cast<std::size_t>(id)]; }
  static ember::Vec2 CellPosition(int id) { return {(id % 6) * kCellStep, -(id / 6) * kCellStep}; }

  // ---- Heroes
  HeroManager::Hero Prefab(const std::string& id) { return roster->GetHeroToSummonById(id); }
  HeroBase* Summon(const std::string& id) { return roster->SummonHero(Prefab(id), {0, -10}); }
  // Puts `count` heroes of the id onto the board and lets their trails land.
  void Fill(const std::string& id, int count) {
    for (int i = 0; i < count; ++i) Summon(id);
    Step(kTrailLands);
  }

  // ---- Wallet
  BigNumber Wallet(EInGameResourceType type) {
    return UserInGameDataManager::Ins().GetUserInGameData()->GetInGameResource(type).GetAmount();
  }
  void DoubleRefunds() {
    refund_ = std::make_shared<DoubleRefund>();
    LegionSoldResourceModifierPipeline::Register(refund_);
  }

  void Frame(double seconds = 0.02) { tables_.Engine().Frame(seconds); }
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) Frame();
  }

  ember::Node* scene = nullptr;
  PricedLevel* level = nullptr;
  SlotManager* slots = nullptr;
  CharacterGroupGrid* grid = nullptr;
  HeroBoardManager* input = nullptr;
  ember::Node* ray = nullptr;
  HeroManager* roster = nullptr;

 private:
  CharacterGroup& MakeCell(ember::Node& board, int id) {
    ember::Node& node = board.AddChild("Cell" + std::to_string(id));
    node.SetPosition(CellPosition(id));
    node.AddComponent<ember::BoxCollider>().size = {kCellStep * 0.9f, kCellStep * 0.9f};
    CharacterGroup& cell = node.AddComponent<CharacterGroup>();
    cell.tfCharacterContainer = node.AddChild("Heroes");
    for (int point = 0; point < 6; ++point) {
      ember::Node& at = node.AddChild("Point" + std::to_string(point));
      at.SetPosition({0.1f * static_cast<float>(point), 0});
      cell.posToPutChar.emplace_back(at);
    }
    for (auto* marker : {&cell.goPreSelect, &cell.goSelectedBg, &cell.goLock}) {
      ember::Node& shown = node.AddChild("Marker");
      shown.SetActive(false);
      *marker = shown;
    }
    return cell;
  }

  // The in-run screens the board opens, as bare templates.
  void MakeScreens() {
    screens_.emplace(*scene);
    screens_->AddTemplate<CanvasNotificationInGame>();
    screens_->AddTemplate<CanvasHeroInGameOption>();
    screens_->AddTemplate<CanvasHeroInGameInfo>();
    screens_->StartManager();
  }

  HeroBase& MakePrefab(const std::string& id) {
    ember::Node& node = prefabs_->AddChild(id);
    HeroBase& hero = AddHeroParts(node);
    hero.id = id;
    return hero;
  }

  TableFixture tables_;
  std::optional<ScreenShelf> screens_;
  ember::Node* prefabs_ = nullptr;
  std::shared_ptr<DoubleRefund> refund_;
};

}  // namespace emberwall::testing
