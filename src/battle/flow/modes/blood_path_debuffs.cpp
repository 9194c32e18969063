/*
 * Turns debuff types into objects that change the run's keyed stats. The factory at the end picks
 * a class from a table indexed by the type's number, and the caller then hands the object its row,
 * from which most values are read through ValueOr. ApplyStatMods folds the collected changes over
 * a base value. The ActivateDebuff overrides do no arithmetic on stats themselves but call into
 * the run's managers, so the changes have to be in place before activation.
 */
#include "battle/flow/modes/blood_path_debuffs.h"

#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_level_manager.h"
#include "battle/modifiers/blood_path_coin_in_game_reward_modifier.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/run/user_in_game_data.h"
#include "battle/run/user_in_game_data_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/scene/sprite_renderer.h"

namespace emberwall {

// Order matters, since each entry works on the value the earlier ones left: base 10 with Add 5
// then Mul 2 gives 30, while Mul 2 then Add 5 gives 25. With no matching entry the base comes back
// unchanged.
float ApplyStatMods(const std::vector<StatMod>& mods, EStatKey key, float baseValue) {
  float value = baseValue;
  for (const StatMod& mod : mods) {
    if (mod.key != key) continue;
    switch (mod.op) {
      case EModOp::Add: value += mod.value; break;
      case EModOp::Subtract: value -= mod.value; break;
      case EModOp::Mul: value *= mod.value; break;
      case EModOp::Divide: value /= mod.value; break;
      // Discards what was accumulated so far, but entries after it still apply on top.
      case EModOp::Override: value = mod.value; break;
      default: break;
    }
  }
  return value;
}

float BloodPathDebuffBase::ValueOr(float fallback) const {
  const BloodPathDebuffParams* params = config ? config->debuffParams.get() : nullptr;
  // A dynamic_cast of a null pointer gives null, so a missing row, a row without a parameter and a
  // parameter of some other kind all fall through to the fallback.
  if (const auto* whole = dynamic_cast<const IntValueBloodPathDebuffParams*>(params))
    return static_cast<float>(whole->value);
  if (const auto* fraction = dynamic_cast<const FloatValueBloodPathDebuffParams*>(params))
    return fraction->value;
  return fallback;
}

namespace {

// A debuff that is one stat change read from its row's parameter, and nothing when the level begins.
template <EStatKey Key, EModOp Op>
class StatDebuff : public BloodPathDebuffBase {
 public:
  explicit StatDebuff(float fallback) : fallback_(fallback) {}
  // The value is read at each call rather than at construction, so Setup has to come first; before
  // it there is no row and the fallback is returned.
  std::vector<StatMod> GetStatMods() const override { return {{Key, Op, ValueOr(fallback_)}}; }

 private:
  float fallback_;
};

class BloodPathPoorHumanityDebuff final : public StatDebuff<EStatKey::CoinPerKill, EModOp::Subtract> {
 public:
  BloodPathPoorHumanityDebuff() : StatDebuff(1) {}
  void ActivateDebuff() override {
    // A second activation would otherwise register another modifier and lose the pointer needed to
    // unregister the first.
    if (_inGameRewardModifier) return;
    _inGameRewardModifier = std::make_shared<BloodPathCoinInGameRewardModifier>();
    InGameRewardModifierPipeline::Register(_inGameRewardModifier);
  }
  void CleanUp() override {
    // Unregistered through the raw pointer before the reset drops it. A repeated call then finds
    // null and does nothing, and a later activation may register again.
    if (_inGameRewardModifier) InGameRewardModifierPipeline::Unregister(_inGameRewardModifier.get());
    _inGameRewardModifier.reset();
  }

