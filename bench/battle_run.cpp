/*
 * Runs the real game without a visible window, so that a benchmark can time its frames. The
 * constructor opens the app on a temporary data folder holding a copied save and steps it to the
 * lobby; EnterRun then loads a campaign battle, and the board, wall, waves and crowd are set up
 * through the game's own managers. Those managers belong to the run, so the battle calls come
 * between EnterRun and LeaveRun, while the app and the folder last as long as the object. Errors
 * the game logs gather in one list, which TakeReports empties.
 */
#include "battle_run.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "app/game_startup.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/abilities/elite_abilities.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_summon_abilities.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/modifiers/modify_stat_data_list.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/window/window.h"
#include "platform/data_folder.h"
#include "presentation/pools/pool_manager.h"
#include "shell/platform_screens.h"
#include "shell/startup/scene_handler.h"

namespace ember::bench {
namespace {

using emberwall::EnemyControllerBase;
using emberwall::EnemyType;
using emberwall::GameManager;
using emberwall::HeroManager;
using emberwall::HeroTier;

// The order matters twice: CellsByTier and FillBoard both deal cells by index modulo 5, and must
// agree for successive boards to carry on through the roster.
constexpr HeroTier kTiers[] = {HeroTier::Common, HeroTier::Rare, HeroTier::Epic, HeroTier::Legend,
                               HeroTier::Mythic};
constexpr int kCells = 18;

// Null while no run stands, so callers test it before use.
emberwall::MobManager* Mobs() {
  GameManager* game = GameManager::Find();
  return game ? game->GetMobManager() : nullptr;
}

// Sets an environment variable for its scope, and puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied, since the pointer from getenv may not survive the setenv below. A
  // null `value` unsets the variable for the scope. `name` is kept as a pointer and must outlive
  // the object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // Kept apart from the text, so that a variable set to an empty string is put back as empty
    // rather than removed.
    had_ = std::getenv(name) != nullptr;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// An enemy with an ability that calls allies: they take its raised hit points, so they would never fall and
// the field would grow all through the run.
bool CallsAllies(emberwall::EnemyControllerBase& enemy) {
  const Node& node = enemy.GetNode();
  return node.GetComponentInChildren<emberwall::EnemyAbilitySummoning>() ||
         node.GetComponentInChildren<emberwall::EnemyMissingSummonAbility>() ||
         node.GetComponentInChildren<emberwall::EnemyDeathSummonAbility>() ||
         node.GetComponentInChildren<emberwall::EnemyAbilityCrazyGoose>() ||
         node.GetComponentInChildren<emberwall::EnemyAbilityHornHorn>();
}

// The battle scene must be gone as well, so that LeaveRun does not report the lobby while the run
// is still loaded.
bool InLobby(app::App& app) {
  Node* lobby = app.GetEngine().FindScene("SceneLobby");
  return lobby && lobby->FindDescendant("btnPlay") && !app.GetEngine().FindScene("SceneGamePlay");
}

}  // namespace

// A non-empty EMBERWALL_ASSETS wins; otherwise the folder beside the executable is taken. If the
// link cannot be read the path comes out as plain "assets", relative to the working directory.
std::filesystem::path AssetsFolder() {
  if (const char* set = std::getenv("EMBERWALL_ASSETS"); set && *set) return set;
  std::error_code ignored;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return self.parent_path() / "assets";
}

std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The kernel gives the figure in kB after the label: "VmRSS: 2048 kB" yields 2048 * 1024 =
    // 2097152 bytes. stoull skips the leading blanks and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
  }
  return 0;
}

