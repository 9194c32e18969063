// The battle, measured. Battle/N is the real game with its shipped content and screens: a full board against
// N live enemies at double speed, one frame of rules, animation, layout and the draw list batched (no GPU
// work), with its 99th percentile and draw calls. Beside it, the road of a hit: one hero shot through its
// damage dealer, the calculator with a rule hooked on the pre-damage event, and an enemy's armour and element
// rule; and a cone swing's hit test among 200 enemies through the battlefield's spatial index (a box query,
// then one exact circle test per enemy found). Both report the heap allocations per hit, which must be 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "battle/combat/armor_formula.h"
#include "battle/combat/character_base.h"
#include "battle/combat/collision_geometry.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/damage_calculator.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/element_damage_service.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle_run.h"
#include "config/boss_raid_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "presentation/space/game_object_quadtree_root.h"

namespace emberwall {
namespace {

class BenchHero : public CharacterBase {
 public:
  float FinalCriticalDamageMul() const override { return 1.5f; }
  bool IsHero() const override { return true; }
  void Dead() override {}
  DESCRIBE(BenchHero, CharacterBase)
};

class BenchEnemy : public CharacterBase {
 public:
  float FinalCriticalDamageMul() const override { return 1.25f; }
  void Dead() override {}
  using CharacterBase::TakeDamage;
  void TakeDamage(HeroDamageInfo info, ElementType element) override {
    auto [multiplier, relation] = service->GetMultiplier(*row, element);
    currentHp =
        currentHp - ArmorFormula::RealDamage(info.damage, ArmorFormula::ClampArmor(armor), multiplier);
    if (currentHp <= BigNumber()) currentHp = maxHp;
  }
  ember::Box GetBounds() const override { return ember::Box::Around(WorldPosition(), ember::Vec2(size * 2)); }
  const ElementDamageService* service = nullptr;
  const EnemyBasicStatDataConfig* row = nullptr;
  float armor = 30;
  float size = 0.5f;
  DESCRIBE(BenchEnemy, CharacterBase)
};

// A trade-off's kind of rule: +10 % on fire hits.
struct FireRule {
  void OnPreDamage(PreDamageEvent& e) {
    if (e.element == ElementType::Fire) e.finalDmg = e.finalDmg.MultiplyWithFloat(1.1f);
  }
};

void BM_DamageRoadOneHit(benchmark::State& state) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ElementMultiplierDataConfig table;
  table.elementMultiplierRows = {{EnemyType::Normal, 1.5f, 1.0f, 0.5f}};
  ElementDamageService service(table);
  EnemyBasicStatDataConfig row;
  row.type = EnemyType::Normal;
  row.weaknessMask = {ElementType::Fire};

  BenchHero& hero = scene.AddChild("Hero").AddComponent<BenchHero>();
  BenchEnemy& enemy = scene.AddChild("Enemy").AddComponent<BenchEnemy>();
  enemy.service = &service;
  enemy.row = &row;
  enemy.SetMaxHpAndFillFull(BigNumber(1e12));
  ember::Node& shot = scene.AddChild("Shot");
  auto& dealer = shot.AddComponent<DamageDealerEnemyOneTime>();
  auto input = std::make_shared<DamageInput>();
  input->attacker = hero;
  input->baseDamage = BigNumber(1234.5);
  input->element = ElementType::Fire;
  input->isCritical = true;
  dealer.SetInfo(shot, ElementType::Fire);
  dealer.SetDamageInput(input, EAbilityKind::NormalAttack);
  dealer.SetHeroDamageInfo("H12", BigNumber(), false, EAbilityKind::NormalAttack);
  DamageCalculator::Ins();
  FireRule rule;
  GamePlayEventBus::OnPreDamageDealt.Subscribe<&FireRule::OnPreDamage>(&rule);

