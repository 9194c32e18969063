// The enemies' abilities and the statuses heroes put on them, caught in the act on the real field and drawn
// as the game draws them: one picture per ability and per status, for a person to look at (their paths are
// printed). They are kept in the folder EMBERWALL_PICTURES names; without it they go to a temporary folder
// that stays only when the test fails. Each scene also checks that the ability or the status is at work when
// its picture is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_burst_shot_abilities.h"
#include "battle/enemies/enemy_fire_abilities.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_projectile_rig.h"
#include "battle/enemies/field_pictures.h"
#include "battle/enemies/shipped_boss_field.h"
#include "engine/anim/skeleton.h"
#include "engine/data/enum.h"
#include "support/temp_path.h"

namespace emberwall {
namespace {

using testing::ShippedBossField;
using testing::ShippedEnemyField;

class AbilityPictures : public ShippedBossField {
 protected:
  void SetUp() override {
    ShippedEnemyField::SetUp();
    if (IsSkipped()) return;
    pictures_ = testing::FieldPictures::WhenAsked(scene, templates);
    if (!pictures_) {
      // A folder of this run and this test alone: runs side by side never overwrite each other's pictures.
      folder_.emplace("ability_pictures");
      folder_->KeepOnFailure();
      pictures_ = std::make_unique<testing::FieldPictures>(scene, templates, folder_->Path());
    }
    if (!pictures_->Ready()) GTEST_SKIP() << "no GL context here: " << pictures_->Error();
  }
  void TearDown() override {
    if (!mob) return;  // skipped: the field was never laid
    for (auto* enemy : mob->GetAllEnemiesAlive()) enemy->Kill();
    engine.DestroyAll();
    pictures_.reset();
  }

  // One more frame, then the field into NAME.png.
  void Shoot(const std::string& name) {
    engine.Frame(1.0 / 60);
    pictures_->Shoot(name);
  }

