// The real game for the battle benchmarks: the app on a hidden window (a GL context, so that textures and
// glyph pages have their ids), started from a data folder holding only a save past the tutorials, through
// the lobby into the campaign's first level, with the board filled from the shipped hero templates and a
// crowd of live enemies kept on the field. Its frame is the game's own frame plus the drawing's processor
// side: the frame's lists gathered and batched, without the GPU. Its sound is mixed on the sound device's
// thread, as the game's is, on a device that plays to nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace ember {
class Random;
namespace app {
class App;
}
namespace platform {
class DataFolder;
}
}  // namespace ember

namespace emberwall {
class EnemyControllerBase;
enum class HeroTier : int;
}  // namespace emberwall

namespace ember::bench {

class BattleRun {
 public:
  // Opens the app and plays to the lobby; Ok() is false, with Error() saying why, when that failed. On the
  // real clock frames take their real time and are drawn, as the game's are.
  explicit BattleRun(bool real_clock = false);
  ~BattleRun();

  // From opening the app to the end of its first frame, drawing prepared; and on to the lobby.
  double FirstFrameSeconds() const { return first_frame_seconds_; }
  double LobbySeconds() const { return lobby_seconds_; }

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  app::App& App() { return *app_; }

  // From the lobby into the campaign level, as the play button does (its energy aside): true once the level
  // is built and its start rule has run.
  bool EnterRun();
  // Back to the lobby, as the pause screen's leave does: true once the lobby shows again.
  bool LeaveRun();
  // The 18 cells, each with heroes of one template, the tiers taken in turn from Common up (three copies
  // below Legend), from the heroes of the roster that have a template, so the board grows with the cast.
  // Board 0 takes each tier's first heroes, each later board the next ones, so that BoardsForRoster()
  // boards in turn field every hero. Returns how many heroes it placed.
  int FillBoard(int board = 0);
  int BoardsForRoster() const;
  // Every hero kind any board of this app has fielded, and how many the roster has.
  std::size_t KindsPlaced() const { return kinds_placed_.size(); }
  std::size_t RosterSize() const;
  // A wall that never falls, and the run at the given speed.
  void HoldTheWall();
  void SetSpeed(float speed);
  // Stops the level's own waves, so that the crowd on the field is the one KeepEnemiesAlive keeps; the
  // enemies already there play on. False when the level's spawner cannot be held.
  bool HoldTheWaves();
  // Spawns enemies of the table's normal and elite kinds that summon none, spread over the field, with
  // their hit points raised so that few die, until `count` are alive; returns how many it spawned.
  int KeepEnemiesAlive(int count);
  // The great boss of that id at the raid spawn point, with hit points that outlast the bench; null when it
  // could not be spawned.
  emberwall::EnemyControllerBase* SpawnBoss(const std::string& id);
  int EnemiesAlive() const;

  // One frame of the game, then its drawing prepared.
  render::FrameStats Frame();
  // The last Frame's preparing of its drawing, in seconds.
  double PrepareSeconds() const { return prepare_seconds_; }
  // Runs frames until `done` says so or `seconds` of frames have passed: false on the time-out.
  bool FramesUntil(const std::function<bool()>& done, double seconds);
  void Frames(int count);

  // Every error the game reported, joined; cleared by the call.
  std::string TakeReports();

 private:
  std::filesystem::path data_path_;
  std::unique_ptr<platform::DataFolder> data_;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<Random> rng_;
  std::map<emberwall::HeroTier, std::vector<std::string>> RosterByTier() const;

  std::vector<std::string> enemy_ids_;
  std::set<std::string> kinds_placed_;
  std::vector<std::string> reports_;
  std::string error_;
  double first_frame_seconds_ = 0;
  double lobby_seconds_ = 0;
  double prepare_seconds_ = 0;
};

// The baked assets: EMBERWALL_ASSETS, else assets/ beside the executable.
std::filesystem::path AssetsFolder();
// The process's resident memory, in bytes, from /proc.
std::size_t ResidentBytes();

}  // namespace ember::bench