  dealer.InflictDamage(enemy);  // warm: the record's buffers are grown once
  const std::uint64_t before = ember::bench::AllocationCount();
  for (auto _ : state) dealer.InflictDamage(enemy);
  state.counters["allocs/hit"] =
      static_cast<double>(ember::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&FireRule::OnPreDamage>(&rule);
  benchmark::DoNotOptimize(enemy.currentHp);
}
BENCHMARK(BM_DamageRoadOneHit);

void BM_ConeHitTestAmong200(benchmark::State& state) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  GameObjectQuadtreeRoot& root = scene.AddChild("Quadtree").AddComponent<GameObjectQuadtreeRoot>();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(0, 30), size(0.3f, 0.8f);
  for (int i = 0; i < 200; ++i) {
    BenchEnemy& enemy = scene.AddChild("Enemy").AddComponent<BenchEnemy>();
    enemy.size = size(rng);
    enemy.SetWorldPosition({x(rng), y(rng)});
    root.Insert(enemy);  // again, at its place
  }
  std::vector<ember::Vec2> origins(1024);
  for (ember::Vec2& origin : origins) origin = {x(rng), y(rng)};
  std::vector<GameObjectQuadtree*> found;
  found.reserve(256);
  std::size_t hits = 0, i = 0;
  const std::uint64_t before = ember::bench::AllocationCount();
  for (auto _ : state) {
    // A 4-unit, 90-degree swing facing down the field.
    ConeSectorShape cone(4, 90, origins[i++ % origins.size()], ember::Vec2(0, -1));
    found.clear();
    root.Find(cone.GetBounds(), found);
    for (GameObjectQuadtree* item : found) {
      auto* enemy = static_cast<BenchEnemy*>(item);
      if (CollisionGeometry::CircleVsCone(enemy->WorldPosition(), enemy->size, cone.center, cone.radius,
                                          cone.angleDeg, cone.direction))
        ++hits;
    }
  }
  state.counters["allocs/test"] =
      static_cast<double>(ember::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["hits/test"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConeHitTestAmong200);

// A run made ready for timing: board `board` filled, a wall that holds, double speed, the crowd the
// bench's own (with a boss, the great boss at the raid spawn point among it), and warmed up. `error` is empty
// when it worked, else it says why not.
struct Prepared {
  std::string error;
  int heroes = 0;
  int warm_up = 0;
};

Prepared PrepareBattle(ember::bench::BattleRun& run, int enemies, int board, const char* boss) {
  Prepared out;
  if (!run.EnterRun()) return {"the run did not start: " + run.TakeReports()};
  out.heroes = run.FillBoard(board);
  if (out.heroes == 0) return {"no hero could be placed"};
  run.HoldTheWall();
  run.SetSpeed(2);
  // The crowd is the bench's: the level's waves stop where they are, and the top-up keeps N on the field.
  if (!run.HoldTheWaves()) return {"the level's waves could not be held"};
  if (boss && !run.SpawnBoss(boss)) return {"the boss could not be spawned"};
  // Timed after a warm-up, so that the figures are of steady play: the crowd walks down to the wall, and the
  // pools of hit sparks, damage numbers and deliveries grow to what this crowd needs. Warm once the objects
  // alive have set no new high for two seconds of frames, or after thirty seconds.
  constexpr int kSteadyFrames = 120, kMostWarmUpFrames = 1800;
  std::size_t most_objects = 0;
  for (int since_high = 0; since_high < kSteadyFrames && out.warm_up < kMostWarmUpFrames; ++out.warm_up) {
    run.KeepEnemiesAlive(enemies);
    run.Frame();
    const std::size_t objects = ember::Object::LiveCount();
    since_high = objects > most_objects ? 0 : since_high + 1;
    most_objects = std::max(most_objects, objects);
  }
  run.KeepEnemiesAlive(enemies);
  return out;
}

// Where a frame's time goes, told by hooks that run last in each phase (added after the game's own): the
// fixed steps (from the input on), the updates with the due waits and tweens, the skeletons and animators,
// the late updates with the layout, the end-of-frame waits, and the destruction with the drawing's gathering.
struct FrameStages {
  static constexpr int kCount = 6;
  static constexpr const char* kNames[kCount] = {"fixed", "update", "animate", "layout", "end", "draw"};
  using Clock = std::chrono::steady_clock;

  // Hooked into the engine, which keeps it as long as it runs.
  static std::shared_ptr<FrameStages> On(ember::Engine& engine) {
    auto stages = std::make_shared<FrameStages>();
    engine.AddPhaseHook(ember::Phase::Input, [stages] { stages->Mark(-1); });
    // Each fixed step's hook moves the mark on; the last one of the frame ends the stage.
    engine.AddPhaseHook(ember::Phase::FixedStep, [stages] { stages->fixed_end = Clock::now(); });
    engine.AddPhaseHook(ember::Phase::Waits, [stages] { stages->Mark(1); });
    engine.AddPhaseHook(ember::Phase::Animate, [stages] { stages->Mark(2); });
    engine.AddPhaseHook(ember::Phase::Layout, [stages] { stages->Mark(3); });
    engine.AddPhaseHook(ember::Phase::EndOfFrame, [stages] { stages->Mark(4); });
    engine.AddPhaseHook(ember::Phase::Draw, [stages] { stages->Mark(5); });
    return stages;
  }
  // Adds the last frame's stages to the totals.
  void Add() {
    for (int stage = 0; stage < kCount; ++stage) total[stage] += last[stage];
  }

  double total[kCount] = {};

 private:
  void Mark(int stage) {
    const Clock::time_point now = Clock::now();
    if (stage < 0) {
      fixed_end = now;
    } else {
      if (stage == 1) {
        last[0] = std::chrono::duration<double>(fixed_end - mark).count();
        mark = fixed_end;
      }
      last[stage] = std::chrono::duration<double>(now - mark).count();
    }
    mark = now;
  }
  Clock::time_point mark, fixed_end;
  double last[kCount] = {};
};

// Frames timed one by one, so that the 99th percentile can be told, over `boards` boards in turn (each a run
// of its own, the timed frames shared out among them; 0 for as many as field the whole roster). With a boss,
// the boss stands in place of `crowdInPlace` of the crowd.
void RunBattle(benchmark::State& state, int enemies, const char* boss = nullptr, int crowdInPlace = 0,
               int boards = 1) {
  ember::bench::BattleRun run;
  if (!run.Ok()) return state.SkipWithError(run.Error().c_str());
  if (boss) enemies -= crowdInPlace - 1;  // the boss counts among the living
  Prepared prepared = PrepareBattle(run, enemies, 0, boss);
  if (!prepared.error.empty()) return state.SkipWithError(prepared.error.c_str());
  if (boards == 0) boards = run.BoardsForRoster();
  const std::size_t per_board =
      static_cast<std::size_t>(state.max_iterations) / static_cast<std::size_t>(boards);
  std::vector<double> frames, board_means;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  std::size_t draw_calls = 0, quads = 0, alive = 0;
  // Where the timed frames went: the frame's stages, then the drawing prepared.
  const std::shared_ptr<FrameStages> stages = FrameStages::On(run.App().GetEngine());
  double prepare_seconds = 0;
  double board_sum = 0;
  int board = 0;
  std::string error;
  const std::uint64_t allocations = ember::bench::AllocationCount();
  std::uint64_t setup_allocations = 0;
  for (auto _ : state) {
    if (frames.size() == per_board * static_cast<std::size_t>(board + 1) && board + 1 < boards) {
      // The next board, in a run of its own: untimed, and its allocations left out.
      const std::uint64_t before = ember::bench::AllocationCount();
      board_means.push_back(board_sum / static_cast<double>(per_board));
      board_sum = 0;
      ++board;
      if (!run.LeaveRun()) error = "the lobby did not come back";
      if (error.empty()) error = PrepareBattle(run, enemies, board, boss).error;
      setup_allocations += ember::bench::AllocationCount() - before;
      if (!error.empty()) break;
    }
    alive += static_cast<std::size_t>(run.EnemiesAlive());  // the crowd this frame plays against
    const auto start = std::chrono::steady_clock::now();
    const ember::render::FrameStats stats = run.Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
    stages->Add();
    prepare_seconds += run.PrepareSeconds();
    board_sum += seconds;
    draw_calls = std::max(draw_calls, stats.draw_calls);
    quads = std::max(quads, stats.quads);
    run.KeepEnemiesAlive(enemies);  // outside the frame: the field stays full
  }
  if (!error.empty()) return state.SkipWithError(error.c_str());
  board_means.push_back(board_sum /
                        static_cast<double>(frames.size() - per_board * static_cast<std::size_t>(board)));
  std::sort(frames.begin(), frames.end());
  const std::size_t p99 = std::min(frames.size() - 1, frames.size() * 99 / 100);
  state.counters["p99_ms"] = frames[p99] * 1000;
  state.counters["draw_calls"] = static_cast<double>(draw_calls);
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["heroes"] = prepared.heroes;
  // How many of the roster's heroes fought, and how many it has.
  state.counters["hero_kinds"] = static_cast<double>(run.KindsPlaced());
  state.counters["roster"] = static_cast<double>(run.RosterSize());
  if (boards > 1)
    state.counters["worst_board_ms"] = *std::max_element(board_means.begin(), board_means.end()) * 1000;
  state.counters["warm_up_frames"] = prepared.warm_up;
  // 1 when the sound is mixed on a device's thread, as in the game; 0 when the frame moves it on itself.
  state.counters["sound_thread"] = run.App().Sound() && run.App().Sound()->HasDevice() ? 1 : 0;
  // Each stage's mean, in microseconds a frame (us_prepare: the world's and the UI's lists gathered and
  // batched).
  const double per_frame_us = 1e6 / static_cast<double>(frames.size());
  for (int stage = 0; stage < FrameStages::kCount; ++stage)
    state.counters[std::string("us_") + FrameStages::kNames[stage]] = stages->total[stage] * per_frame_us;
  state.counters["us_prepare"] = prepare_seconds * per_frame_us;
  state.counters["alive"] = static_cast<double>(alive) / static_cast<double>(frames.size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(ember::bench::AllocationCount() - allocations - setup_allocations) /
      static_cast<double>(frames.size());
  if (std::string reports = run.TakeReports(); !reports.empty())
    state.SetLabel("reported: " + reports.substr(0, 200));
}
void Battle(benchmark::State& state) { RunBattle(state, static_cast<int>(state.range(0))); }
BENCHMARK(Battle)->Arg(200)->Arg(800)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// Battle/200 with the elder tree on the field in place of 10 of the crowd.
void BattleBoss(benchmark::State& state) { RunBattle(state, 200, "elder_tree", 10); }
BENCHMARK(BattleBoss)->Name("Battle/Boss")->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// Battle/200 with every hero of the roster on the field: the 18 cells hold fewer kinds than the roster has,
// so boards in turn field them all, each for its share of the timed frames; `worst_board_ms` is the slowest
// board's mean.
void BattleRoster(benchmark::State& state) { RunBattle(state, 200, nullptr, 0, 0); }
BENCHMARK(BattleRoster)
    ->Name("Battle/Roster")
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace emberwall
