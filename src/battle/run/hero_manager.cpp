/*
 * Keeps heroesSummoned, the list of heroes on the board, and carries out what changes it: summons,
 * merges, sales and removals. Init sets the hero limit and builds the template tables by id and by
 * tier, from which picks are drawn. A summon picks a template, finds a cell that can take it,
 * clones the template there and lists the copy. Merges and removals take heroes out of their cell
 * and off the list before destroying them, and a merge then summons its result by the same path.
 * Changes to the list end in UpdateListHero, which brings recipes, the published count and pending
 * Mythics up to date.
 */
#include "battle/run/hero_manager.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/slot_manager.h"
#include "battle/board/trail_fx_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"
#include "battle/run/hero_recipe_eval.h"
#include "battle/run/hero_statistical_manager.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_service_manager.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/game_resource.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/in_game_spin_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/data/clone.h"
#include "engine/data/templates.h"
#include "foundation/big_number.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// Null when there is no save manager or it has no user data; callers must check before reading
// from it.
UserData* Save() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

// A run without a save (a test, a tool) plays as if both gameplay tutorials were done.
bool GamePlayTutorialsComplete() {
  UserData* data = Save();
  return !data || !data->TutorialData || data->TutorialData->IsCompletedGamePlayTutorial();
}

bool GamePlayTutorial1Complete() {
  UserData* data = Save();
  return !data || !data->TutorialData || data->TutorialData->isCompletedGamePlayTutorial1.Value();
}

}  // namespace

HeroManager::HeroManager() : _eval(std::make_unique<HeroRecipeEval>()) {}
// Defined here, where HeroRecipeEval is a complete type, as the unique_ptr needs in order to
// delete it.
HeroManager::~HeroManager() = default;

void HeroManager::Init() {
  _isSummoningMythic = false;
  _pendingMythics.clear();
  maxHeroCanSummon.Set(0);
  ownedMythicIds.clear();
  favoriteMythicId.clear();
  if (UserData* data = Save(); data && data->LegionData) {
    ownedMythicIds = data->LegionData->GetOwnedMythicHeroIds();
    favoriteMythicId = data->LegionData->favoriteMythicHeroId;
  }
  SetMaxHeroCanSummon();
  // The next three calls depend on their order: building the favourite's weights looks templates
  // up by id, and gives an empty table when no bonus uses are left, so both the templates and the
  // use count must be set first.
  InitializeHeroPrefabs();
  ResetFavoriteBonusWeights();
  EnsureFavoriteBonusWeights();
  const InGameArtifactManager* artifacts = InGameArtifactManager::Find();
  _sellingPriceMultiplier = artifacts ? artifacts->GetArtifactAdditionValue(EArtifactType::Ring) : 0.f;
  _sellingPriceMultiplierChance =
      artifacts ? artifacts->GetArtifactOwnedValue(EArtifactType::Ring).ToFloat() : 0.f;
  // Drops the listener of an earlier Init, so that a repeated Init does not handle each favourite
  // signal twice.
  if (_favoriteListener) GameEvents::OnMarkFavorite().Remove(_favoriteListener);
  ember::Ref<HeroManager> self(this);
  _favoriteListener = GameEvents::OnMarkFavorite().Add([self](const MarkFavoriteHeroSignal&) {
    if (self) self->OnMarkFavoriteHero();
  });
  _mythicRecipeCache.clear();
  // Cleared before the recipe check, so that recipes are judged against an empty board and not the
  // last run's heroes.
  heroesSummoned.clear();
  CheckHeroRecipeCompletion();
}

void HeroManager::OnDestroy() {
  if (_favoriteListener) GameEvents::OnMarkFavorite().Remove(_favoriteListener);
  _favoriteListener.reset();
}

// ---- Templates

