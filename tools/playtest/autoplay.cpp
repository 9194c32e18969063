// The autoplay command: plays the current run by taps alone, as a sensible player would. It answers the
// screens that stop the game (picks the first card, takes the boss reward of the hero closest to merging,
// gives up instead of paying for a revive, closes ad offers), and, unless told to idle, spins, merges, makes
// mythics and tries the lucky gate. With --idle it only uses the free spins. It ends when the level's result
// screen shows, and prints "result=win|lose wave=N/M seconds=S" (S in game seconds). With --until NODE it
// stops instead as soon as NODE is on screen, before answering it, and prints "until=NODE wave=N/M
// seconds=S"; a run that ends first fails. When a boss hit the wall, the result line is followed by
// "boss_break=S": the game seconds in which the quickest boss of the run would take a full wall at the pace
// it took hit points while it stood. With --stats the lines after it give what each hero kind dealt.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/boss_raid_level_manager.h"
#include "battle/flow/modes/boss_raid_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_statistical_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_infinity_tower_tradeoff.h"
#include "battle/ui/canvas_mythic_recipe.h"
#include "battle/ui/canvas_select_legion.h"
#include "battle/ui/ui_in_game_card.h"
#include "battle/ui/ui_notify_mythic_hero_can_merge.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "foundation/enum_table.h"
#include "node_path.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "runner.h"
#include "script.h"

namespace ember::playtest {

namespace {

constexpr int kStepFrames = 6;          // a tenth of a second between two looks at the screen
constexpr double kDefaultLimit = 1200;  // game seconds: a whole run of twenty waves fits well inside
constexpr double kResultGrace = 15;     // game seconds from the level's end to its result screen
constexpr double kNoRunGrace = 30;      // game seconds for a run's start-up to build its level

// The screens that stop the run, and the one tap that answers each: names of the in-run screens' parts.
const std::vector<std::string>& Answers() {
  static const std::vector<std::string> answers = {
      "CanvasRevive/btnContinue",       // give up: no revive is bought
      "CanvasInGameCard/UIInGameCard",  // a card on offer (AnswerCard)
      "CanvasUnlockCard/btnClosed",     // the chapter's new cards, seen
      "AdCard/btnClose",                // no ad is watched
      "CanvasFeatureTutorial/btnContinue",
      "CanvasBloodPathRestriction/buttons/btnClose",  // the rolled restrictions, taken: no reroll ad
  };
  return answers;
}

// With --stats, after the result line: the merges autoplay took, then one line for each hero kind of the run
// with its tier, the legion level it fought at and the damage it dealt.
void PrintHeroStats(int merges) {
  std::cout << "merges=" << merges << "\n";
  const auto* stats = emberwall::HeroStatisticalManager::Find();
  const auto* table = emberwall::GlobalDataConfigLoader::Ins().HeroStatConfig();
  if (!stats || !table) return;
  auto* save = emberwall::UserDataManager::Find();
  emberwall::UserData* data = save ? save->GetUserData() : nullptr;
  for (const emberwall::HeroStatisticalData& entry : stats->GetAllStats()) {
    int level = 1;
    if (data && data->LegionData) {
      if (auto record = data->LegionData->GetLegionSaveDataById(entry.id, *table)) level = record->level;
    }
    std::cout << "hero=" << entry.id << " tier=" << emberwall::EnumText(table->GetHeroTierById(entry.id))
              << " level=" << level << " damage=" << std::llround(entry.totalDamage.ToFloat()) << "\n";
  }
}

// How fast the bosses of a run take the wall by their own hits: between a boss's first and last hit on the
// wall, the hit points the wall lost to boss hits after the first; that pace gives the time a full wall
// would last, and the run reports the shortest over the bosses that hit it for at least kBossWatchSeconds.
class BossWatch {
 public:
  static constexpr double kBossWatchSeconds = 3;

