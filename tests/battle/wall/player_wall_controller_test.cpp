/*
 * Checks how the wall takes hits, falls, revives, recalculates its maximum and shows its state
 * through text and cracked sprites. A hit passes the ability controller's multipliers and the
 * registered health rules before it lowers the hit points; maximum rules act only when a
 * recalculation is asked for. Both rule pipelines are reached through static calls and outlive a
 * single wall, so each test that registers a rule also unregisters it.
 */
#include "battle/wall/player_wall_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/modifiers/player_wall_health_modifier_pipeline.h"
#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/ui_custom_text.h"
#include "wall_fixture.h"

namespace emberwall {
namespace {

class WallTest : public ::testing::Test, protected testing::WallFixture {};

class ArtifactWallTest : public ::testing::Test, protected testing::WallFixture {
 protected:
  // 20 % more damage taken and 10 % less: the multipliers become 1.2 and 0.9.
  ArtifactWallTest() : WallFixture(20, 10) {}
};

class FixedMultiplier final : public IPlayerWallMaxHpModifierProvider {
 public:
  explicit FixedMultiplier(float m) : m_(m) {}
  int Priority() const override { return 0; }
  float GetMultiplier() override { return m_; }

 private:
  float m_;
};

// Caps a hit at a tenth of the wall's current hit points.
class TenthOfCurrentCap final : public IPlayerWallHealthModifierProvider {
 public:
  int Priority() const override { return 0; }
  void Modify(const BigNumber& current_wall_hp, DamageInfo& info) override {
    ++calls;
    // Lowers the hit in place: at 1000 hit points anything above 100 becomes 100, and a smaller
    // hit passes unchanged.
    info.damage = std::min(info.damage, current_wall_hp.ToFloat() / 10);
  }
  int calls = 0;
};

TEST_F(WallTest, AHitRemovesItsDamageDownToZeroAndTheWallFallsOnce) {
  EXPECT_EQ(Hp(), 1000);
  EXPECT_EQ(Max(), 1000);
  Hit(50);
  EXPECT_EQ(Hp(), 950) << "no artifact multiplier without artifact percents";
  for (float nothing : {0.0f, -5.0f}) {
    DamageInfo info(1, {0, -3}, false);
    // The damage is written after construction so that the wall itself meets the zero and the
    // negative; a hit of -5 must not heal.
    info.damage = nothing;
    wall_->TakeDamage(info);
  }
  wall_->TakeDamage(BigNumber(0), false);
  EXPECT_EQ(Hp(), 950);
  Hit(2000);
  EXPECT_EQ(Hp(), 0);
  EXPECT_EQ(wall_->Falls(), 1);
  EXPECT_TRUE(wall_->HasDead());
  Hit(10);
  EXPECT_EQ(wall_->Falls(), 1) << "a fallen wall ignores hits";
  // The heal also ends the fallen state, without which the next hit would be ignored and the
  // second fall not counted.
  abilities_->RestoreHpPercent(30);
  EXPECT_EQ(Hp(), 300) << "a fallen wall comes back with a heal";
  Hit(300);
  EXPECT_EQ(wall_->Falls(), 2);
}

TEST_F(ArtifactWallTest, ArtifactPercentsScaleEveryHit) {
  EXPECT_FLOAT_EQ(abilities_->CachedWallMul(), 1.2f);
  EXPECT_FLOAT_EQ(abilities_->CachedWallDRMul(), 0.9f);
  Hit(100);
  // 100 * 1.2 * 0.9 = 108; the overload taking a plain number below is scaled the same way, which
  // makes 216.
  EXPECT_NEAR(Hp(), 1000 - 108, 1e-3);
  wall_->TakeDamage(BigNumber(100), false);
  EXPECT_NEAR(Hp(), 1000 - 216, 1e-3);
}

TEST_F(WallTest, TheHeadArtifactsRaiseSurvivesARecalculationOfTheMaximum) {
  abilities_->IncreaseMaxHpPercent(20);
  EXPECT_EQ(Max(), 1200);
  EXPECT_EQ(Hp(), 1200);
  auto weaker = std::make_shared<FixedMultiplier>(0.8f);
  PlayerWallMaxHpModifierPipeline::Register(weaker);
  wall_->RecalculateMaxHpWithModifiers(true);
  // Unregistering recalculates nothing by itself, so the maximum stays at 960 for the checks that
  // follow.
  PlayerWallMaxHpModifierPipeline::Unregister(weaker.get());
  EXPECT_NEAR(Max(), 960, 1e-3) << "-20 % of 1200, not of the 1000 before the artifact";
  EXPECT_NEAR(Hp(), 960, 1e-3);

  // Zero and negative raises change nothing.
  abilities_->IncreaseMaxHpPercent(0);
  abilities_->IncreaseMaxHpPercent(-5);
  EXPECT_NEAR(Max(), 960, 1e-3);
}

TEST_F(WallTest, ARecalculatedMaximumKeepsTheRatioFillsOrKeepsTheHitPointsButNeverAboveIt) {
  // The wall stands at 1200 of 1500 when its maximum drops to 1000. Keeping the ratio gives 0.8 *
  // 1000 = 800 and wins over filling when both flags are set; with neither flag, 1200 is cut to
  // 1000.
  struct Case {
    bool fillFull;
    bool keepCurrentRatio;
    double hp;
  } cases[] = {{false, true, 800}, {true, false, 1000}, {true, true, 800}, {false, false, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fillFull) + " " + std::to_string(c.keepCurrentRatio));
    // A wall raised by a run rule to 1500 and hit down to 1200, then back to its base of 1000.
    auto stronger = std::make_shared<FixedMultiplier>(1.5f);
    PlayerWallMaxHpModifierPipeline::Register(stronger);
    // With false the wall is filled to the new maximum, so each case starts at 1500 whether the
    // one before left 800 or 1000.
    wall_->RecalculateMaxHpWithModifiers(false);
    PlayerWallMaxHpModifierPipeline::Unregister(stronger.get());
    Hit(300);
    ASSERT_NEAR(Hp(), 1200, 1e-3);
    wall_->RecalculateMaxHp(c.fillFull, c.keepCurrentRatio);
    EXPECT_NEAR(Max(), 1000, 1e-3);
    EXPECT_NEAR(Hp(), c.hp, 1e-3);
  }
  Hit(400);
  wall_->RecalculateMaxHp(false, false);
  EXPECT_NEAR(Hp(), 600, 1e-3) << "below the maximum the hit points stay as they are";
}

TEST_F(WallTest, WallHealthRulesCapTheHitTheWallTakesAndACappedHitStillWearsItDown) {
  auto cap = std::make_shared<TenthOfCurrentCap>();
  PlayerWallHealthModifierPipeline::Register(cap);
  Hit(500);
  EXPECT_EQ(cap->calls, 1);
  EXPECT_NEAR(Hp(), 900, 1e-3) << "capped at a tenth of 1000";
  abilities_->isInvulnerable = true;
  Hit(500);
  EXPECT_EQ(cap->calls, 1) << "an ignored hit runs no rule";
  abilities_->isInvulnerable = false;
  // This overload does not go through the health rules: the cap would have allowed 90, but the
  // full 896 lands and leaves 4.
  wall_->TakeDamage(BigNumber(896), false);
  EXPECT_NEAR(Hp(), 4, 1e-3);
  // At 4 hit points the cap is 0.4, below the least loss of 1, so four hits take 4, 3, 2 and 1
  // down to 0.
  for (int i = 0; i < 4; ++i) Hit(500);
  PlayerWallHealthModifierPipeline::Unregister(cap.get());
  EXPECT_EQ(Hp(), 0) << "each capped hit below 1 still takes 1";
  EXPECT_EQ(wall_->Falls(), 1);
}

TEST_F(WallTest, TheHitPointTextShowsTheNumberAndTintsHealsAndHitsApart) {
  UICustomText& text = wall_->GetNode().AddChild("HpText").AddComponent<UICustomText>();
  wall_->hpText = &text;
  Hit(250);
  EXPECT_EQ(text.Text(), "750");
  EXPECT_EQ(wall_->HpTextColor(), wall_->damageColor);
  abilities_->RestoreHpFlat(BigNumber(50));
  EXPECT_EQ(text.Text(), "800");
  EXPECT_EQ(wall_->HpTextColor(), wall_->healColor);
}

TEST_F(WallTest, AHitFindsThePartUnderItAndEnemiesAimAtARandomPart) {
  // The parts lie side by side: the first reaches from -4.5 to -1.5, and the second and third meet
  // at 1.5.
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    ember::Node& part = wall_->GetNode().AddChild("Part");
    part.SetPosition({x, 0});
    wall_->sprWall.push_back(&part.AddComponent<ember::scene::SpriteRenderer>());
  }
  EXPECT_EQ(wall_->GetWallPart({-4.5f, 7}), 0) << "edges count, y does not";
  EXPECT_EQ(wall_->GetWallPart({1.5f, 0}), 1) << "the first part in order wins a shared edge";
  EXPECT_EQ(wall_->GetWallPart({4, 0}), 2);
  EXPECT_EQ(wall_->GetWallPart({10, 0}), 1) << "outside every part: the middle one";
  for (int i = 0; i < 20; ++i) {
    // Starts outside the valid range, so a call that left the index unset would fail the check.
    int part = -1;
    const ember::Vec2 at = wall_->GetRandomHitPosition(part);
    ASSERT_GE(part, 0);
    ASSERT_LE(part, 2);
    EXPECT_EQ(wall_->GetWallPart(at), part);
    EXPECT_EQ(at.y, wall_->preDefinedY);
  }
}

