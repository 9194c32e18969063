/*
 * Wires the game together on the engine and takes it apart again at quit. StartGame puts the
 * long-lived services on one persistent node, installs hosts through which save sections, quests
 * and timers reach them, and hands SceneHandler two sets of callbacks, for screens and for
 * services, before start-up runs. Callbacks that capture a service or the screens hold a Ref,
 * since they run later. The hosts look up the live save when called, because it does not exist
 * until the login has loaded it. RunGame runs the app and then QuitGame, which settles and saves
 * before it withdraws hosts and tables.
 */
#include "app/game_startup.h"

#include <cstdlib>
#include <stdexcept>

#include "app/table_wiring.h"
#include "battle/abilities/ability_caster.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/ui/result/run_rewards_at_quit.h"
#include "battle/waves/mob_manager.h"
#include "config/global_data_config_loader.h"
#include "engine/app/app.h"
#include "engine/app/title.h"
#include "engine/core/ascii_case.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/codecs.h"
#include "engine/data/json.h"
#include "engine/data/templates.h"
#include "engine/data/whole_file.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "foundation/error_reporting.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/time_manager_utc.h"
#include "lobby/meta/app_focus.h"
#include "lobby/modes/game_mode_manager.h"
#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/quests/quest_tables.h"
#include "lobby/shop/battle_pass_manager.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "platform/analytics.h"
#include "platform/platform_services.h"
#include "platform/store_services.h"
#include "platform/system_locale.h"
#include "player/enemy_codex_data.h"
#include "player/section_host.h"
#include "player/time_out_data.h"
#include "player/user_achievement_data.h"
#include "player/user_artifact_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_legion_data.h"
#include "player/user_login_data.h"
#include "player/user_login_service.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "player/user_setting_data.h"
#include "player/user_setting_manager.h"
#include "player/user_weekly_quest_data.h"
#include "player/utc_timers.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/canvas_startup_loading.h"
#include "presentation/screens/canvas_startup_login.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/settings/presentation_settings.h"
#include "presentation/ui_anim/item_fly_to_slot_controller.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/floating_text_manager.h"
#include "shell/ads_manager.h"
#include "shell/game_event_analytics.h"
#include "shell/game_service_manager.h"
#include "shell/game_version.h"
#include "shell/iap_manager.h"
#include "shell/play_app_update_manager.h"
#include "shell/startup/scene_handler.h"
#include "shell/startup/startup_screens.h"