  void Step(const emberwall::GameManager& game, const emberwall::LevelManager& level, double now) {
    const emberwall::MobManager* mobs = game.GetMobManager();
    const emberwall::PlayerWallController* wall = level.PlayerWall();
    if (!mobs || !wall) return;
    const double hp = wall->currentWallHp.Value().ToDouble();
    const bool boss = BossOnField(*mobs);
    // The wall keeps the kind of the enemy that hit it last: a loss in this step is the boss's when it is.
    const bool boss_hit = boss && hp < last_hp_ && IsBoss(wall->enemyType);
    if (boss_hit && first_hit_ < 0) {
      first_hit_ = last_hit_ = now;
      lost_ = 0;
    } else if (boss_hit) {
      lost_ += last_hp_ - hp;
      last_hit_ = now;
    }
    if (first_hit_ >= 0 && (!boss || hp <= 0)) {
      const double span = last_hit_ - first_hit_;
      if (lost_ > 0 && span >= kBossWatchSeconds) Note(wall->MaxHp().ToDouble() * span / lost_);
      first_hit_ = -1;
    }
    last_hp_ = hp;
  }
  // The shortest time to break a full wall, or a negative number when no boss hit it.
  double Shortest() const { return shortest_; }

 private:
  static bool IsBoss(emberwall::EnemyType type) {
    return type == emberwall::EnemyType::Boss || type == emberwall::EnemyType::MiniBoss;
  }
  static bool BossOnField(const emberwall::MobManager& mobs) {
    for (emberwall::EnemyControllerBase* enemy : mobs.GetAllEnemiesAlive()) {
      const auto* stats = enemy ? enemy->StatModifier() : nullptr;
      if (stats && !enemy->IsDead() && IsBoss(stats->GetEnemyType())) return true;
    }
    return false;
  }
  void Note(double seconds) { shortest_ = shortest_ < 0 ? seconds : std::min(shortest_, seconds); }

