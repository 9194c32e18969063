// Plays a script against the real game: the application on a hidden window with the virtual clock, fed input
// the way a player's mouse would give it, with the UTC clock, the save and the network flag in the script's
// hands. Every command runs to its end or throws ScriptError naming its line; so does any error the game
// reports while a command runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "script.h"

namespace ember {
class ManualUtcClock;
class Node;
class Random;
namespace app {
class App;
}
namespace platform {
class DataFolder;
}
}  // namespace ember

namespace ember::playtest {

struct RunOptions {
  std::optional<std::filesystem::path> data_dir;  // a fresh temporary folder when empty, removed afterwards
  std::uint64_t seed = 1;
  std::int64_t utc_ticks = 0;  // the injected clock's start
  int width = 540, height = 960;
  std::filesystem::path assets;
  bool window = false;  // a real window on the display instead of a hidden one
  // Prints, as they happen, every pointer event and back key the script gives and every line the game logs,
  // each with the game time: the way to play the same taps on a real window.
  bool trace = false;
  // More templates, as if they were shipped (test screens), and the one to open in place of the title. A
  // game screen (Canvas/...) opens over the lobby instead, once the game has started and reached it: the
  // way to screens that no control opens.
  std::optional<std::filesystem::path> templates;
  std::string screen;
  std::string locale;  // the player's language from login on ("ja", "ko-KR"); empty keeps the saved one
};

// What the UI answers about the screen, for real input by hit testing.
struct Pointing {
  std::function<Node*(Vec2 window_px)> hit_test;               // what a tap there would reach
  std::function<std::optional<Box>(const Node&)> screen_rect;  // window pixels, origin top-left
};

class Runner {
 public:
  explicit Runner(RunOptions options);
  ~Runner();

  // Throws ScriptError at the first failure.
  void Run(const std::vector<Command>& commands);
  app::App* CurrentApp() { return app_.get(); }

 private:
  void Execute(const Command& command);
  void Start();
  void Stop();
  void EnsureStarted(const Command& command);
  void AddTemplates(const std::filesystem::path& folder);
  void Frames(const Command& command, int count);
  void CheckReports(const Command& command);
  void OpenLobbyScreen(const Command& command);

  void Until(const Command& command);
  void Expect(const Command& command, bool present);
  void ExpectCount(const Command& command);
  void ExpectApart(const Command& command);
  void ExpectSave(const Command& command);
  void Shot(const Command& command);
  void Tree(const Command& command);
  void Where(const Command& command);
  void UseSave(const Command& command);
  void Tap(const Command& command);
  void Drag(const Command& command);
  void Scroll(const Command& command);
  void Monkey(const Command& command);
  // Whether a tap at the point reaches something: a screen's part or, under no screen, a thing on the
  // battlefield with a collider (a board cell), as a player's finger would.
  bool AnswersAt(Vec2 at);
  // In autoplay.cpp: plays the current run by taps.
  void Autoplay(const Command& command);
  // In autoplay.cpp: adds coins or spirit to the current run's wallet.
  void RunResource(const Command& command);
  // Taps the node when a player could: false when it is not on screen, covered or takes no taps.
  bool TryTap(const Command& command, const std::string& path);
  // In autoplay.cpp: taps a node of the battlefield (a board cell) where it shows, unless UI covers it.
  bool TryTapWorld(const Command& command, Node& node);
  // In autoplay.cpp: taps the first card at PATH, a card offer's, that can be taken: false when none is up.
  bool AnswerCard(const Command& command, const std::string& path);
  // Takes a reward on the boss reward screen when it is up: false when it is not.
  bool AnswerBossReward(const Command& command);
  // In autoplay.cpp: takes a trade-off of the tower's choice when it is up: false when it is not.
  bool AnswerTradeoff(const Command& command);
  // The raid's legion selection: the round's best candidates, then confirm or battle.
  bool AnswerLegionSelection(const Command& command);
  // In autoplay.cpp: taps a mythic summon the board can make now; closes a recipe screen that has none.
  bool TapMythicSummon(const Command& command);

  Node& Need(const Command& command, const std::string& path);
  // Where a tap on the node lands: its centre, or the point at `within` (fractions of its width and height
  // from its top-left corner). Fails unless the node itself would take the tap there.
  Vec2 TapPoint(const Command& command, Node& node, Vec2 within = {0.5f, 0.5f});
  void Pointer(int type, Vec2 at);
  // A line of the trace (see RunOptions::trace), stamped with the game time.
  void Trace(std::string_view what) const;
  std::filesystem::path Resolve(const Command& command, const std::string& file) const;

  RunOptions options_;
  std::filesystem::path data_path_;
  bool temporary_data_ = false;
  std::unique_ptr<platform::DataFolder> data_;
  std::shared_ptr<ManualUtcClock> utc_;
  std::unique_ptr<Random> monkey_rng_;
  std::unique_ptr<app::App> app_;
  Pointing pointing_;
  bool online_ = true;
  std::vector<std::string> reports_;
  // Errors the script said the game will report: one that holds any of these is shown, not a failure.
  std::vector<std::string> expected_reports_;
  bool lobby_screen_opened_ = false;  // the game screen of `screen`, once per start
  std::int64_t frames_ = 0;           // frames played since the script began, across restarts
};

}  // namespace ember::playtest