namespace emberwall {
namespace {

// Null both when there is no manager and when the manager has no data yet, as before the login, so
// callers have to test the result.
UserData* LiveData() {
  UserDataManager* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// The language whose locale code starts with `code`, in any case; None for an empty code.
ELanguage LanguageOfCode(std::string_view code) {
  if (code.empty()) return ELanguage::None;
  // A prefix of the locale code is enough, and the first match in this order wins. A code that
  // matches none is an error for the caller, whereas an empty one means that no language was asked
  // for.
  for (ELanguage language :
       {ELanguage::English, ELanguage::Japanese, ELanguage::Vietnamese, ELanguage::Korean}) {
    if (ember::StartsWithIgnoringCase(LocaleCodeOf(language), code)) return language;
  }
  throw std::invalid_argument("no language has the locale code '" + std::string(code) + "'");
}

// The language setting of the save on disk, read ahead of the login that loads the save; None without a save
// or a readable setting (the load itself reports a damaged save).
ELanguage SavedLanguage(const UserDataManager& save) {
  const std::filesystem::path path = save.FilePath();
  std::error_code missing;
  // The error_code overload keeps a missing file or an unreadable path from throwing here, outside
  // the try below; either way the answer is None.
  if (!std::filesystem::is_regular_file(path, missing)) return ELanguage::None;
  try {
    const ember::Json json =
        ember::ParseJson(ember::ReadWholeFile(path.string()), UserDataManager::STR_FILE_NAME);
    const ember::Json* section = json.IsObject() ? json.Find("SettingData") : nullptr;
    if (!section || !section->IsObject()) return ELanguage::None;
    // The section is read into a temporary object, so nothing of this early look reaches the live
    // save.
    UserSettingData settings;
    ember::ReadContext context = UserDataCompatibility::ReadSettings(UserDataManager::STR_FILE_NAME);
    ember::ReadJson(*section, settings, context);
    return settings.languageSetting.Value();
  } catch (const std::exception&) {
    return ELanguage::None;
  }
}

// Only marks the save as dirty under the given reason and writes nothing itself; without a manager
// the request is dropped.
void RequestSave(std::string_view reason) {
  if (UserDataManager* manager = UserDataManager::Find()) manager->MarkDirty(reason);
}

// The save's UTC timers are the clock service's schedules.
class ClockTimers final : public UtcTimers {
 public:
  std::string ScheduleAtUtc(DateTime due_utc, std::function<void()> callback) override {
    return TimeManagerUTC::Ins().ScheduleAtUtc(due_utc, std::move(callback));
  }
  // Looks with Find where scheduling uses Ins: a cancel that comes after the clock has gone has
  // nothing left to cancel.
  void Cancel(const std::string& schedule_id) override {
    if (TimeManagerUTC* clock = TimeManagerUTC::Find()) clock->Cancel(schedule_id);
  }
};

// What save sections reach past themselves for: the debounced save, the wallet, the achievements and
// analytics.
class LiveSectionHost final : public SectionHost {
 public:
  void SaveUserData(std::string_view reason) override { RequestSave(reason); }
  // Before the login nothing is affordable and nothing is consumed. The check for live data comes
  // first, so UserResource is not asked about a wallet that does not exist yet.
  bool IsEnoughResource(const GameResourcePtr& cost) override {
    return LiveData() && UserResource::IsEnoughResource(cost);
  }
  bool TryConsume(const GameResourcePtr& cost) override {
    return LiveData() && UserResource::TryConsume(cost);
  }
  void AddGameResource(const GameResourcePtr& reward) override {
    if (LiveData()) UserResource::AddGameResource(reward);
  }
  void NotifyAchievement(EAchievementTarget target, int amount, bool save_data) override {
    if (QuestManager* quests = QuestManager::Find()) quests->NotifyAchievement(target, amount, save_data);
  }
  // Returns shared ownership, so the caller's copy stays valid even if the live save lets go of
  // its section; null before the login.
  std::shared_ptr<const UserLegionData> HeldLegionData() override {
    UserData* data = LiveData();
    return data ? data->LegionData : nullptr;
  }
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& fields) override {
    ember::platform::AnalyticsFields sent;
    for (const auto& [key, value] : fields) sent.emplace(key, value);
    GameEventAnalytics::Track(name, sent);
  }
};

// The quest rules' view of the save, the wallet and the reward recap.
class LiveQuestHost final : public QuestHost {
 public:
  // Data() throws when there is no save. Past that the section itself is dereferenced directly, so
  // a loaded save must have all four of the sections handed out here.
  UserDailyQuestData& DailyQuestData() override { return *Data().DailyQuestData; }
  UserWeeklyQuestData& WeeklyQuestData() override { return *Data().WeeklyQuestData; }
  UserAchievementData& AchievementData() override { return *Data().AchievementData; }
  EnemyCodexData& CodexData() override { return *Data().EnemyCodexData; }
  void MarkDirty(std::string_view reason) override { RequestSave(reason); }
  QuestRewardList AddGameResource(const QuestRewardList& rewards) override {
    QuestRewardList granted;
    // The result lists what UserResource returned for each reward, not the rewards passed in, and
    // ShowRewardRecap takes a list of that kind. Rewards that are not a GameResource are left out:
    // three rewards, one of them of another type, give a list of two.
    for (const QuestReward& reward : rewards) {
      auto item = std::dynamic_pointer_cast<GameResource>(reward);
      if (item) granted.push_back(UserResource::AddGameResource(item));
    }
    return granted;
  }
  void ShowRewardRecap(const QuestRewardList& granted) override {
    GameResourceList items;
    for (const QuestReward& reward : granted) {
      if (auto item = std::dynamic_pointer_cast<GameResource>(reward)) items.push_back(item);
    }
    // With no UI manager, or when the canvas does not open, the recap is skipped; showing it
    // grants nothing, so no reward depends on it.
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(items);
  }
  // Worked out afresh on each call; a missing section leaves its figure at the default. Only
  // unlocked artifacts count: levels 3 and 5 unlocked and a locked one of level 4 add up to 8. A
  // hero must be unlocked and also of the Mythic tier.
  QuestStanding Standing() override {
    QuestStanding standing;
    UserData& data = Data();
    if (data.ProfileData) standing.playerLevel = data.ProfileData->GetLevel();
    if (data.ArtifactData) {
      for (const ArtifactSaveDataPtr& artifact : data.ArtifactData->GetArtifactDataList())
        if (artifact && artifact->isUnlocked) standing.totalArtifactLevel += artifact->level;
    }
    if (data.LegionData) {
      for (const LegionSaveDataPtr& hero : data.LegionData->GetLegionDataList())
        if (hero && hero->isUnlocked && hero->tier == HeroTier::Mythic)
          standing.totalMythicLevel += hero->level;
    }
    const int today = TimeManagerUTC::ToDayIndexUtc();
    standing.loginDaysThisWeek = 1;  // today, registered or not yet
    if (data.UserLoginData) {
      // Today is already in the starting 1, so it is skipped here. On a Wednesday, a list of
      // Monday, Tuesday and today gives 1, 2, then 3. The Sunday before that Monday belongs to the
      // previous ISO week and adds nothing.
      for (int day : data.UserLoginData->loginDayIndexList)
        if (day != today && TimeManagerUTC::IsSameUtcIsoWeek(day, today)) ++standing.loginDaysThisWeek;
    }
    return standing;
  }