  double last_hp_ = 0;
  double first_hit_ = -1;
  double last_hit_ = -1;
  double lost_ = 0;
  double shortest_ = -1;
};

// A raid's end: the share of the boss it took (floored, as the raid settles it, and to a hundredth of a
// point) and how many of the stage's milestones that share reaches.
void PrintRaid(const emberwall::BossRaidLevelManager& raid) {
  const int percent = raid.SettledDamagePercent();
  int reached = 0;
  const auto* table = emberwall::GlobalDataConfigLoader::Ins().BossRaidConfig();
  if (const auto* row = table ? table->GetRewardDataConfig(raid.GetChapterId()) : nullptr) {
    for (const auto& milestone : row->stageRewardDataConfigs)
      reached += milestone.hpPercent <= percent ? 1 : 0;
  }
  std::cout << "raid_damage=" << percent << " raid_milestones=" << reached
            << fmt::format(" raid_share={:.2f}", raid.SettledDamageShare()) << "\n";
}

bool ResultShows(const Engine& engine) {
  return FindNode(engine, "CanvasWin") || FindNode(engine, "CanvasLose");
}

}  // namespace

bool Runner::TryTapWorld(const Command& command, Node& node) {
  Engine& engine = app_->GetEngine();
  scene::Camera* camera = scene::Camera::Main();
  if (!camera || !node.ActiveInHierarchy()) return false;
  ui::UiSystem& ui = engine.Service<ui::UiSystem>();
  ui.Layout();
  const Vec2 at = camera->WorldToWindow(node.WorldPosition(), ui.Space());
  const Vec2 size = app_->GetWindow().Size();
  if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return false;
  if (engine.Service<ui::UiInput>().HitTest(at)) return false;  // a screen or a button lies over it
  Pointer(static_cast<int>(window::InputType::PointerDown), at);
  Frames(command, 1);
  Pointer(static_cast<int>(window::InputType::PointerUp), at);
  Frames(command, 1);
  return true;
}

// The boss reward: the hero close to merging (or the gamble when that slot is off), then the button that
// takes it. False while the screen is not up.
bool Runner::AnswerBossReward(const Command& command) {
  const Engine& engine = app_->GetEngine();
  Node* select = FindNode(engine, "CanvasBossSlainReward/btnSelect");
  if (!select) return false;
  auto* button = select->GetComponent<ui::Button>();
  if (button && button->IsInteractable()) return TryTap(command, "CanvasBossSlainReward/btnSelect");
  for (const char* slot : {"CanvasBossSlainReward/btnMergePriority", "CanvasBossSlainReward/btnGamble"}) {
    Node* node = FindNode(engine, slot);
    auto* choice = node ? node->GetComponent<ui::Button>() : nullptr;
    if (choice && choice->IsInteractable() && TryTap(command, slot)) return true;
  }
  return true;
}

// A card offer: the first card that can be taken (the blood path's card lock shuts one of them); while the
// cards are still being dealt, the first one, where a player's tap would land. False when no offer is up.
bool Runner::AnswerCard(const Command& command, const std::string& path) {
  const Engine& engine = app_->GetEngine();
  for (Node* node : FindNodes(engine, path)) {
    auto* card = node->GetComponent<emberwall::UIInGameCard>();
    if (card && card->IsInteractable()) return TryTap(command, node->Path());
  }
  return TryTap(command, path);
}

// The tower's trade-off: of the cards that can be taken, the one of the element most heroes on the board
// share (a neutral card counts as one hero), the leftmost on a tie; no refresh is spent. True while the
// screen is up, so nothing else is tapped under it.
bool Runner::AnswerTradeoff(const Command& command) {
  const Engine& engine = app_->GetEngine();
  if (!FindNode(engine, "CanvasInfinityTowerTradeoff")) return false;
  auto matching = [](emberwall::EInfinityTowerCardType card) {
    if (card == emberwall::EInfinityTowerCardType::Neutral) return 1;
    const auto* heroes = emberwall::HeroManager::Find();
    if (!heroes) return 0;
    const emberwall::ElementType element =
        card == emberwall::EInfinityTowerCardType::Fire     ? emberwall::ElementType::Fire
        : card == emberwall::EInfinityTowerCardType::Ice    ? emberwall::ElementType::Ice
        : card == emberwall::EInfinityTowerCardType::Poison ? emberwall::ElementType::Poison
                                                            : emberwall::ElementType::Thunder;
    int count = 0;
    for (const auto& hero : heroes->heroesSummoned) count += hero && hero->IsElementType(element) ? 1 : 0;
    return count;
  };
  Node* best = nullptr;
  int best_score = -1;
  for (Node* node : FindNodes(engine, "CanvasInfinityTowerTradeoff/UIInfinityTowerTradeoff")) {
    auto* card = node->GetComponent<emberwall::UIInfinityTowerTradeoff>();
    if (!card || !card->IsInteractable() || !card->DataConfig()) continue;
    const int score = matching(card->DataConfig()->cardType);
    if (score > best_score) {
      best = node;
      best_score = score;
    }
  }
  if (best) TryTap(command, best->Path() + "/root");
  return true;
}

// The raid's legion selection: with the round's quota open, the candidate that hits hardest at the player's
// legion level of it (its attack at that level, as a placed hero gets it, per second and with its criticals),
// a fifth more for the week's buffed element, then the leftmost; so an upgraded Rare goes before a new Epic.
// With the quota full, confirm, or in the last round the battle. True while the screen is up, so nothing else
// is tapped under it.
bool Runner::AnswerLegionSelection(const Command& command) {
  const Engine& engine = app_->GetEngine();
  if (!FindNode(engine, "CanvasSelectLegion")) return false;
  const auto* raid = emberwall::BossRaidManager::Find();
  if (!raid) return true;
  if (raid->IsMaxSelectedLegion()) {
    if (!TryTap(command, "CanvasSelectLegion/btnBattle")) TryTap(command, "CanvasSelectLegion/btnConfirm");
    return true;
  }
  const auto* heroes = emberwall::GlobalDataConfigLoader::Ins().HeroStatConfig();
  auto* save = emberwall::UserDataManager::Find();
  emberwall::UserData* data = save ? save->GetUserData() : nullptr;
  auto score = [&](const std::string& id) {
    const auto* row = heroes ? heroes->GetBasicStatById(id) : nullptr;
    if (!row) return 0.f;
    int level = 1;
    if (data && data->LegionData) {
      if (auto record = data->LegionData->GetLegionSaveDataById(id, *heroes)) level = record->level;
    }
    const float hit = emberwall::HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(row, level).ToFloat();
    const float crits = 1 + row->criticalChance / 100 * (row->criticalDamageMultiplier / 100 - 1);
    const float element = row->element == raid->BuffedElementType() ? 1.2f : 1.f;
    return hit * row->AttackSpeed() * crits * element;
  };
  Node* best = nullptr;
  float best_score = -1;
  for (Node* node : FindNodes(engine, "CanvasSelectLegion/UIPreSelectLegion")) {
    auto* card = node->GetComponent<emberwall::UIPreSelectLegion>();
    if (!card || card->IsSelected() || card->Id().empty()) continue;
    const float value = score(card->Id());
    if (value > best_score) {
      best = node;
      best_score = value;
    }
  }
  if (best) TryTap(command, best->Path() + "/btnSelect");
  return true;
}

bool Runner::TapMythicSummon(const Command& command) {
  Engine& engine = app_->GetEngine();
  for (Node* node : FindNodes(engine, "UINotifyMythicHeroCanMerge")) {
    auto* notice = node->GetComponent<emberwall::UINotifyMythicHeroCanMerge>();
    if (notice && notice->IsMergeable() && TryTap(command, node->Path() + "/card")) return true;
  }
  Node* screen = FindNode(engine, "CanvasMythicRecipe");
  auto* recipes = screen ? screen->GetComponent<emberwall::CanvasMythicRecipe>() : nullptr;
  if (!recipes) return false;
  if (recipes->IsSummonable() && TryTap(command, "CanvasMythicRecipe/btnSummon")) return true;
  TryTap(command, "CanvasMythicRecipe/btnClose");
  return false;
}

bool Runner::TryTap(const Command& command, const std::string& path) {
  Node* node = FindNode(app_->GetEngine(), path);
  if (!node) return false;
  Vec2 at;
  try {
    at = TapPoint(command, *node);
  } catch (const ScriptError&) {
    return false;  // covered, off screen or not taking taps: the player would not reach it either
  }
  Pointer(static_cast<int>(window::InputType::PointerDown), at);
  Frames(command, 1);
  Pointer(static_cast<int>(window::InputType::PointerUp), at);
  Frames(command, 1);
  return true;
}

void Runner::Autoplay(const Command& command) {
  bool idle = false;
  bool stats = false;
  double limit = kDefaultLimit;
  std::string until;
  for (std::size_t i = 0; i < command.args.size(); ++i) {
    const std::string& arg = command.args[i];
    if (arg == "--idle") {
      idle = true;
    } else if (arg == "--stats") {
      stats = true;
    } else if (arg == "--until") {
      if (++i == command.args.size()) throw ScriptError(command, "--until needs a NODE");
      until = command.args[i];
    } else {
      try {
        limit = std::stod(arg);
      } catch (const std::exception&) {
        throw ScriptError(command, "expected --idle, --stats, --until NODE or seconds, got '" + arg + "'");
      }
    }
  }
  Engine& engine = app_->GetEngine();
  const double start = engine.Time().time;
  double ended_at = -1;
  int step = 0;
  int merges = 0;
  BossWatch bosses;
  while (true) {
    emberwall::GameManager* game = emberwall::GameManager::Find();
    emberwall::LevelManager* level = game ? game->GetLevelManager() : nullptr;
    const double played = engine.Time().time - start;
    if (level) bosses.Step(*game, *level, played);
    if (!until.empty() && FindNode(engine, until)) {
      std::cout << "until=" << until << " wave=" << (level ? level->CurrentWave() : 0) << "/"
                << (level ? level->TotalWave() : 0) << " seconds=" << static_cast<long>(std::lround(played))
                << "\n";
      return;
    }
    if (level && level->IsEndgame()) {
      if (!until.empty() && ResultShows(engine))
        throw ScriptError(command, "the run ended before '" + until + "' showed");
      if (ended_at < 0) ended_at = played;
      if (ResultShows(engine) || played - ended_at > kResultGrace) {
        bool win = level->LevelStatus() == emberwall::ELevelStatus::Win;
        std::cout << "result=" << (win ? "win" : "lose") << " wave=" << level->CurrentWave() << "/"
                  << level->TotalWave() << " seconds=" << static_cast<long>(std::lround(played)) << "\n";
        if (bosses.Shortest() >= 0)
          std::cout << "boss_break=" << static_cast<long>(std::lround(bosses.Shortest())) << "\n";
        if (const auto* raid = dynamic_cast<const emberwall::BossRaidLevelManager*>(level)) PrintRaid(*raid);
        if (stats) PrintHeroStats(merges);
        return;
      }
    }
    if (!level && played > kNoRunGrace) throw ScriptError(command, "no run is being played");
    if (played > limit)
      throw ScriptError(command,
                        "the run did not end within " + std::to_string(static_cast<long>(limit)) + " s");

    bool answered = false;
    for (const std::string& answer : Answers()) {
      const bool card = answer == "CanvasInGameCard/UIInGameCard";
      answered = answered || (card ? AnswerCard(command, answer) : TryTap(command, answer));
    }
    answered = answered || AnswerBossReward(command);
    answered = answered || AnswerTradeoff(command);
    answered = answered || AnswerLegionSelection(command);
    if (!answered && level && !level->IsEndgame()) {
      emberwall::InGameSpinManager* spins = emberwall::InGameSpinManager::Find();
      bool free_left = spins && spins->GetFreeSpinCount() > 0;
      if (idle) {
        // Free spins only; the level's start rule may wait for the first one.
        if (free_left || (step == 0 && !spins)) TryTap(command, "btnSpin");
      } else {
        // A merge or a mythic the screen already offers comes first, then a look at the next cell, the
        // lucky gate now and then, and a spin.
        const bool merged = TryTap(command, "btnMerge");
        merges += merged ? 1 : 0;
        if (!merged && !TapMythicSummon(command)) {
          TryTap(command, "CanvasInGameLucky/btnClose");
          std::vector<Node*> cells = FindNodes(engine, "CharacterGroup");
          bool looked = false;
          if (!cells.empty() && step % 3 == 0) {
            Node* cell = cells[static_cast<std::size_t>(step / 3) % cells.size()];
            looked = TryTapWorld(command, *cell);
          }
          if (step % 40 == 10) TryTap(command, "btnMythic");
          if (step % 40 == 30 && TryTap(command, "btnLucky")) {
            Frames(command, kStepFrames);
            TryTap(command, "CanvasInGameLucky/UIInGameLuckySlot");
          }
          // A spin closes the cell's options: a cell just tapped keeps them up for the next look, which
          // takes the merge they offer.
          if (!looked) TryTap(command, "btnSpin");
        }
      }
    }
    Frames(command, kStepFrames);
    ++step;
  }
}

// A run brought to a state a script needs (a board that can beat the boss, spirit for the lucky gate) the
// way the run's own income brings it: coins or spirit into its wallet.
void Runner::RunResource(const Command& command) {
  emberwall::GameManager* game = emberwall::GameManager::Find();
  if (!game || !game->GetLevelManager()) throw ScriptError(command, "no run is being played");
  const std::string& kind = command.args[0];
  emberwall::EInGameResourceType type = emberwall::EInGameResourceType::None;
  if (kind == "Coin") type = emberwall::EInGameResourceType::Coin;
  if (kind == "Spirit") type = emberwall::EInGameResourceType::Spirit;
  if (type == emberwall::EInGameResourceType::None)
    throw ScriptError(command, "expected Coin or Spirit, got '" + kind + "'");
  double amount = 0;
  try {
    amount = std::stod(command.args[1]);
  } catch (const std::exception&) {
    throw ScriptError(command, "expected an amount, got '" + command.args[1] + "'");
  }
  if (amount <= 0) throw ScriptError(command, "expected an amount above 0, got '" + command.args[1] + "'");
  emberwall::UserResource::AddInGameResource(type, emberwall::BigNumber(amount));
  Frames(command, 1);
}

}  // namespace ember::playtest
