/*
 * Decides which talents can be learned, charges for them and records them in the save.
 * EnsureRuntimeData fetches the save section and the profile as raw pointers and rebuilds the two
 * chains when the config table has changed; the level tests and the learn calls run it first. A
 * tap on a widget goes through LearnMinorNode or LearnMajorNode, which record, track, charge and
 * save in that order. The event follows only when the node was learned by that call, so listeners
 * see a save that already holds it.
 */
#include "lobby/fortress/fortress_wall_manager.h"

#include <memory>

#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "shell/game_event_analytics.h"

namespace emberwall {
namespace {

// Returned by reference from the accessors while a chain is unbuilt, so callers can loop without a
// null test.
const std::vector<const FortressWallMinorNodeDataConfig*> kNoMinor;
const std::vector<const FortressWallMajorNodeDataConfig*> kNoMajor;

// A node without a price counts as costing zero.
BigNumber PriceOf(const GameResourcePtr& price) { return price ? price->GetAmount() : BigNumber(0); }

// The chain's next node: the one after the last learned id, or the chain's first entry when nothing is
// learned yet. Null when the chain is complete.
template <typename Config>
const Config* NextInChain(const std::vector<const Config*>& chain, const FortressWallNodePtr& last) {
  // The start is the front entry whatever its id, so table order decides where a chain begins.
  if (!last) return chain.empty() ? nullptr : chain.front();
  // Ids must run on without gaps, across group borders too: after id 7 only a config with id 8
  // matches. With 7 followed by 9 the search returns null and the chain reads as complete.
  for (const Config* config : chain) {
    if (config && config->id == last->id + 1) return config;
  }
  return nullptr;
}

// The talent table of the loader in use; none before the tables load.
const FortressWallGlobalDataConfig* Table() {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  return loader ? loader->FortressWallConfig() : nullptr;
}

void SaveLearned(std::string_view reason) {
  // The node is paid for: it is on the disk before the screen plays its effect.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

void TrackLearned(std::string_view event, int id) {
  GameEventAnalytics::Track(event, ember::platform::AnalyticsFields{{"node_id", id}});
}

}  // namespace

// Both events are local statics made on first use, so a screen can subscribe before the manager
// exists.
ember::Event<UIMinorFortressWallNode*>& FortressWallManager::OnClickLearnMinorNode() {
  static ember::Event<UIMinorFortressWallNode*> event;
  return event;
}

ember::Event<UIMajorFortressWallNode*>& FortressWallManager::OnClickLearnMajorNode() {
  static ember::Event<UIMajorFortressWallNode*> event;
  return event;
}

void FortressWallManager::Init() {
  Singleton::Init();
  EnsureRuntimeData();
}

// The save owns both objects, and the cached pointers are fetched again on each call so that a
// replaced save is not read through old ones. Without a save both become null, which the queries
// answer with false.
void FortressWallManager::EnsureRuntimeData() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) {
    _fortressData = nullptr;
    _profileData = nullptr;
    return;
  }
  if (!data->FortressWallData) data->FortressWallData = std::make_shared<FortressWallData>();
  // Runs on every call, not just for a new section, so Initialize has to bear repetition.
  data->FortressWallData->Initialize();
  _fortressData = data->FortressWallData.get();
  _profileData = data->ProfileData.get();
  // The chains point into the table, so a different table address means they must be rebuilt.
  if (!_minorNodeConfigs || !_majorNodeConfigs || Table() != loaded_from_) LoadAllConfigs();
}

void FortressWallManager::LoadAllConfigs() {
  // Both optionals are set even when no table is found, which leaves them empty rather than
  // unbuilt. EnsureConfigs then sees nothing to do; EnsureRuntimeData rebuilds once Table()
  // differs from the null kept in loaded_from_.
  _minorNodeConfigs.emplace();
  _majorNodeConfigs.emplace();
  loaded_from_ = Table();
  if (!loaded_from_) return;
  for (const FortressWallNodeGroupDataConfig& group : loaded_from_->nodeGroupDataConfigs) {
    // The loops go by reference because the addresses are stored; a copied group would leave them
    // dangling after its turn.
    for (const FortressWallMinorNodeDataConfig& minor : group.minorNodeDataConfigs)
      _minorNodeConfigs->push_back(&minor);
    if (group.hasMajorNode) _majorNodeConfigs->push_back(&group.majorNodeDataConfig);
  }
}

void FortressWallManager::EnsureConfigs() {
  if (!_minorNodeConfigs || !_majorNodeConfigs) LoadAllConfigs();
}

const std::vector<const FortressWallMinorNodeDataConfig*>& FortressWallManager::MinorNodeConfigs() const {
  return _minorNodeConfigs ? *_minorNodeConfigs : kNoMinor;
}

