/*
 * Turns each loaded scene into a game state and does the work that state needs. A scene load
 * reaches EnterScene, which calls ChangeGameState; that either enters the lobby or launches the
 * start-up coroutine of a run. The start-up spawns the run's objects from templates found by class
 * name, initialises the run's singletons in order, then arms the GameModeController that sits on
 * the same node. CleanUpScene cancels whatever still waits before it takes the run apart. Speed,
 * pause and divisors are stored separately and meet only in TimeScale.
 */
#include "battle/flow/game_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "battle/board/map_bounds_manager.h"
#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/flow/game_mode_service.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/run/in_game_service_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/run/user_in_game_data_manager.h"
#include "battle/run/user_in_game_resource_manager.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/ui/canvas_boss_raid_heath_bar.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/waves/canvas_new_enemy.h"
#include "battle/waves/golem_challenge_manager.h"
#include "battle/waves/mob_manager.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/game_mode_rule_data_config.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/error_reporting.h"
#include "foundation/game_modes.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/ui_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

namespace {

// Only the name of the topmost ancestor counts, so a node moved under another root no longer
// belongs to the scene it was created in.
bool IsInSceneNamed(const ember::Node& node, std::string_view scene) {
  const ember::Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root->Name() == scene;
}

}  // namespace

namespace {

// Handing out a reference to the pointer lets SetTemplates write it and InstantiateTemplate read
// it. As a function-local static it is ready on first use, whatever the order of static
// initialisation.
ember::Templates*& TemplatesSlot() {
  static ember::Templates* templates = nullptr;
  return templates;
}

// Static, because GameModeRule returns a reference that has to stay valid after the call when no
// level runs.
const GameModeRuleDataConfig& NoRule() {
  static const GameModeRuleDataConfig rule;
  return rule;
}

// The music of the chapter a campaign or crown-mission run plays; empty for every other run.
std::string ChapterMusicOf(const LevelManager* level) {
  // The cast gives null both for a null level and for a level of another class, so one test below
  // covers the two.
  const auto* campaign = dynamic_cast<const CampaignLevelManager*>(level);
  const auto* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().CampaignChapterConfig() : nullptr;
  if (!campaign || !table) return {};
  const CampaignChapterDataConfig* chapter =
      table->GetChapterDataConfig(campaign->GetCurrentChapterAndSubChapter().first);
  return chapter ? chapter->acGamePlay : std::string();
}

// A loaded scene puts the game into its state: the lobby, a run of the requested mode, or none.
void EnterScene(EGameScene scene, EGamePlayMode mode) {
  switch (scene) {
    case EGameScene::Lobby:
      GameManager::Ins().ChangeGameState(EGameState::MainMenu, EGamePlayMode::None);
      return;
    case EGameScene::GamePlay: GameManager::Ins().ChangeGameState(EGameState::GamePlay, mode); return;
    case EGameScene::Loading:
      GameManager::Ins().ChangeGameState(EGameState::None, EGamePlayMode::None);
      return;
    // No scene leaves the current state and mode as they are, unlike Loading, which resets both to
    // None.
    case EGameScene::None: return;
  }
}
// The comma expression registers EnterScene while statics are initialised, before any scene can
// load; the bool exists only to give that call a place to run.
[[maybe_unused]] const bool kEntersLoadedScenes = (EnterLoadedScene::Provide(&EnterScene), true);
}  // namespace

float DefaultGamePlaySpeed() {
  const auto* general =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().GeneralConfig() : nullptr;
  return general ? general->defaultGamePlaySpeed : 1;
}

void GameManager::SetTemplates(ember::Templates* templates) { TemplatesSlot() = templates; }

// Resets the time scale and the reward multiplier only. The crown-mission pair, the return mode,
// the difficulty and the current state keep their values.
void GameManager::Init() {
  gameSpeed = 1;
  isPaused_ = false;
  _timeScaleDivisors.clear();
  _nextTimeScaleModifierId = 0;
  ApplyTimeScale();
  rewardMultiplier = 1;
}

// ---- Time scale --------------------------------------------------------------------------------------

float GameManager::TimeScale() const {
  // The pause wins over everything but changes neither the speed nor the divisors, so lifting it
  // brings back the same scale. At speed 2 with divisors 2 and 4 the result is 2 / 8 = 0.25. Each
  // divisor is at least 1, so the division cannot be by zero.
  if (isPaused_) return 0;
  float product = 1;
  for (const auto& [id, divisor] : _timeScaleDivisors) product *= divisor;
  return gameSpeed / product;
}