void HeroManager::LoadHeroPrefabsFromCatalogue() {
  ember::Templates* catalogue = PoolManager::Templates();
  const GeneralGlobalDataConfig* general = GlobalDataConfigLoader::Ins().GeneralConfig();
  if (!catalogue || !general) return;
  ember::Node& holder = GetNode().AddChild("[HeroTemplates]");
  holder.SetActive(false);  // kept only to be copied
  for (const std::string& id : general->availableHeroIds) {
    const std::string name = "Hero/" + id;
    // An id that the catalogue lacks is skipped, so one absent template does not stop the others
    // from loading.
    if (!catalogue->Has(name)) continue;
    HeroBase* hero = catalogue->Instantiate(name, holder).GetComponent<HeroBase>();
    if (!hero) continue;
    // A template names its hero by its node's id; the copies keep the id the template is found by.
    if (hero->id.empty()) hero->id = id;
    heroPrefabs.emplace_back(hero);
  }
}

void HeroManager::InitializeHeroPrefabs() {
  _heroPrefabDictByTier.clear();
  _heroPrefabDictById.clear();
  // Set before loading, so a failed load still counts as built: later picks find empty tables and
  // return nothing instead of loading and logging the error again on each call.
  _prefabsBuilt = true;
  if (heroPrefabs.empty()) LoadHeroPrefabsFromCatalogue();
  if (heroPrefabs.empty()) {
    ember::LogError("HeroManager: the hero template list is empty");
    return;
  }
  const GeneralGlobalDataConfig* general = GlobalDataConfigLoader::Ins().GeneralConfig();
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  if (!general || !table) return;
  const std::vector<std::string>& available = general->availableHeroIds;
  for (const Hero& prefab : heroPrefabs) {
    if (!prefab) continue;
    const std::string id = GetHeroId(*prefab);
    // The first template with a given id wins. A second one would otherwise enter its tier's list
    // twice and be drawn more often than its neighbours.
    if (id.empty() || _heroPrefabDictById.contains(id)) continue;
    // Only heroes the general config lists as available enter the tables, even when heroPrefabs
    // was filled some other way.
    if (std::find(available.begin(), available.end(), id) == available.end()) continue;
    // Copies share their template's number, so a cell knows its kind.
    if (prefab->InstanceId < 0)
      prefab->SetInstanceId(static_cast<int>(static_cast<const ember::Object&>(*prefab).Id().index));
    _heroPrefabDictById.emplace(id, prefab);
    _heroPrefabDictByTier[table->GetHeroTierById(id)].push_back(prefab);
  }
}

HeroManager::Hero HeroManager::GetHeroToSummonById(const std::string& heroId) {
  if (!_prefabsBuilt) InitializeHeroPrefabs();
  auto found = _heroPrefabDictById.find(heroId);
  return found == _heroPrefabDictById.end() ? Hero() : found->second;
}

std::string HeroManager::GetHeroId(const HeroBase& hero) {
  const HeroBasicStatModifier* stats = hero.StatModifier();
  // The stat modifier's id takes precedence; the hero's own id is used when there is no modifier
  // or its id is empty.
  if (stats && !stats->Id().empty()) return stats->Id();
  return hero.id;
}

// ---- Picks

bool HeroManager::HasHeroToSummonByTier(HeroTier tier) {
  if (!_prefabsBuilt) InitializeHeroPrefabs();
  auto found = _heroPrefabDictByTier.find(tier);
  return found != _heroPrefabDictByTier.end() && !found->second.empty();
}