// Does not throw for the failures it checks: it fills error_ and returns early, leaving app_ null
// if the app was not opened. The fixed seed makes the crowd's picks and places repeat from one run
// to the next.
BattleRun::BattleRun(bool real_clock) : rng_(std::make_unique<Random>(7)) {
  std::string pattern = (std::filesystem::temp_directory_path() / "emberwall-bench-XXXXXX").string();
  // mkdtemp writes the folder's final name over the X's in place, so `pattern` is the real path
  // afterwards.
  if (!::mkdtemp(pattern.data())) {
    error_ = "cannot make a temporary data folder";
    return;
  }
  data_path_ = pattern;
  data_ = platform::DataFolder::Open(data_path_, error_);
  if (!data_) return;
  // A player past the tutorials, whose start leads to the lobby rather than into the first tutorial.
  std::error_code copied;
  std::filesystem::copy_file(EMBERWALL_BENCH_SAVE, data_path_ / "userdata.json", copied);
  if (copied) {
    error_ = std::string("cannot copy the save ") + EMBERWALL_BENCH_SAVE + ": " + copied.message();
    return;
  }
  // Both callbacks hold `this`, so the sink must be replaced before the object goes; the
  // destructor does that. Lower log levels are dropped.
  SetLogSink({
      .line =
          [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) reports_.emplace_back(text);
          },
      .exception =
          [this](const std::exception& error, std::string_view where) {
            reports_.push_back(std::string(where) + ": " + error.what());
          },
  });
  app::AppSetup setup;
  setup.window = app::WindowKind::kHeadless;  // GL, so that every page has its texture
  setup.assets = AssetsFolder();
  setup.data = data_path_;
  // The sound as a player's game has it: mixed on the device's own thread, not moved on inside the frame
  // as a run without a device does. The device is OpenAL's that plays to nowhere, so nothing is heard.
  setup.sound_device = true;
  setup.virtual_clock = !real_clock;
  const auto start = std::chrono::steady_clock::now();
  auto since = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  {
    // The variables need to hold just while the app opens its device; the block's end restores
    // them. The first is cleared so that a driver chosen in the environment does not override the
    // choice made here.
    ScopedEnv no_dummy("SDL_AUDIODRIVER", nullptr);
    ScopedEnv silent_device("ALSOFT_DRIVERS", "null");
    app_ = app::App::Open(setup, error_);
  }
  if (!app_) {
    error_ = "no hidden window (SDL_VIDEODRIVER=offscreen?): " + error_;
    return;
  }
  emberwall::InstallDesktopPlatform(app_->GetEngine(), app_->GetTemplates(), data_path_);
  emberwall::StartGame(*app_, data_path_);
  Frame();
  // Both times count from before the app was opened, so lobby_seconds_ includes
  // first_frame_seconds_.
  first_frame_seconds_ = since();
  if (!FramesUntil([this] { return InLobby(*app_); }, 30)) error_ = "the lobby did not show";
  lobby_seconds_ = since();
}

// The order counts: the game quits while its app still lives, the app goes while the sink can
// still take its errors, and the folder is deleted last, once nothing has it open. An empty path
// means no folder was made.
BattleRun::~BattleRun() {
  if (app_) emberwall::QuitGame(*app_);
  app_.reset();
  SetLogSink({});
  data_.reset();
  std::error_code ignored;
  if (!data_path_.empty()) std::filesystem::remove_all(data_path_, ignored);
}

bool BattleRun::EnterRun() {
  Frames(30);  // the lobby's own pop-ups settle
  emberwall::SceneHandler::Ins().LoadScene(emberwall::EGameScene::GamePlay,
                                           emberwall::ELoadSceneType::Transition,
                                           emberwall::EGamePlayMode::Campaign);
  // The scene loads over many frames, so the game is stepped until the level, spawner and heroes
  // all exist and the state is GamePlay, for at most 1800 frames.
  bool built = FramesUntil(
      [] {
        GameManager* game = GameManager::Find();
        return emberwall::LevelManager::Find() && Mobs() && emberwall::HeroManager::Find() && game &&
               game->IsGameState(emberwall::EGameState::GamePlay);
      },
      30);
  if (!built) {
    // Says how far the start-up came: the scenes, and which of the run's managers stand.
    std::string scenes;
    for (std::size_t i = 0; i < app_->GetEngine().SceneCount(); ++i)
      scenes += " " + app_->GetEngine().SceneAt(i).Name();
    reports_.push_back("scenes" + scenes + (emberwall::LevelManager::Find() ? ", a level" : ", no level") +
                       (Mobs() ? ", a spawner" : ", no spawner") +
                       (emberwall::HeroManager::Find() ? ", heroes" : ", no heroes"));
    return false;
  }
  Frames(180);  // the start rule: the free spins and their trails
  return true;
}

// Undoes the pause and the speed from SetSpeed before the scene is cleaned up and the lobby
// loaded. Needs a standing run. Enemy ids and the kinds placed are kept, so they carry over to the
// next run.
bool BattleRun::LeaveRun() {
  GameManager& game = GameManager::Ins();
  game.SetPauseState(false);
  game.SetGameSpeed(1);
  game.CleanUpScene(emberwall::EGameScene::GamePlay);
  emberwall::SceneHandler::Ins().LoadScene(
      emberwall::EGameScene::Lobby, emberwall::ELoadSceneType::Transition, emberwall::EGamePlayMode::None);
  return FramesUntil([this] { return InLobby(*app_); }, 30);
}