void GameManager::ApplyTimeScale() {
  // Without an engine the new values are merely stored; they take effect at the next call made
  // while one exists.
  if (ember::Engine::Exists()) ember::Engine::Current().SetTimeScale(TimeScale());
}

void GameManager::SetGameSpeed(float speed) {
  // A negative speed becomes 0, and so does NaN, because it fails the comparison.
  gameSpeed = speed > 0 ? speed : 0;
  ApplyTimeScale();
}

// Compares with a tolerance relative to the larger speed: about 0.000002 around 2. The tiny lower
// bound matters when both speeds are 0, as the strict comparison would otherwise call them
// different.
bool GameManager::IsGameSpeed(float speed) const {
  float tolerance = std::max(1e-6f * std::max(std::fabs(speed), std::fabs(gameSpeed)),
                             8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(speed - gameSpeed) < tolerance;
}

void GameManager::SetPauseState(bool pause) {
  isPaused_ = pause;
  ApplyTimeScale();
}

int GameManager::AddTimeScaleDivisor(float divisor) {
  // Ids start at 1 and are not reused until Init restarts the count, so two slow-downs of equal
  // strength can still be removed one by one.
  int id = ++_nextTimeScaleModifierId;
  _timeScaleDivisors[id] = std::max(divisor, 1.0f);
  ApplyTimeScale();
  return id;
}

void GameManager::RemoveTimeScaleDivisor(int id) {
  // An unknown or already removed id changes nothing, so a caller may remove its divisor twice.
  if (_timeScaleDivisors.erase(id) > 0) ApplyTimeScale();
}

// ---- Lobby choices -----------------------------------------------------------------------------------

void GameManager::SetCrowmissionChapter(int chapterId, int subChapterId) {
  _crowmissionChapterId = chapterId;
  _crowmissionSubChapterId = subChapterId;
}

// The override counts only in crown-mission mode and with both ids above 0, so the (0, 0) written
// by ClearCrowmissionChapter switches it off. After SetCrowmissionChapter(3, 0) the save's pair is
// still the answer. With no save or no campaign data the result is (0, 0), which callers must read
// as no selection.
std::pair<int, int> GameManager::GetCampaignChapterSelection() const {
  if (gamePlayMode == EGamePlayMode::Crowmission && _crowmissionChapterId > 0 && _crowmissionSubChapterId > 0)
    return {_crowmissionChapterId, _crowmissionSubChapterId};
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data || !data->CampaignData) return {0, 0};
  const UserCampaignData& campaign = *data->CampaignData;
  int chapter = campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0;
  return {chapter, campaign.SelectedSubChapter.Value()};
}

void GameManager::SwitchCanvasGameMode(EGamePlayMode mode) {
  // Lobby screens need a screen manager; without one the request is dropped, not kept for later.
  if (!UIManager::Find()) return;
  if (void (*open)() = GameModeOf(mode).openLobbyScreen) open();
}

// ---- States ------------------------------------------------------------------------------------------

void GameManager::ChangeGameState(EGameState state, EGamePlayMode mode) {
  ErrorReportingService::TrackOperation(
      "GameState", fmt::format("{} -> {} ({})", static_cast<int>(gameState), static_cast<int>(state),
                               static_cast<int>(mode)));
  // Both reports name the old state as well as the new one, so they have to come before the
  // assignments below.
  ErrorReportingService::WatchCrashCandidate(
      "GameManager.ChangeGameState",
      fmt::format("{}->{}/{}", ember::EnumName(gameState), ember::EnumName(state), ember::EnumName(mode)));
  // State and mode are stored before the switch, so the lobby or run code started from it already
  // reads the new values through this manager.
  gameState = state;
  gamePlayMode = mode;
  switch (state) {
    case EGameState::GamePlay: SetGamePlayMode(mode); return;
    case EGameState::MainMenu: HandleStateMainMenu(); return;
    case EGameState::None:
    // Win is accepted and recorded, but starts nothing.
    case EGameState::Win: return;
    default: throw std::out_of_range("state");
  }
}