HeroManager::Hero HeroManager::GetRandomHeroPrefabToSummonByTier(HeroTier tier) {
  if (!_prefabsBuilt) InitializeHeroPrefabs();
  auto found = _heroPrefabDictByTier.find(tier);
  if (found == _heroPrefabDictByTier.end() || found->second.empty()) return {};
  const std::vector<Hero>& list = found->second;
  // Once the tutorials are done, the favourite's bonus weights steer the pick while uses remain;
  // otherwise each template of the tier has the same chance. During the tutorials the weights are
  // neither read nor spent, and the summon limits below decide instead.
  if (GamePlayTutorialsComplete()) {
    Hero picked = _favoriteBonusWeightRemaining < 1 || _weights.empty()
                      ? PickRandom(list)
                      : PickRandomWithWeights(list, _weights);
    ConsumeFavoriteBonusWeight(picked);
    return picked;
  }
  std::vector<Hero> allowed;
  for (const Hero& prefab : list) {
    if (IsBelowTutorialLimit(prefab)) allowed.push_back(prefab);
  }
  // When each hero of the tier has reached its limit, fall back to those with no limit row at all.
  // If that leaves none either, the last line draws from the full list, so a tier that has
  // templates still yields one.
  if (allowed.empty()) {
    const TutorialGamePlayGlobalDataConfigV2* tutorial =
        GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
    for (const Hero& prefab : list) {
      const std::string id = GetHeroId(*prefab);
      const bool limited =
          tutorial && std::any_of(tutorial->heroSummonLimits.begin(), tutorial->heroSummonLimits.end(),
                                  [&id](const auto& row) { return row.heroId == id; });
      if (!limited) allowed.push_back(prefab);
    }
  }
  return PickRandom(allowed.empty() ? list : allowed);
}

bool HeroManager::IsBelowTutorialLimit(const Hero& prefab) const {
  const TutorialGamePlayGlobalDataConfigV2* tutorial =
      GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  if (!tutorial || !prefab) return true;
  const std::string id = GetHeroId(*prefab);
  for (const auto& row : tutorial->heroSummonLimits) {
    // Counts copies on the board now, not summons over the run. With a maxCount of 2 and two
    // copies standing the hero is held back, but merging or selling one makes it available again.
    // The first row with the id decides, and a hero without a row has no limit.
    if (row.heroId == id) return static_cast<int>(GetHeroesSummonedById(id).size()) < row.maxCount;
  }
  return true;
}

void HeroManager::ResetFavoriteBonusWeights() {
  const InGameSpinGlobalDataConfig* spin = GlobalDataConfigLoader::Ins().InGameSpinConfig();
  // A missing config or a negative count gives zero uses, which turns the favourite bonus off.
  _favoriteBonusWeightRemaining = std::max(spin ? spin->favoriteBonusWeightUseCount : 0, 0);
}

void HeroManager::EnsureFavoriteBonusWeights() {
  UserData* data = Save();
  const std::string saved = data && data->LegionData ? data->LegionData->favoriteMythicHeroId : std::string();
  // Nothing to do while the favourite is unchanged and its weights are in place. An empty table is
  // rebuilt even for the same favourite, which brings the bonus back if its weights ran out before
  // its uses did.
  if (saved == favoriteMythicId && !_weights.empty()) return;
  favoriteMythicId = saved;
  RebuildFavoriteMythicWeights();
}

void HeroManager::RebuildFavoriteMythicWeights() {
  _weights.clear();
  const InGameSpinGlobalDataConfig* spin = GlobalDataConfigLoader::Ins().InGameSpinConfig();
  // The config holds the bonus in hundredths: 150 becomes a weight of 1.5.
  // ConsumeFavoriteBonusWeight must use the same conversion, or its steps would not match what was
  // added here.
  const float bonus = spin ? spin->favoriteBonusWeight / 100.f : 0.f;
  if (_favoriteBonusWeightRemaining < 1 || favoriteMythicId.empty() || bonus <= 0) return;
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  const HeroRecipeRequirement* recipe = table ? table->GetHeroRecipeRequirement(favoriteMythicId) : nullptr;
  if (!recipe) return;
  for (const std::string& id : recipe->requiredIds) {
    // Adds up, so an ingredient the recipe needs twice gets the bonus twice: at 1.5 each it starts
    // at 3.0. Ids without a template are passed over.
    if (Hero prefab = GetHeroToSummonById(id)) _weights[prefab] += bonus;
  }
}

