// A run of the tests' own for enemies: a headless engine with a battlefield scene, a level whose wall records
// the hits it takes, floating texts that count what they show, small templates of its own and a stat row per
// test, and helpers to spawn an enemy and step frames. ShippedEnemyField puts the game's own enemies, tables
// and figures on the same field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/move_component.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/infinity_tower_mob_manager.h"
#include "battle/waves/mob_manager.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "foundation/event_dispatcher.h"
#include "foundation/object_pool.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/screen_fixture.h"
#include "presentation/space/game_object_quadtree_root.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

// The wall: records each hit.
class RecordingWall : public PlayerWallController {
 public:
  std::vector<DamageInfo> hits;
  std::vector<BigNumber> share_hits;  // hits of a share of the wall's maximum, without a record
  void TakeDamage(DamageInfo info) override { hits.push_back(info); }
  void TakeDamage(BigNumber damage, bool) override { share_hits.push_back(damage); }
  using PlayerWallController::TakeDamage;
  void Dead() override {}
  DESCRIBE(RecordingWall, PlayerWallController)
};

// The level: a test says what its loss does.
class TestLevel : public LevelManager {
 public:
  std::function<void()> onLose;
  void Lose() override {
    if (onLose) onLose();
  }
  DESCRIBE(TestLevel, LevelManager)
};

inline EnemyBasicStatDataConfig GruntRow() {
  EnemyBasicStatDataConfig row;
  row.id = "grunt";
  row.type = EnemyType::Normal;
  row.hp.Set(BigNumber(100));
  row.dps = 8;
  row.hps = 1;
  row.attackRange = 1;
  row.moveSpeed = 2;
  return row;
}

inline HeroDamageInfo Hit(double damage, const std::string& hero_id = "h1") {
  HeroDamageInfo hit(BigNumber(damage), false, EAbilityKind::NormalAttack);
  hit.heroId = hero_id;
  return hit;
}

// A walker with a melee attack, its parts on its own node.
inline constexpr const char* kGruntTemplate = R"(
<EnemyControllerBase id="grunt" size="0.3" delayDyingTime="0.5"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3" abilities="attack">
  <EnemyAnimationController id="body"/>
  <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>
</EnemyControllerBase>)";

// The baked assets the build made (EMBERWALL_ASSETS), or empty when a test runs without them.
inline std::filesystem::path BakedAssetsFolder() {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "templates")) return {};
  return assets;
}