 private:
  std::shared_ptr<BloodPathCoinInGameRewardModifier> _inGameRewardModifier;
};

class BloodPathOverpopulationDebuff final : public StatDebuff<EStatKey::MaxHeroSlots, EModOp::Subtract> {
 public:
  BloodPathOverpopulationDebuff() : StatDebuff(5) {}
  void ActivateDebuff() override {
    if (HeroManager* heroes = HeroManager::Find()) heroes->SetMaxHeroCanSummon();
  }
};

class BloodPathPricesEscalateDebuff final : public StatDebuff<EStatKey::SpinCost, EModOp::Add> {
 public:
  BloodPathPricesEscalateDebuff() : StatDebuff(1) {}
  void ActivateDebuff() override {
    GameManager* game = GameManager::Find();
    // The price step belongs to the blood path's level flow, so with another level manager, or
    // none, the cast gives null and nothing happens.
    if (auto* level = game ? dynamic_cast<BloodPathLevelManager*>(game->GetLevelManager()) : nullptr)
      level->SetSummonPriceIncrease();
  }
};

class BloodPathLittleCapitalDebuff final : public StatDebuff<EStatKey::StartingCoin, EModOp::Subtract> {
 public:
  BloodPathLittleCapitalDebuff() : StatDebuff(50) {}
  void ActivateDebuff() override {
    UserInGameDataManager* run = UserInGameDataManager::Find();
    if (UserInGameData* data = run ? run->GetUserInGameData() : nullptr) data->SetStartingCoin();
  }
};

class BloodPathImpairedDebuff final : public StatDebuff<EStatKey::FortressWall, EModOp::Mul> {
 public:
  // The default is a factor, not an amount: a base of 1000 becomes 800.
  BloodPathImpairedDebuff() : StatDebuff(0.8f) {}
  void ActivateDebuff() override {
    // Limits the recalculation to one per debuff object. The flag is set before the wall is looked
    // up, so a call that finds no wall counts as the activation too.
    if (_activated) return;
    _activated = true;
    GameManager* game = GameManager::Find();
    LevelManager* level = game ? game->GetLevelManager() : nullptr;
    if (PlayerWallController* wall = level ? level->PlayerWall() : nullptr)
      wall->RecalculateMaxHp(false, false);
  }

 private:
  bool _activated = false;
};

// Has no stat entry, so its whole effect is the fog update on activation.
class BloodPathTheMistDebuff final : public BloodPathDebuffBase {
 public:
  std::vector<StatMod> GetStatMods() const override { return {}; }
  void ActivateDebuff() override {
    if (MapBoundsManager* bounds = MapBoundsManager::Find()) bounds->UpdateFogOfWarPosition();
  }
};

class BloodPathChainOfHellDebuff final : public StatDebuff<EStatKey::LimitMythicHero, EModOp::Add> {
 public:
  BloodPathChainOfHellDebuff() : StatDebuff(3) {}
  void ActivateDebuff() override {
    if (HeroManager* heroes = HeroManager::Find()) heroes->SetMaxMythicHeroCanSummon();
  }
};

// Works through its stat entry alone, adding the row's value or 20, and needs no step when the
// level begins.
class BloodPathAgilityDebuff final : public BloodPathDebuffBase {
 public:
  std::vector<StatMod> GetStatMods() const override {
    return {{EStatKey::EnemyMoveSpeed, EModOp::Add, ValueOr(20)}};
  }
};

class BloodPathDrawCardsDebuff final : public StatDebuff<EStatKey::RerollCardCost, EModOp::Add> {
 public:
  BloodPathDrawCardsDebuff() : StatDebuff(50) {}
  void ActivateDebuff() override {
    if (InGameCardManager* cards = InGameCardManager::Find()) cards->SetupBloodPath();
  }
};

class BloodPathRushHourDebuff final : public BloodPathDebuffBase {
 public:
  std::vector<StatMod> GetStatMods() const override {
    // A fixed divisor that ignores the row's parameter: a spawn time of 3 becomes 2.
    return {{EStatKey::WaveSpawnTime, EModOp::Divide, 1.5f}};
  }
};

class BloodPathSlotsLimitDebuff final : public BloodPathDebuffBase {
 public:
  std::vector<StatMod> GetStatMods() const override { return {}; }
  void ActivateDebuff() override {
    if (_activated) return;
    _activated = true;
    // ValueOr returns a float even for a whole parameter; the cast drops any fraction, so 2.9
    // would lock with 2.
    if (SlotManager* slots = SlotManager::Find())
      slots->LockRandomCharacterGroups(static_cast<int>(ValueOr(3)));
  }