// A mode without a record is refused before the cancellation source is replaced, so a bad value
// does not touch a start-up that is under way.
void GameManager::SetGamePlayMode(EGamePlayMode mode) {
  if (mode == EGamePlayMode::None) return;
  if (!FindGameMode(mode)) throw std::out_of_range("mode");
  // The tear-down leaves the previous source cancelled. Each run needs a fresh one, or its
  // start-up would be cancelled from the beginning.
  runCancellation_ = ember::CancellationSource();
  // Nothing waits for this task. ChangeGameState returns while the start-up is still in its
  // opening frames, so the new level manager does not exist yet at that point.
  HandleGamePlayModeAsync(mode).WithCancellation(runCancellation_.Token());
}

void GameManager::HandleStateMainMenu() {
  ErrorReportingService::WatchCrashCandidate("GameManager.HandleStateMainMenu",
                                             "Initializing main menu systems");
  // The lobby's own code runs first, while the difficulty still has its earlier value and the
  // run's managers are not yet forgotten.
  EnterLobby::Call(*this);
  AudioMixerManager::Ins().PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
  HapticManager::Ins().Init();
  // The saved difficulty replaces the current one on each lobby entry; without a save or campaign
  // data the current one stays.
  if (UserDataManager* save = UserDataManager::Find()) {
    if (UserData* data = save->GetUserData(); data && data->CampaignData)
      difficulty = data->CampaignData->Difficulty;
  }
  levelManager = {};
  mobManager = {};
}

void GameManager::CloseRunNotices() {
  UIManager& screens = UIManager::Ins();
  screens.CloseUI<CanvasNotificationInGame>();
  // The feedback is stopped while the screen can still be found, ahead of the close that follows.
  if (CanvasNewEnemy* intro = GetRunScreen<CanvasNewEnemy>()) intro->StopFeedback();
  screens.CloseUI<CanvasNewEnemy>();
}

void GameManager::ReopenReturnScreen() {
  SwitchCanvasGameMode(afterGamePlayMode);
  afterGamePlayMode = EGamePlayMode::None;
}

// ---- The run -----------------------------------------------------------------------------------------

LevelManager* GameManager::GetLevelManager() const { return levelManager.Get(); }

std::vector<std::pair<std::string, std::string>> GameManager::CrashContext() {
  std::vector<std::pair<std::string, std::string>> keys;
  const GameManager* game = Find();
  if (!game) return keys;
  keys.emplace_back("game_state", ember::EnumName(game->gameState));
  keys.emplace_back("game_mode", ember::EnumName(game->gamePlayMode));
  // Without a level the wave and stage keys are left out altogether, so a report from the lobby
  // cannot be mistaken for one at wave 0.
  if (const LevelManager* level = game->GetLevelManager()) {
    keys.emplace_back("wave", std::to_string(level->CurrentWave()));
    keys.emplace_back("stage", std::to_string(level->CurrentStageIndex()));
  }
  return keys;
}

const GameModeRecord& GameManager::Mode() const { return GameModeOf(gamePlayMode); }
bool GameManager::IsTutorial() const { return Mode().tutorial; }

// The service is held as a plain pointer, which cannot tell when its object is destroyed. The
// tracked component beside it can, so the pointer is handed out only while that component lives.
// Ask again after every wait instead of keeping the result.
GameModeService* GameManager::ModeService() const { return modeServiceComponent_ ? modeService_ : nullptr; }
MobManager* GameManager::GetMobManager() const { return mobManager.Get(); }

GameModeController* GameManager::GetGameModeController() const {
  return GetNode().GetComponent<GameModeController>();
}

const GameModeRuleDataConfig& GameManager::GameModeRule() const {
  LevelManager* level = levelManager.Get();
  return level ? level->GetGameModeRule() : NoRule();
}

void GameManager::SetRunManagers(LevelManager* level, MobManager* mob) {
  levelManager = level;
  mobManager = mob;
}

// The closing steps of the run's start-up without the mode service's part. With no level, Setup
// receives null and the controller is left without a rule.
void GameManager::SetupGameModeController() {
  if (SceneHandler* handler = SceneHandler::Find()) handler->CompleteSceneLoadPresentation();
  if (GameModeController* controller = GetGameModeController()) controller->Setup(levelManager.Get());
}

std::string GameManager::TemplateNameOf(std::string_view folder, std::string_view class_name) {
  constexpr std::string_view kEnding = "Manager";
  // The size must be strictly greater, so a class named just "Manager" keeps its name; cutting it
  // would leave only the folder.
  if (class_name.size() > kEnding.size() && class_name.ends_with(kEnding))
    class_name.remove_suffix(kEnding.size());
  return std::string(folder) + std::string(class_name);
}

