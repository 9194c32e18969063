/*
 * Carries the player from the start-up screen through the local login into a scene, and later from
 * scene to scene. RunStartupAsync checks for an update, prepares the services and shows the login;
 * StartLocalGameAsync loads or creates the save, and InitAfterLogin installs it and asks for the
 * first scene. Loads pass through LoadSceneAsync, which lets one run at a time, swaps the scene
 * nodes and routes the new scene to its entry point. The `stage` strings name the step under way,
 * so an error record tells where it failed.
 */
#include "shell/startup/scene_handler.h"

#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "foundation/error_reporting.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

namespace {

constexpr const char* kLocalPlayer = "local-player";

// A hook that was not set is skipped, so the services may be filled in partly.
void Run(const std::function<void()>& step) {
  if (step) step();
}

// Unlike GetSceneName this never throws for a value it does not know, which matters because it is
// used while an exception is being recorded.
std::string SceneKindName(EGameScene scene) {
  switch (scene) {
    case EGameScene::None: return "None";
    case EGameScene::Lobby: return "Lobby";
    case EGameScene::GamePlay: return "GamePlay";
    case EGameScene::Loading: return "Loading";
  }
  return std::to_string(static_cast<int>(scene));
}

}  // namespace

// None has no scene behind it and throws, just like a value outside the enum.
const char* GetSceneName(EGameScene scene) {
  switch (scene) {
    case EGameScene::Lobby: return STR_SCENE_LOBBY;
    case EGameScene::GamePlay: return STR_SCENE_GAMEPLAY;
    case EGameScene::Loading: return STR_SCENE_LOADING;
    default:
      throw std::out_of_range("scene: no scene name for value " + std::to_string(static_cast<int>(scene)));
  }
}

void SceneHandler::SetStartupLoadingStatus(std::string_view text) const {
  if (screens_.set_startup_loading_status) screens_.set_startup_loading_status(text);
}

// "On" closes the transition over the screen and "off" opens it again.
void SceneHandler::EnableTransition(bool on) const {
  if (on) {
    Call(screens_.transition_close);
  } else {
    Call(screens_.transition_open);
  }
}

void SceneHandler::PrepareStartup() {
  std::string stage = "Subscribing to scene events";
  try {
    // Scene loads route through this handler itself, so there is nothing to subscribe to.
    ErrorReportingService::Log("[LoginStartup] Stage: " + stage);
    stage = "Preparing login UI";
    ErrorReportingService::Log("[LoginStartup] Stage: " + stage);
    EnableLogin(false);
    EnableStartupLoading(true);
  } catch (...) {
    // `stage` still holds the last step begun, so the record names that step; the exception then
    // goes on to the caller.
    ErrorReportingService::RecordCurrentException("LoginStartup", stage);
    throw;
  }
}

void SceneHandler::InitBeforeLogin() { Run(services_.init_before_login); }

ember::Task<> SceneHandler::RunStartupAsync() {
  try {
    SetStartupLoadingStatus("Checking for updates...");
    ErrorReportingService::Log("[LoginStartup] Checking store update before login");
    // Asked before anything is initialized: when an update blocks, the hooks below do not run and
    // the login is not shown.
    if (co_await ShouldBlockForStoreUpdateAsync()) {
      ErrorReportingService::Log("[LoginStartup] Update available; login is blocked");
      co_return;
    }
    ErrorReportingService::Log("[LoginStartup] Initializing pre-login data");
    InitBeforeLogin();
    ErrorReportingService::Log("[LoginStartup] Initializing third-party services");
    Run(services_.init_third_party);
    ShowStartupLogin();
    ErrorReportingService::Log("[LoginStartup] Login UI ready");
  } catch (const ember::TaskCancelled&) {
    throw;
  } catch (...) {
    ErrorReportingService::RecordCurrentException("LoginStartup", "Showing login UI");
    throw;
  }
}

// Leaves the start-up screen up with its bar hidden and its status empty, then begins the
// automatic login.
void SceneHandler::ShowStartupLogin() {
  Call(screens_.enable_loading_bar, false);
  EnableStartupLoading(true);
  SetStartupLoadingStatus("");
  EnableLogin(true);
  StartAutomaticLogin();
}