class EnemyFixture : public ::testing::Test {
 protected:
  EnemyFixture() : EnemyFixture(ShippedTemplatesFolder().string()) {}
  // Templates not added by the test are read from `templates_folder`.
  explicit EnemyFixture(const std::string& templates_folder) : templates(templates_folder) {
    wall.maxWallHp.Set(BigNumber(1000));
    wall_node.SetPosition({0, 0});
    level.playerWall = &wall;
    templates.AddSource("Enemy/grunt", kGruntTemplate);
    templates.AddSource(kTextsTemplate, R"(
<Canvas id="CanvasFloatingObject" with="CanvasFloatingObject" uiFloatingTextPool="texts" floatingTextPrefab="prefabs/text">
  <Rect id="texts" with="GameObjectPoolController"/>
  <Rect id="prefabs" active="false"><UIFloatingText id="text"/></Rect>
</Canvas>)");
    PoolManager::SetTemplates(&templates);
    // The run's own effects (deaths, heals) are the shipped ones, drawn with the shipped art when it is
    // baked.
    if (!BakedAssetsFolder().empty()) ember::scene::ArtLibrary::Current().SetFolder(BakedAssetsFolder());
    PlaceRunManagers(scene);
    AddScreens();
    slain_ = EventDispatcher::Instance().RegisterListener(
        EventID::EnemySlain,
        [this](const std::any& payload) { slain.push_back(Payload<EnemyControllerBase*>(payload)); });
  }
  ~EnemyFixture() override {
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_);
    PoolManager::SetTemplates(nullptr);
  }

  // An enemy from the pool at (x, y), spawned with the row.
  EnemyControllerBase& Spawn(ember::Vec2 at = {0, 10}, const std::string& path = "Enemy/grunt") {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(path, at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, &row);
    return *enemy;
  }
  // An ability of kind T on a child of its own, listed last with the enemy's caster and set up for it.
  template <typename T>
  T& Give(EnemyControllerBase& enemy, const std::string& name = "ability") {
    T& ability = enemy.GetNode().AddChild(name).AddComponent<T>();
    ability.abilityID = name;
    ability.Setup(&enemy);
    enemy.AbilityCaster()->RegisterAbility(&ability);
    return ability;
  }
  // The enemy's first ability of kind T, or null.
  template <typename T>
  static T* AbilityOfKind(EnemyControllerBase& enemy) {
    for (const auto& listed : enemy.AbilityCaster()->abilities) {
      if (auto* found = dynamic_cast<T*>(listed.Get())) return found;
    }
    return nullptr;
  }

  // The battlefield's bounds, x from -5 to 5 and y from -3 to 17, with one lane point at (0, 15).
  MapBoundsManager& MakeBounds() {
    ember::Node& node = scene.AddChild("Bounds");
    MapBoundsManager& bounds = node.AddComponent<MapBoundsManager>();
    bounds.boundsMap = {-5, -3, 10, 20};
    ember::Node& lane = node.AddChild("Lane");
    lane.SetPosition({0, 15});
    bounds.tfSpawnPoints.emplace_back(lane);
    return bounds;
  }

  // The hero board behind the wall: 3 rows of 6 cells, two units apart, cell 0 at (-5, -5), rows going
  // down. Set up by the next frame.
  std::vector<CharacterGroup*> MakeBoard() {
    ember::Node& board = scene.AddChild("Board");
    SlotManager& slots = board.AddComponent<SlotManager>();
    CharacterGroupGrid& grid = board.AddComponent<CharacterGroupGrid>();
    slots.characterGroupGrid = grid;
    std::vector<CharacterGroup*> cells;
    for (int id = 0; id < 18; ++id) {
      ember::Node& node = board.AddChild("Cell" + std::to_string(id));
      node.SetPosition(
          {-5.0f + 2.0f * static_cast<float>(id % 6), -5.0f - 2.0f * static_cast<float>(id / 6)});
      CharacterGroup& cell = node.AddComponent<CharacterGroup>();
      cell.tfCharacterContainer = node.AddChild("Heroes");
      slots.characterGroups.emplace_back(cell);
      cells.push_back(&cell);
    }
    engine.Frame(1.0 / 60);
    return cells;
  }
  // A bare hero standing in the cell.
  HeroBase& PutHero(CharacterGroup& cell) {
    ember::Node& node = cell.tfCharacterContainer->AddChild("Hero");
    node.AddComponent<MoveByWalkComponent>();
    node.AddComponent<HeroBasicStatModifier>();
    node.AddComponent<HeroAbilityCaster>();
    node.AddComponent<HeroAnimationController>();
    HeroStatusApplier& status = node.AddComponent<HeroStatusApplier>();
    HeroBase& hero = node.AddComponent<HeroBase>();
    hero.statusApplier = status;
    status.Setup(&hero);
    CharacterGroup::HeroQueue heroes = cell.HeroInGroupQueue();
    heroes.emplace_back(hero);
    cell.SetHeroList(heroes);
    return hero;
  }

  // As Spawn, with a row of its own: the enemy keeps the row it was given, so rows that differ cannot share
  // the fixture's one.
  EnemyControllerBase& SpawnWithRow(const EnemyBasicStatDataConfig& own, ember::Vec2 at = {0, 10}) {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/grunt", at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    own_rows_.push_back(own);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, &own_rows_.back());
    return *enemy;
  }

  static constexpr const char* kTextsTemplate = "Test/FloatingTexts";

  // A screen manager whose shelf carries the run's floating-text screen, as the gameplay scene's does.
  void AddScreens() {
    shelf_.emplace(scene);
    templates.Instantiate(kTextsTemplate, shelf_->shelf);
    shelf_->StartManager();
    screens = shelf_->manager;
  }

  // How many floating texts the run's floating-text screen has made so far (each shown text takes a free
  // one).
  std::size_t TextsShown() const {
    CanvasFloatingObject* texts =
        screens->IsOpened<CanvasFloatingObject>() ? screens->GetUI<CanvasFloatingObject>() : nullptr;
    auto* pool = texts ? texts->uiFloatingTextPool.Get() : nullptr;
    return pool ? pool->ObjectList().size() : 0;
  }
  void Step(double seconds, double frame = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& wall_node = scene.AddChild("Wall");
  RecordingWall& wall = wall_node.AddComponent<RecordingWall>();
  TestLevel& level = scene.AddChild("Level").AddComponent<TestLevel>();
  ember::Templates templates;
  UIManager* screens = nullptr;
  EnemyBasicStatDataConfig row = GruntRow();
  std::vector<EnemyControllerBase*> slain;

 private:
  std::deque<EnemyBasicStatDataConfig> own_rows_;
  std::optional<ScreenShelf> shelf_;
  EventDispatcher::Handle slain_;
};

