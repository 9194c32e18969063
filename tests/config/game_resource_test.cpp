/*
 * Checks the reward items: a type and an amount, plus a target such as a hero, tier or element in
 * the subclasses. The stack key ties these together, since merging adds up items whose keys are
 * equal. Scaling, cloning, making an item specific and merging are each checked to give the right
 * class and target, with the source amount left alone where it matters. The last test reads items
 * from JSON and expects damaged ones to be refused.
 */
#include "config/game_resource.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/codecs.h"

namespace emberwall {
namespace {

using ember::Json;

TEST(GameResource, StackKeysNameTheKindAndTheTarget) {
  EXPECT_EQ(GameResource(EResourceType::Gold, 5).StackKey(), "RES:Gold");
  // Pieces of a hero and the hero itself have different prefixes, so the same id does not make
  // them stack.
  EXPECT_EQ(GameResourceHeroPiece("H1", 5).StackKey(), "HERO:H1");
  EXPECT_EQ(GameResourceHero("H1", 1).StackKey(), "HERO_UNLOCK:H1");
  EXPECT_EQ(GameResourceEssence(EssenceElementType::Fire, 1).StackKey(), "ESSENCE:Fire");
  EXPECT_EQ(GameResourceArtifactPiece("12", 1).StackKey(), "ART:12");
  // The tier is not part of this key, although the item carries one.
  EXPECT_EQ(GameResourceRandomHeroPiece(HeroTier::Epic, 1).StackKey(), "RES:RandomHeroPiece");
}

TEST(GameResource, ScaledCopiesKeepTheTargetOnlyWhereTheClassCarriesIt) {
  GameResourcePtr piece = GameResourceHeroPiece("H1", 4).ScaledCopy(3);
  auto* hero_piece = dynamic_cast<GameResourceHeroPiece*>(piece.get());
  // An assertion, not an expectation, because the pointer is dereferenced next and a failed cast
  // gives null.
  ASSERT_NE(hero_piece, nullptr);
  EXPECT_EQ(hero_piece->HeroId.Value(), "H1");
  EXPECT_EQ(piece->GetAmount(), BigNumber(12));

  GameResourcePtr artifact = GameResourceArtifactPiece("7", 2).ScaledCopy(3);
  // The exact type is compared because a dynamic cast would also accept a subclass. The scaled
  // artifact piece keeps its resource type but loses the id 7.
  EXPECT_EQ(&artifact->Type(), &ember::TypeOf<GameResource>());
  EXPECT_TRUE(artifact->IsType(EResourceType::ArtifactPiece));
  EXPECT_EQ(artifact->GetAmount(), BigNumber(6));
}

TEST(GameResource, CopiesNeverShareTheSourcesValues) {
  GameResourceRandomHeroPiece source(HeroTier::Legend, 10);
  GameResourcePtr copy = source.CloneWithModify(EValueModifyType::Flat, 2);
  // The clone is raised again after it was made; if the two shared their amount, the source would
  // no longer be 10.
  copy->Add(100);
  EXPECT_EQ(source.GetAmount(), BigNumber(10));
  auto* random = dynamic_cast<GameResourceRandomHeroPiece*>(copy.get());
  ASSERT_NE(random, nullptr) << "a clone keeps the random class, its type and its tier";
  EXPECT_TRUE(copy->IsType(EResourceType::RandomHeroPiece));
  EXPECT_EQ(random->HeroTier.Value(), HeroTier::Legend);
}

TEST(GameResource, ModifyConsumeAndAddFollowTheirRules) {
  struct Case {
    EValueModifyType type;
    float v;
    double expected;
  } cases[] = {
      {EValueModifyType::Percent, 50, 15}, {EValueModifyType::Flat, 2, 12}, {EValueModifyType::None, 2, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameResource(EResourceType::Gold, 10).CloneWithModify(c.type, c.v)->GetAmount(),
              BigNumber(c.expected))
        << ember::EnumName(c.type);
  }
  GameResource gold(EResourceType::Gold, 2);
  // 2 - 5 goes to -3 here, so a caller that must not overdraw has to compare the amount first. The
  // run resource below stops at 0 by itself.
  gold.Consume(5);
  EXPECT_EQ(gold.GetAmount(), BigNumber(-3)) << "consume is unchecked";
  InGameResource coins(EInGameResourceType::Coin, 2);
  coins.Consume(5);
  EXPECT_EQ(coins.GetAmount(), BigNumber(0)) << "run amounts stop at 0";
}

TEST(GameResource, WithSpecificIdMakesGenericItemsSpecific) {
  auto gold = std::make_shared<GameResource>(EResourceType::Gold, 5);
  // Where there is nothing to make specific, or the id is empty, the same pointer comes back. A
  // change to the result would then also change the input.
  EXPECT_EQ(GameResource::WithSpecificId(gold, "H1"), gold);
  auto generic = std::make_shared<GameResource>(EResourceType::HeroPiece, 5);
  EXPECT_EQ(GameResource::WithSpecificId(generic, ""), generic);
  // This time a new item is made: it takes over the amount 5, and the generic one still holds its
  // own 5.
  GameResourcePtr specific = GameResource::WithSpecificId(generic, "H1");
  auto* piece = dynamic_cast<GameResourceHeroPiece*>(specific.get());
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->HeroId.Value(), "H1");
  EXPECT_EQ(piece->GetAmount(), BigNumber(5));
  EXPECT_EQ(generic->GetAmount(), BigNumber(5));

