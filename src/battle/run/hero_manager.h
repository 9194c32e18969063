// The run's roster: every hero template that may appear, the pick of a template for a summon of a tier (with
// the favourite mythic's bonus and the tutorials' limits), the placement of new heroes on the board, merges
// of three into one of the next tier, sales, the mythic recipes, and the one list of the heroes on the board
// in summon order. Only the roster changes that list; board-wide rules read it.
//
// Everything it changes is announced on EventDispatcher once the list is up to date; the payloads are:
//   SummonMythicHero  Ref<HeroBase>, the new hero (after every single summon, of any tier)
//   SummonHero        std::vector<Ref<HeroBase>>, the board's heroes
//   MergeHero         Ref<HeroBase>, the template of the merged result
//   PreSellHero       std::shared_ptr<SellHeroContext> before payment, then Ref<HeroBase> from the cell
//   SellHero          std::shared_ptr<SellHeroContext> once the hero has left
//   FullSlotHero      nothing; a random summon met the board's maximum
// Heroes removed for a mythic recipe, by an ability or with a cleared row are not announced.
//
// A sale pays exactly what the cell's sell button shows. A mythic recipe is refused, taking nothing, when
// its mythic would find no room; a mythic whose room is taken while its banner plays arrives as soon as
// there is room again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/core/property.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"
#include "foundation/game_events.h"
#include "foundation/singleton.h"

namespace emberwall {

class CharacterGroup;
class HeroRecipeEval;

// One sale: listeners of PreSellHero may change `finalSellValue`.
struct SellHeroContext {
  ember::Ref<HeroBase> hero;
  int baseSellValue = 0;
  int finalSellValue = 0;
};

class HeroManager : public Singleton<HeroManager> {
 public:
  using Hero = ember::Ref<HeroBase>;

  // One slot of a mythic recipe: a hero id, or any hero of a tier.
  struct RecipeSlotInfo {
    bool isTier = false;
    std::string heroId;
    HeroTier tier = HeroTier::Common;
    bool owned = false;
    Hero pickedHero;

    static RecipeSlotInfo ForId(std::string id, bool owned, Hero picked) {
      return {false, std::move(id), HeroTier::Common, owned, picked};
    }
    static RecipeSlotInfo ForTier(HeroTier tier, bool owned, Hero picked) {
      return {true, {}, tier, owned, picked};
    }
  };

  struct MythicRecipeProgress {
    float percent = 0;  // 0..1, by pieces: a hero of tier t counts 3^t
    bool canMerge = false;
    int totalOwned = 0;
    int totalPieces = 0;
  };

  HeroManager();
  ~HeroManager() override;

  // ---- Scene fields
  // Inactive hero nodes, cloned to make heroes; left empty, the run takes "Hero/" + id of every available
  // hero.
  std::vector<Hero> heroPrefabs;
  ember::Vec2 summonStartPos{0, 0};

  // ---- Run state
  ember::Property<int> maxHeroCanSummon{0};
  std::vector<Hero> heroesSummoned;
  ember::Property<int> heroesSummonedCount{0};
  std::vector<std::string> ownedMythicIds;
  std::string favoriteMythicId;
  ember::Property<int> mythicCanMerge{0};
  int maxMythicHeroCanSummon = 0;  // 0: no limit
  int mythicHeroSummoned = 0;

  void Init() override;
  void CleanUp() override { _isSummoningMythic = false; }

  // ---- Summons
  HeroBase* SummonHero(const Hero& prefab, ember::Vec2 startPos);
  HeroBase* SummonCustomHero(const Hero& prefab, ember::Vec2 startPos, int level, int star);
  HeroBase* SummonHeroByTier(HeroTier tier, ember::Vec2 position);
  void SummonRandomHeroByTier(HeroTier tier);
  void SummonDoubleRandomHeroByTier(HeroTier tier);
  void SummonHeroWithId(const std::string& heroId);
  HeroBase* SummonAndReturnHeroWithId(const std::string& heroId);
  // Whether a hero was placed, and its id.
  std::pair<bool, std::string> TrySpawnHeroSafely(HeroTier tier);
  Hero GetRandomHeroPrefabToSummonByTier(HeroTier tier);
  // Whether the run has any hero of the tier to summon: a merge into a tier without one makes nothing.
  bool HasHeroToSummonByTier(HeroTier tier);
  Hero GetHeroToSummonById(const std::string& heroId);
  // Pays the template's sell resource instead of a hero.
  void ConvertHeroToResource(const Hero& prefab);