void HeroManager::ConsumeFavoriteBonusWeight(const Hero& prefab) {
  if (!prefab || _favoriteBonusWeightRemaining < 1) return;
  auto found = _weights.find(prefab);
  // Only a pick that carries a bonus uses one up; drawing any other hero leaves the count as it
  // was.
  if (found == _weights.end()) return;
  const InGameSpinGlobalDataConfig* spin = GlobalDataConfigLoader::Ins().InGameSpinConfig();
  const float bonus = spin ? spin->favoriteBonusWeight / 100.f : 0.f;
  --_favoriteBonusWeightRemaining;
  // Takes off one recipe copy's share: a weight of 3.0 with a bonus of 1.5 drops to 1.5 on the
  // first pick and is erased on the second. The use count is shared by the ingredients, so
  // reaching zero clears the weights that are left.
  found->second -= bonus;
  if (found->second <= 0) _weights.erase(found);
  if (_favoriteBonusWeightRemaining == 0) _weights.clear();
}

void HeroManager::OnMarkFavoriteHero() {
  EnsureFavoriteBonusWeights();
  CheckHeroRecipeCompletion();
}

// ---- Summons

HeroBase* HeroManager::SummonHero(const Hero& prefab, ember::Vec2 startPos) {
  return Place(prefab, startPos, std::nullopt);
}

HeroBase* HeroManager::SummonCustomHero(const Hero& prefab, ember::Vec2 startPos, int level, int star) {
  return Place(prefab, startPos, std::pair{level, star});
}

HeroBase* HeroManager::Place(const Hero& prefab, ember::Vec2 startPos,
                             std::optional<std::pair<int, int>> levelAndStar) {
  // Being at the limit and having no cell end differently: at the limit only the notice is shown,
  // while a hero without a cell is also turned into its sale resource.
  if (IsReachMaxHeroCanSummon()) {
    ShowFullSlotNotice();
    return nullptr;
  }
  if (!prefab) return nullptr;
  CharacterGroup* cell = SlotManager::Ins().GetGroupCanPutHero(prefab->InstanceId);
  if (!cell) {
    ShowFullSlotNotice();
    ConvertHeroToResource(prefab);
    return nullptr;
  }
  HeroBase* hero = MakeHero(prefab, *cell, startPos, levelAndStar);
  // The hero must be listed before UpdateListHero runs, since the recipe check and the published
  // count both work from this list.
  heroesSummoned.emplace_back(hero);
  UpdateListHero();
  HeroStatisticalManager::Ins().AddHeroStatisticalData(GetHeroId(*prefab), BigNumber(0));
  Announce(*hero);
  return hero;
}

HeroBase* HeroManager::MakeHero(const Hero& prefab, CharacterGroup& cell, ember::Vec2 startPos,
                                std::optional<std::pair<int, int>> levelAndStar) {
  ember::Node* parent = cell.TfCharacterContainer();
  ember::Node& node = ember::Clone(prefab->GetNode(), parent ? *parent : cell.GetNode());
  HeroBase* hero = node.GetComponent<HeroBase>();
  hero->SetInstanceId(prefab->InstanceId);
  // Initialisation runs on the awake copy, which is then hidden again until its trail lands.
  node.SetActive(true);  // wakes the copy of an inactive template
  const std::string id = GetHeroId(*prefab);
  if (levelAndStar) {
    hero->CustomInit(id, levelAndStar->first, levelAndStar->second);
  } else {
    hero->OnInit(id);
  }
  hero->SetCharacterGroupId(cell.GroupId());
  node.SetActive(false);  // shown when its trail lands
  // The hero joins its cell while still hidden, so a summon made before the trail lands already
  // finds the place taken.
  cell.AddCharToGroup(*hero);
  const HeroTier tier = hero->GetTier();
  if (CharacterGroupAnimationController* overlays = cell.AnimationController())
    overlays->PlayAnimation(ECgAnimationType::Summon, tier);

  // The hero may be merged, sold or used in a recipe while its trail flies: then the landing does nothing.
  auto land = [landing = Hero(hero), tier] {
    if (!landing || landing->GetNode().IsDestroying()) return;
    landing->GetNode().SetActive(true);
    if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShotHeroSpawn(tier);
  };
  if (TrailFxManager* trails = TrailFxManager::Find()) {
    trails->PlayFxTrail(tier, startPos, cell.WorldPosition(), land);
  } else {
    // Without a trail manager nothing would call back later, so the hero is shown at once.
    land();
  }
  return hero;
}