// Answers false only when an existing save could not be read. Other failures are recorded, shown
// in the status line and thrown on; true means the first scene was asked for, not that it has
// loaded.
ember::Task<bool> SceneHandler::StartLocalGameAsync() {
  std::string stage = "Starting local game";
  // Holds `stage` by reference, so the steps reported from InitAfterLogin also update the name
  // used in the catch below.
  auto set_stage = [&stage](std::string_view next) {
    stage = next;
    ErrorReportingService::SetLoginStage(stage);
    ErrorReportingService::Log("[LocalGame] Stage: " + stage);
  };
  try {
    set_stage("Disabling login UI");
    EnableLogin(false);
    set_stage("Loading local data");
    SetStartupLoadingStatus("Loading local data...");
    UserDataManager& manager = UserDataManager::Ins();
    std::shared_ptr<UserData> data = manager.LoadUserDataFromLocalIfExists();
    // A null save can mean "none yet" or "could not be read". Without this test a failed read
    // would fall into the creation of a new player, and InitAfterLogin would save that as the
    // local data.
    if (manager.LastLocalLoadFailed()) {
      SetStartupLoadingStatus("Local data load failed");
      ErrorReportingService::Log("[LocalGame] Aborted because local data failed to load");
      co_return false;
    }
    if (!data) {
      set_stage("Creating local player data");
      SetStartupLoadingStatus("Creating new local player data...");
      data = std::make_shared<UserData>();
      set_stage("Initializing local player data");
      data->Initialize();
    }
    set_stage("Assigning local player");
    // Set on loaded and new saves alike, and the manager is given the same id in InitAfterLogin.
    data->OwnerPlayerId = kLocalPlayer;
    set_stage("Initializing game");
    SetStartupLoadingStatus("Initializing game...");
    InitAfterLogin(data, kLocalPlayer, set_stage);
    co_return true;
  } catch (const ember::TaskCancelled&) {
    throw;
  } catch (...) {
    ErrorReportingService::RecordCurrentException("Login", stage);
    // A throw from the audio hook, for example, shows "Initializing audio failed".
    SetStartupLoadingStatus(stage + " failed");
    throw;
  }
}

// The save is installed, given its player id and written to disk before the service hooks run, so
// a hook that asks the manager for the player's data finds it. The hooks run in a fixed order,
// each after its stage has been reported.
void SceneHandler::InitAfterLogin(std::shared_ptr<UserData> user_data, std::string player_id,
                                  std::function<void(std::string_view)> onStageChanged) {
  auto stage = [&onStageChanged](std::string_view name) {
    if (onStageChanged) onStageChanged(name);
  };
  UserDataManager& manager = UserDataManager::Ins();
  stage("Preparing player data");
  SetStartupLoadingStatus("Preparing player data...");
  manager.SetData(user_data);
  stage("Setting player ID");
  manager.SetPlayerId(player_id);
  stage("Saving initial local data");
  manager.SaveUserDataLocal();
  SetStartupLoadingStatus("Initializing game data...");
  stage("Initializing user settings");
  Run(services_.init_user_settings);
  stage("Initializing audio");
  Run(services_.init_audio);
  stage("Initializing quests");
  Run(services_.init_quests);
  stage("Initializing UTC time");
  Run(services_.init_utc_time);
  stage("Initializing login service");
  Run(services_.init_login_service);
  stage("Initializing game mode");
  Run(services_.init_game_mode);
  stage("Checking tutorial progress");
  // A save without a tutorial section counts as not finished and goes to gameplay.
  const bool tutorial_done =
      user_data->TutorialData && user_data->TutorialData->isCompletedGamePlayTutorial1.Value();
  EGameScene scene = tutorial_done ? targetScene : EGameScene::GamePlay;
  std::string name = GetSceneName(scene);
  stage("Loading scene " + name);
  SetStartupLoadingStatus("Loading " + name + "...");
  // No mode is named here; for gameplay RouteLoadedScene chooses one from the tutorial progress.
  LoadSceneAsync(scene, ELoadSceneType::Loading, EGamePlayMode::None);
}

bool SceneHandler::LoadScene(EGameScene scene, ELoadSceneType type, EGamePlayMode mode) {
  // Tested before the transition closes, so a refused request leaves the screen as it is.
  if (loading_) {
    ErrorReportingService::Log(std::string("[SceneLoading] Refused while another load runs: ") +
                               GetSceneName(scene));
    return false;
  }
  if (type == ELoadSceneType::Transition) EnableTransition(true);
  LoadSceneAsync(scene, type, mode);
  return true;
}

ember::Task<bool> SceneHandler::ShouldBlockForStoreUpdateAsync() {
  // With no hook set, nothing ever blocks.
  if (!services_.should_block_for_store_update) co_return false;
  co_return co_await services_.should_block_for_store_update();
}

