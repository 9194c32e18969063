// What the board and the roster ask of the parts of a run that include them: the level (its summon price,
// its mode, the campaign pair it plays, its result), the run's wallet and stat rules, and the in-run
// screens. Those parts sit below the board in the include order, so they fill these in when they start;
// until then each answers neutrally (no price, the stat unchanged, nothing shown), which is also how a test
// sees a bare board unless it sets its own.
//
// Reset() puts every answer back; the gameplay scene's teardown and each test call it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_enums.h"

namespace emberwall {

class BigNumber;
class CharacterGroup;

// The keyed stat rules of a run that the board applies (a subset of the run's stat keys).
enum class BoardStat { SellPriceMultiplier, MaxHeroSlots };

// The in-run notices the roster shows.
enum class BoardNotice { IsFullSlot, CantSummonMythic };

struct BoardLinks {
  // The level's current summon price in coins.
  std::function<int()> summon_price;
  // The mode of the run being played.
  std::function<EGamePlayMode()> game_mode;
  // The (chapter, sub-chapter) a campaign or crown-mission run plays.
  std::function<std::pair<int, int>()> campaign_chapter_selection;
  // The run's keyed stat rule over a whole-number value.
  std::function<int(BoardStat, int)> apply_int_stat;
  // Adds to the run's wallet; the amount is rounded half to even by the wallet.
  std::function<void(EInGameResourceType, const BigNumber&)> add_in_game_resource;
  // The run's value of an owned artifact (0 when not owned).
  std::function<double(EArtifactType)> artifact_owned_value;
  // Counts one merge in the run's result.
  std::function<void()> count_merge;
  std::function<void(BoardNotice)> show_notice;
  // Plays the mythic banner of a hero id and calls back when it has finished.
  std::function<void(const std::string&, std::function<void()>)> show_mythic_banner;
  // Offers the mythics whose recipes are complete, with every owned mythic's progress 0..1.
  std::function<void(const std::vector<std::string>&, const std::vector<std::pair<std::string, float>>&,
                     const std::string&)>
      show_mythic_can_merge;
  // The hero option and info screens of a cell, and closing the option screen.
  std::function<void(CharacterGroup&)> show_hero_option;
  std::function<void()> hide_hero_option;

  static BoardLinks& Current();
  static void Reset();

  int SummonPrice() const { return summon_price ? summon_price() : 0; }
  EGamePlayMode GameMode() const { return game_mode ? game_mode() : EGamePlayMode::None; }
  bool IsGameMode(EGamePlayMode mode) const { return GameMode() == mode; }
  int ApplyIntStat(BoardStat stat, int value) const {
    return apply_int_stat ? apply_int_stat(stat, value) : value;
  }
  double ArtifactOwnedValue(EArtifactType type) const {
    return artifact_owned_value ? artifact_owned_value(type) : 0;
  }
  void AddInGameResource(EInGameResourceType type, const BigNumber& amount) const;
  void ShowNotice(BoardNotice notice) const {
    if (show_notice) show_notice(notice);
  }
};

}  // namespace emberwall