void HeroManager::Announce(HeroBase& hero) {
  EventDispatcher& events = EventDispatcher::Instance();
  events.PostEvent(EventID::SummonMythicHero, Hero(hero));
  events.PostEvent(EventID::SummonHero, heroesSummoned);
  GamePlayEventBus::EmitUnitSold(hero);
}

HeroBase* HeroManager::SummonHeroByTier(HeroTier tier, ember::Vec2 position) {
  Hero prefab = GetRandomHeroPrefabToSummonByTier(tier);
  return prefab ? SummonHero(prefab, position) : nullptr;
}

void HeroManager::SummonRandomHeroByTier(HeroTier tier) {
  if (IsReachMaxHeroCanSummon()) {
    EventDispatcher::Instance().PostEvent(EventID::FullSlotHero);
    return;
  }
  SummonHeroByTier(tier, summonStartPos);
}

void HeroManager::SummonDoubleRandomHeroByTier(HeroTier tier) {
  SlotManager& board = SlotManager::Ins();
  // Asks for an empty cell before drawing, so a full board costs neither a pick nor a favourite
  // use.
  if (IsReachMaxHeroCanSummon() || !board.GetEmptyCharacterGroup()) return;
  Hero prefab = GetRandomHeroPrefabToSummonByTier(tier);
  if (!prefab) return;
  CharacterGroup* first = board.GetGroupCanPutHero(prefab->InstanceId);
  if (!first) {
    ConvertHeroToResource(prefab);
    return;
  }
  heroesSummoned.emplace_back(MakeHero(prefab, *first, summonStartPos, std::nullopt));
  // Both copies share a cell when it has room: the second looks for another one only if the first
  // copy filled it. If none is found, that copy is paid out as a resource.
  CharacterGroup* second = first->IsFull() ? board.GetGroupCanPutHero(prefab->InstanceId) : first;
  if (second) {
    heroesSummoned.emplace_back(MakeHero(prefab, *second, summonStartPos, std::nullopt));
  } else {
    ConvertHeroToResource(prefab);
  }
  UpdateListHero();
  HeroStatisticalManager::Ins().AddHeroStatisticalData(GetHeroId(*prefab), BigNumber(0));
  // Posted once, after both copies are listed, so listeners receive the pair in a single list.
  EventDispatcher::Instance().PostEvent(EventID::SummonHero, heroesSummoned);
}

void HeroManager::SummonHeroWithId(const std::string& heroId) { SummonAndReturnHeroWithId(heroId); }

HeroBase* HeroManager::SummonAndReturnHeroWithId(const std::string& heroId) {
  // Stricter than Place: it wants an empty cell even when a part-filled cell of this hero could
  // still take the copy.
  if (IsReachMaxHeroCanSummon() || !SlotManager::Ins().GetEmptyCharacterGroup()) return nullptr;
  Hero prefab = GetHeroToSummonById(heroId);
  return prefab ? SummonHero(prefab, summonStartPos) : nullptr;
}

std::pair<bool, std::string> HeroManager::TrySpawnHeroSafely(HeroTier tier) {
  if (IsReachMaxHeroCanSummon()) return {false, {}};
  Hero prefab = GetRandomHeroPrefabToSummonByTier(tier);
  if (!prefab) return {false, {}};
  // Checked ahead of SummonHero because Place would turn a hero without a cell into a resource.
  // Here the caller gets a refusal and no payment.
  if (!SlotManager::Ins().GetGroupCanPutHero(prefab->InstanceId)) {
    ShowFullSlotNotice();
    return {false, {}};
  }
  if (!SummonHero(prefab, summonStartPos)) return {false, {}};
  return {true, GetHeroId(*prefab)};
}

