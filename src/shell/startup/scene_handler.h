// SceneHandler takes the game from its first frame to the first game scene and carries every later change of
// scene. Start-up: the store-update gate, the tables, the local login (the save file is the account) and the
// process-wide services in a fixed order. A scene load: a wait that lets the cover close, the presentation
// (start-up loading screen or transition cover), the new scene built, the old one removed, and the game
// routed to its top state.
//
// A scene is a root node named after it ("SceneLobby"), built inactive from its template, switched on while
// the old one still stands (the routing runs then: the old scene is switched off first, so no manager of it
// is found or made), and the old one destroyed after. The persistent scene is never a scene of this kind.
//
// All waits of a load count real time: a run paused by a card choice just before leaving must not hold the
// cover closed. The routing clears that pause, since the new scene starts unpaused. One load runs at a time;
// a second request meanwhile is refused.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "foundation/game_enums.h"
#include "foundation/provided.h"
#include "foundation/singleton.h"

namespace ember {
class Node;
}

namespace emberwall {

class UserData;

enum class EGameScene { None = 0, Lobby = 1, GamePlay = 2, Loading = 3 };
enum class ELoadSceneType { None = 0, Loading = 1, Transition = 2 };
enum class ELoadStartupScenePurpose { None = 0, AfterDeleteAccount = 1, AfterLogout = 2 };

inline constexpr const char* STR_SCENE_LOBBY = "SceneLobby";
inline constexpr const char* STR_SCENE_GAMEPLAY = "SceneGamePlay";
inline constexpr const char* STR_SCENE_LOADING = "SceneLoading";

// Throws std::out_of_range naming "scene" for None or an unknown value.
const char* GetSceneName(EGameScene scene);

// What a loaded scene puts the game into: the lobby, a run of the requested mode, or nothing (the loading
// scene). The run's flow provides it.
struct EnterLoadedSceneTag;
using EnterLoadedScene = Provided<EnterLoadedSceneTag, void, EGameScene, EGamePlayMode>;

class SceneHandler : public Singleton<SceneHandler> {
 public:
  // The start-up screens this handler switches; the start-up wiring fills them in, unset ones do nothing.
  struct Screens {
    std::function<void(bool)> enable_login;
    std::function<void(bool)> enable_startup_loading;
    std::function<void(bool)> enable_loading_bar;  // the loading screen's bar holder
    std::function<void()> start_loading_bar;       // shows the bar and fills it over its loadTime
    std::function<void(std::string_view)> set_startup_loading_status;
    std::function<void(bool)> enable_loading;
    std::function<void(bool)> enable_update_version;
    std::function<void(bool)> enable_no_internet;
    std::function<void()> start_automatic_login;  // the login screen's: one attempt at a time
    std::function<void()> transition_close;       // the cover shows and closes over durationCloseScene
    std::function<void()> transition_start;  // the cover (shown if it is not) gets its loading bar and tip
    std::function<void()> transition_open;   // the cover lifts, then hides
  };
  // The process-wide services started after the login, in this order; and the scene builder. Each is
  // optional so a test may leave out what it does not watch.
  struct Services {
    std::function<void()> init_before_login;  // the tables
    std::function<void()> init_third_party;
    std::function<void()> init_user_settings;
    std::function<void()> init_audio;
    std::function<void()> init_quests;
    std::function<void()> init_utc_time;
    std::function<void()> init_login_service;
    std::function<void()> init_game_mode;
    std::function<ember::Task<bool>()> should_block_for_store_update;
    // Fills a new, still inactive scene root from the scene's template.
    std::function<void(ember::Node& root, std::string_view scene_name)> fill_scene;
  };

  void SetScreens(Screens screens) { screens_ = std::move(screens); }
  void SetServices(Services services) { services_ = std::move(services); }

  // What creation does: the login screen hidden, the loading screen shown. Reported and rethrown on failure.
  void PrepareStartup();
  // The tables, before any save exists.
  void InitBeforeLogin();
  // Start-up up to the login screen; ends early, for good, when the update gate holds.
  ember::Task<> RunStartupAsync();
  // True once the first scene load is requested; false when the save exists but cannot be read (then nothing
  // is created or written). Other failures are rethrown.
  ember::Task<bool> StartLocalGameAsync();
  void InitAfterLogin(std::shared_ptr<UserData> user_data, std::string player_id,
                      std::function<void(std::string_view)> onStageChanged);
  void ShowStartupLogin();
  // The login screen's automatic login, which runs StartLocalGameAsync: one attempt at a time; a later call
  // after a failed one tries again.
  void StartAutomaticLogin() const { Call(screens_.start_automatic_login); }

  // The entry for callers. A second load while one runs is refused (false).
  bool LoadScene(EGameScene scene, ELoadSceneType type, EGamePlayMode mode);
  ember::Task<> LoadSceneAsync(EGameScene scene, ELoadSceneType type, EGamePlayMode mode);
  void SetLoadingSceneType(ELoadSceneType type, EGameScene scene);
  void CompleteSceneLoadPresentation();
  void SetStartupLoadingScenePurpose(ELoadStartupScenePurpose purpose) {
    load_startup_scene_purpose_ = purpose;
  }
  void OnSceneLoaded(std::string_view scene_name);

  void EnableLogin(bool on) const { Call(screens_.enable_login, on); }
  void EnableStartupLoading(bool on) const { Call(screens_.enable_startup_loading, on); }
  void SetStartupLoadingStatus(std::string_view text) const;
  void EnableLoading(bool on) const { Call(screens_.enable_loading, on); }
  void EnableUpdateVersion(bool on) const { Call(screens_.enable_update_version, on); }
  void EnableNoInternet(bool on) const { Call(screens_.enable_no_internet, on); }
  void EnableTransition(bool on) const;

  EGameScene CurrentScene() const { return current_scene_; }
  const std::string& CurrentSceneName() const { return current_scene_name_; }
  bool IsLoading() const { return loading_; }
  ELoadSceneType CurrentLoadSceneType() const { return current_load_scene_type_; }
  double DurationCloseScene() const { return duration_close_scene_; }
  void SetDurationCloseScene(double seconds) { duration_close_scene_ = seconds; }

  EGameScene targetScene = EGameScene::Lobby;
  bool initializeAnalytics = true;

 private:
  static void Call(const std::function<void(bool)>& f, bool on) {
    if (f) f(on);
  }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  ember::Task<bool> ShouldBlockForStoreUpdateAsync();
  void RouteLoadedScene();
  // Builds the scene inactive, switches the old one off and the new one on (routing it), then destroys the
  // old one. Answers false when the scene is already the active one: nothing is built or removed.
  bool SwapScene(const std::string& name);

  Screens screens_;
  Services services_;
  EGameScene current_scene_ = EGameScene::None;
  std::string current_scene_name_;
  std::string cache_scene_name_;
  EGamePlayMode requested_play_mode_ = EGamePlayMode::None;
  ELoadSceneType current_load_scene_type_ = ELoadSceneType::None;
  ELoadStartupScenePurpose load_startup_scene_purpose_ = ELoadStartupScenePurpose::None;
  double duration_close_scene_ = 2;  // seconds, real time
  double addition_load_time_ = 2;    // seconds, real time
  bool loading_ = false;

  DESCRIBE(SceneHandler, ember::Component)
};

}  // namespace emberwall
