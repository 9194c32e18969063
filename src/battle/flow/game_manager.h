// GameManager is the game's top state machine, alive for the whole process. It records whether the game
// shows the lobby or a run and in which play mode, enters the lobby by starting its managers in a fixed
// order, builds a run of each mode from the manager templates, and tears the run down again. It is the one
// writer of the engine's time scale: the game speed, the pause and the stacked slow-down divisors end in one
// computation. It also carries what crosses from the lobby into a run and back: the reward multiplier, the
// double-speed choice, the campaign difficulty, the lobby tab and mode screen to return to, and the chapter a
// crown-mission run replays.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/flow/flow_enums.h"
#include "config/shared_enums.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/provided.h"
#include "foundation/singleton.h"

namespace ember {
class Node;
class Templates;
struct TypeInfo;
}  // namespace ember

namespace emberwall {

class GameModeController;
class GameModeService;
class LevelManager;
class MobManager;
struct GameModeRecord;
struct GameModeRuleDataConfig;
enum class EGameScene;

// The run's speed as the general table sets it, 1 without the table.
float DefaultGamePlaySpeed();

class GameManager;
// What entering the lobby starts in the lobby's own code: its managers, its screens around the mode's return
// screen, the shop's preload. The lobby provides it.
struct EnterLobbyTag;
using EnterLobby = Provided<EnterLobbyTag, void, GameManager&>;

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr std::string_view STR_LEVEL_MANAGER_PATH = "Manager/Level/";
  static constexpr std::string_view STR_MOB_MANAGER_PATH = "Manager/Mob/";
  static constexpr std::string_view STR_GAME_MODE_MANAGER_PATH = "Manager/GameMode/";

  // Where the manager templates come from; the start-up hands over the game's catalogue. Without one no
  // template is found and a run cannot be built.
  static void SetTemplates(ember::Templates* templates);

  void Init() override;

  // Called by the scene handler after each load: (None, None) for the loading scene, (MainMenu, None) for
  // the lobby, (GamePlay, mode) for the gameplay scene. Lose, or any value outside the enumeration, is
  // stored and then refused with std::out_of_range.
  void ChangeGameState(EGameState state, EGamePlayMode mode);

  // ---- Time scale ------------------------------------------------------------------------------------
  void SetGameSpeed(float speed);
  bool IsGameSpeed(float speed) const;
  void SetPauseState(bool pause);
  // A slow-down while something shows (the mythic notice): stored as at least 1, so it never speeds up.
  int AddTimeScaleDivisor(float divisor);
  void RemoveTimeScaleDivisor(int id);
  // The time scale the engine runs at: 0 while paused, else speed over the product of the divisors.
  float TimeScale() const;

  // ---- Lobby choices ---------------------------------------------------------------------------------
  void SetSpeed(bool on) { isSpeed_ = on; }
  void SetRewardMulti(float value) { rewardMultiplier = value; }
  void SetCrowmissionChapter(int chapterId, int subChapterId);
  void ClearCrowmissionChapter() { SetCrowmissionChapter(0, 0); }
  // The override pair of a crown-mission run, else the save's selected chapter and sub-chapter.
  std::pair<int, int> GetCampaignChapterSelection() const;
  // The win screen's continue: the lobby reopens this mode's screen on its next entry.
  void SetAfterGameMode() { afterGamePlayMode = gamePlayMode; }
  void SwitchCanvasGameMode(EGamePlayMode mode);
  // On entering the lobby: the run's notices close and the mode's own screen, if the last run asked for it,
  // reopens (once; a later lost or abandoned run goes back to the home screen).
  void CloseRunNotices();
  void ReopenReturnScreen();

  // ---- The run ---------------------------------------------------------------------------------------
  // The scene's load presentation ends and the level's start rule is armed.
  void SetupGameModeController();
  // Before the lobby loads: the run's managers clean up and every wait of the run that has not yet
  // arrived (the start-up itself, the start delay, the mode service's waits) is cancelled.
  void CleanUpScene(EGameScene scene);

  // The template of the folder that holds a T (named after the class less its "Manager" ending), instantiated
  // under `parent`, or under the newest game scene when none is given; null when there is none.
  template <typename T>
  T* SpawnLevelManager(std::string_view folder, ember::Node* parent = nullptr) {
    return SpawnFromFolder<T>(folder, parent);
  }
  template <typename T>
  T* SpawnMobManager(std::string_view folder, ember::Node* parent = nullptr) {
    return SpawnFromFolder<T>(folder, parent);
  }
  template <typename T>
  T* SpawnModeService(std::string_view folder, ember::Node* parent = nullptr) {
    return SpawnFromFolder<T>(folder, parent);
  }

