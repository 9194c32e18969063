/*
 * Creates, copies, scales and merges the amounts of things a player owns or is given. A
 * GameResource pairs a kind with an amount, and its subclasses add what the kind needs, such as a
 * hero id, an essence element or a tier. Operations that need a changed amount build a new object,
 * mostly through SameKind, which each subclass overrides to keep its extra field; Add and Consume
 * change the object itself. General items become particular ones through WithSpecificId or the
 * random draws, and MergeByStackKey joins items whose stack keys match. InGameResource and
 * BundleGameResource are separate pairs with kinds of their own.
 */
#include "config/game_resource.h"

#include <charconv>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "foundation/extension_text.h"

namespace emberwall {

namespace {

BigNumber Scaled(const BigNumber& amount, int multiplier) { return amount * BigNumber(multiplier); }

// Flat adds v as it stands. Percent treats v as a change, not as a share: 50 on an amount of 200
// multiplies by 1.5 and gives 300, and -100 gives 0. Any other type leaves the amount as it is.
BigNumber Modified(const BigNumber& amount, EValueModifyType modify_type, float v) {
  switch (modify_type) {
    case EValueModifyType::Flat: return amount + BigNumber(v);
    case EValueModifyType::Percent: return amount.MultiplyWithFloat(v / 100.0f + 1.0f).Normalize();
    default: return amount;
  }
}

}  // namespace

// ---- GameResource

GameResource::GameResource(const GameResource& resource)
    : ember::Record(), ResourceType(resource.GetResourceType()), Amount(resource.GetAmount()) {}

GameResource::GameResource(EResourceType resource_type, BigNumber amount)
    : ResourceType(resource_type), Amount(amount) {}

void GameResource::Add(const BigNumber& value) { Amount.Set(GetAmount() + value); }

// Sets no floor of its own, unlike InGameResource::Consume, which stops at 0, so check that the
// amount suffices before spending.
void GameResource::Consume(const BigNumber& value) { Amount.Set(GetAmount() - value); }

// Items with equal keys are merged into one, so a key must name everything that keeps two items
// apart. Here that is the kind alone, as in "RES:Gold".
std::string GameResource::StackKey() const {
  return "RES:" + std::string(ember::EnumName(GetResourceType()));
}

// Passes on only the kind and the amount. The overrides below go through SameKind instead, so that
// a hero id or an essence element survives the scaling.
GameResourcePtr GameResource::ScaledCopy(int multiplier) const {
  return std::make_shared<GameResource>(GetResourceType(), Scaled(GetAmount(), multiplier));
}

GameResourcePtr GameResource::CloneWithAmount(const BigNumber& amount) const {
  return std::make_shared<GameResource>(GetResourceType(), amount);
}

// Going through SameKind keeps the subclass: pieces of a hero raised by 50 percent are still
// pieces of that hero.
GameResourcePtr GameResource::CloneWithModify(EValueModifyType modify_type, float v) const {
  return SameKind(Modified(GetAmount(), modify_type, v));
}

GameResourcePtr GameResource::SameKind(const BigNumber& amount) const {
  return std::make_shared<GameResource>(GetResourceType(), amount);
}

// Turns a general item into one for a given id, with the same amount. When there is nothing to do
// (no item, an empty id or a kind that takes no id) it returns the very pointer it was given, not
// a copy, so a later Add on the result would change the original too.
GameResourcePtr GameResource::WithSpecificId(const GameResourcePtr& self, const std::string& specific_id) {
  if (!self || specific_id.empty()) return self;
  switch (self->GetResourceType()) {
    case EResourceType::HeroPiece:
      return std::make_shared<GameResourceHeroPiece>(specific_id, self->GetAmount());
    case EResourceType::ArtifactPiece:
      return std::make_shared<GameResourceArtifactPiece>(specific_id, self->GetAmount());
    case EResourceType::Essence: {
      // The id is a hero's: its element decides the essence. Without the hero table the item stays generic.
      GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
      // Each step passes a null on, so a missing loader, a missing table and an unknown hero id
      // all end in the same check below.
      const HeroBasicStatGlobalDataConfig* heroes = loader ? loader->HeroStatConfig() : nullptr;
      const HeroBasicStatDataConfig* hero = heroes ? heroes->GetBasicStatById(specific_id) : nullptr;
      if (!hero) return self;
      return WithElementType(self, hero->element);
    }
    case EResourceType::Hero: return std::make_shared<GameResourceHero>(specific_id, self->GetAmount());
    default: return self;
  }
}

// Takes the element in the heroes' enum and converts it to the essences' own before building the
// item. Items other than essence come back unchanged.
GameResourcePtr GameResource::WithElementType(const GameResourcePtr& self, ElementType element) {
  if (!self || !self->IsType(EResourceType::Essence)) return self;
  return WithEssenceElementType(self, ToEssenceElementType(element));
}

GameResourcePtr GameResource::WithEssenceElementType(const GameResourcePtr& self,
                                                     EssenceElementType element) {
  if (!self || !self->IsType(EResourceType::Essence)) return self;
  // Always a new object, so an essence that already had an element gets the new one without the
  // original changing.
  return std::make_shared<GameResourceEssence>(element, self->GetAmount());
}

// ---- Subclasses

GameResourceHeroPiece::GameResourceHeroPiece(const GameResourceHeroPiece& resource)
    : GameResource(EResourceType::HeroPiece, resource.GetAmount()), HeroId(resource.HeroId.Value()) {}
GameResourceHeroPiece::GameResourceHeroPiece(std::string hero_id, BigNumber amount)
    : GameResource(EResourceType::HeroPiece, amount), HeroId(std::move(hero_id)) {}
GameResourcePtr GameResourceHeroPiece::ScaledCopy(int multiplier) const {
  return SameKind(Scaled(GetAmount(), multiplier));
}
GameResourcePtr GameResourceHeroPiece::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceHeroPiece>(HeroId.Value(), amount);
  // The constructor sets the kind to HeroPiece. Since the kind is a field that can be set, the
  // copy then takes over the one this object holds now. The other SameKind overrides do the same.
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

GameResourceHero::GameResourceHero(const GameResourceHero& resource)
    : GameResource(EResourceType::Hero, resource.GetAmount()), HeroId(resource.HeroId.Value()) {}
GameResourceHero::GameResourceHero(std::string hero_id, BigNumber amount)
    : GameResource(EResourceType::Hero, amount), HeroId(std::move(hero_id)) {}
GameResourcePtr GameResourceHero::ScaledCopy(int multiplier) const {
  return SameKind(Scaled(GetAmount(), multiplier));
}
GameResourcePtr GameResourceHero::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceHero>(HeroId.Value(), amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

GameResourceArtifactPiece::GameResourceArtifactPiece(const GameResourceArtifactPiece& resource)
    : GameResource(EResourceType::ArtifactPiece, resource.GetAmount()),
      ArtifactId(resource.ArtifactId.Value()) {}
GameResourceArtifactPiece::GameResourceArtifactPiece(std::string artifact_id, BigNumber amount)
    : GameResource(EResourceType::ArtifactPiece, amount), ArtifactId(std::move(artifact_id)) {}
// Accepts the id only if the whole text is a number: "12" gives 12, while "12a", " 7", an empty
// text and a number too large for int all give -1. The check on the end pointer is what refuses
// "12a", as from_chars alone would stop after the 12 without an error.
int GameResourceArtifactPiece::ArtifactIdInt() const {
  const std::string& text = ArtifactId.Value();
  int id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
  return id;
}
GameResourcePtr GameResourceArtifactPiece::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceArtifactPiece>(ArtifactId.Value(), amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

GameResourceEssence::GameResourceEssence(const GameResourceEssence& resource)
    : GameResource(EResourceType::Essence, resource.GetAmount()), ElementType(resource.ElementType.Value()) {}
GameResourceEssence::GameResourceEssence(EssenceElementType element, BigNumber amount)
    : GameResource(EResourceType::Essence, amount), ElementType(element) {}
// The element is part of the key, so essences of different elements stay separate when merged.
std::string GameResourceEssence::StackKey() const {
  return "ESSENCE:" + std::string(ember::EnumName(ElementType.Value()));
}
GameResourcePtr GameResourceEssence::ScaledCopy(int multiplier) const {
  return SameKind(Scaled(GetAmount(), multiplier));
}
GameResourcePtr GameResourceEssence::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceEssence>(ElementType.Value(), amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

GameResourceRandomEssence::GameResourceRandomEssence(BigNumber amount)
    : GameResource(EResourceType::RandomEssence, amount) {}
GameResourcePtr GameResourceRandomEssence::ScaledCopy(int multiplier) const {
  return SameKind(Scaled(GetAmount(), multiplier));
}
GameResourcePtr GameResourceRandomEssence::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceRandomEssence>(amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}
EssenceElementType GameResourceRandomEssence::RandomEssenceElementType() {
  // The number drawn is cast straight to the enum, so the elements to draw from must be the values
  // 0 to 4. Changing the enum means changing the bound with it.
  return static_cast<EssenceElementType>(ember::Engine::Current().Rng().Below(5));
}
// One draw decides the element of the whole amount; RandomEssences draws for each unit instead.
std::shared_ptr<GameResourceEssence> GameResourceRandomEssence::RandomEssence() const {
  return std::make_shared<GameResourceEssence>(RandomEssenceElementType(), GetAmount());
}
std::vector<std::shared_ptr<GameResourceEssence>> GameResourceRandomEssence::RandomEssences() const {
  std::vector<std::shared_ptr<GameResourceEssence>> essences;
  // A negative amount gives no draws and an empty list. The loop runs once per unit, so its cost
  // grows with the amount.
  int draws = std::max(0, GetAmount().ToInt());
  for (int i = 0; i < draws; ++i) {
    EssenceElementType element = RandomEssenceElementType();
    // Units of the same element are gathered in one entry, in the order the elements first came
    // up. Five draws of elements 2, 0, 2, 2, 0 give two entries: 3 of element 2, then 2 of element
    // 0.
    auto same = std::find_if(essences.begin(), essences.end(),
                             [&](const auto& essence) { return essence->ElementType.Value() == element; });
    if (same != essences.end()) {
      (*same)->Add(BigNumber(1));
    } else {
      essences.push_back(std::make_shared<GameResourceEssence>(element, BigNumber(1)));
    }
  }
  return essences;
}

GameResourceRandomHeroPiece::GameResourceRandomHeroPiece(const GameResourceRandomHeroPiece& resource)
    : GameResource(EResourceType::RandomHeroPiece, resource.GetAmount()),
      HeroTier(resource.HeroTier.Value()) {}
// The type needs its namespace because the member HeroTier hides it inside the class.
GameResourceRandomHeroPiece::GameResourceRandomHeroPiece(emberwall::HeroTier tier, BigNumber amount)
    : GameResource(EResourceType::RandomHeroPiece, amount), HeroTier(tier) {}
// Gives an empty id when the loader or the hero table is missing, so callers must check before
// using it.
std::string GameResourceRandomHeroPiece::RandomHeroId() const {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = loader ? loader->HeroStatConfig() : nullptr;
  return heroes ? heroes->GetRandomHeroIdByTier(HeroTier.Value()) : std::string();
}
GameResourcePtr GameResourceRandomHeroPiece::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceRandomHeroPiece>(HeroTier.Value(), amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

GameResourceRandomArtifactPiece::GameResourceRandomArtifactPiece(
    const GameResourceRandomArtifactPiece& resource)
    : GameResource(EResourceType::RandomArtifactPiece, resource.GetAmount()),
      ArtifactTier(resource.ArtifactTier.Value()) {}
GameResourceRandomArtifactPiece::GameResourceRandomArtifactPiece(emberwall::HeroTier tier, BigNumber amount)
    : GameResource(EResourceType::RandomArtifactPiece, amount), ArtifactTier(tier) {}
GameResourcePtr GameResourceRandomArtifactPiece::SameKind(const BigNumber& amount) const {
  auto copy = std::make_shared<GameResourceRandomArtifactPiece>(ArtifactTier.Value(), amount);
  copy->ResourceType.Set(GetResourceType());
  return copy;
}

// Adds up items with equal keys, keeping the order in which each key first appears and dropping
// null entries: Gold 10, Exp 5, Gold 20 become Gold 30, Exp 5.
GameResourceList MergeByStackKey(const GameResourceList& resources) {
  GameResourceList merged;
  std::vector<std::string> keys;
  for (const GameResourcePtr& resource : resources) {
    if (!resource) continue;
    std::string key = resource->StackKey();
    auto seen = std::find(keys.begin(), keys.end(), key);
    if (seen != keys.end()) {
      // Keys and merged items are added in pairs, so a key's position is also the position of its
      // item.
      merged[static_cast<std::size_t>(seen - keys.begin())]->Add(resource->GetAmount());
    } else {
      keys.push_back(std::move(key));
      // Scaling by 1 makes a copy. Without it, the Add above would raise the amount of an item the
      // caller's list still shares.
      merged.push_back(resource->ScaledCopy(1));
    }
  }
  return merged;
}

// ---- InGameResource, BundleGameResource

InGameResource::InGameResource(const InGameResource& resource)
    : ResourceType(resource.GetResourceType()), Amount(resource.GetAmount()) {}
// Sets the values into the fields already here instead of replacing the fields.
InGameResource& InGameResource::operator=(const InGameResource& resource) {
  ResourceType.Set(resource.GetResourceType());
  Amount.Set(resource.GetAmount());
  return *this;
}
InGameResource::InGameResource(EInGameResourceType resource_type, BigNumber amount)
    : ResourceType(resource_type), Amount(amount) {}
void InGameResource::Consume(const BigNumber& value) {
  BigNumber left = GetAmount() - value;
  // Spending more than is left ends at 0: 5 less 8 leaves 0, with no sign to the caller that it
  // fell short.
  Amount.Set(left <= BigNumber(0) ? BigNumber(0) : left);
}
InGameResource InGameResource::CloneWithModify(EValueModifyType modify_type, float v) const {
  return InGameResource(GetResourceType(), Modified(GetAmount(), modify_type, v));
}

// The Record base starts afresh, so only the kind and the amount pass from the source.
BundleGameResource::BundleGameResource(const BundleGameResource& resource)
    : ember::Record(), ResourceType(resource.GetResourceType()), Amount(resource.GetAmount()) {}
BundleGameResource::BundleGameResource(EBundleResourceType resource_type, BigNumber amount)
    : ResourceType(resource_type), Amount(amount) {}

}  // namespace emberwall