ember::Node* GameManager::DefaultSpawnParent() const {
  ember::Engine& engine = ember::Engine::Current();
  ember::Node* persistent = &engine.Persistent();
  // Walks from the last scene to the first, so a scene being left is passed over for the one that
  // replaced it. The test reads i before lowering it: with three scenes the body sees 2, 1 and 0,
  // and with none it does not run.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& scene = engine.SceneAt(i);
    if (&scene != persistent && !scene.IsDestroying() && scene.ActiveInHierarchy()) return &scene;
  }
  return nullptr;
}

// Null means no catalogue, no template of that name, or no scene to put it in. The name is looked
// up first, so a missing template never depends on the parent.
ember::Node* GameManager::InstantiateTemplate(std::string_view name, ember::Node* parent) {
  ember::Templates* templates = TemplatesSlot();
  if (!templates || !templates->Has(name)) return nullptr;
  if (!parent) parent = DefaultSpawnParent();
  if (!parent) return nullptr;
  return &templates->Instantiate(name, *parent);
}

ember::Node* GameManager::InstantiateClassTemplate(std::string_view folder,
                                                   const ember::TypeInfo& (*type)()) {
  // A mode's record may hold no class for a manager; the null function pointer then yields no node
  // instead of a lookup.
  return type ? InstantiateTemplate(TemplateNameOf(folder, type().name), nullptr) : nullptr;
}

// All three templates are tried before the result is judged, and only the level is essential: a
// mode may run without a mob manager or a service.
bool GameManager::SpawnRunManagers(const GameModeRecord& mode) {
  ember::Node* level = InstantiateClassTemplate(STR_LEVEL_MANAGER_PATH, mode.level);
  ember::Node* mob = InstantiateClassTemplate(STR_MOB_MANAGER_PATH, mode.mob);
  ember::Node* service = InstantiateClassTemplate(STR_GAME_MODE_MANAGER_PATH, mode.service);
  levelManager = level ? level->GetComponent<LevelManager>() : nullptr;
  mobManager = mob ? mob->GetComponent<MobManager>() : nullptr;
  modeService_ = service ? service->GetComponent<GameModeService>() : nullptr;
  // GameModeService is reached as an interface, so the cast finds the component that implements
  // it; ModeService uses that one to see whether the object still lives.
  modeServiceComponent_ = modeService_ ? dynamic_cast<ember::Component*>(modeService_) : nullptr;
  return levelManager.Get() != nullptr;
}