const std::vector<const FortressWallMajorNodeDataConfig*>& FortressWallManager::MajorNodeConfigs() const {
  return _majorNodeConfigs ? *_majorNodeConfigs : kNoMajor;
}

bool FortressWallManager::HasLearnableNode() {
  EnsureRuntimeData();
  return HasLearnableMinorNode() || HasLearnableMajorNode();
}

// Works on the cached pointers as they stand; HasLearnableNode refreshes them beforehand. Only the
// next node of the chain is examined, so a later node the player could pay for does not count.
bool FortressWallManager::HasLearnableMinorNode() {
  if (!_fortressData || !_minorNodeConfigs || _minorNodeConfigs->empty()) return false;
  FortressWallNodePtr last = _fortressData->GetLastLearnedMinorNode();
  const FortressWallMinorNodeDataConfig* next = NextInChain(*_minorNodeConfigs, last);
  if (!next) return false;
  // The chain's very first node waits for no level.
  if (last && !IsMinorNodeLearnable(next)) return false;
  return CanAffordMinorNode(next);
}

// Here the first node waits for its level too. At level 4, a first major node with levelRequire 5
// gives false, while a first minor node with the same requirement goes on to the price test.
bool FortressWallManager::HasLearnableMajorNode() {
  if (!_fortressData || !_majorNodeConfigs || _majorNodeConfigs->empty()) return false;
  const FortressWallMajorNodeDataConfig* next =
      NextInChain(*_majorNodeConfigs, _fortressData->GetLastLearnedMajorNode());
  if (!next || !IsMajorNodeLearnable(next)) return false;
  return CanAffordMajorNode(next);
}

bool FortressWallManager::CanAffordMinorNode(const FortressWallMinorNodeDataConfig* config) {
  return config && UserResource::IsEnoughResource(EResourceType::Gold, PriceOf(config->resourceRequire));
}

bool FortressWallManager::CanAffordMajorNode(const FortressWallMajorNodeDataConfig* config) {
  return config &&
         UserResource::IsEnoughResource(EResourceType::BloodStone, PriceOf(config->resourceRequire));
}

bool FortressWallManager::IsMinorNodeLearnable(const FortressWallMinorNodeDataConfig* config) {
  EnsureRuntimeData();
  // Reaching the level exactly is enough: level 10 passes levelRequire 10.
  return config && _profileData && _profileData->GetLevel() >= config->levelRequire;
}

bool FortressWallManager::IsMajorNodeLearnable(const FortressWallMajorNodeDataConfig* config) {
  EnsureRuntimeData();
  return config && _profileData && _profileData->GetLevel() >= config->levelRequire;
}

// Level, chain order and wallet are not tested here, so the caller has to settle them first. False
// means that nothing was recorded or charged.
bool FortressWallManager::LearnMinorNode(const FortressWallMinorNodeDataConfig* config) {
  EnsureRuntimeData();
  if (!config || !_fortressData || _fortressData->HasMinorNode(config->id)) return false;
  _fortressData->AddMinorNode(config->id);
  TrackLearned(GameEventAnalytics::EVENT_FORTRESS_MINOR, config->id);
  if (config->resourceRequire) UserResource::Consume(config->resourceRequire);
  // Saved last, so that one write holds both the new node and the reduced wallet.
  SaveLearned("LearnMinorFortressWallNode");
  return true;
}

bool FortressWallManager::LearnMajorNode(const FortressWallMajorNodeDataConfig* config) {
  EnsureRuntimeData();
  if (!config || !_fortressData || _fortressData->HasMajorNode(config->id)) return false;
  _fortressData->AddMajorNode(config->id);
  TrackLearned(GameEventAnalytics::EVENT_FORTRESS_MAJOR, config->id);
  // Charged only past the HasMajorNode test above, so repeating the call costs nothing.
  if (config->resourceRequire) UserResource::Consume(config->resourceRequire);
  SaveLearned("LearnMajorFortressWallNode");
  return true;
}

void FortressWallManager::LearnMinorFortressWallNode(UIMinorFortressWallNode* node) {
  if (!node || !LearnMinorNode(node->NodeConfig())) return;
  OnClickLearnMinorNode().Invoke(node);
}

void FortressWallManager::LearnMajorFortressWallNode(UIMajorFortressWallNode* node) {
  if (!node || !LearnMajorNode(node->NodeConfig())) return;
  OnClickLearnMajorNode().Invoke(node);
}

// The height is only marked dirty, whereas learning a node calls SaveUserData at once.
void FortressWallManager::SetNewProgressHeight(float height) {
  EnsureRuntimeData();
  if (!_fortressData) return;
  _fortressData->SetProgressHeight(height);
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("SetNewProgressHeight");
}

bool FortressWallManager::IsNewHeight(float height) {
  EnsureRuntimeData();
  return _fortressData && _fortressData->IsNewHeight(height);
}

}  // namespace emberwall