 private:
  // Throws where LiveSectionHost answers false or null: the quest rules are given references,
  // which have no way to say that there is no save.
  static UserData& Data() {
    UserData* data = LiveData();
    if (!data) throw std::logic_error("quests: there is no save before the login");
    return *data;
  }
};

// Tells the services when the window pauses the game (minimised) or loses focus, and comes back.
class AppLifecycle final : public ember::Component {
 public:
  ember::app::App* app = nullptr;

  DESCRIBE(AppLifecycle, ember::Component)

 protected:
  // Polls the app and acts on changes only. The remembered values start as running and focused, so
  // a window that opens without focus is reported at the first update, while one that opens with
  // it reports nothing. Pause and focus are tracked apart; if both change between two updates,
  // pause is told first.
  void Update() override {
    if (!app) return;
    if (app->Paused() != paused_) {
      paused_ = app->Paused();
      CrashReportingService::OnPauseChanged(paused_);
      if (UserDataManager* save = UserDataManager::Find()) save->OnApplicationPause(paused_);
      if (GameServiceManager* services = GameServiceManager::Find()) services->OnApplicationPause(paused_);
      if (GameModeController* run = ember::Engine::Current().FindFirst<GameModeController>())
        run->OnApplicationPause(paused_);
    }
    if (app->Focused() != focused_) {
      focused_ = app->Focused();
      CrashReportingService::OnFocusChanged(focused_);
      // Set before the save and the run are told, so whatever they call in response already reads
      // the new focus.
      AppFocus::Focused() = focused_;
      if (UserDataManager* save = UserDataManager::Find()) save->OnApplicationFocus(focused_);
      if (GameModeController* run = ember::Engine::Current().FindFirst<GameModeController>())
        run->OnApplicationFocus(focused_);
    }
  }

