// A small battlefield for hero tests: a headless engine with the tests' own hero table, and heroes built in
// code with the components a template gives them (no figure unless a test adds one).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "hero_parts.h"
#include "presentation/pools/pool_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

inline std::string HeroTables() {
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "tests/battle/heroes/tables"))
      return (dir / "tests/battle/heroes/tables").string();
  }
  return "tests/battle/heroes/tables";
}

// The run around the heroes as a test sets it: the owned artifacts, the board's tier counts, the run's
// buffs and the wall's restores.
class TestArtifacts : public InGameArtifactManager {
 public:
  std::map<EArtifactType, float> owned, addition;
  BigNumber GetArtifactOwnedValue(EArtifactType type) const override {
    auto found = owned.find(type);
    return BigNumber(found == owned.end() ? 0.f : found->second);
  }
  float GetArtifactAdditionValue(EArtifactType type) const override {
    auto found = addition.find(type);
    return found == addition.end() ? 0.f : found->second;
  }
  DESCRIBE(TestArtifacts, InGameArtifactManager)
};
class TestRoster : public HeroManager {
 public:
  std::map<HeroTier, int> onBoard;
  bool HasHeroesWithTier(HeroTier tier, int count) const override {
    auto found = onBoard.find(tier);
    return found != onBoard.end() && found->second >= count;
  }
  DESCRIBE(TestRoster, HeroManager)
};
class TestBuffs : public HeroBuffManager {
 public:
  std::vector<HeroBuffBase*> active;
  std::vector<HeroBuffBase*> ActiveBuffs() const override { return active; }
  DESCRIBE(TestBuffs, HeroBuffManager)
};
class TestWall : public PlayerWallAbilityController {
 public:
  float restoredPercent = 0;
  void RestoreHpPercent(float percent) override { restoredPercent += percent; }
  DESCRIBE(TestWall, PlayerWallAbilityController)
};

// A plain enemy for heroes to hit: it stands where it is put and never reaches the wall. Add its template to
// the catalogue the pools read, then spawn it with a stat row.
inline constexpr const char* kTestEnemyPath = "Enemy/test_target";
inline void AddTestEnemy(ember::Templates& templates) {
  templates.AddSource(kTestEnemyPath, R"(
<EnemyControllerBase id="test_target" size="0.35"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.35">
  <EnemyAnimationController id="body"/>
</EnemyControllerBase>)");
}
// The shipped template `name` in a test's own catalogue, for what the run's managers spawn from the
// catalogue the pools read (an enemy's death puff).
inline void AddShippedTemplate(ember::Templates& templates, const std::string& name) {
  std::ifstream file(ShippedTemplatesFolder() / (name + ".xml"));
  std::stringstream text;
  text << file.rdbuf();
  templates.AddSource(name, text.str());
}
// A stat row for such an enemy: `hp` hit points, of `type`.
inline EnemyBasicStatDataConfig TestEnemyRow(double hp, EnemyType type = EnemyType::Normal) {
  EnemyBasicStatDataConfig row;
  row.id = "test_target";
  row.type = type;
  row.hp.Set(BigNumber(hp));
  row.attackRange = 0.5f;
  return row;
}
// The rows such enemies read, held apart from the field: a scene's enemies read their row until the engine
// that holds them is gone, so a fixture lists this before HeroField among its bases.
struct TestEnemyRows {
  std::vector<std::unique_ptr<EnemyBasicStatDataConfig>> rows;
  const EnemyBasicStatDataConfig& EnemyRow(double hp, EnemyType type = EnemyType::Normal) {
    rows.push_back(std::make_unique<EnemyBasicStatDataConfig>(TestEnemyRow(hp, type)));
    return *rows.back();
  }
};
inline EnemyControllerBase* SpawnTestEnemy(const EnemyBasicStatDataConfig& row, ember::Vec2 at) {
  auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(kTestEnemyPath, at, 0, 6, 20);
  if (!enemy) return nullptr;
  ModifyStatDataList modifiers;
  enemy->OnInit(modifiers, &row);
  return enemy;
}