  auto essence = std::make_shared<GameResource>(EResourceType::Essence, 3);
  GameResourcePtr ice = GameResource::WithElementType(essence, ElementType::Ice);
  EXPECT_EQ(ice->StackKey(), "ESSENCE:Ice");
  // Wind is answered with the Fire essence and not with an error or null.
  EXPECT_EQ(GameResource::WithElementType(essence, ElementType::Wind)->StackKey(), "ESSENCE:Fire");
}

TEST(GameResource, RandomEssencesSplitTheAmountByDraw) {
  ember::Engine engine;
  EXPECT_TRUE(GameResourceRandomEssence(0).RandomEssences().empty());
  // No seed is set here, so the test checks only what holds for any draw: the parts add up to 40
  // and no element comes twice.
  auto essences = GameResourceRandomEssence(40).RandomEssences();
  BigNumber total;
  std::vector<EssenceElementType> seen;
  for (const auto& essence : essences) {
    total = total + essence->GetAmount();
    // The count comes before the element is added to the list, otherwise it would find itself.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), essence->ElementType.Value()), 0)
        << "one item per element";
    seen.push_back(essence->ElementType.Value());
  }
  EXPECT_EQ(total, BigNumber(40));
}

TEST(GameResource, MergeByStackKeySumsLikeItemsInFirstOrder) {
  // The null entry is skipped, and the two H1 items become one of 2 + 3 = 5 at the place of the
  // first. The sum has to go into a new item, or the input would change.
  GameResourceList list{std::make_shared<GameResourceHeroPiece>("H1", 2),
                        std::make_shared<GameResource>(EResourceType::Gold, 10), nullptr,
                        std::make_shared<GameResourceHeroPiece>("H1", 3)};
  GameResourceList merged = MergeByStackKey(list);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0]->StackKey(), "HERO:H1");
  EXPECT_EQ(merged[0]->GetAmount(), BigNumber(5));
  EXPECT_EQ(list[0]->GetAmount(), BigNumber(2)) << "the inputs are not changed";
}

TEST(GameResource, TablesPickTheSubclassByTypeAndRefuseDamagedAmounts) {
  // The first row has no type name and a plain number, the second names its subclass and splits
  // the amount. One step of m is a factor of a thousand, so 1500 equals 1.5 with m 1.
  Json json = ember::ParseJson(R"([{"ResourceType": "Gold", "Amount": 1500},
      {"$type": "GameResourceHeroPiece", "ResourceType": "HeroPiece", "Amount": {"v": 2.5, "m": 1}, "HeroId": "H1"}])",
                               "rewards.json");
  GameResourceList read;
  ember::ReadContext context("rewards.json");
  ember::ReadJson(json, read, context);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->GetAmount(), BigNumber(1.5, 1));
  EXPECT_EQ(read[1]->StackKey(), "HERO:H1");
  EXPECT_EQ(read[1]->GetAmount(), BigNumber(2.5, 1));

  // An m of 103 or -1 and an unknown resource name each make the read throw; none of them is
  // turned into a default.
  for (const char* bad : {R"([{"ResourceType": "Gold", "Amount": {"v": 1, "m": 103}}])",
                          R"([{"ResourceType": "Gold", "Amount": {"v": 1, "m": -1}}])",
                          R"([{"ResourceType": "Golden", "Amount": 1}])"}) {
    ember::ReadContext again("rewards.json");
    EXPECT_THROW(ember::ReadJson(ember::ParseJson(bad, "rewards.json"), read, again), ember::ContentError)
        << bad;
  }
}

}  // namespace
}  // namespace emberwall