ember::Task<> GameManager::HandleGamePlayModeAsync(EGamePlayMode mode) {
  if (mode == EGamePlayMode::Campaign || mode == EGamePlayMode::Crowmission)
    ErrorReportingService::WatchCrashCandidate("GameManager.HandleGamePlayModeCampaignAsync",
                                               "Bootstrapping campaign gameplay");
  const GameModeRecord& record = GameModeOf(mode);
  const bool tutorial = record.tutorial;
  // Tutorials get their map and background before the wait below, other modes only after their
  // screens are open.
  if (tutorial) {
    MapBoundsManager::Ins().Init();
    MapBoundsManager::Ins().SetupBackground(EGamePlayMode::Tutorial);
  }
  // Everything the run spawns comes after this wait, so a run left within these ten frames is
  // cancelled before it has made any manager object.
  co_await ember::Frames(10);

  if (record.fortressWall) InGameFortressWallManager::Ins().Init();
  // Without a level there is nothing to run, and the code below dereferences the level unchecked,
  // so the start-up ends here.
  if (!SpawnRunManagers(record)) {
    ember::LogWarning(fmt::format("no level manager template for {} under {}", ember::EnumName(mode),
                                  STR_LEVEL_MANAGER_PATH));
    co_return;
  }
  InGameSpinManager::Ins().Init();
  if (MobManager* mob = mobManager.Get()) mob->Init();
  // The spin and mob managers are initialised ahead of the level; keep that order when adding a
  // manager the level's Init relies on.
  levelManager->Init();
  if (!tutorial) InGameArtifactManager::Ins().Init();
  UserInGameDataManager::Ins().LoadUserInGameData();
  // A mode that changes the run's stats has them in place before the heroes ask for their limits.
  if (IInGameStatApplier* applier = ModeService() ? ModeService()->StatApplier() : nullptr) {
    InGameServiceManager::Ins().Init();
    InGameServiceManager::Ins().SetStatApplier(applier);
    HeroManager::Ins().Init();
  } else {
    // With no stat applier to put in place, the heroes are initialised before the services, the
    // reverse of the branch above.
    HeroManager::Ins().Init();
    InGameServiceManager::Ins().Init();
  }
  if (record.golemChallenge) GolemChallengeManager::Ins().Init();

  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->RegisterListeners();
  CanvasGamePlay* gameplay = OpenRunScreen<CanvasGamePlay>();
  if (tutorial && gameplay) gameplay->SetupForTutorial();
  if (record.raidHealthBar) PreloadRunScreen<CanvasBossRaidHeathBar>();
  HeroBuffManager::Ins().Init();
  UserInGameResourceManager::Ins().Init();
  if (!tutorial) {
    MapBoundsManager::Ins().Init();
    MapBoundsManager::Ins().SetupBackground(mode);
  }
  // The run's track is handed over before the gameplay theme is started, so the theme does not
  // begin with the previous run's choice.
  AudioMixerManager::Ins().SetRunMusic(ChapterMusicOf(levelManager.Get()));
  AudioMixerManager::Ins().PlayAudioByGameTheme(EAudioGameThemeType::GamePlay);

  // The load presentation ends before the service's preparation is awaited, so a long preparation
  // does not keep the loading screen up.
  if (SceneHandler* handler = SceneHandler::Find()) handler->CompleteSceneLoadPresentation();
  // The level can start only once the service has prepared the run (a gate's starting heroes).
  if (GameModeService* service = ModeService()) {
    // An empty task has nothing to wait for: awaiting one is an error.
    ember::Task<> prepared = service->PrepareRunAsync();
    if (prepared.Valid()) co_await prepared;
  }
  if (GameModeController* controller = GetGameModeController()) controller->Setup(levelManager.Get());
  // The service and the level are looked up again, because either may have been destroyed during
  // the wait above. The controller is armed before StartRun is called.
  if (GameModeService* service = ModeService(); service && levelManager) service->StartRun(*levelManager);
  if (mode == EGamePlayMode::Tutorial) TutorialGamePlay1Manager::Ins().Init();
  if (mode == EGamePlayMode::Tutorial2) TutorialGamePlay2Manager::Ins().Init();
  // Changes the speed alone: a pause or divisor set during the start-up still holds.
  SetGameSpeed(DefaultGamePlaySpeed());
}

void GameManager::CleanUpScene(EGameScene scene) {
  if (scene == EGameScene::GamePlay) CleanUpSceneGamePlay();
}

void GameManager::CleanUpSceneGamePlay() {
  ErrorReportingService::WatchCrashCandidate("GameManager.CleanUpSceneGamePlay",
                                             "Tearing down gameplay managers");
  // Nothing of this run may still arrive: its start-up, its start delay and its mode service's waits.
  runCancellation_.Cancel();
  // The controller sits on this long-lived object, so unloading the scene would not stop its
  // countdown; it has to be cancelled by hand.
  if (GameModeController* controller = GetGameModeController()) controller->CancelPendingStart();
  if (LevelManager* level = levelManager.Get()) level->CleanUp();
  if (MobManager* mob = mobManager.Get()) mob->CleanUp();
  // The service must be asked before its pointers are cleared below. Its stat applier is withdrawn
  // before EndRun, so the stats no longer call into a service whose run is over.
  if (GameModeService* service = ModeService()) {
    if (InGameServiceManager* services = InGameServiceManager::Find(); services && service->StatApplier())
      services->SetStatApplier(nullptr);
    service->EndRun();
  }
  modeService_ = nullptr;
  modeServiceComponent_ = {};
  // The managers are looked up with Find, so the tear-down of a run that never got this far does
  // not create them just to clean them.
  if (HeroManager* heroes = HeroManager::Find()) heroes->CleanUp();
  if (PoolManager* pools = PoolManager::Find()) pools->CleanUp();
  // The run's screen manager goes with the run, so that the lobby's own answers as soon as the lobby scene
  // announces itself, while the gameplay scene is still on its way out.
  if (UIManager* screens = UIManager::Find(); screens && IsInSceneNamed(screens->GetNode(), "SceneGamePlay"))
    screens->GetNode().Destroy();
}

}  // namespace emberwall