TEST_F(WallTest, ThePartsCrackAsTheWallLosesHitPointsAndMendWhenHealed) {
  ember::scene::SpriteRenderer& face =
      wall_->GetNode().AddChild("Face").AddComponent<ember::scene::SpriteRenderer>();
  face.SetSprite("places", "wall/intact");
  wall_->sprWall = {&face};
  // One name comes without an atlas prefix; that part keeps the atlas it already has.
  wall_->crackedSprites = {"places:wall/damaged_1", "wall/damaged_2", "places:wall/damaged_3"};
  // The wall is initialised again now that it has a part and its cracked sprites.
  wall_->OnInit(EGamePlayMode::Campaign);
  ASSERT_EQ(Hp(), 1000);
  const std::string whole = face.sprite;
  // 760 of 1000 is still whole, 740 shows the first crack, 440 the second and 140 the third.
  Hit(240);
  EXPECT_EQ(face.sprite, whole);
  Hit(20);
  EXPECT_EQ(wall_->CrackStage(), 1);
  EXPECT_EQ(face.sprite, "wall/damaged_1");
  Hit(300);
  EXPECT_EQ(face.sprite, "wall/damaged_2");
  EXPECT_EQ(face.atlas, "places");
  Hit(300);
  EXPECT_EQ(face.sprite, "wall/damaged_3");
  abilities_->RestoreHpPercent(100);
  EXPECT_EQ(wall_->CrackStage(), 0);
  EXPECT_EQ(face.sprite, whole);
}

TEST_F(WallTest, RatioQueriesAndTheHitPointPercent) {
  Hit(250);
  EXPECT_TRUE(wall_->IsCurrentHpEqual(75));
  EXPECT_TRUE(wall_->IsCurrentHpOver(74));
  // "Over" is strict: 75 % is not over 75, but it does count as under or equal.
  EXPECT_FALSE(wall_->IsCurrentHpOver(75));
  EXPECT_TRUE(wall_->IsCurrentHpUnderOrEqual(75));
  EXPECT_EQ(wall_->GetCurrentHpPercent().ToDouble(), 75);
  // The hit keeps its own x; its y of 9 gives way to the wall's fixed line.
  EXPECT_EQ(wall_->GetHitPosition(DamageInfo(1, {2, 9}, false)), ember::Vec2(2, wall_->preDefinedY));
  int part = -1;
  EXPECT_EQ(wall_->GetRandomHitPosition(part), wall_->CenterPoint());
  EXPECT_EQ(part, 0) << "no parts";
}

}  // namespace
}  // namespace emberwall