 private:
  bool paused_ = false;
  bool focused_ = true;
};

// One instance for the whole process: UtcTimers is given its address, so the object has to outlive
// the time it is installed. QuitGame installs null again.
ClockTimers& Timers() {
  static ClockTimers timers;
  return timers;
}

// The saved settings drive the presentation's copy; the subscriptions end with the settings section.
void FollowSavedSettings(const std::shared_ptr<UserSettingData>& settings) {
  // The subscriptions below capture this reference, so the object behind Current must live as long
  // as they do. Changes flow one way: nothing here carries a change of the shown copy back to the
  // save.
  PresentationSettings& shown = PresentationSettings::Current();
  settings->musicSetting.Subscribe(settings, [&shown](const bool& on) { shown.musicSetting.Set(on); });
  settings->soundFxSetting.Subscribe(settings, [&shown](const bool& on) { shown.soundFxSetting.Set(on); });
  settings->effectSetting.Subscribe(settings, [&shown](const bool& on) { shown.effectSetting.Set(on); });
  settings->themeSetting.Subscribe(settings,
                                   [&shown](const EGameThemeType& theme) { shown.themeSetting.Set(theme); });
}

void InitializeThirdPartyServices(bool analytics) {
  ember::platform::PlatformServices& platform =
      ember::Engine::Current().Service<ember::platform::PlatformServices>();
  // Each service has its own try, so analytics that fail to start do not keep the social service
  // from starting, and neither failure stops the game's start-up. The error is wrapped in a new
  // runtime_error whose text tells which service it was.
  if (analytics) {
    try {
      platform.Analytic().Initialize();
    } catch (const std::exception& failure) {
      ErrorReportingService::RecordException(std::make_exception_ptr(std::runtime_error(
                                                 std::string("analytics did not start: ") + failure.what())),
                                             "Analytics", "Initialization");
    }
  }
  try {
    // ActivateApp and the log line are reached only if InitializeSocial returned normally; an
    // exception from either call ends in the same report.
    platform.Store().InitializeSocial();
    platform.Store().ActivateApp();
    ErrorReportingService::Log("[LoginStartup] Social service activated");
  } catch (const std::exception& failure) {
    ErrorReportingService::RecordException(
        std::make_exception_ptr(
            std::runtime_error(std::string("social service did not start: ") + failure.what())),
        "Social", "Initialization");
  }
}

std::string ActiveGameScene() {
  ember::Engine& engine = ember::Engine::Current();
  ember::Node* persistent = &engine.Persistent();
  // Goes from the last scene to the first. Testing before the decrement keeps the unsigned index
  // from wrapping: 3 scenes are visited as 2, 1, 0, and with none the body does not run. The
  // persistent node is passed over, as are scenes that are inactive or being destroyed; if nothing
  // is left, the name is empty.
  for (std::size_t i = engine.SceneCount(); i-- > 0;) {
    ember::Node& scene = engine.SceneAt(i);
    if (&scene != persistent && !scene.IsDestroying() && scene.ActiveSelf()) return scene.Name();
  }
  return {};
}

// The glyphs that texts of the game show inline: <sprite index=0> a critical hit, 7 a run coin, 10 spirit,
// 16 a buff, and the resources' own tags (ToRichTextTag): 1 gold, 2 energy, 3 gems, 4 devil stones, 5 an ad,
// 6 keys, 9 scrolls, 11 potions, 12 the compass (the lucky wheel's spin price, and the first wheel's tokens,
// whose tag it is), 13 crowns, 14 blood stones, 15 blood tickets.
void UseTextGlyphs(ember::Engine& engine) {
  // Seventeen slots for the indices 0 to 16. The slot number is the index that texts write in
  // their sprite tags, so the positions must not shift. Slot 8 gets no glyph here; moving the
  // later ones down to close the gap would change the pictures in existing texts.
  std::vector<std::string> glyphs(17);
  glyphs[0] = "icon/stat/critical";
  glyphs[1] = "icon/resource/gold_coin";
  glyphs[2] = "icon/resource/energy";
  glyphs[3] = "icon/resource/gem";
  glyphs[4] = "icon/resource/devil_stone";
  glyphs[5] = "icon/resource/ad";
  glyphs[6] = "icon/resource/key";
  glyphs[7] = "icon/resource/coin_run";
  glyphs[9] = "icon/resource/scroll";
  glyphs[10] = "icon/resource/spirit";
  glyphs[11] = "icon/resource/potion";
  glyphs[12] = "icon/resource/compass";
  glyphs[13] = "icon/resource/crown";
  glyphs[14] = "icon/resource/blood_stone";
  glyphs[15] = "icon/resource/blood_ticket";
  glyphs[16] = "icon/stat/attack";
  engine.Service<ember::ui::UiSystem>().SetTextSprites(std::move(glyphs));
}

// Every part of the game that makes objects from templates reaches the app's catalogue through one of these.
void UseTemplates(ember::Templates* templates) {
  // A null catalogue closes the doors again, which is how TemplateDoors uses this function. A new
  // class that makes objects from templates has to be added here to be both opened and closed.
  PoolManager::SetTemplates(templates);
  UIManager::SetTemplates(templates);
  MobManager::UseTemplates(templates);
  AbilityCaster::UseTemplates(templates);
  FloatingNotificationInstance::UseTemplates(templates);
  FloatingTextManager::UseTemplates(templates);
  CanvasContentUpdatePending::UseTemplates(templates);
  GameManager::SetTemplates(templates);
  MapBoundsManager::UseTemplates(templates);
  HeroAbilityUnlockChecker::UseTemplates(templates);
  CameraShakeController::UseTemplates(templates);
  ItemFlyToSlotController::UseTemplates(templates);
}

// Lives as long as the game's services: when the engine ends, the doors close, so that nothing reaches a
// catalogue that has gone with its app (a later app in the same process opens them anew).
class TemplateDoors final : public ember::Component {
 protected:
  // Runs when the component is destroyed, so it also covers an engine that ends without a call to
  // QuitGame.
  void OnDestroy() override { UseTemplates(nullptr); }