// The field with the game's own content: the shipped enemy templates, tables and figures, a spawner for
// summons, a battlefield of 9 x 14 units above the wall and the spatial index. Enemies are spawned as the
// spawner spawns them, with their own stat rows. `towerSpawner`: the infinity tower's wave spawner in place
// of the plain one, for waves a test starts through it.
class ShippedEnemyField : public EnemyFixture {
 protected:
  ShippedEnemyField() : ShippedEnemyField(false) {}
  explicit ShippedEnemyField(bool towerSpawner) : EnemyFixture((BakedAssetsFolder() / "templates").string()) {
    if (BakedAssetsFolder().empty()) return;
    wall_node.SetPosition({0, -3});  // the wall's front, as on the game's field
    ember::scene::ArtLibrary::Current().SetFolder(BakedAssetsFolder());
    GlobalDataConfigLoader& tables = ::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    tables.SetFolder((BakedAssetsFolder() / "tables").string());
    tables.Init();
    MobManager::UseTemplates(&templates);
    // The screens a great boss opens, as the run's catalogue has them, with the sprites they draw.
    UIManager::SetTemplates(&templates);
    engine.Service<ember::ui::UiSystem>().AddAtlas(std::make_shared<ember::render::Atlas>(
        ember::render::Atlas::Load(BakedAssetsFolder().string(), "ui")));
    CameraShakeController::UseTemplates(
        &templates);  // a boss's blow shakes the camera of a field that has one
    scene.AddChild("Space").AddComponent<GameObjectQuadtreeRoot>();
    bounds = &scene.AddChild("Bounds").AddComponent<MapBoundsManager>();
    bounds->boundsMap = {-4.5f, -3, 9, 14};
    ember::Node& spawner = scene.AddChild("Mob");
    mob =
        towerSpawner ? &spawner.AddComponent<InfinityTowerMobManager>() : &spawner.AddComponent<MobManager>();
    mob->Init();
  }
  ~ShippedEnemyField() override {
    MobManager::UseTemplates(nullptr);
    UIManager::SetTemplates(nullptr);
    CameraShakeController::UseTemplates(nullptr);
  }
  void SetUp() override {
    if (BakedAssetsFolder().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  }

  // As the base's, and one of the spawner's living, as a wave's enemy is.
  EnemyControllerBase& Spawn(ember::Vec2 at = {0, 10}, const std::string& path = "Enemy/grunt") {
    EnemyControllerBase& enemy = EnemyFixture::Spawn(at, path);
    mob->AddEnemiesAlive(enemy);
    return enemy;
  }
  // One of the game's enemies from its pool at `at`, spawned with its own row; null without a template.
  EnemyControllerBase* SpawnShipped(const std::string& id, ember::Vec2 at) {
    const PoolEntry* entry = mob->GetEnemyPoolEntry(id);
    if (!entry) return nullptr;
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, at);
    if (!enemy) return nullptr;
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, nullptr);
    mob->AddEnemiesAlive(*enemy);  // one of the spawner's living, as a wave's enemy is
    return enemy;
  }
  // How often the enemy was reported slain.
  int SlainCount(const EnemyControllerBase* enemy) const {
    return static_cast<int>(std::count(slain.begin(), slain.end(), enemy));
  }

  MapBoundsManager* bounds = nullptr;
  MobManager* mob = nullptr;
};

}  // namespace emberwall::testing