namespace {

// How many of the board's cells each tier takes: the tiers in turn, from Common up.
std::map<HeroTier, std::size_t> CellsByTier() {
  std::map<HeroTier, std::size_t> cells;
  // 18 cells over five tiers: Common, Rare and Epic get 4 each, Legend and Mythic 3.
  for (int cell = 0; cell < kCells; ++cell) ++cells[kTiers[cell % 5]];
  return cells;
}

}  // namespace

// Lists the available heroes that the manager can supply a prefab for. A tier appears in the map
// once it has an id, so no list is empty. The whole map is empty when the manager or a config is
// missing, which FillBoard turns into 0 placed.
std::map<HeroTier, std::vector<std::string>> BattleRun::RosterByTier() const {
  using namespace emberwall;
  HeroManager* heroes = HeroManager::Find();
  const GeneralGlobalDataConfig* general = GlobalDataConfigLoader::Ins().GeneralConfig();
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  std::map<HeroTier, std::vector<std::string>> byTier;
  if (!heroes || !general || !table) return byTier;
  for (const std::string& id : general->availableHeroIds) {
    if (heroes->GetHeroToSummonById(id)) byTier[table->GetHeroTierById(id)].push_back(id);
  }
  return byTier;
}

// The tier needing the most boards decides, with the division rounded up: 9 Common heroes at 4
// cells a board take (9 + 3) / 4 = 3 boards. Without a roster the answer is 1.
int BattleRun::BoardsForRoster() const {
  const std::map<HeroTier, std::size_t> cells = CellsByTier();
  std::size_t boards = 1;
  for (const auto& [tier, ids] : RosterByTier())
    boards = std::max(boards, (ids.size() + cells.at(tier) - 1) / cells.at(tier));
  return static_cast<int>(boards);
}

std::size_t BattleRun::RosterSize() const {
  std::size_t size = 0;
  for (const auto& [tier, ids] : RosterByTier()) size += ids.size();
  return size;
}

int BattleRun::FillBoard(int board) {
  using namespace emberwall;
  HeroManager& heroes = HeroManager::Ins();
  const std::map<HeroTier, std::vector<std::string>> byTier = RosterByTier();
  if (byTier.empty()) return 0;
  // Room for three copies in every cell, 54 in all. A board with all tiers present asks for 12 * 3
  // + 6 = 42.
  heroes.AddMaxHeroCanSummon(kCells * 3);
  // Board N starts each tier where board N - 1 left off, so that boards in turn field the whole roster.
  std::map<HeroTier, std::size_t> next;
  // With 9 Common heroes, board 1 starts at index 4 and takes 4 to 7; board 2 starts at 8 and
  // wraps round to 0, 1 and 2.
  for (const auto& [tier, count] : CellsByTier()) next[tier] = static_cast<std::size_t>(board) * count;
  int placed = 0;
  // A tier without heroes uses up a turn but no cell. The limit of 90 turns is enough even if a
  // single tier has heroes, as it comes up once in five turns and so 18 times.
  for (int cell = 0, turn = 0; cell < kCells && turn < kCells * 5; ++turn) {
    const HeroTier tier = kTiers[turn % 5];
    const auto ids = byTier.find(tier);
    if (ids == byTier.end() || ids->second.empty()) continue;
    const std::string& id = ids->second[next[tier]++ % ids->second.size()];
    const HeroManager::Hero prefab = heroes.GetHeroToSummonById(id);
    // Relies on the enum running upward from Common. Tiers below Legend fill their cell with three
    // copies.
    const int copies = tier < HeroTier::Legend ? 3 : 1;
    for (int i = 0; i < copies; ++i) placed += heroes.SummonHero(prefab, heroes.summonStartPos) ? 1 : 0;
    kinds_placed_.insert(id);
    ++cell;
  }
  Frames(90);  // the trails land and the heroes show
  return placed;
}

void BattleRun::HoldTheWall() {
  emberwall::PlayerWallController* wall = emberwall::LevelManager::Ins().PlayerWall();
  if (!wall) return;
  // The maximum and the current value are both raised, so the wall starts full at a figure the
  // crowd's hits hardly dent.
  wall->SetMaxHp(emberwall::BigNumber(1e30));
  wall->currentWallHp.Set(emberwall::BigNumber(1e30));
}

void BattleRun::SetSpeed(float speed) { GameManager::Ins().SetGameSpeed(speed); }

bool BattleRun::HoldTheWaves() {
  // Holding is a campaign spawner's ability; a missing spawner or one of another kind gives false.
  auto* waves = dynamic_cast<emberwall::CampaignMobManager*>(Mobs());
  if (!waves) return false;
  waves->HoldWaves();
  return true;
}

int BattleRun::EnemiesAlive() const {
  emberwall::MobManager* mobs = Mobs();
  return mobs ? mobs->GetAllEnemyAliveAmount() : 0;
}