  DESCRIBE(TemplateDoors, ember::Component)
};

}  // namespace

std::filesystem::path FindBakedAssets(const char* argv0) {
  // A non-empty EMBERWALL_ASSETS is taken as it stands, whether or not the folder exists.
  // Otherwise the assets sit beside the executable: /opt/game/run gives /opt/game/assets. Where
  // /proc/self/exe cannot be read, argv0 stands in, and a bare program name then gives a path
  // relative to the working folder.
  if (const char* env = std::getenv("EMBERWALL_ASSETS"); env && *env) return env;
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = argv0;
  return self.parent_path() / "assets";
}

void StartGame(ember::app::App& app, const std::filesystem::path& data_folder, std::string_view language) {
  // Resolved before anything is created, so an unknown code throws while the engine is still
  // untouched.
  const ELanguage chosen = LanguageOfCode(language);
  ember::Engine& engine = app.GetEngine();
  ember::Templates& templates = app.GetTemplates();
  const std::filesystem::path& assets = app.Setup().assets;
  ErrorReportingService::Reset();
  // The file is read when the callback is called, not here, and the path is captured by value so
  // that the callback does not depend on this function's locals. A config that does not load gives
  // no mode instead of a default one. The callback is set before Initialize.
  ErrorReportingService::SetConfiguredMode([file = (assets / "tables" / "ErrorReportingConfig.json")
                                                       .string()]() -> std::optional<ErrorReportingMode> {
    std::optional<ErrorReportingConfig> config = ErrorReportingConfig::Load(file);
    if (!config) return std::nullopt;
    return config->DefaultMode();
  });
  ErrorReportingService::Initialize();
  CrashReportingService::InstallLifecycleTracking();
  // A crash report tells the state, the mode, the wave and the stage of the run it fell in.
  CrashReportingService::SetGameplayContextProvider(&GameManager::CrashContext);

  StringTables& strings = StringTables::Of(engine);
  if (std::filesystem::is_directory(assets / "strings")) strings.LoadFolder(assets / "strings");
  // Without any loaded string tables the constant locale list stands in, so the system's locale
  // still has something to be matched against. A locale that is already selected is kept below.
  if (strings.AvailableLocales().empty())
    strings.SetAvailableLocales({StringTables::kLocales.begin(), StringTables::kLocales.end()});
  // Until the player chooses a language the game speaks the system's, where it has it.
  strings.SetDefaultLocaleFor(ember::platform::SystemLocale());
  if (!strings.SelectedLocale()) strings.SelectLocale(strings.DefaultLocale());

  // The presentation's doors to the content and the display.
  UICanvas::DisplayPixels() = app.GetWindow().Size();
  if (app.CanDraw())
    ember::Guarded("window icon", [&] { ember::app::SetWindowIconFromArt(app, "places", "window_icon"); });
  UseTemplates(&templates);
  UseTextGlyphs(engine);

  ember::Node& persistent = engine.Persistent();
  // The services share this one persistent node, so a change of scene does not end them. The
  // references taken here are good for the wiring below; callbacks keep them as Refs.
  ember::Node& node = persistent.AddChild("StartupServices");
  node.AddComponent<TemplateDoors>();
  auto& loader = node.AddComponent<GlobalDataConfigLoader>();
  loader.SetFolder((assets / "tables").string());
  auto& save = node.AddComponent<UserDataManager>();
  // Has to be set before SavedLanguage asks this manager for its file path, further down.
  save.SetSaveFolder(data_folder.string());
  auto& clock = node.AddComponent<TimeManagerUTC>();
  auto& login_days = node.AddComponent<UserLoginService>();
  node.AddComponent<UserSettingManager>();
  auto& quests = node.AddComponent<QuestManager>();
  auto& services = node.AddComponent<GameServiceManager>();
  // The service config is optional: if the file does not load, the manager simply gets none.
  if (auto addresses =
          GameServiceDataConfig::Load((assets / "tables" / "GameServiceDataConfig.json").string()))
    services.SetServiceConfig(std::move(*addresses));
  node.AddComponent<PlayAppUpdateManager>();
  node.AddComponent<AdsManager>();
  node.AddComponent<IAPManager>();
  node.AddComponent<BattlePassManager>();
  // The offers outlive the lobby: a chapter is lost in a run, and offer windows end during one.
  node.AddComponent<IAPOfferUnlockManager>();
  node.AddComponent<IAP3LevelManager>();
  node.AddComponent<HapticManager>();
  auto& audio = node.AddComponent<AudioMixerManager>();
  // Prepared here but not started: init_before_login supplies the clip table and init_audio calls
  // Init.
  audio.SetAudio(app.Sound());
  audio.poolEntryAudio = PoolEntry("Audio/PositionalPlayer");
  audio.poolEntryAudio.maxSize = 16;
  auto& bridge = node.AddComponent<AppLocalizationBridge>();
  auto& modes = node.AddComponent<GameModeManager>();
  // The component does nothing while it has no app. It keeps a plain pointer, so the app must
  // outlive this node.
  node.AddComponent<AppLifecycle>().app = &app;
  auto& handler = node.AddComponent<SceneHandler>();
  node.AddComponent<GameModeController>();
  node.AddComponent<GameManager>().Init();

  // The loading screen shows the build's version from its first frame.
  CanvasStartupLoading::AppVersion() = std::string("v") + GameVersion();
  // The template must yield a StartupScreens component, since the result is dereferenced at once.
  StartupScreens& screens =
      *templates.Instantiate("Scenes/Startup", persistent).GetComponent<StartupScreens>();
  ember::Ref<StartupScreens> screens_ref(&screens);
  // Callbacks may still fire after the startup screens have gone, and the call is then dropped.
  // The wrapper is copied into many callbacks, so it carries a Ref and not a reference.
  auto with_screens = [screens_ref](auto&& act) {
    if (StartupScreens* live = screens_ref.Get()) act(*live);
  };
  ember::Ref<SceneHandler> handler_ref(&handler);
  if (CanvasStartupLogin* login = screens.canvasStartupLogin.Get()) {
    login->startLocalGame = [handler_ref]() -> ember::Task<bool> {
      return handler_ref->StartLocalGameAsync();
    };
  }

  // Both hosts have to be in place before the handler runs start-up, because the login it leads to
  // brings in save sections that schedule and save through them.
  UtcTimers::Install(&Timers());
  SectionHost::Install(std::make_shared<LiveSectionHost>());
  clock.SetLastLoginStore({
      .has_save = [] { return LiveData() != nullptr; },
      .get = []() -> std::optional<DateTime> {
        UserData* data = LiveData();
        // Zero ticks mean that no login has been stored yet, which is passed on as no value
        // instead of as a date.
        if (!data || data->TimeOutData->lastLoginUtcTicks.Value() == 0) return std::nullopt;
        return data->TimeOutData->GetLastLoginUtc();
      },
      .set =
          [](DateTime at) {
            if (UserData* data = LiveData()) data->TimeOutData->SetLastLoginUtc(at);
          },
      .request_save = [] { RequestSave("SaveLastLogin"); },
  });

  // This function and the two after it go both to the service shell and to the handler's screens,
  // so the two drive the same display. The inner lambda runs at once, which is why holding only a
  // view of the text is enough.
  auto set_status = [with_screens](std::string_view text) {
    with_screens([text](StartupScreens& s) { s.SetStatus(text); });
  };
  auto enable_busy = [with_screens](bool on) { with_screens([on](StartupScreens& s) { s.EnableBusy(on); }); };
  auto enable_no_internet = [with_screens](bool on) {
    with_screens([on](StartupScreens& s) { s.EnableNoInternet(on); });
  };
  services.SetAppVersion(GameVersion());
  services.SetShell({
      .active_scene = &ActiveGameScene,
      .enable_loading = enable_busy,
      .enable_no_internet = enable_no_internet,
      .set_startup_loading_status = set_status,
  });

  SceneHandler::Screens shown;
  shown.enable_login = [with_screens](bool on) {
    with_screens([on](StartupScreens& s) { s.EnableLogin(on); });
  };
  shown.enable_startup_loading = [with_screens](bool on) {
    with_screens([on](StartupScreens& s) { s.EnableStartupLoading(on); });
  };
  shown.enable_loading_bar = [with_screens](bool on) {
    with_screens([on](StartupScreens& s) { s.EnableLoadingBar(on); });
  };
  shown.start_loading_bar = [with_screens] { with_screens([](StartupScreens& s) { s.StartLoadingBar(); }); };
  shown.set_startup_loading_status = set_status;
  shown.enable_loading = enable_busy;
  shown.enable_no_internet = enable_no_internet;
  shown.start_automatic_login = [with_screens] {
    with_screens([](StartupScreens& s) { s.StartAutomaticLogin(); });
  };
  shown.transition_close = [with_screens, handler_ref] {
    // The closing animation takes its length from the handler, so there is one place to change it;
    // 2 seconds stand in once the handler has gone.
    const float seconds = handler_ref ? static_cast<float>(handler_ref->DurationCloseScene()) : 2.0f;
    with_screens([seconds](StartupScreens& s) { s.CloseTransition(seconds); });
  };
  shown.transition_start = [with_screens] { with_screens([](StartupScreens& s) { s.StartTransition(); }); };
  shown.transition_open = [with_screens] { with_screens([](StartupScreens& s) { s.OpenTransition(); }); };
  handler.SetScreens(std::move(shown));

  // These callbacks only record what each step does; the scene handler decides when to run them.
  SceneHandler::Services started;
  ember::Ref<GlobalDataConfigLoader> loader_ref(&loader);
  ember::Ref<QuestManager> quests_ref(&quests);
  ember::Ref<AudioMixerManager> audio_ref(&audio);
  started.init_before_login = [loader_ref, quests_ref, audio_ref] {
    GlobalDataConfigLoader& tables = *loader_ref;
    // The order matters: the rules, the quest tables and the audio table are all made from the
    // loader, so its Init comes first. The quest setups and the quest manager then share the same
    // table object, so both work from the same rules.
    tables.Init();
    InstallTableRules(tables);
    std::shared_ptr<const QuestTables> quest_tables = BuildQuestTables(tables);
    RegisterQuestSectionSetups(quest_tables);
    quests_ref->Bind(quest_tables, std::make_shared<LiveQuestHost>());
    audio_ref->SetTables(BuildAudioClipTable(tables));
  };
  started.init_third_party = [handler_ref] {
    InitializeThirdPartyServices(handler_ref->initializeAnalytics);
  };
  started.init_user_settings = [] {
    UserSettingManager::Ins().Init();
    // Subscribes to the section of the live save, so it has an effect only after the load; without
    // a save the presentation keeps its own values.
    if (UserData* data = LiveData()) FollowSavedSettings(data->SettingData);
  };
  started.init_audio = [audio_ref] { audio_ref->Init(); };
  started.init_quests = [quests_ref] { quests_ref->Init(); };
  ember::Ref<TimeManagerUTC> clock_ref(&clock);
  started.init_utc_time = [clock_ref] { clock_ref->Init(); };
  ember::Ref<UserDataManager> save_ref(&save);
  ember::Ref<AppLocalizationBridge> bridge_ref(&bridge);
  ember::Ref<UserLoginService> login_days_ref(&login_days);
  started.init_login_service = [clock_ref, save_ref, bridge_ref, login_days_ref, chosen] {
    login_days_ref->Init();
    // Timers live only while the game runs: the membership's end is armed again from its stored moment here,
    // so one that passed while the game was closed ends now, whether or not anything else asks for a save.
    if (UserData* data = LiveData(); data && data->IAPData) data->IAPData->CheckPremiumExpiration();
    // The callback holds a Ref to the save manager and tests it, so a day change that arrives
    // after the manager has gone does nothing.
    UserLoginService::OnNewUtcDay(*save_ref, [save_ref](DateTime) {
      if (save_ref) save_ref->OnNewUtcDay();
    });
    // The energy and recon ticks were armed for the old time, perhaps years ahead: they are counted again
    // from the new one, as when the game comes back to the front.
    clock_ref->OnClockSetBack(*save_ref, [save_ref](DateTime) {
      if (save_ref) save_ref->OnApplicationFocus(true);
    });
    // The saved language applies from here on; the bridge's first value asks for a save, which also
    // re-arms what the save schedules on the clock.
    if (UserData* data = LiveData()) {
      // Set before Bind, so the first value the bridge sees is the language that was asked for. It
      // goes into the save's own setting and so replaces the player's earlier choice.
      if (chosen != ELanguage::None) data->SettingData->languageSetting.Set(chosen);
      bridge_ref->Bind(data->SettingData->languageSetting, &RequestSave);
    }
  };
  ember::Ref<GameModeManager> modes_ref(&modes);
  started.init_game_mode = [modes_ref] { modes_ref->Init(); };
  ember::Ref<GameServiceManager> services_ref(&services);
  started.should_block_for_store_update = [services_ref]() -> ember::Task<bool> {
    return services_ref->CheckStoreUpdateAsync();
  };
  ember::Templates* catalogue = &templates;
  // The scene's name picks its template: "SceneGamePlay" is filled from "Scenes/SceneGamePlay".
  // The catalogue is captured as a plain pointer, so it has to live as long as the handler can
  // still fill scenes.
  started.fill_scene = [catalogue](ember::Node& root, std::string_view name) {
    catalogue->Instantiate("Scenes/" + std::string(name), root);
  };
  handler.SetServices(std::move(started));

  // The update gate comes before the login that loads the save: what it shows speaks the saved language (or
  // the one asked for, or with neither the system's) already.
  AppLocalizationBridge::SetLocale(chosen != ELanguage::None ? chosen : SavedLanguage(save));

  // The loading screen is up from the first frame; start-up proper runs from here.
  handler.PrepareStartup();
  // Relies on the screens and services handed over above. Start-up goes on after this call
  // returns, so the log line marks its beginning, and a caller of StartGame must not take the save
  // as loaded yet.
  handler.RunStartupAsync();
  ember::LogInfo(std::string("emberwall: start-up began, version ") + GameVersion());
}

void RunGame(ember::app::App& app, const std::function<bool()>& stop) {
  // The quit steps run once the loop has returned, while the app and its services still exist.
  app.Run(stop);
  QuitGame(app);
}

void QuitGame(ember::app::App& app) {
  static_cast<void>(app);
  // The order matters: the last login time and the rewards of a run change the save, so both come
  // before the save's own quit step. Each step is guarded by itself under a label that names it.
  if (TimeManagerUTC* clock = TimeManagerUTC::Find())
    ember::Guarded("quit: last login", [&] { clock->SaveLastLogin(); });
  ember::Guarded("quit: run rewards", [] { GrantUnpaidRunRewardsAtQuit(); });
  if (UserDataManager* save = UserDataManager::Find())
    ember::Guarded("quit: save", [&] { save->OnApplicationQuit(); });
  // Nothing below the tables may reach into them once the app goes, nor into its template catalogue.
  PoolManager::SetTemplates(nullptr);
  // A shorter list than the one in UseTemplates; the other doors close when TemplateDoors is
  // destroyed with the services.
  UIManager::SetTemplates(nullptr);
  MobManager::UseTemplates(nullptr);
  FloatingNotificationInstance::UseTemplates(nullptr);
  FloatingTextManager::UseTemplates(nullptr);
  CanvasContentUpdatePending::UseTemplates(nullptr);
  GameManager::SetTemplates(nullptr);
  MapBoundsManager::UseTemplates(nullptr);
  // The hosts go only after the quit steps, which can still reach the clock and the wallet through
  // them. The tables are cleared last, once the code that reads them has had its turn.
  UtcTimers::Install(nullptr);
  SectionHost::Install(nullptr);
  ClearLoadedTables();
}

}  // namespace emberwall