 private:
  std::optional<ember::testing::TempFolder> folder_;
  std::unique_ptr<testing::FieldPictures> pictures_;
};

TEST_F(AbilityPictures, TheFireGiantsBurningGroundShowsAroundItWhileItLasts) {
  EnemyControllerBase* giant = SpawnShipped("fire_giant", {0, 4});
  ASSERT_NE(giant, nullptr);
  SpawnShipped("goblin_walker", {1.2f, 4.5f});
  auto& fire = *giant->GetNode().GetComponentInChildren<EnemyFireWallAbility>();
  ASSERT_TRUE(RunUntil(20, [&] { return fire.DurationRemaining() > 0; }));
  engine.Frame(0.3);
  Shoot("fire_giant_fire_wall");
  EXPECT_TRUE(fire.goFx->ActiveInHierarchy());
}

TEST_F(AbilityPictures, TheCinderHoundsSurfMarksWhereItLeaptAndWhereItLands) {
  EnemyControllerBase* hound = SpawnShipped("cinder_hound", {-2, 5});
  ASSERT_NE(hound, nullptr);
  auto& surf = *hound->GetNode().GetComponentInChildren<EnemyRiverSurfAbility>();
  const ember::Vec2 from = hound->WorldPosition();
  surf.OnStartAbility();
  for (int i = 0; i < 6; ++i) engine.Frame(1.0 / 30);
  Shoot("cinder_hound_surf");
  auto* chain = hound->GetNode().GetComponentInChildren<WaterRig>();
  ASSERT_NE(chain, nullptr);
  auto* trail = chain->GetNode().GetComponent<ember::anim::Skeleton>();
  ASSERT_TRUE(trail->GetNode().ActiveInHierarchy() && trail->HasRig());
  EXPECT_NEAR(trail->BoneWorldPosition("unit").x, hound->WorldPosition().x, 1e-3)
      << "the splash rides with it";
  EXPECT_NE(trail->BoneWorldPosition("target").x, from.x) << "the ring waits where it lands";
}

TEST_F(AbilityPictures, TheBeastmastersBoarletAndTheTuskBoarsLitterRunIn) {
  EnemyControllerBase* master = SpawnShipped("goblin_beastmaster", {-1.5f, 6});
  EnemyControllerBase* boar = SpawnShipped("tusk_boar", {1.5f, 6});
  ASSERT_TRUE(master && boar);
  boar->ReducedCurrentHpByPercentageOfMaxHp(60);
  ASSERT_TRUE(RunUntil(12, [&] { return mob->GetAllEnemiesAlive().size() >= 5; }));
  Shoot("summons");
}

TEST_F(AbilityPictures, TheShamanRaisesItsStaffAsItMends) {
  EnemyControllerBase* shaman = SpawnShipped("goblin_shaman", {0, 5});
  ASSERT_NE(shaman, nullptr);
  engine.Frame(0.5);
  shaman->ReducedCurrentHpByPercentageOfMaxHp(60);
  const BigNumber hurt = shaman->GetCurrentHp();
  engine.Frame(0.3);
  Shoot("goblin_shaman_mend");
  EXPECT_GT(shaman->GetCurrentHp(), hurt);
}

TEST_F(AbilityPictures, TheSpearThrowersVolleyFliesAtTheWall) {
  EnemyControllerBase* thrower = SpawnShipped("goblin_spear_thrower", {0, 4});
  ASSERT_NE(thrower, nullptr);
  auto& volley = *thrower->GetNode().GetComponentInChildren<EnemyDoubleShootAbility>();
  ASSERT_TRUE(RunUntil(30, [&] { return volley.IsBursting(); }));
  engine.Frame(0.1);
  Shoot("goblin_spear_thrower_volley");
}

// The witch's fire bolt swells out of her staff, flickers in flight and bursts into a flash on the wall.
TEST_F(AbilityPictures, TheWitchsFireBoltFliesAndBurstsOnTheWall) {
  auto& front = wall_node.AddComponent<ember::BoxCollider>();
  front.size = {9, 0.6f};
  front.layer = 1;  // the shipped wall's own layer, the one the shipped shots meet
  EnemyControllerBase* witch = SpawnShipped("cinder_witch", {0, 5});
  ASSERT_NE(witch, nullptr);
  auto in_flight = [&](bool ending) -> EnemyProjectileRig* {
    std::vector<EnemyProjectileRig*> bolts;
    scene.GetComponentsInChildren(bolts);
    for (EnemyProjectileRig* bolt : bolts) {
      if (bolt->GetNode().ActiveInHierarchy() && bolt->IsEnding() == ending) return bolt;
    }
    return nullptr;
  };
  ASSERT_TRUE(RunUntil(30, [&] { return in_flight(false) && in_flight(false)->WorldPosition().y < 3; }));
  Shoot("cinder_witch_fire_bolt");
  const std::size_t hits = wall.hits.size();
  ASSERT_TRUE(RunUntil(5, [&] { return in_flight(true) != nullptr; }));
  engine.Frame(0.1);
  Shoot("cinder_witch_fire_bolt_burst");
  EXPECT_GT(wall.hits.size(), hits) << "the burst strikes the wall";
}

// Each status on a goblin walker near the wall, as a hero's hit leaves it: its marker shows over the
// victim while it lasts.
TEST_F(AbilityPictures, EachStatusShowsItsMarkerOnItsVictim) {
  struct Case {
    std::string name;
    EEnemyStatus status;
    std::function<void(EnemyStatusApplier&)> apply;
  };
  const std::vector<Case> cases = {
      {"frozen", EEnemyStatus::Frozen, [](auto& s) { s.ApplyEffect(FrozenEffectData(100)); }},
      {"stun", EEnemyStatus::Stunned,
       [](auto& s) {
         StunEffectData stun(100, 2);
         stun.isSpreadSource = false;
         s.ApplyEffect(stun);
       }},
      {"slow", EEnemyStatus::Slowed, [](auto& s) { s.ApplyEffect(SlowMovementEffectData(100, 3, 30)); }},
      {"poison", EEnemyStatus::Poisoned, [](auto& s) { s.ApplyEffect(PoisonEffectData(100, 3)); }},
      {"knock_back", EEnemyStatus::KnockedBack,
       [](auto& s) { s.ApplyEffect(KnockBackEffectData(100, 1, 1)); }},
      {"foot_lock", EEnemyStatus::FootLocked, [](auto& s) { s.ApplyEffect(FootLockData(100, 3)); }},
      {"burn", EEnemyStatus::Exploded, [](auto& s) { s.AddStatus(EEnemyStatus::Exploded); }},
      {"shield", EEnemyStatus::Shielded, [](auto& s) { s.ShowShieldIconFor(3); }},
  };
  for (const Case& c : cases) {
    EnemyControllerBase* walker = SpawnShipped("goblin_walker", {0, 2});
    ASSERT_NE(walker, nullptr);
    engine.Frame(0.5);
    c.apply(*walker->StatusApplier());
    for (int frame = 0; frame < 15; ++frame) engine.Frame(1.0 / 30);  // the ice and the roots settle
    Shoot("status_" + c.name);
    EXPECT_TRUE(walker->StatusApplier()->HasStatus(c.status)) << c.name;
    ember::Node* marker = walker->GetNode().FindDescendant(ember::EnumName(c.status));
    ASSERT_NE(marker, nullptr) << c.name;
    EXPECT_TRUE(marker->ActiveInHierarchy()) << c.name << " shows its marker";
    walker->Kill();
    engine.Frame(1);
  }
}

}  // namespace
}  // namespace emberwall