// Tops the field up to `count` and returns how many were added; it never removes any. Fewer are
// added when a pool entry is missing or a spawn fails.
int BattleRun::KeepEnemiesAlive(int count) {
  using namespace emberwall;
  MobManager* mobs = Mobs();
  MapBoundsManager* bounds = MapBoundsManager::Find();
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  if (!mobs || !bounds || !table) return 0;
  // The list of usable enemies is built once and reused by later calls. Bosses and other types are
  // left out, as are enemies without a template, which is checked before the prefab is asked for.
  if (enemy_ids_.empty()) {
    for (const EnemyBasicStatDataConfig& row : table->enemyBasicStatDataConfigs) {
      if (row.type != EnemyType::Normal && row.type != EnemyType::Elite) continue;
      if (!app_->GetTemplates().Has(MobManager::STR_FRE_FAB_PATH + row.id)) continue;
      EnemyControllerBase* prefab = mobs->GetEnemyPrefabById(row.id);
      if (prefab && !CallsAllies(*prefab)) enemy_ids_.push_back(row.id);
    }
  }
  if (enemy_ids_.empty()) return 0;
  // The upper part of the field, from a little above the wall to the top.
  const MapRect& map = bounds->BoundsMap();
  const float left = map.x + 0.5f, right = map.x + map.width - 0.5f;
  // The second bound is never below the first in the Range call further down, so a map lower than
  // 2.5 units still gives a valid span.
  const float bottom = std::max(map.y, 2.0f), top = map.y + map.height - 0.5f;
  int spawned = 0;
  // The living are counted once and then tallied here, so the loop ends after at most `count`
  // spawns whatever the manager's own count does.
  for (int alive = EnemiesAlive(); alive < count; ++alive) {
    const std::string& id = enemy_ids_[rng_->Below(enemy_ids_.size())];
    const PoolEntry* entry = mobs->GetEnemyPoolEntry(id);
    if (!entry) break;
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(
        *entry, {rng_->Range(left, right), rng_->Range(bottom, std::max(bottom, top))});
    if (!enemy) break;
    // Hit points are raised enormously, so that enemies stand and take hits instead of thinning
    // out during the timed frames.
    ModifyStatDataList modifiers{
        std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent, 1e6f)};
    enemy->OnInit(modifiers, table->GetEnemyBasicStatDataConfig(id));
    // Registered after OnInit has set it up; from here EnemiesAlive can count it and the next
    // top-up takes it into account.
    mobs->AddEnemiesAlive(*enemy);
    ++spawned;
  }
  return spawned;
}

// Null when there is no spawner, no pool entry for `id`, or the spawn fails. The boss joins the
// same list of living enemies as the crowd, so KeepEnemiesAlive counts it toward its total. Unlike
// the crowd, it is initialised without a stat row.
emberwall::EnemyControllerBase* BattleRun::SpawnBoss(const std::string& id) {
  using namespace emberwall;
  MobManager* mobs = Mobs();
  const PoolEntry* entry = mobs ? mobs->GetEnemyPoolEntry(id) : nullptr;
  if (!entry) return nullptr;
  auto* boss = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, mobs->GetBossRaidSpawnPoint());
  if (!boss) return nullptr;
  ModifyStatDataList modifiers{
      std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent, 1e6f)};
  boss->OnInit(modifiers, nullptr);
  mobs->AddEnemiesAlive(*boss);
  return boss;
}

// One full frame: the game's step, then its draw lists gathered and batched for the window's size.
// prepare_seconds_ covers the second part alone and is overwritten by the next call, so it has to
// be read after each frame.
render::FrameStats BattleRun::Frame() {
  app_->Step();
  const auto start = std::chrono::steady_clock::now();
  render::FrameStats stats = app_->PrepareFrame(app_->GetWindow().DrawableSize());
  prepare_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return stats;
}

// Seconds are counted as 60 steps each, not by the clock: 30 means at most 1800 steps. The test
// comes before each step, so a condition already met costs none, and once more after the last.
bool BattleRun::FramesUntil(const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    app_->Step();
  }
  return done();
}

// Steps without preparing a drawing, so prepare_seconds_ keeps its value from the last Frame.
void BattleRun::Frames(int count) {
  for (int i = 0; i < count; ++i) app_->Step();
}

// Hands each report out once: the list is emptied, and a second call returns an empty string
// unless something new was logged.
std::string BattleRun::TakeReports() {
  std::string joined;
  for (const std::string& report : reports_) joined += (joined.empty() ? "" : "; ") + report;
  reports_.clear();
  return joined;
}

}  // namespace ember::bench
