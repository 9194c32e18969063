/*
 * Carries values from the loaded config tables into the structures that the save, quest and sound
 * code read. InstallTableRules writes straight into shared static state, while the two Build
 * functions return finished sets of rows for the caller to hand on. RegisterQuestSectionSetups
 * takes the quest set and stores callbacks that fill a player's sections from it later. The
 * campaign layout is the exception to copying: it reads through to the chapter table on every
 * call, so ClearLoadedTables has to run before that table goes away.
 */
#include "app/table_wiring.h"

#include <algorithm>

#include "config/achievement_global_data_config.h"
#include "config/audio_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/daily_quest_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/game_theme_global_data_config.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/recon_global_data_config.h"
#include "config/user_global_data_config.h"
#include "config/user_profile_global_data_config.h"
#include "config/weekly_quest_global_data_config.h"
#include "lobby/quests/quest_tables.h"
#include "player/campaign_layout.h"
#include "player/meta_rules.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_data.h"
#include "player/user_profile_data.h"
#include "player/user_tutorial_data.h"
#include "player/user_weekly_quest_data.h"
#include "presentation/audio/audio_clip_table.h"

namespace emberwall {
namespace {

// The campaign as the chapter table lays it out.
class TableCampaignLayout final : public CampaignLayout {
 public:
  // Keeps a reference, not a copy, so the table must outlive this object.
  explicit TableCampaignLayout(const CampaignChapterGlobalDataConfig& table) : table_(table) {}
  int GetMaxChapterId() const override { return table_.GetMaxChapterId(); }
  std::vector<int> GetSubChapterIds(int chapter_id) const override {
    return table_.GetSubChapterIds(chapter_id);
  }
  int GetTotalWaves(int chapter_id, int sub_chapter_id) const override {
    return table_.GetSubChapterTotalWaves(chapter_id, sub_chapter_id);
  }
  // Gives the waves in the table's row order, neither sorted nor stripped of duplicates. A
  // sub-chapter without a reward table yields an empty list.
  std::vector<int> GetRewardWaves(int chapter_id, int sub_chapter_id) const override {
    std::vector<int> waves;
    if (const auto* rewards = table_.GetSubChapterWaveRewardDataConfig(chapter_id, sub_chapter_id)) {
      for (const auto& row : rewards->Rewards()) waves.push_back(row.wave);
    }
    return waves;
  }