// Runs one scene load from the update check to the routed scene. `loading_` guards the whole run
// and has to be cleared on each way out, or every later load would be refused. Failures other than
// cancelling end here: they are recorded and shown in the status line, not thrown.
ember::Task<> SceneHandler::LoadSceneAsync(EGameScene scene, ELoadSceneType type, EGamePlayMode mode) {
  // Needed besides the test in LoadScene, because InitAfterLogin comes here directly.
  if (loading_) {
    ErrorReportingService::Log("[SceneLoading] Refused while another load runs");
    co_return;
  }
  loading_ = true;
  std::string stage = "Checking store update";
  std::string name;
  try {
    // Inside the try, so a value without a scene name is recorded like any other failed load.
    name = GetSceneName(scene);
    if (co_await ShouldBlockForStoreUpdateAsync()) {
      loading_ = false;
      co_return;
    }
    stage = "Waiting before scene load";
    ErrorReportingService::Log("[SceneLoading] " + stage + ": " + name);
    // Real time keeps the wait running even if the scene being left is paused; its time scale is
    // reset only when the new scene is routed.
    co_await ember::DelayRealtime(duration_close_scene_);
    // Asked again because the answer may have changed during the wait, and this is the last point
    // before the old screens are removed.
    if (co_await ShouldBlockForStoreUpdateAsync()) {
      loading_ = false;
      co_return;
    }
    stage = "Preparing scene load";
    ErrorReportingService::Log("[SceneLoading] " + stage + ": " + name);
    // Kept for RouteLoadedScene, which reads it once the scene is up.
    requested_play_mode_ = mode;
    SetLoadingSceneType(type, scene);
    // The screens of the scene being left go now, so none lives on into the next one.
    if (UIManager* screens = UIManager::Find()) screens->CleanUp();
    stage = "Starting scene load coroutine";
    ErrorReportingService::Log("[SceneLoading] " + stage + ": " + name);
    stage = "Coroutine/" + name;
    // Must be set before SwapScene, since the routing goes by this field and not by the node's
    // name.
    current_scene_ = scene;
    current_scene_name_ = name;
    ErrorReportingService::WatchCrashCandidate("SceneHandler.CoLoadScene", "Before activating " + name);
    co_await ember::DelayRealtime(addition_load_time_);
    if (SwapScene(name)) {
      // Gameplay keeps its loading cover after the swap; the load type stays set until
      // CompleteSceneLoadPresentation is called for it.
      if (scene != EGameScene::GamePlay) CompleteSceneLoadPresentation();
      ErrorReportingService::Log("[SceneLoading] Completed: " + name);
    }
  } catch (const ember::TaskCancelled&) {
    // The rethrow skips the last line of the method, so the flag is cleared here.
    loading_ = false;
    ErrorReportingService::Log("[SceneLoading] Cancelled: " + name);
    throw;
  } catch (...) {
    ErrorReportingService::RecordCurrentException("SceneLoading", stage);
    SetStartupLoadingStatus("Loading " + name + " failed");
  }
  loading_ = false;
}

// Replaces the active scene by a new one called `name`. True when a new scene was built, false
// when the active one already has that name.
bool SceneHandler::SwapScene(const std::string& name) {
  ember::Engine& engine = ember::Engine::Current();
  ember::Node* persistent = &engine.Persistent();
  ember::Node* old = nullptr;
  // Walks from the newest scene down: with three scenes it looks at 2, 1 and 0, and with none the
  // body never runs. The persistent node, inactive scenes and dying ones are passed over.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& candidate = engine.SceneAt(i);
    if (&candidate != persistent && !candidate.IsDestroying() && candidate.ActiveSelf()) {
      old = &candidate;
      break;
    }
  }
  cache_scene_name_ = old ? old->Name() : "";
  if (old && old->Name() == name) {
    // The scene asked for is the one there: it is routed again, and nothing is built or removed.
    OnSceneLoaded(name);
    return false;
  }
  ember::Node& root = engine.CreateScene(name, false);
  // Filled before it is activated, so its content is in place when the scene is switched on.
  if (services_.fill_scene) services_.fill_scene(root, name);
  // Entering the new scene may run code that destroys the old one; the Ref then gives null and the
  // Destroy below is skipped.
  ember::Ref<ember::Node> old_ref(old);
  if (old) old->SetActive(false);
  root.SetActive(true);
  // The old scene is already inactive but still exists while the new one is entered.
  OnSceneLoaded(name);
  if (ember::Node* left = old_ref.Get()) left->Destroy();
  return true;
}