  // ---- Merges, sales, removals
  void MergeHeroAtGroup(CharacterGroup* cell);
  void SellHeroAtGroup(CharacterGroup* cell);
  void RemoveHeroes(const std::vector<Hero>& heroes);
  void RemoveAllHeroesAtGroups(const std::vector<ember::Ref<CharacterGroup>>& cells);
  void RemoveAllHeroesAtGroup(CharacterGroup* cell, bool refresh = true);
  void UpdateListHero();

  // ---- Limits and queries
  void SetMaxHeroCanSummon();
  void AddMaxHeroCanSummon(int amount) { maxHeroCanSummon.Set(maxHeroCanSummon.Value() + amount); }
  bool IsReachMaxHeroCanSummon() const;
  void ChangeAllHeroBlockState(bool blocked);
  // At least `count` heroes of the tier stand on the board.
  virtual bool HasHeroesWithTier(HeroTier tier, int count) const;
  bool HasHeroWithId(const std::string& heroId) const;
  // The first summoned hero with that id, or null.
  virtual HeroBase* FindSummonedHero(const std::string& heroId) const;
  std::vector<Hero> GetHeroByTier(HeroTier tier) const;
  std::vector<Hero> GetHeroesSummonedById(const std::string& heroId) const;
  int GetHeroWithTierPresent(HeroTier tier) const;
  int GetHeroWithElementPresent(ElementType element) const;
  static std::string GetHeroId(const HeroBase& hero);

  // ---- Mythic recipes
  void CheckHeroRecipeCompletion();
  // Refills and returns one shared list: read it before the next call.
  const std::vector<RecipeSlotInfo>& BuildRecipeSlotsById(const std::string& mythicId);
  std::optional<MythicRecipeProgress> TryGetMythicRecipeProgress(const std::string& mythicId) const;
  void SummonMythicHeroInGame(const std::string& mythicId);
  bool CanSummonedMythicHero() const;
  void SetMaxMythicHeroCanSummon();
  bool IsSummoningMythic() const { return _isSummoningMythic; }
  // Mythics whose banner ended with no room on the board, waiting for a cell.
  std::size_t PendingMythicCount() const { return _pendingMythics.size(); }

 protected:
  void OnDestroy() override;

 private:
  HeroBase* Place(const Hero& prefab, ember::Vec2 startPos, std::optional<std::pair<int, int>> levelAndStar);
  HeroBase* MakeHero(const Hero& prefab, CharacterGroup& cell, ember::Vec2 startPos,
                     std::optional<std::pair<int, int>> levelAndStar);
  void Announce(HeroBase& hero);
  void Forget(HeroBase* hero);
  void InitializeHeroPrefabs();
  void LoadHeroPrefabsFromCatalogue();
  void ResetFavoriteBonusWeights();
  void EnsureFavoriteBonusWeights();
  void RebuildFavoriteMythicWeights();
  void ConsumeFavoriteBonusWeight(const Hero& prefab);
  bool IsBelowTutorialLimit(const Hero& prefab) const;
  Hero MergeHeroTutorialV2(HeroTier tier);
  void OnMarkFavoriteHero();
  // Whether the mythic would find a free cell once these heroes left the board.
  bool HasRoomAfterRemoving(const std::vector<Hero>& picked) const;
  void CompleteMythicSummon(const Hero& prefab);
  void SummonPendingMythics();
  void ShowFullSlotNotice() const;

  std::map<HeroTier, std::vector<Hero>> _heroPrefabDictByTier;
  std::map<std::string, Hero> _heroPrefabDictById;
  bool _prefabsBuilt = false;
  float _sellingPriceMultiplier = 1;
  float _sellingPriceMultiplierChance = 0;
  bool _isSummoningMythic = false;
  bool _summoningPending = false;
  std::map<Hero, float> _weights;
  int _favoriteBonusWeightRemaining = 0;
  std::vector<RecipeSlotInfo> _tmpRecipeSlots;
  std::map<std::string, MythicRecipeProgress> _mythicRecipeCache;
  std::unique_ptr<HeroRecipeEval> _eval;
  std::vector<Hero> _pendingMythics;
  SignalEvent<MarkFavoriteHeroSignal>::Handle _favoriteListener;

 public:
  DESCRIBE(HeroManager, ember::Component, heroPrefabs, summonStartPos)
};

}  // namespace emberwall