 private:
  bool _activated = false;
};

// Changes no stat and does nothing on activation. Its type still counts as rolled, so
// BloodPathManager::HasDebuff answers true for it.
class BloodPathCardLokinDebuff final : public BloodPathDebuffBase {
 public:
  std::vector<StatMod> GetStatMods() const override { return {}; }
};

// For debuffs that need no activation step. The fallback is given in hundredths so that an integer
// template argument can carry a fraction: 70 becomes 0.7, 200 becomes 2 and 5 becomes 0.05.
template <EStatKey Key, EModOp Op, int FallbackTimes100>
class PlainStatDebuff final : public StatDebuff<Key, Op> {
 public:
  PlainStatDebuff() : StatDebuff<Key, Op>(FallbackTimes100 / 100.0f) {}
};

using BloodPathLowBountyDebuff = PlainStatDebuff<EStatKey::CoinPerWaveClear, EModOp::Mul, 70>;
using BloodPathCheapPriceDebuff = PlainStatDebuff<EStatKey::SellPriceMultiplier, EModOp::Divide, 200>;
using BloodPathWanderingSoulDebuff = PlainStatDebuff<EStatKey::SoulPerKill, EModOp::Subtract, 200>;
using BloodPathTwinBossesDebuff = PlainStatDebuff<EStatKey::BossCount, EModOp::Mul, 200>;
using BloodPathGiantWaveDebuff = PlainStatDebuff<EStatKey::EnemyCount, EModOp::Mul, 200>;
using BloodPathRevengeDebuff = PlainStatDebuff<EStatKey::Revenge, EModOp::Mul, 5>;
using BloodPathExpensiveSoulDebuff = PlainStatDebuff<EStatKey::SoulStoneCost, EModOp::Add, 100>;
using BloodPathOverwhelmingDebuff = PlainStatDebuff<EStatKey::EnemyHp, EModOp::Add, 200>;

// Gives each class a plain function of the same signature, whose address can stand in the
// factory's table.
template <typename T>
std::unique_ptr<BloodPathDebuffBase> Make() {
  return std::make_unique<T>();
}

}  // namespace

std::unique_ptr<BloodPathDebuffBase> BloodPathDebuffFactory::Create(EBloodPathDebuff debuff) {
  using Maker = std::unique_ptr<BloodPathDebuffBase> (*)();
  // The position in the table is the enum's number, so the entries must keep the order of
  // EBloodPathDebuff. An entry inserted in the middle would shift every later type to the wrong
  // class.
  static constexpr Maker kMakers[] = {
      nullptr,
      &Make<BloodPathPoorHumanityDebuff>,
      &Make<BloodPathOverpopulationDebuff>,
      &Make<BloodPathPricesEscalateDebuff>,
      &Make<BloodPathLittleCapitalDebuff>,
      &Make<BloodPathLowBountyDebuff>,
      &Make<BloodPathCheapPriceDebuff>,
      &Make<BloodPathImpairedDebuff>,
      &Make<BloodPathTheMistDebuff>,
      &Make<BloodPathWanderingSoulDebuff>,
      &Make<BloodPathChainOfHellDebuff>,
      &Make<BloodPathAgilityDebuff>,
      &Make<BloodPathDrawCardsDebuff>,
      &Make<BloodPathTwinBossesDebuff>,
      &Make<BloodPathGiantWaveDebuff>,
      &Make<BloodPathRevengeDebuff>,
      &Make<BloodPathRushHourDebuff>,
      &Make<BloodPathExpensiveSoulDebuff>,
      &Make<BloodPathSlotsLimitDebuff>,
      &Make<BloodPathOverwhelmingDebuff>,
      &Make<BloodPathCardLokinDebuff>,
  };
  const auto index = static_cast<int>(debuff);
  // The lower bound keeps out negative values and the null entry at 0, which must not be called.
  // The upper bound follows the table's size: 21 entries make 20 the last valid index.
  if (index < 1 || index >= static_cast<int>(std::size(kMakers))) return nullptr;
  std::unique_ptr<BloodPathDebuffBase> made = kMakers[index]();
  // Only the type is filled in here; config stays null until the caller runs Setup.
  made->debuffType = debuff;
  return made;
}

}  // namespace emberwall
