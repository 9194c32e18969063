// What a revive brings besides the wall's return: one object per offered blessing row, made by the factory
// from the row's kind, set up from its parameters and activated once when the player revives.
#pragma once

#include <memory>
#include <vector>

#include "config/game_resource.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class InGameReviveBlessingBase {
 public:
  InGameReviveBlessingBase() = default;
  explicit InGameReviveBlessingBase(EInGameReviveBlessing kind) : blessing(kind) {}
  virtual ~InGameReviveBlessingBase() = default;

  virtual void Setup(const InGameReviveBlessingDataConfig& config) {}
  virtual void Active() {}

  EInGameReviveBlessing blessing = EInGameReviveBlessing::None;
  float value = 0;
  std::vector<InGameResource> gameResources;
};

// Heals the wall by `value` percent of its maximum at once: what brings a fallen wall back.
class WallRestoreHpInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  WallRestoreHpInGameReviveBlessing()
      : InGameReviveBlessingBase(EInGameReviveBlessing::FortressWallRestoreHp) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;
};

// The wall is invulnerable for `value` seconds of game time, under a source of its own.
class WallImmuneInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  WallImmuneInGameReviveBlessing() : InGameReviveBlessingBase(EInGameReviveBlessing::FortressWallImmune) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;
};

// Adds the listed run resources.
class ReceiveInGameResourceInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  ReceiveInGameResourceInGameReviveBlessing()
      : InGameReviveBlessingBase(EInGameReviveBlessing::ReceiveInGameResource) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;
};

// Every hero gets more damage and attack speed, in percent, for a while.
class UnitEnhanceInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  UnitEnhanceInGameReviveBlessing() : InGameReviveBlessingBase(EInGameReviveBlessing::UnitEnhancement) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;

  float damageIncreasePercent = 0;
  float attackSpeedIncreasePercent = 0;
  float duration = 0;
};

// A pulse from just before the wall: the enemies in its cone lose a share of their maximum hit points
// (bosses and world bosses are spared that) and all of them take its statuses.
class UltimatePulseInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  UltimatePulseInGameReviveBlessing() : InGameReviveBlessingBase(EInGameReviveBlessing::UltimatePulse) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;

  PoolEntry poolEntry;
  float radius = 0;
  float angleDeg = 0;
  float hpPercentage = 0;
  std::vector<std::shared_ptr<EffectData>> effectData;
};

// Opens the boss-slain reward choice two seconds of game time after the revive.
class LegionSelectionInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  LegionSelectionInGameReviveBlessing() : InGameReviveBlessingBase(EInGameReviveBlessing::LegionSelection) {}
  void Active() override;
};

// Heals the wall by `value` percent of its maximum in all, spread over `seconds` (a share each second, the
// first at once), while the level lasts.
class WallRestoreHpOverTimeInGameReviveBlessing final : public InGameReviveBlessingBase {
 public:
  WallRestoreHpOverTimeInGameReviveBlessing()
      : InGameReviveBlessingBase(EInGameReviveBlessing::FortressWallRestoreHpOverTime) {}
  void Setup(const InGameReviveBlessingDataConfig& config) override;
  void Active() override;

  int seconds = 0;
};

class IngameReviveBlessingFactory {
 public:
  // The blessing of a kind 1..7, not set up; null for any other value.
  static std::unique_ptr<InGameReviveBlessingBase> CreateInGameReviveBlessingEffect(
      EInGameReviveBlessing blessing);
};

}  // namespace emberwall
