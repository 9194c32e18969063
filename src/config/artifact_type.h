// An artifact's kind: what the artifact does in a run and the numbers of its value rule, a value at level 1
// (`baseValue`) and a step for each further level (`scaleValue`). Each row of the artifact table holds one
// kind as a "$type"-picked record; the kind also writes the value of a level into the artifact's
// description, in the buff colour.
//
// Values are whole percents (12 is 12 %) or points, as the kind says; readers divide by 100 themselves.
// Pipe, Skull, Ring, Pot and Fang carry a second, level-independent number (GetAdditionValue); all but Ring
// also write it into the description's "{1}".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/shared_enums.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

class ArtifactType : public ember::Record {
 public:
  float baseValue = 0;
  float scaleValue = 0;
  EValueModifyType valueModifyType = EValueModifyType::None;

  // `description` with every "{0}" (and a "+" or "%" right before it, a "%" right after) replaced by the
  // value at `level` inside a colour tag. Level 0, an artifact not owned, shows the level-1 value.
  virtual std::string FormatDescription(std::string_view description, int level,
                                        const ember::Color& buff) const;
  // The same in the description colours' buff colour, which the colour table sets.
  std::string FormatDescription(std::string_view description, int level) const;
  virtual float GetAdditionValue() const { return 0; }

  // The number shown for `level`: baseValue + scaleValue x (level - 1), in single precision.
  float ShownValue(int level) const;

  // The kind of the lower-case name ("dagger", "skull"...); null for a name of no kind.
  static std::shared_ptr<ArtifactType> Create(std::string_view kind_name);

 protected:
  // Writes `value` into every "{N}" of `text` the way FormatDescription does.
  static std::string FillPlaceholder(std::string_view text, std::string_view placeholder,
                                     std::string_view value, const ember::Color& buff);

  DESCRIBE(ArtifactType, void, baseValue, scaleValue, valueModifyType)
};

// A kind whose second number also fills "{1}".
class ArtifactTypeWithSecondValue : public ArtifactType {
 public:
  std::string FormatDescription(std::string_view description, int level,
                                const ember::Color& buff) const override;
  using ArtifactType::FormatDescription;

 protected:
  virtual int SecondValue() const = 0;

  DESCRIBE(ArtifactTypeWithSecondValue, ArtifactType)
};

#define EMBERWALL_PLAIN_ARTIFACT(Class)     \
  class Class final : public ArtifactType { \
    DESCRIBE(Class, ArtifactType)           \
  };

EMBERWALL_PLAIN_ARTIFACT(DaggerArtifact)  // percent added to the heroes' base damage
EMBERWALL_PLAIN_ARTIFACT(DartArtifact)    // percent added to the heroes' attack speed
EMBERWALL_PLAIN_ARTIFACT(BootArtifact)    // coins added to the run's starting summon coins
EMBERWALL_PLAIN_ARTIFACT(StoneArtifact)   // points added to the heroes' base critical chance
EMBERWALL_PLAIN_ARTIFACT(SwordArtifact)   // points added to the heroes' critical damage multiplier
EMBERWALL_PLAIN_ARTIFACT(StatueArtifact)  // percent taken off enemy hit points
EMBERWALL_PLAIN_ARTIFACT(CloakArtifact)   // percent taken off enemy damage
EMBERWALL_PLAIN_ARTIFACT(BallArtifact)    // percent taken off enemy move speed
EMBERWALL_PLAIN_ARTIFACT(PillarArtifact)  // percent taken off hero skill cooldowns
EMBERWALL_PLAIN_ARTIFACT(UrnArtifact)     // percent added to ultimate damage
EMBERWALL_PLAIN_ARTIFACT(
    BottleArtifact)  // percent of a hero's maximum mana given back when its ultimate ends
EMBERWALL_PLAIN_ARTIFACT(
    MedalArtifact)  // percent of the wall's maximum hit points healed when an ultimate ends
EMBERWALL_PLAIN_ARTIFACT(FruitArtifact)  // percent added to the damage bosses take
EMBERWALL_PLAIN_ARTIFACT(HeadArtifact)   // percent added to the wall's maximum hit points at the start
EMBERWALL_PLAIN_ARTIFACT(HandArtifact)   // percent of the coins held paid as interest on each wave survived

#undef EMBERWALL_PLAIN_ARTIFACT

// Percent chance to gain `luckySoul` spirit when a golem falls or a golem challenge is won.
class PipeArtifact final : public ArtifactTypeWithSecondValue {
 public:
  int luckySoul = 0;
  float GetAdditionValue() const override { return static_cast<float>(luckySoul); }

 protected:
  int SecondValue() const override { return luckySoul; }
  DESCRIBE(PipeArtifact, ArtifactTypeWithSecondValue, luckySoul)
};

// Coins paid on every `spinCount`-th spin.
class SkullArtifact final : public ArtifactTypeWithSecondValue {
 public:
  int spinCount = 0;
  float GetAdditionValue() const override { return static_cast<float>(spinCount); }

 protected:
  int SecondValue() const override { return spinCount; }
  DESCRIBE(SkullArtifact, ArtifactTypeWithSecondValue, spinCount)
};

// Percent chance that selling a hero multiplies its sell value by `sellingPriceMultiply`.
class RingArtifact final : public ArtifactType {
 public:
  int sellingPriceMultiply = 0;
  float GetAdditionValue() const override { return static_cast<float>(sellingPriceMultiply); }

  DESCRIBE(RingArtifact, ArtifactType, sellingPriceMultiply)
};

// Mana added to every hero that has mana, every `second` seconds.
class PotArtifact final : public ArtifactTypeWithSecondValue {
 public:
  int second = 0;
  float GetAdditionValue() const override { return static_cast<float>(second); }

 protected:
  int SecondValue() const override { return second; }
  DESCRIBE(PotArtifact, ArtifactTypeWithSecondValue, second)
};

// Attack-damage percent for every `goldAmount` coins spent in the run.
class FangArtifact final : public ArtifactTypeWithSecondValue {
 public:
  int goldAmount = 0;
  float GetAdditionValue() const override { return static_cast<float>(goldAmount); }

 protected:
  int SecondValue() const override { return goldAmount; }
  DESCRIBE(FangArtifact, ArtifactTypeWithSecondValue, goldAmount)
};

// The kind class that belongs to a value of EArtifactType ("DaggerArtifact"); empty for None.
std::string_view ArtifactKindClassName(EArtifactType type);

}  // namespace emberwall
