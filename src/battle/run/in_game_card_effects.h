// What a picked in-run card does: one effect class per card kind, made by the factory from the card's kind
// and set up from its row. Effects act through the run's services (hero buffs, the spin, the roster, the
// wallet, the wall); a row may store one with its value so that offers leave out cards that would do
// nothing now.
#pragma once

#include <memory>

#include "config/in_game_card_global_data_config.h"

namespace emberwall {

class HeroBuffConditionBase;

class InGameCardEffectFactory {
 public:
  // The effect of a kind 1..15 with its card type set, not set up; null for any other value.
  static std::shared_ptr<InGameCardEffect> Create(EInGameCardType type);
};

// Raises the spin level by the value (truncated) once the card screen has closed.
class SpinUpgradeInGameCardEffect final : public InGameCardEffect {
 public:
  SpinUpgradeInGameCardEffect() : InGameCardEffect(EInGameCardType::SpinUpgrade) {}
  void Active() override;
  void ActionEndSelect() override;
  // Not at the top level, and a two-step card not at level 11.
  bool IsValid() const override;
  DESCRIBE(SpinUpgradeInGameCardEffect, InGameCardEffect)
};

// A permanent damage buff, in percent, for the heroes of some tiers.
class MonsterEnhancementInGameCardEffect : public InGameCardEffect {
 public:
  void Active() override;
  void ActionEndSelect() override;

 protected:
  virtual void RegisterOwnEndAction() const = 0;
  explicit MonsterEnhancementInGameCardEffect(EInGameCardType type) : InGameCardEffect(type) {}
  std::shared_ptr<HeroBuffConditionBase> TierCondition() const;
};

class MonsterEnhancementCommonInGameCardEffect final : public MonsterEnhancementInGameCardEffect {
 public:
  MonsterEnhancementCommonInGameCardEffect()
      : MonsterEnhancementInGameCardEffect(EInGameCardType::MonsterEnhancementCommon) {}
  DESCRIBE(MonsterEnhancementCommonInGameCardEffect, InGameCardEffect)

 protected:
  void RegisterOwnEndAction() const override;
};
class MonsterEnhancementEpicInGameCardEffect final : public MonsterEnhancementInGameCardEffect {
 public:
  MonsterEnhancementEpicInGameCardEffect()
      : MonsterEnhancementInGameCardEffect(EInGameCardType::MonsterEnhancementEpic) {}
  DESCRIBE(MonsterEnhancementEpicInGameCardEffect, InGameCardEffect)

 protected:
  void RegisterOwnEndAction() const override;
};
class MonsterEnhancementLegendaryInGameCardEffect final : public MonsterEnhancementInGameCardEffect {
 public:
  MonsterEnhancementLegendaryInGameCardEffect()
      : MonsterEnhancementInGameCardEffect(EInGameCardType::MonsterEnhancementLegendary) {}
  DESCRIBE(MonsterEnhancementLegendaryInGameCardEffect, InGameCardEffect)

 protected:
  void RegisterOwnEndAction() const override;
};

// Summons a random hero of the card's tier at once; not offered on a full roster.
class MonsterSummoningInGameCardEffect : public InGameCardEffect {
 public:
  void Active() override;
  bool IsValid() const override;

