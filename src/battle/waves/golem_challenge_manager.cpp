/*
 * Decides on which waves a golem fight is offered, posts the offer after a delay, and supplies the
 * golem's id, stats, hit-point scale, reward and name. Init pins a golem kind and subscribes to
 * the challenge and sub-chapter events; ShowGolemChallengeWave then stores the wave and starts the
 * delayed offer. The stored wave drives the stat set and the scale until an event clears it, while
 * the last offer stays and keeps answering for the golem's id and reward. Beating a golem raises
 * the level that the next offer is built with.
 */
#include "battle/waves/golem_challenge_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/game_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/golem_challenge_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "foundation/game_modes.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall {
namespace {

// One term of the four is enough. Terms within 1e-6 of zero count as unset, and the absolute value
// lets a negative term count as set.
bool HasFormula(const EnemySpawnProfileDataConfig& profile) {
  auto set = [](float value) { return std::fabs(value) > 1e-6f; };
  return set(profile.aChapter) || set(profile.rChapter) || set(profile.rWave) || set(profile.mWave);
}

bool OffersInMode(EGamePlayMode mode) { return GameModeOf(mode).golemChallenge; }

EGamePlayMode PlayMode() {
  GameManager* game = GameManager::Find();
  return game ? game->GamePlayMode() : EGamePlayMode::None;
}

}  // namespace

const GolemChallengeGlobalDataConfig* GolemChallengeManager::Config() {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  return loader ? loader->GolemChallengeConfig() : nullptr;
}

// Any missing link, from the manager down to the tutorial data, counts as not complete, which
// holds back both offers and level gains.
bool GolemChallengeManager::IsTutorialOneComplete() {
  UserDataManager* users = UserDataManager::Find();
  UserData* data = users ? users->GetUserData() : nullptr;
  return data && data->TutorialData && data->TutorialData->isCompletedGamePlayTutorial1.Value();
}

void GolemChallengeManager::Init() {
  golemCurrentLevel = 1;
  ResetPinnedGolem();
  RenewPendingOffer();
  // Earlier subscriptions go first, so a second Init does not leave each event handled twice.
  StopListening();
  EventDispatcher& events = EventDispatcher::Instance();
  auto listen = [&](EventID id, std::function<void()> handler) {
    // The handler is captured by value because the dispatcher calls it long after this lambda's
    // argument is gone.
    listeners_.emplace_back(id, events.RegisterListener(id, [handler](const std::any&) { handler(); }));
  };
  listen(EventID::GolemChallengeAccepted, [this] {
    // Until the first gameplay tutorial is complete, accepting leaves the wave stored.
    if (IsTutorialOneComplete()) ClearChallengeWave();
  });
  listen(EventID::GolemChallengeDeclined, [this] { ClearChallengeWave(); });
  listen(EventID::GolemChallengeCompleted, [this] { OnGolemChallengeCompleted(); });
  listen(EventID::SubChapterCompleted, [this] { ClearChallengeWave(); });
  listen(EventID::SubChapterFailed, [this] { ClearChallengeWave(); });
}

// The listeners capture this manager, so they must be removed before it goes; the waiting offer is
// cancelled for the same reason.
void GolemChallengeManager::OnDestroy() {
  StopListening();
  if (_ctsShowChallenge) _ctsShowChallenge->Cancel();
}

void GolemChallengeManager::StopListening() {
  for (auto& [id, handle] : listeners_) EventDispatcher::Instance().RemoveListener(id, handle);
  listeners_.clear();
}

// Cancels the offer still waiting and installs a fresh source, since a cancelled one cannot serve
// the next offer.
void GolemChallengeManager::RenewPendingOffer() {
  if (_ctsShowChallenge) _ctsShowChallenge->Cancel();
  _ctsShowChallenge = std::make_shared<ember::CancellationSource>();
}

// Also cancels an offer still in its delay, so a wave that is over cannot bring up a challenge.
// The last offer's data is kept for the id and reward getters.
void GolemChallengeManager::ClearChallengeWave() {
  currentChallengeWaveDataConfig.reset();
  RenewPendingOffer();
}

void GolemChallengeManager::OnGolemChallengeCompleted() {
  const GolemChallengeGlobalDataConfig* config = Config();
  // Leaving at or above the maximum also keeps the min below from lowering a level that already
  // exceeds it.
  if (!config || !IsTutorialOneComplete() || golemCurrentLevel >= config->GolemMaxLevel()) return;
  // A configured step of 0 or less still raises the level by 1. With level 4, step 3 and maximum
  // 5, the sum 7 is cut to 5.
  int step = std::max(config->GolemLevelIncreasePerChallengeCompleted(), 1);
  golemCurrentLevel = std::min(golemCurrentLevel + step, config->GolemMaxLevel());
}

// ---- Offers

bool GolemChallengeManager::IsGolemChallengeWave(int wave) const {
  const GolemChallengeGlobalDataConfig* config = Config();
  if (!config || wave < config->FirstGolemWave()) return false;
  int interval = config->GolemWaveInterval();
  // An interval of 0 or less means a single golem wave, and the early return keeps the modulo
  // below from dividing by zero.
  if (interval <= 0) return wave == config->FirstGolemWave();
  // With first wave 5 and interval 5, wave 15 gives 10 % 5 = 0 and offers a golem, while wave 12
  // gives 7 % 5 = 2 and does not.
  return (wave - config->FirstGolemWave()) % interval == 0;
}

void GolemChallengeManager::ShowGolemChallengeWave(const EnemyWaveDataConfig& wave) {
  if (!IsGolemChallengeWave(wave.id) || !OffersInMode(PlayMode())) return;
  // The wave is stored before the delay, so its mode type and profiles are at hand as soon as the
  // offer appears.
  currentChallengeWaveDataConfig = wave;
  // The old source is replaced before its token is read below; a previous wave's waiting offer
  // ends here, leaving one offer pending at most.
  RenewPendingOffer();
  OfferAfterDelay(_ctsShowChallenge->Token()).WithCancellation(_ctsShowChallenge->Token());
}