class HeroField {
 public:
  // `tables`: the folder the run's tables come from; the tests' own small hero table unless a test plays the
  // shipped cast.
  explicit HeroField(const std::string& tables = HeroTables()) {
    GlobalDataConfigLoader& loader =
        engine.CreateScene("SceneLoading").AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    loader.SetFolder(tables);
    loader.Init();
    scene = &engine.CreateScene("SceneGamePlay");
    ember::Node& run = scene->AddChild("Run");
    artifacts = &run.AddComponent<TestArtifacts>();
    roster = &run.AddComponent<TestRoster>();
    buffs = &run.AddComponent<TestBuffs>();
    ember::Node& wall_node = scene->AddChild("Wall");
    wall = &wall_node.AddComponent<TestWall>();
    PlayerWallController& level_wall = wall_node.AddComponent<PlayerWallController>();
    level_wall.abilityController = wall;
    level = &run.AddComponent<LevelManager>();
    level->playerWall = &level_wall;
    // The rest of the run's managers, as the gameplay scene holds them; the doubles above come first.
    PlaceRunManagers(*scene);
    // The mode's wave spawner, which heroes ask who is alive, and the battlefield's bounds as
    // the gameplay scene sets them.
    mobs = &scene->AddChild("Mob").AddComponent<MobManager>();
    bounds = &scene->AddChild("MapBounds").AddComponent<MapBoundsManager>();
    bounds->boundsMap = {-7.6f, -2.6f, 15.2f, 13.4f};
  }

  const HeroBasicStatDataConfig& Row(const std::string& id) {
    return *GlobalDataConfigLoader::Ins().HeroStatConfig()->GetBasicStatById(id);
  }

  // A hero node with the template's components, not yet initialised.
  HeroBase& Build(const std::string& name = "archer", ember::Vec2 at = {0, 0}) {
    ember::Node& node = scene->AddChild(name);
    node.SetPosition(at);
    return AddHeroParts(node);
  }
  // Built and initialised at level 1, star 0.
  HeroBase& Spawn(const std::string& id = "archer", ember::Vec2 at = {0, 0}) {
    HeroBase& hero = Build(id, at);
    hero.CustomInit(id, 1, 0);
    return hero;
  }
  // The board's 18 cells, empty but for `heroes`, each given on the next cell from 0. The grid learns its
  // cells at the next frame.
  CharacterGroupGrid& Board(const std::vector<HeroBase*>& heroes = {}) {
    ember::Node& board = scene->AddChild("Board");
    auto& grid = board.AddComponent<CharacterGroupGrid>();
    auto& slots = board.AddComponent<SlotManager>();
    slots.characterGroupGrid = grid;
    for (int id = 0; id < 18; ++id) {
      auto& cell = board.AddChild("cell" + std::to_string(id)).AddComponent<CharacterGroup>();
      cell.SetGroupId(id);
      slots.characterGroups.emplace_back(cell);
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      slots.characterGroups[i]->SetHeroList({ember::Ref<HeroBase>(heroes[i])});
      heroes[i]->SetCharacterGroupId(static_cast<int>(i));
    }
    return grid;
  }
  void Step(double seconds, double frame = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }
  double Now() const { return ember::Component::Time().time; }

  ember::Engine engine;
  ember::Node* scene = nullptr;
  TestArtifacts* artifacts = nullptr;
  TestRoster* roster = nullptr;
  TestBuffs* buffs = nullptr;
  TestWall* wall = nullptr;
  LevelManager* level = nullptr;
  MobManager* mobs = nullptr;
  MapBoundsManager* bounds = nullptr;
};

// The baked assets the tests were given (EMBERWALL_ASSETS); empty when none.
inline std::filesystem::path BakedAssets() {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  return assets ? std::filesystem::path(assets) : std::filesystem::path();
}
inline bool HasBakedAssets() { return std::filesystem::exists(BakedAssets() / "rigs"); }

// The tests' own small hero table and plain enemies, with the shipped templates and figures as baked: for a
// hero's deliveries whose clips drive them. Skip a test without baked assets (HasBakedAssets).
class BakedField : public TestEnemyRows, public HeroField {
 public:
  BakedField() : templates((BakedAssets() / "templates").string()) {
    ember::scene::ArtLibrary::Current().SetFolder(BakedAssets());
    AddTestEnemy(templates);
    PoolManager::SetTemplates(&templates);
  }
  ~BakedField() { PoolManager::SetTemplates(nullptr); }

  EnemyControllerBase& Enemy(ember::Vec2 at, double hp = 1000) {
    EnemyControllerBase* enemy = SpawnTestEnemy(EnemyRow(hp), at);
    if (!enemy) throw std::runtime_error("no test enemy could be spawned");
    return *enemy;
  }
  static double Hp(const EnemyControllerBase& enemy) {
    return enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  ember::Templates templates;
};

}  // namespace emberwall::testing
