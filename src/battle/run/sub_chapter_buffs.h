// A campaign sub-chapter's stat buffs and debuffs for the heroes of one element. Each row of the
// sub-chapter's two lists becomes a small effect that adds one permanent, element-conditioned hero buff to
// the run; a debuff is a row of the second list with a negative value and works the same way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

class HeroBuffBase;
class HeroBuffConditionBase;
class HeroBuffConditionHeroElement;

// The permanent Percent hero buff of a kind 1..7 with that value (null for any other kind). A damage buff
// that is a world buff writes Percent even under an element condition; one that is not writes More.
std::shared_ptr<HeroBuffBase> MakeHeroBuffOfKind(EBossRaidBuffEffectType kind,
                                                 std::shared_ptr<HeroBuffConditionBase> condition,
                                                 float value, bool worldDamageBuff);

class SubChapterBuffDebuffEffectBase {
 public:
  SubChapterBuffDebuffEffectBase() = default;
  explicit SubChapterBuffDebuffEffectBase(EBossRaidBuffEffectType type) : buffEffectType(type) {}
  virtual ~SubChapterBuffDebuffEffectBase() = default;

  virtual void Setup(const BuffDebuffDataConfig& config);
  // Adds the kind's hero buff with the row's value, for the heroes of the row's element.
  virtual void Active();

  std::shared_ptr<HeroBuffConditionHeroElement> GetElementCondition() const;
  // The row's parameters when they are a T; null without a row or of another kind.
  template <typename T>
  const T* GetParams() const {
    return dataConfig ? dynamic_cast<const T*>(dataConfig->buffParams.get()) : nullptr;
  }

  std::string id;
  EBossRaidBuffEffectType buffEffectType = EBossRaidBuffEffectType::None;
  const BuffDebuffDataConfig* dataConfig = nullptr;
};

class SubChapterBuffDebuffFactory {
 public:
  // The effect of a kind 1..7; null for None and any other value.
  static std::unique_ptr<SubChapterBuffDebuffEffectBase> Create(EBossRaidBuffEffectType buff);
};

class SubChapterBuffDebuffApplier {
 public:
  // The buffs, then the debuffs, of a sub-chapter; nothing for a missing asset.
  static void Apply(const SubChapterWaveDataConfig* config);
  // Each present row in order; rows of a kind that builds nothing are skipped.
  static void Apply(const std::vector<BuffDebuffDataConfig>& configs);
};

}  // namespace emberwall