 protected:
  explicit MonsterSummoningInGameCardEffect(EInGameCardType type) : InGameCardEffect(type) {}
  HeroTier SummonTier() const;
};

class MonsterSummoningCommonInGameCardEffect final : public MonsterSummoningInGameCardEffect {
 public:
  MonsterSummoningCommonInGameCardEffect()
      : MonsterSummoningInGameCardEffect(EInGameCardType::MonsterSummoningCommon) {}
  DESCRIBE(MonsterSummoningCommonInGameCardEffect, InGameCardEffect)
};
class MonsterSummoningRareInGameCardEffect final : public MonsterSummoningInGameCardEffect {
 public:
  MonsterSummoningRareInGameCardEffect()
      : MonsterSummoningInGameCardEffect(EInGameCardType::MonsterSummoningRare) {}
  DESCRIBE(MonsterSummoningRareInGameCardEffect, InGameCardEffect)
};
class MonsterSummoningEpicInGameCardEffect final : public MonsterSummoningInGameCardEffect {
 public:
  MonsterSummoningEpicInGameCardEffect()
      : MonsterSummoningInGameCardEffect(EInGameCardType::MonsterSummoningEpic) {}
  DESCRIBE(MonsterSummoningEpicInGameCardEffect, InGameCardEffect)
};
class MonsterSummoningLegendaryInGameCardEffect final : public MonsterSummoningInGameCardEffect {
 public:
  MonsterSummoningLegendaryInGameCardEffect()
      : MonsterSummoningInGameCardEffect(EInGameCardType::MonsterSummoningLegendary) {}
  DESCRIBE(MonsterSummoningLegendaryInGameCardEffect, InGameCardEffect)
};

// Adds the value (truncated) in spirit.
class LuckySoulInGameCardEffect final : public InGameCardEffect {
 public:
  LuckySoulInGameCardEffect() : InGameCardEffect(EInGameCardType::LuckySoul) {}
  void Active() override;
  void ActionEndSelect() override;
  DESCRIBE(LuckySoulInGameCardEffect, InGameCardEffect)
};

// Heals the wall by the value in percent of its maximum; not offered above the table's capping percent.
class WallRepairInGameCardEffect final : public InGameCardEffect {
 public:
  WallRepairInGameCardEffect() : InGameCardEffect(EInGameCardType::WallRepair) {}
  void Active() override;
  bool IsValid() const override;
  DESCRIBE(WallRepairInGameCardEffect, InGameCardEffect)
};

// Passive: every coin kill pays the value more; offered only while none is held.
class MoreGiftInGameCardEffect final : public InGameCardEffect {
 public:
  MoreGiftInGameCardEffect() : InGameCardEffect(EInGameCardType::MoreGift) {}
  bool IsValid() const override;
  DESCRIBE(MoreGiftInGameCardEffect, InGameCardEffect)
};

// A damage buff for every hero while the board holds enough heroes of a tier; applied at once only when
// it holds at the pick.
class BoardCountInGameCardEffect : public InGameCardEffect {
 public:
  void Active() override;
  void ActionEndSelect() override;
  bool IsConditionMet() const { return _isConditionMet; }

 protected:
  explicit BoardCountInGameCardEffect(EInGameCardType type) : InGameCardEffect(type) {}
  virtual std::shared_ptr<HeroBuffConditionBase> BoardCondition() const = 0;
  virtual void RegisterOwnEndAction() const = 0;

  bool _isConditionMet = false;
};

class TeamFiveInGameCardEffect final : public BoardCountInGameCardEffect {
 public:
  TeamFiveInGameCardEffect() : BoardCountInGameCardEffect(EInGameCardType::TeamFive) {}
  DESCRIBE(TeamFiveInGameCardEffect, InGameCardEffect)

 protected:
  std::shared_ptr<HeroBuffConditionBase> BoardCondition() const override;
  void RegisterOwnEndAction() const override;
};

class DarkTriadInGameCardEffect final : public BoardCountInGameCardEffect {
 public:
  DarkTriadInGameCardEffect() : BoardCountInGameCardEffect(EInGameCardType::DarkTriad) {}
  DESCRIBE(DarkTriadInGameCardEffect, InGameCardEffect)

 protected:
  std::shared_ptr<HeroBuffConditionBase> BoardCondition() const override;
  void RegisterOwnEndAction() const override;
};

// Flat MP regeneration for every hero; offered only while the run's first flat MP-regeneration buff is at
// least 21 - value (value 1 to 4).
class ManaDrainIngameCardEffect final : public InGameCardEffect {
 public:
  ManaDrainIngameCardEffect() : InGameCardEffect(EInGameCardType::ManaDrain) {}
  void Active() override;
  void ActionEndSelect() override;
  bool IsValid() const override;
  DESCRIBE(ManaDrainIngameCardEffect, InGameCardEffect)

 private:
  void RegisterOwnEndAction() const;
};

// Flat critical damage multiplier for every hero.
class CritDamageIngameCardEffect final : public InGameCardEffect {
 public:
  CritDamageIngameCardEffect() : InGameCardEffect(EInGameCardType::CritDamage) {}
  void Active() override;
  void ActionEndSelect() override;
  DESCRIBE(CritDamageIngameCardEffect, InGameCardEffect)

 private:
  void RegisterOwnEndAction() const;
};

}  // namespace emberwall