// Remembers how the load is presented, so CompleteSceneLoadPresentation can undo the same cover,
// and starts that cover. None shows nothing.
void SceneHandler::SetLoadingSceneType(ELoadSceneType type, EGameScene scene) {
  current_load_scene_type_ = type;
  switch (type) {
    case ELoadSceneType::None: return;
    case ELoadSceneType::Loading:
      EnableStartupLoading(true);
      Call(screens_.start_loading_bar);
      SetStartupLoadingStatus(std::string("Loading ") + GetSceneName(scene) + "...");
      return;
    case ELoadSceneType::Transition: Call(screens_.transition_start); return;
  }
  // Reached only by a value outside the enum, since each case above returns.
  throw std::out_of_range("loadSceneType: unknown value " + std::to_string(static_cast<int>(type)));
}

void SceneHandler::CompleteSceneLoadPresentation() {
  switch (current_load_scene_type_) {
    case ELoadSceneType::Transition: EnableTransition(false); break;
    case ELoadSceneType::Loading: EnableStartupLoading(false); break;
    case ELoadSceneType::None: break;
  }
  // Back to None, so a second call finds nothing to take down.
  current_load_scene_type_ = ELoadSceneType::None;
}

// Keeps a failure in the new scene's entry from leaving SwapScene, which still has to remove the
// old scene. The record's stage ends in the scene kind, such as "/Lobby".
void SceneHandler::OnSceneLoaded(std::string_view scene_name) {
  ErrorReportingService::Log("[SceneLoading] Scene loaded callback: " + std::string(scene_name));
  try {
    RouteLoadedScene();
  } catch (...) {
    ErrorReportingService::RecordCurrentException(
        "SceneLoading", "OnSceneLoaded/" + std::string(scene_name) + "/" + SceneKindName(current_scene_));
    SetStartupLoadingStatus("Initializing " + std::string(scene_name) + " failed");
  }
}

void SceneHandler::RouteLoadedScene() {
  // The new scene starts unpaused: a pause left by the scene that was left must not outlive it.
  if (current_scene_ != EGameScene::None) ember::Engine::Current().SetTimeScale(1);
  switch (current_scene_) {
    case EGameScene::None: return;
    case EGameScene::Lobby:
      ErrorReportingService::WatchCrashCandidate("SceneHandler.OnLoadedSceneLobby",
                                                 "Entering lobby after scene load");
      Call(screens_.enable_loading_bar, false);
      EnterLoadedScene::Call(EGameScene::Lobby, EGamePlayMode::None);
      return;
    case EGameScene::GamePlay: {
      ErrorReportingService::WatchCrashCandidate("SceneHandler.OnLoadedSceneGamePlay",
                                                 "Entering gameplay after scene load");
      EGamePlayMode mode = requested_play_mode_;
      // Only a request without a mode is decided by the save. First tutorial open gives Tutorial,
      // first done and second open gives Tutorial2, both done gives Campaign; with no save or no
      // tutorial section both count as open.
      if (mode == EGamePlayMode::None) {
        UserData* data = UserDataManager::Ins().GetUserData();
        const bool first =
            data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial1.Value();
        const bool second =
            data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial2.Value();
        mode = !first    ? EGamePlayMode::Tutorial
               : !second ? EGamePlayMode::Tutorial2
                         : EGamePlayMode::Campaign;
      }
      // Cleared before the scene is entered, so one request serves one entry.
      requested_play_mode_ = EGamePlayMode::None;
      EnterLoadedScene::Call(EGameScene::GamePlay, mode);
      return;
    }
    case EGameScene::Loading:
      EnterLoadedScene::Call(EGameScene::Loading, EGamePlayMode::None);
      EnableStartupLoading(true);
      // After a logout the status is emptied and the case falls through to the login steps; after
      // an account deletion the same steps run but the status text stays. With no purpose set, the
      // login stays hidden.
      switch (load_startup_scene_purpose_) {
        case ELoadStartupScenePurpose::AfterLogout: SetStartupLoadingStatus(""); [[fallthrough]];
        case ELoadStartupScenePurpose::AfterDeleteAccount:
          Call(screens_.enable_loading_bar, false);
          EnableLogin(true);
          StartAutomaticLogin();
          break;
        case ELoadStartupScenePurpose::None: EnableLogin(false); break;
      }
      EnableLoading(false);
      return;
  }
}

}  // namespace emberwall
