// A GameResource is one reward or cost item of the meta game: a kind of resource and an amount, such as 500
// gold, 20 pieces of one hero or 3 ice essence. Table rows carry them as rewards and prices, the wallet holds
// one per currency, and every grant passes a list of them. Items that name one hero, artifact or essence
// element are subclasses; three random subclasses stand for a piece or essence whose target is drawn only
// when the item is granted.
//
// Items are shared records (std::shared_ptr) and their values are observable, so a screen can follow an
// amount. Every operation that makes a new item gives it its own values: a copy never shares its Property
// with the source, and a table's item is copied, never added to.
//
// InGameResource is the run-only amount (coins, spirit), and BundleGameResource the perk item of bundles and
// memberships; neither stands in the save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/big_number_codec.h"
#include "config/shared_enums.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"

namespace emberwall {

EMBER_ENUM(EBundleResourceType, None = 0, NoAds = 1, ProfileFrame = 2, ProfileAvatar = 3, EnergyRestore = 4,
           EnergyCapping = 5)

class GameResource;
using GameResourcePtr = std::shared_ptr<GameResource>;
using GameResourceList = std::vector<GameResourcePtr>;

class GameResource : public ember::Record {
 public:
  GameResource() = default;
  // Type and amount of `resource`; a subclass's extra field is not carried.
  GameResource(const GameResource& resource);
  GameResource(EResourceType resource_type, BigNumber amount);
  GameResource& operator=(const GameResource&) = delete;

  EResourceType GetResourceType() const { return ResourceType.Value(); }
  BigNumber GetAmount() const { return Amount.Value(); }
  bool IsType(EResourceType resource_type) const { return GetResourceType() == resource_type; }
  bool IsEnough(const BigNumber& value) const { return value <= GetAmount(); }
  void SetAmount(const BigNumber& amount) { Amount.Set(amount); }
  virtual void Add(const BigNumber& value);
  // Unchecked: the amount goes negative when `value` exceeds it. Callers that must not test IsEnough first.
  void Consume(const BigNumber& value);

  // The key under which like items are summed: "RES:Gold", "HERO:archer", "ESSENCE:Ice"...
  virtual std::string StackKey() const;
  // A new item with amount x multiplier; classes whose extra field is not carried give a plain item.
  virtual GameResourcePtr ScaledCopy(int multiplier) const;
  // A new plain item of this type; the extra field is not carried.
  GameResourcePtr CloneWithAmount(const BigNumber& amount) const;
  // A new item of the same class and extra field: Flat adds v, Percent scales by v / 100 + 1 (in single
  // precision), anything else keeps the amount.
  GameResourcePtr CloneWithModify(EValueModifyType modify_type, float v) const;

  // The specific item of one hero or artifact for a generic item read from a table; see the .cpp. Answers
  // `self` unchanged when there is nothing to make specific.
  static GameResourcePtr WithSpecificId(const GameResourcePtr& self, const std::string& specific_id);
  static GameResourcePtr WithHeroId(const GameResourcePtr& self, const std::string& hero_id) {
    return WithSpecificId(self, hero_id);
  }
  static GameResourcePtr WithArtifactId(const GameResourcePtr& self, const std::string& artifact_id) {
    return WithSpecificId(self, artifact_id);
  }
  static GameResourcePtr WithElementType(const GameResourcePtr& self, ElementType element);
  static GameResourcePtr WithEssenceElementType(const GameResourcePtr& self, EssenceElementType element);

  ember::Property<EResourceType> ResourceType;
  ember::Property<BigNumber> Amount;

  // The save writes StackKey beside the fields, for readers of the file; reading ignores it.
  static void DescribeMore(ember::TypeInfo& info) {
    info.computed.push_back(EMBER_COMPUTED(GameResource, StackKey));
  }

 protected:
  // A new item of this object's class with the same extra field and the given amount.
  virtual GameResourcePtr SameKind(const BigNumber& amount) const;

  DESCRIBE(GameResource, void, ResourceType, Amount)
};

class GameResourceHeroPiece final : public GameResource {
 public:
  GameResourceHeroPiece() = default;
  GameResourceHeroPiece(const GameResourceHeroPiece& resource);
  GameResourceHeroPiece(std::string hero_id, BigNumber amount);
  std::string StackKey() const override { return "HERO:" + HeroId.Value(); }
  GameResourcePtr ScaledCopy(int multiplier) const override;

  ember::Property<std::string> HeroId;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceHeroPiece, GameResource, HeroId)
};

class GameResourceHero final : public GameResource {
 public:
  GameResourceHero() = default;
  GameResourceHero(const GameResourceHero& resource);
  GameResourceHero(std::string hero_id, BigNumber amount);
  std::string StackKey() const override { return "HERO_UNLOCK:" + HeroId.Value(); }
  GameResourcePtr ScaledCopy(int multiplier) const override;

  ember::Property<std::string> HeroId;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceHero, GameResource, HeroId)
};