  // ---- Reading ---------------------------------------------------------------------------------------
  bool IsGameState(EGameState state) const { return gameState == state; }
  bool IsGameMode(EGamePlayMode mode) const { return gamePlayMode == mode; }
  // The record of the mode being played: what its run is made of and how its screens differ.
  const GameModeRecord& Mode() const;
  bool IsTutorial() const;
  EGameState GameState() const { return gameState; }
  EGamePlayMode GamePlayMode() const { return gamePlayMode; }
  EGamePlayMode AfterGamePlayMode() const { return afterGamePlayMode; }
  bool IsSpeed() const { return isSpeed_; }
  float GameSpeed() const { return gameSpeed; }
  float RewardMultiplier() const { return rewardMultiplier; }
  bool IsPaused() const { return isPaused_; }
  LevelManager* GetLevelManager() const;
  // The run's keys for a crash report: "game_state" and "game_mode", and with a level "wave" and "stage";
  // none while no game manager lives. Finds the manager without making one.
  static std::vector<std::pair<std::string, std::string>> CrashContext();
  MobManager* GetMobManager() const;
  // The running mode's service; null for a mode without one, and outside a run.
  GameModeService* ModeService() const;
  // The controller given to this object with the start-up's services.
  GameModeController* GetGameModeController() const;
  // The running level's rule; a rule of no free spins and no start kind when there is no level.
  const GameModeRuleDataConfig& GameModeRule() const;
  EDifficulty Difficulty() const { return difficulty; }
  void SetDifficulty(EDifficulty value) { difficulty = value; }
  ENavigation Navigation() const { return navigation; }
  void SetNavigation(ENavigation value) { navigation = value; }

  // For a test of a level flow: the run's managers as if its start-up had made them.
  void SetRunManagers(LevelManager* level, MobManager* mob);
  // For a test of the run's rules: the mode being played, without starting a run.
  void SetPlayModeForTesting(EGamePlayMode mode) { gamePlayMode = mode; }

 private:
  void ApplyTimeScale();
  void SetGamePlayMode(EGamePlayMode mode);
  void HandleStateMainMenu();
  void CleanUpSceneGamePlay();

  // The start-up of a run: one routine, which asks the mode's record and its service where modes differ.
  ember::Task<> HandleGamePlayModeAsync(EGamePlayMode mode);
  bool SpawnRunManagers(const GameModeRecord& mode);
  ember::Node* InstantiateClassTemplate(std::string_view folder, const ember::TypeInfo& (*type)());

  // The folder and the class name without its "Manager" ending: "Manager/Level/CampaignLevel".
  static std::string TemplateNameOf(std::string_view folder, std::string_view class_name);
  ember::Node* DefaultSpawnParent() const;
  ember::Node* InstantiateTemplate(std::string_view name, ember::Node* parent);
  template <typename T>
  T* SpawnFromFolder(std::string_view folder, ember::Node* parent) {
    ember::Node* node = InstantiateTemplate(TemplateNameOf(folder, ember::TypeOf<T>().name), parent);
    return node ? node->template GetComponent<T>() : nullptr;
  }

  int _crowmissionChapterId = 0;
  int _crowmissionSubChapterId = 0;
  std::map<int, float> _timeScaleDivisors;
  int _nextTimeScaleModifierId = 0;
  bool isPaused_ = false;
  EGameState gameState = EGameState::None;
  EGamePlayMode gamePlayMode = EGamePlayMode::None;
  EGamePlayMode afterGamePlayMode = EGamePlayMode::None;
  EDifficulty difficulty = EDifficulty::None;
  ember::Ref<LevelManager> levelManager;
  ember::Ref<MobManager> mobManager;
  float gameSpeed = 1;
  float rewardMultiplier = 1;
  ENavigation navigation = ENavigation::None;
  bool isSpeed_ = false;

  // The run's mode service, while the component that is it lives.
  GameModeService* modeService_ = nullptr;
  ember::Ref<ember::Component> modeServiceComponent_;
  // Cancelled by the tear-down: the start-up of a run left before it finished.
  ember::CancellationSource runCancellation_;

  DESCRIBE(GameManager, ember::Component)
};

}  // namespace emberwall