void HeroManager::ConvertHeroToResource(const Hero& prefab) {
  if (!prefab) return;
  const HeroBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroStatConfig();
  const InGameResource sells = table ? table->GetSellResourceByHeroId(GetHeroId(*prefab))
                                     : InGameResource(EInGameResourceType::None, BigNumber(0));
  // Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14; the sell price stat is
  // applied to the rounded number.
  const int base = static_cast<int>(RoundHalfEven(sells.GetAmount().ToDouble()));
  const int amount = InGameServiceManager::Ins().ApplyIntStat(EStatKey::SellPriceMultiplier, base);
  UserResource::AddInGameResource(InGameResource(sells.GetResourceType(), BigNumber(amount)));
}

void HeroManager::ShowFullSlotNotice() const {
  if (auto* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowNotify(EInGameNotificationType::IsFullSlot);
}

// ---- Merges, sales, removals

void HeroManager::MergeHeroAtGroup(CharacterGroup* cell) {
  if (!cell || cell->IsEmpty() || !cell->CanMerge()) return;
  // The result is one tier up by enum value, so this relies on the tiers being numbered in rising
  // order without gaps.
  const auto tier = static_cast<HeroTier>(static_cast<int>(cell->HeroRepresentative()->GetTier()) + 1);
  // Three heroes are never given up for nothing.
  if (!HasHeroToSummonByTier(tier)) return;
  const ember::Vec2 position = cell->WorldPosition();
  if (CharacterGroupAnimationController* overlays = cell->AnimationController())
    overlays->EnableSkeletonAnimationMerge(false);
  // The three leave the list before the result is summoned, which makes room under the limit: with
  // 20 of 20 heroes the list drops to 17, and the merged hero becomes the 18th. In the other order
  // Place would refuse it.
  for (int i = 0; i < 3; ++i) {
    if (HeroBase* hero = cell->TakeHeroFromGroup()) {
      Forget(hero);
      hero->GetNode().Destroy();
    }
  }
  const GameManager* game = GameManager::Find();
  const bool tutorial = game && game->IsTutorial();
  Hero prefab = tutorial ? MergeHeroTutorialV2(tier) : GetRandomHeroPrefabToSummonByTier(tier);
  // A successful summon has already run UpdateListHero. When there is none, it has to run here, or
  // the published count would still include the three heroes just removed.
  if (!prefab || !SummonHero(prefab, position)) UpdateListHero();
  // The payload is the template that was picked, not the copy standing on the board.
  EventDispatcher::Instance().PostEvent(EventID::MergeHero, prefab);
  if (GamePlayTutorial1Complete()) {
    if (LevelManager* level = GameManager::Ins().GetLevelManager()) level->GetLevelResult().SetMergedHero();
  }
}

HeroManager::Hero HeroManager::MergeHeroTutorialV2(HeroTier tier) {
  TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find();
  if (tutorial && !tutorial->IsFirstMergedHero) {
    // Marked before the other checks, so only the first merge of the tutorial can receive the
    // scripted hero. If the tutorial is already complete or the id has no template, the merge
    // falls back to a random pick and the chance is still used up.
    tutorial->IsFirstMergedHero = true;
    if (!GamePlayTutorial1Complete()) {
      if (Hero prefab = GetHeroToSummonById(tutorial->GetNextHeroId())) return prefab;
    }
  }
  return GetRandomHeroPrefabToSummonByTier(tier);
}

void HeroManager::SellHeroAtGroup(CharacterGroup* cell) {
  if (!cell || cell->IsEmpty()) return;
  HeroBase* hero = cell->HeroRepresentative();
  const bool common = hero->GetTier() == HeroTier::Common;
  const int base = cell->GetSellAmount();
  float multiplier = 1;
  if (_sellingPriceMultiplierChance >= 0 && RandomReal(0, 100) <= _sellingPriceMultiplierChance)
    multiplier = _sellingPriceMultiplier;
  auto context = std::make_shared<SellHeroContext>();
  context->hero = hero;
  context->baseSellValue = base;
  // Rounds halves to even: a base of 5 at a multiplier of 1.5 is 7.5 and becomes 8, while at 0.5
  // it is 2.5 and becomes 2.
  context->finalSellValue = static_cast<int>(RoundHalfEven(multiplier * static_cast<float>(base)));
  EventDispatcher::Instance().PostEvent(EventID::PreSellHero, context);

  // The shown amount has been through the legion-sold rules already; only a Common hero's coins, worked
  // out here from the summon price, go through them now, so either way the sale pays what was shown.
  InGameResource payment;
  if (common) {
    payment = cell->GetBaseSellResource();
    LegionSoldResourceModifierPipeline::Modify(payment);
  } else {
    const HeroBasicStatModifier* stats = hero->StatModifier();
    const InGameResource* configured = stats ? stats->GetSellResource() : nullptr;
    // Read back from the shared context, so a listener that changed finalSellValue during
    // PreSellHero changes the payment. Spirit is used when the hero has no sale resource
    // configured.
    payment = InGameResource(configured ? configured->GetResourceType() : EInGameResourceType::Spirit,
                             BigNumber(context->finalSellValue));
  }
  UserResource::AddInGameResource(payment);

  // The hero stays listed through PreSellHero and the payment but is gone before SellHero goes
  // out, because HeroBuffManager answers that event by walking this list.
  Forget(cell->SellHero());
  EventDispatcher::Instance().PostEvent(EventID::SellHero, context);
  UpdateListHero();
}

void HeroManager::RemoveHeroes(const std::vector<Hero>& heroes) {
  // The heroes only name ids: read them all before any cell gives one up.
  std::vector<std::string> ids;
  for (const Hero& hero : heroes) {
    if (hero) ids.push_back(hero->id);
  }
  for (const std::string& id : ids) {
    CharacterGroup* source = nullptr;
    for (const ember::Ref<CharacterGroup>& cell : SlotManager::Ins().CharacterGroups()) {
      if (!cell || cell->IsEmpty() || !cell->HeroRepresentative() || cell->HeroRepresentative()->id != id)
        continue;
      // Takes from the cell holding the fewest: with cells of three and one, the single hero goes
      // and the full cell stays whole. On a tie the earlier cell is kept. Any copy with the id
      // will do, so the hero removed need not be the one passed in.
      if (!source || cell->GetHeroInGroupQueueCount() < source->GetHeroInGroupQueueCount())
        source = cell.Get();
    }
    // An id with no hero left on the board is skipped. An id listed twice is handled twice and
    // takes two heroes.
    if (!source) continue;
    if (HeroBase* taken = source->TakeHeroFromGroup()) {
      Forget(taken);
      taken->GetNode().Destroy();
    }
  }
  UpdateListHero();
}

void HeroManager::RemoveAllHeroesAtGroups(const std::vector<ember::Ref<CharacterGroup>>& cells) {
  if (cells.empty()) return;
  // Refresh is off for the single cells, so that recipes and pending Mythics are not acted on
  // while the board is only partly cleared; one update follows at the end.
  for (const ember::Ref<CharacterGroup>& cell : cells) RemoveAllHeroesAtGroup(cell.Get(), false);
  UpdateListHero();
}

void HeroManager::RemoveAllHeroesAtGroup(CharacterGroup* cell, bool refresh) {
  if (!cell) return;
  if (cell->IsEmpty()) {
    // An empty cell is still reset, but the list did not change, so no update is needed.
    cell->ResetEmptyRuntimeState();
    return;
  }
  if (CharacterGroupAnimationController* overlays = cell->AnimationController())
    overlays->EnableSkeletonAnimationMerge(false);
  // Runs until the cell gives up no more heroes, whatever number it held.
  while (HeroBase* hero = cell->TakeHeroFromGroup()) {
    Forget(hero);
    hero->GetNode().Destroy();
  }
  cell->ResetEmptyRuntimeState();
  if (refresh) UpdateListHero();
}

void HeroManager::Forget(HeroBase* hero) {
  // Takes the hero off the list and nothing more: its cell and node are the caller's business, and
  // the caller must run UpdateListHero once it has finished.
  if (hero) std::erase(heroesSummoned, Hero(hero));
}

void HeroManager::UpdateListHero() {
  CheckHeroRecipeCompletion();
  // Published before pending Mythics are summoned, so observers first see the count for the change
  // just made.
  heroesSummonedCount.Set(static_cast<int>(heroesSummoned.size()));
  SummonPendingMythics();
}

// ---- Limits and queries

void HeroManager::SetMaxHeroCanSummon() {
  const GeneralGlobalDataConfig* general = GlobalDataConfigLoader::Ins().GeneralConfig();
  const int base = general ? general->maxHeroCanSummon : 0;
  // Without a config the base is 0. Unless the stat raises it, IsReachMaxHeroCanSummon then holds
  // even for an empty board and nothing can be summoned.
  maxHeroCanSummon.Set(InGameServiceManager::Ins().ApplyIntStat(EStatKey::MaxHeroSlots, base));
}

bool HeroManager::IsReachMaxHeroCanSummon() const {
  // Counts list entries, including heroes still hidden while their trail flies.
  return static_cast<int>(heroesSummoned.size()) >= maxHeroCanSummon.Value();
}

void HeroManager::ChangeAllHeroBlockState(bool blocked) {
  for (const Hero& hero : heroesSummoned) {
    // Reaches only the heroes listed now; one summoned afterwards does not pick up the blocked
    // state from here.
    if (HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr) caster->SetStatusBlocked(blocked);
  }
}

bool HeroManager::HasHeroesWithTier(HeroTier tier, int count) const {
  return GetHeroWithTierPresent(tier) >= count;
}

HeroBase* HeroManager::FindSummonedHero(const std::string& heroId) const {
  // Returns the earliest listed match when several copies of the hero stand on the board.
  for (const Hero& hero : heroesSummoned) {
    if (hero && GetHeroId(*hero) == heroId) return hero.Get();
  }
  return nullptr;
}

bool HeroManager::HasHeroWithId(const std::string& heroId) const {
  return std::any_of(heroesSummoned.begin(), heroesSummoned.end(),
                     [&heroId](const Hero& hero) { return hero && GetHeroId(*hero) == heroId; });
}

std::vector<HeroManager::Hero> HeroManager::GetHeroByTier(HeroTier tier) const {
  std::vector<Hero> found;
  for (const Hero& hero : heroesSummoned) {
    if (hero && hero->GetTier() == tier) found.push_back(hero);
  }
  return found;
}

std::vector<HeroManager::Hero> HeroManager::GetHeroesSummonedById(const std::string& heroId) const {
  std::vector<Hero> found;
  for (const Hero& hero : heroesSummoned) {
    if (hero && GetHeroId(*hero) == heroId) found.push_back(hero);
  }
  return found;
}

int HeroManager::GetHeroWithTierPresent(HeroTier tier) const {
  // Counts this exact tier, not higher ones, and skips references that have gone null. The Mythic
  // limit of the crown missions is judged by this number.
  return static_cast<int>(
      std::count_if(heroesSummoned.begin(), heroesSummoned.end(),
                    [tier](const Hero& hero) { return hero && hero->GetTier() == tier; }));
}

int HeroManager::GetHeroWithElementPresent(ElementType element) const {
  return static_cast<int>(
      std::count_if(heroesSummoned.begin(), heroesSummoned.end(),
                    [element](const Hero& hero) { return hero && hero->IsElementType(element); }));
}

}  // namespace emberwall