class GameResourceArtifactPiece final : public GameResource {
 public:
  GameResourceArtifactPiece() = default;
  GameResourceArtifactPiece(const GameResourceArtifactPiece& resource);
  GameResourceArtifactPiece(std::string artifact_id, BigNumber amount);
  std::string StackKey() const override { return "ART:" + ArtifactId.Value(); }
  // The artifact's integer id; -1 when ArtifactId is not decimal text (a data error of its table).
  int ArtifactIdInt() const;

  ember::Property<std::string> ArtifactId;  // decimal text of the artifact's id

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceArtifactPiece, GameResource, ArtifactId)
};

class GameResourceEssence final : public GameResource {
 public:
  GameResourceEssence() = default;
  GameResourceEssence(const GameResourceEssence& resource);
  GameResourceEssence(EssenceElementType element, BigNumber amount);
  std::string StackKey() const override;
  GameResourcePtr ScaledCopy(int multiplier) const override;

  ember::Property<EssenceElementType> ElementType;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceEssence, GameResource, ElementType)
};

class GameResourceRandomEssence final : public GameResource {
 public:
  GameResourceRandomEssence() = default;
  GameResourceRandomEssence(const GameResourceRandomEssence& resource) : GameResource(resource) {}
  explicit GameResourceRandomEssence(BigNumber amount);
  GameResourcePtr ScaledCopy(int multiplier) const override;

  // One element, uniformly from the five, by the engine's generator.
  static EssenceElementType RandomEssenceElementType();
  // An essence of one random element carrying the whole amount.
  std::shared_ptr<GameResourceEssence> RandomEssence() const;
  // The amount drawn unit by unit: one essence per element drawn, in order of first draw.
  std::vector<std::shared_ptr<GameResourceEssence>> RandomEssences() const;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceRandomEssence, GameResource)
};

class GameResourceRandomHeroPiece final : public GameResource {
 public:
  GameResourceRandomHeroPiece() = default;
  GameResourceRandomHeroPiece(const GameResourceRandomHeroPiece& resource);
  GameResourceRandomHeroPiece(emberwall::HeroTier tier, BigNumber amount);
  // A hero of the tier, uniformly among the hero table's rows; empty when the tier has none.
  std::string RandomHeroId() const;

  ember::Property<emberwall::HeroTier> HeroTier;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceRandomHeroPiece, GameResource, HeroTier)
};

class GameResourceRandomArtifactPiece final : public GameResource {
 public:
  GameResourceRandomArtifactPiece() = default;
  GameResourceRandomArtifactPiece(const GameResourceRandomArtifactPiece& resource);
  GameResourceRandomArtifactPiece(emberwall::HeroTier tier, BigNumber amount);

  ember::Property<emberwall::HeroTier> ArtifactTier;

 protected:
  GameResourcePtr SameKind(const BigNumber& amount) const override;

  DESCRIBE(GameResourceRandomArtifactPiece, GameResource, ArtifactTier)
};

// Sums like items: one item per StackKey, in order of first appearance; the first item of a key is stored
// as its ScaledCopy(1) and later ones are added to it. Null items are skipped; the inputs are not changed.
GameResourceList MergeByStackKey(const GameResourceList& resources);

// A run-only amount: coins, spirit, a hero or a card.
class InGameResource {
 public:
  InGameResource() = default;
  InGameResource(const InGameResource& resource);
  InGameResource& operator=(const InGameResource& resource);
  InGameResource(EInGameResourceType resource_type, BigNumber amount);

  EInGameResourceType GetResourceType() const { return ResourceType.Value(); }
  BigNumber GetAmount() const { return Amount.Value(); }
  void Add(const BigNumber& value) { Amount.Set(GetAmount() + value); }
  bool IsEnough(const BigNumber& value) const { return value <= GetAmount(); }
  // Stops at 0.
  void Consume(const BigNumber& value);
  InGameResource CloneWithModify(EValueModifyType modify_type, float v) const;

  ember::Property<EInGameResourceType> ResourceType;
  ember::Property<BigNumber> Amount;

  DESCRIBE(InGameResource, void, ResourceType, Amount)
};

// A perk of a bundle or membership: no ads, a profile frame or avatar, more energy per tick or a higher cap.
class BundleGameResource : public ember::Record {
 public:
  BundleGameResource() = default;
  BundleGameResource(const BundleGameResource& resource);
  BundleGameResource(EBundleResourceType resource_type, BigNumber amount);

  EBundleResourceType GetResourceType() const { return ResourceType.Value(); }
  BigNumber GetAmount() const { return Amount.Value(); }

  ember::Property<EBundleResourceType> ResourceType;
  ember::Property<BigNumber> Amount;

  DESCRIBE(BundleGameResource, void, ResourceType, Amount)
};

class BundleGameResourceProfileAvatar final : public BundleGameResource {
 public:
  ember::Property<int> AvatarId;
  DESCRIBE(BundleGameResourceProfileAvatar, BundleGameResource, AvatarId)
};

class BundleGameResourceProfileFrame final : public BundleGameResource {
 public:
  ember::Property<int> FrameId;
  DESCRIBE(BundleGameResourceProfileFrame, BundleGameResource, FrameId)
};

}  // namespace emberwall