 private:
  const CampaignChapterGlobalDataConfig& table_;
};

// Owns the layout whose raw pointer CampaignLayout::Install receives. Being a function-local
// static, it is created empty on first use.
std::unique_ptr<TableCampaignLayout>& InstalledLayout() {
  static std::unique_ptr<TableCampaignLayout> layout;
  return layout;
}

QuestRewardList Rewards(const GameResourceList& items) { return {items.begin(), items.end()}; }

}  // namespace

// Each block runs only when its table is present, so on a repeated call a missing table leaves the
// values of the earlier call in place.
void InstallTableRules(GlobalDataConfigLoader& loader) {
  MetaRules& rules = MetaRules::Current();
  if (const GeneralGlobalDataConfig* general = loader.GeneralConfig()) {
    rules.energy.maxEnergy = general->maxEnergy;
    rules.energy.energyRestorePerTick = general->energyRestorePerTick;
    // A tick of 0 s would refill at once; the table's check requires one above 0, so keep the default then.
    if (general->timeRestoreEnergy > 0) rules.energy.timeRestoreEnergy = general->timeRestoreEnergy;
  }
  if (const ReconGlobalDataConfig* recon = loader.ReconGlobalDataConfig()) {
    ReconRules& into = rules.recon;
    // An interval of 0 or less is ignored and the present one kept; the other recon values are
    // taken as they are.
    if (recon->smallRewardInterval > 0) into.smallRewardInterval = recon->smallRewardInterval;
    if (recon->bigRewardInterval > 0) into.bigRewardInterval = recon->bigRewardInterval;
    into.smallRewards = recon->smallRewards;
    into.bigRewards = recon->bigRewards;
    // Emptied first so that a resource type dropped from the table does not survive a second
    // install. Where two rows share a resource type, the later one wins.
    into.rewardsIncreaseValues.clear();
    for (const auto& row : recon->rewardsIncreaseValues)
      into.rewardsIncreaseValues[row.resourceType] = row.value;
    into.maxTimeReward = recon->maxTimeReward;
    into.rewardTimerPerQuickRecon = recon->rewardTimerPerQuickRecon;
    into.reconByAdsPerDay = recon->reconByAdsPerDay;
    into.reconByEnergyPerDay = recon->reconByEnergyPerDay;
    into.reconByEnergyCost = recon->reconByEnergyCost;
  }
  if (const UserGlobalDataConfig* user = loader.UserConfig()) {
    rules.startingResources = user->startingResources;
    UserTutorialData::StartingFeatures() = user->startingFeatures;
  }
  if (const UserProfileGlobalDataConfig* profile = loader.UserProfileConfig()) {
    UserProfileData::DefaultAvatarId() = profile->GetDefaultAvatarId();
  }
  if (const CampaignChapterGlobalDataConfig* campaign = loader.CampaignChapterConfig()) {
    auto layout = std::make_unique<TableCampaignLayout>(*campaign);
    // The new layout is installed before the assignment below destroys the previous one, so the
    // installed pointer never refers to a freed object. Moving the unique_ptr does not change the
    // address handed over here.
    CampaignLayout::Install(layout.get());
    InstalledLayout() = std::move(layout);
  }
}

// Uninstalls first and frees second, for the same reason. The rules copied into MetaRules stay as
// they are, and calling this with no layout installed does nothing.
void ClearLoadedTables() {
  CampaignLayout::Install(nullptr);
  InstalledLayout().reset();
}

// The result is never null: a missing table just leaves its lists empty. Rows keep the order of
// their tables.
std::shared_ptr<const QuestTables> BuildQuestTables(GlobalDataConfigLoader& loader) {
  auto tables = std::make_shared<QuestTables>();
  if (const auto* daily = loader.DailyQuestConfig()) {
    for (const auto& row : daily->DailyQuestDataConfigs())
      tables->dailyQuests.push_back({row.id, row.questTarget, row.targetAmount, row.point});
    for (const auto& row : daily->dailyQuestRewardDataConfigs)
      tables->dailyMilestones.push_back({row.milestone, Rewards(row.rewards)});
  }
  if (const auto* weekly = loader.WeeklyQuestConfig()) {
    for (const auto& row : weekly->WeeklyQuestDataConfigs())
      tables->weeklyQuests.push_back({row.id, row.questTarget, row.targetAmount, row.point});
    for (const auto& row : weekly->weeklyQuestProgressStepDataConfigs)
      tables->weeklyMilestones.push_back({row.milestone, Rewards(row.rewards)});
  }
  if (const auto* achievements = loader.AchievementConfig()) {
    for (const auto& row : achievements->AchievementDataConfigs()) {
      // Starts with no steps; the loop below fills them in table order before the finished row is
      // moved into the list.
      AchievementRow into{row.id, row.target, {}};
      for (const auto& step : row.progressDataConfigs)
        into.progressDataConfigs.push_back({step.step, step.targetAmount, step.reward});
      tables->achievements.push_back(std::move(into));
    }
  }
  if (const auto* slain = loader.EnemySlainProgressConfig()) {
    for (const auto& ladder : slain->enemySlainProgressDataConfigs) {
      SlainLadderRow into{ladder.id, ladder.firstDiscoverReward, {}};
      for (const auto& step : ladder.progressSteps)
        into.progressSteps.push_back({step.step, step.targetAmount, step.reward});
      tables->slainLadders.push_back(std::move(into));
    }
  }
  const UserGlobalDataConfig* user = loader.UserConfig();
  const HeroBasicStatGlobalDataConfig* heroes = loader.HeroStatConfig();
  // Needs both tables, one for the starting heroes and one for their tiers; without either, the
  // count keeps its default. A hero id with no row in the stat table does not pass as Mythic.
  if (user && heroes) {
    tables->startingMythicHeroes = user->GetStaringMythicHeroAmount([heroes](const std::string& id) {
      const HeroBasicStatDataConfig* hero = heroes->GetBasicStatById(id);
      return hero && hero->tier == HeroTier::Mythic;
    });
  }
  return tables;
}

// Each callback holds its own share of `tables`, which keeps the rows alive as long as the
// callback is registered. `tables` must not be null, since the callbacks dereference it unchecked
// when they run. Registering again replaces the callbacks under the same three keys.
void RegisterQuestSectionSetups(std::shared_ptr<const QuestTables> tables) {
  auto& setups = UserData::SectionSetups();
  setups["DailyQuestData"] = [tables](UserData& data) {
    data.DailyQuestData->Initialize(tables->DailyBoardRows(), tables->DailyBoardMilestones());
  };
  setups["WeeklyQuestData"] = [tables](UserData& data) {
    data.WeeklyQuestData->Initialize(tables->WeeklyBoardRows(), tables->WeeklyBoardMilestones());
  };
  setups["AchievementData"] = [tables](UserData& data) {
    // The starting Mythic count worked out in BuildQuestTables goes in beside the CollectMythic
    // target amount.
    data.AchievementData->Initialize(
        tables->AchievementRecordRows(), tables->startingMythicHeroes,
        tables->GetAchievementTargetAmount(EAchievementTarget::CollectMythic, 0));
  };
}

std::shared_ptr<const AudioClipTable> BuildAudioClipTable(GlobalDataConfigLoader& loader) {
  auto table = std::make_shared<AudioClipTable>();
  if (const AudioGlobalDataConfig* audio = loader.AudioConfig()) {
    for (const auto& row : audio->audioDataConfigs)
      table->audioDataConfigs.push_back({row.audioType, row.audioClip});
    table->acBtnClick = audio->acBtnClick;
    table->acBtnClose = audio->acBtnClose;
    table->acBtnPurchase = audio->acBtnPurchase;
    table->acBtnClaim = audio->acBtnClaim;
    table->acBtnUpgrade = audio->acBtnUpgrade;
  }
  if (const GameThemeGlobalDataConfig* themes = loader.GameThemeConfig()) {
    // Files a row's clips under `as` rather than the row's own theme, which lets the default row
    // be stored as Default whatever its gameTheme says.
    auto add = [&table](const GameThemeDataConfig& row, EGameThemeType as) {
      auto& set = table->themes[as];
      for (EAudioGameThemeType kind : {EAudioGameThemeType::MainMenu, EAudioGameThemeType::GamePlay,
                                       EAudioGameThemeType::LevelComplete, EAudioGameThemeType::LevelFailed,
                                       EAudioGameThemeType::Recruit, EAudioGameThemeType::DragonFight}) {
        std::string clip = row.GetAudioClip(kind);
        // A kind without a clip gets no entry, so an empty name never overwrites a clip stored
        // earlier.
        if (!clip.empty()) set[kind] = clip;
      }
    };
    // The default goes in first. If a listed row is also of theme Default, it merges over this
    // one: with only a MainMenu clip, it replaces MainMenu and leaves the other five kinds as set
    // here.
    add(themes->defaultGameThemeDataConfig, EGameThemeType::Default);
    for (const auto& row : themes->GameThemeDataConfigs()) add(row, row.gameTheme);
  }
  return table;
}

}  // namespace emberwall