ember::Task<> GolemChallengeManager::OfferAfterDelay(ember::CancellationToken token) {
  co_await ember::Delay(1);
  // Config and tutorial state are read after the wait, so the offer follows what holds when it is
  // shown.
  const GolemChallengeGlobalDataConfig* config = Config();
  if (!config || !IsTutorialOneComplete()) co_return;
  // Init may have run before the config was loaded; this second try pins a golem then, and
  // otherwise keeps the one already pinned.
  EnsurePinnedGolem();
  if (!pinnedGolemConfig) co_return;
  golemChallengeData =
      GolemChallengeData(pinnedGolemConfig->id, ResolveGolemId(),
                         config->GolemChallengeCompletedDataConfig().rewardResource, golemCurrentLevel);
  EventDispatcher::Instance().PostEvent(EventID::ShowGolemChallenge, *golemChallengeData);
}

// ---- The golem

void GolemChallengeManager::ResetPinnedGolem() {
  pinnedGolemConfig = nullptr;
  EnsurePinnedGolem();
}

void GolemChallengeManager::EnsurePinnedGolem() {
  if (pinnedGolemConfig) return;
  if (const GolemChallengeGlobalDataConfig* config = Config()) {
    pinnedGolemConfig = config->GetRandomGolemChallengeDataConfig();
  }
}

std::string GolemChallengeManager::ResolveGolemId() const {
  return pinnedGolemConfig ? pinnedGolemConfig->GetGolemIdAtLevel(golemCurrentLevel) : std::string();
}

// The offer's id wins over the current level's, so a level gained since that offer does not change
// the id until the next one is built.
std::string GolemChallengeManager::GetCurrentGolemId() const {
  return golemChallengeData ? golemChallengeData->currentGolemId : ResolveGolemId();
}

const EnemyBasicStatDataConfig* GolemChallengeManager::GetGolemStatDataConfig(const std::string& id) const {
  const GolemChallengeGlobalDataConfig* config = Config();
  if (!config) return nullptr;
  // The second gameplay tutorial's golem has the one row of the tutorial's table.
  if (PlayMode() == EGamePlayMode::Tutorial2) {
    const TutorialGamePlayGlobalDataConfigV2* tutorial =
        GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
    return tutorial ? &tutorial->golemStatConfig : nullptr;
  }
  // The challenge wave's own mode type picks the stat set; without a wave, the Normal one.
  EModeType mode =
      currentChallengeWaveDataConfig ? currentChallengeWaveDataConfig->modeType : EModeType::Normal;
  return config->GetGolemStatById(mode, id);
}

ModifyStatDataList GolemChallengeManager::GetGolemModifiers() {
  // The list is a member, so it is emptied first; otherwise every call would add another hit-point
  // modifier.
  golemStatModifiers.clear();
  if (!currentChallengeWaveDataConfig || currentChallengeWaveDataConfig->profileDataConfigs.empty()) {
    return golemStatModifiers;
  }
  const auto& profiles = currentChallengeWaveDataConfig->profileDataConfigs;
  // The first profile with a formula term is preferred over the front one. If the first row has
  // just hpScale and the second sets rWave, the second is used.
  auto with_formula = std::find_if(profiles.begin(), profiles.end(), HasFormula);
  const EnemySpawnProfileDataConfig& profile =
      with_formula != profiles.end() ? *with_formula : profiles.front();
  if (!GetGolemStatDataConfig(GetCurrentGolemId())) return golemStatModifiers;
  int wave = currentChallengeWaveDataConfig->id;
  // With a formula, the chapter and wave terms make the scale and the flat hpScale is passed as 0;
  // without one, hpScale grows by the wave number alone.
  double scale = HasFormula(profile)
                     ? Formula::GetCampaignEnemyHpScaleByWave(0, Formula::GetCurrentPowerUpChapter(), wave,
                                                              profile.aChapter, profile.rChapter,
                                                              profile.rWave, profile.mWave)
                     : Formula::GetCampaignEnemyHpScaleByWave(profile.hpScale, static_cast<float>(wave));
  golemStatModifiers.push_back(
      std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent, static_cast<float>(scale)));
  return golemStatModifiers;
}

std::vector<InGameResource> GolemChallengeManager::GetGolemRewards() const {
  if (!golemChallengeData) return {};
  return {golemChallengeData->challengeReward};
}

std::string GolemChallengeManager::GetCurrentGolemName() const {
  std::string id = GetCurrentGolemId();
  if (id.empty()) return STR_GOLEM;
  const EnemyBasicStatDataConfig* stats = GetGolemStatDataConfig(id);
  // Without a stat row the raw id serves as the name; the generic name is for an empty id.
  return stats ? stats->name : id;
}

std::string GolemChallengeManager::GetPinnedGolemName() const {
  // The pinned golem comes first, then the one remembered by the last offer. Its name is read from
  // the general enemy table by the base id, not from the golem stats of a level.
  std::string id = pinnedGolemConfig
                       ? pinnedGolemConfig->id
                       : (golemChallengeData ? golemChallengeData->pinnedGolemId : std::string());
  if (id.empty()) return STR_GOLEM;
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const EnemyBasicStatGlobalDataConfig* stats = loader ? loader->EnemyStatConfig() : nullptr;
  const EnemyBasicStatDataConfig* row = stats ? stats->GetEnemyBasicStatDataConfig(id) : nullptr;
  return row ? row->name : id;
}

}  // namespace emberwall
