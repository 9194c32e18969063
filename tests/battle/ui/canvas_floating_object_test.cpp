// Combat numbers pop over the battlefield unless the player switched them off, coloured by the kind of hit;
// gains pop over the counters in their short form.
#include "battle/ui/canvas_floating_object.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "engine/scene/art_library.h"
#include "engine/text/fonts_fixture.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/object_pool.h"
#include "player/save_fixture.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "player/user_setting_manager.h"
#include "presentation/fx/card_buff_target.h"
#include "presentation/fx/fx_manager.h"
#include "run_ui_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Puts both floating-text screens on hand-made templates with small pools, leaving out art and
// layout so that the tests look only at text, colour and position.
struct CombatTextTest : testing::RunUiFixture {
  testing::UseSmallCampaign campaign;

  CombatTextTest() {
    // Every section is filled because Settings() below dereferences the data and its settings
    // without a check.
    UserDataManager::Ins().SetData(testing::EverySectionFilled());
    // Swallows the writes, so changing a setting in a test leaves no save file behind.
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto& combat = AddTemplate<CanvasFloatingObject>();
    combat.canvasType = ECanvasType::WorldSpace;
    // With random offsets on, the exact heights compared between two hits would not hold.
    combat.randomizeDamageTextSpawn = false;
    // MakePool also creates the "text" child, so it has to run before the Find on the next line.
    combat.uiFloatingTextPool = MakePool(combat.GetNode());
    combat.floatingTextPrefab = combat.GetNode().Find("text");
    auto& counters = AddTemplate<CanvasFloatingObjectMain>();
    counters.uiFloatingTextPool = MakePool(counters.GetNode());
    counters.floatingTextPrefab = counters.GetNode().Find("text");
    // Comes last, once both templates are in place for the manager.
    StartManager();
  }
  // Creates a pool and, beside it, the pattern its texts are made from. The caller has to look the
  // pattern up by the name "text", as only the pool is returned.
  static GameObjectPoolController* MakePool(ember::Node& screen) {
    auto& pool = screen.AddChild("pool").AddComponent<GameObjectPoolController>();
    ember::Node& text = screen.AddChild("text");
    auto& floating = text.AddComponent<UIFloatingText>();
    floating.txtFloating = &text.AddComponent<ember::ui::Label>();
    floating.scaleDuration = floating.moveUpDuration = floating.fadeDuration = 0.2f;
    // The pattern itself must never count as a text on screen.
    text.SetActive(false);
    return &pool;
  }
  UserSettingData& Settings() { return *UserDataManager::Ins().GetUserData()->SettingData; }
  // The texts showing now.
  std::vector<UIFloatingText*> Texts(UICanvas& screen) {
    // Follows the pool's own order. The last entry is the newest as long as no text has finished
    // and been reused, which holds for tests that run no frames between two texts.
    std::vector<UIFloatingText*> shown;
    auto* pool = screen.GetNode().GetComponentInChildren<GameObjectPoolController>();
    for (const auto& node : pool->ObjectList())
      if (node && node->ActiveSelf()) shown.push_back(node->GetComponent<UIFloatingText>());
    return shown;
  }
  std::string LastText(UICanvas& screen) {
    auto shown = Texts(screen);
    // A placeholder instead of back() on an empty list, so a missing text shows up as a failed
    // comparison and not as a crash.
    return shown.empty() ? std::string("(none)") : shown.back()->txtFloating->Text();
  }
};

TEST_F(CombatTextTest, TheSettingSavedBeforeTheScreenIsMadeHidesTheVeryFirstHit) {
  // Written straight to the saved data before the screen exists, so the screen has to read the
  // setting itself and cannot rely on being told of a change.
  Settings().SetDamageTextSetting(false);  // switched off in the lobby, before this run
  auto* combat = manager->OpenUI<CanvasFloatingObject>();
  combat->ShowTextDamage({0, 0}, BigNumber(120));
  combat->ShowTextCriticalDamage({0, 0}, BigNumber(300), EnemyType::Boss);
  combat->ShowTextMiss({0, 0});
  combat->ShowBuffText({0, 0}, 12.4f);
  // Hits, critical hits, misses and buffs all obey the switch.
  EXPECT_TRUE(Texts(*combat).empty());
  combat->ShowCoinText({0, 0}, 7);
  EXPECT_EQ(LastText(*combat), "<sprite index=7> 7") << "coins show whatever the setting";

  // The screen is already open here, so the change has to reach it without reopening.
  UserSettingManager::Ins().SetDamageTextSetting(true);  // the pause screen's switch
  combat->ShowTextDamage({0, 0}, BigNumber(1500));
  // Combat numbers are written out with a thousands separator, unlike the short form on the
  // counters.
  EXPECT_EQ(LastText(*combat), "1,500");
}

TEST_F(CombatTextTest, CriticalHitsRiseOverTheOthersAndBuffsShowAWholePercent) {
  auto* combat = manager->OpenUI<CanvasFloatingObject>();
  combat->ShowTextDamage({1, 2}, BigNumber(10), EnemyType::Golem);
  UIFloatingText* plain = Texts(*combat).back();
  EXPECT_EQ(plain->txtFloating->color, ember::Color::Hex(0xff6a6a));
  combat->ShowTextCriticalDamage({1, 2}, BigNumber(30), EnemyType::Boss);
  UIFloatingText* critical = Texts(*combat).back();
  EXPECT_EQ(critical->txtFloating->Text(), "<sprite index=0> 30");
  // Both hits were asked for at the same point, so the whole difference of 0.45 comes from the
  // critical one being raised.
  EXPECT_FLOAT_EQ(critical->WorldPosition().y - plain->WorldPosition().y, 0.45f);
  // It must also be the last child of its parent, after the plain hit.
  EXPECT_EQ(&critical->GetNode(),
            &critical->GetNode().Parent()->Child(critical->GetNode().Parent()->ChildCount() - 1));
  combat->ShowTextDamage({0, 0}, BigNumber(5), EEnemyStatus::Stunned);
  // A status picks the colour as well: white for a stun, green for poison.
  EXPECT_EQ(Texts(*combat).back()->txtFloating->color, ember::Color::White());
  combat->ShowTextDamage({0, 0}, BigNumber(5), EEnemyStatus::Poisoned);
  EXPECT_EQ(Texts(*combat).back()->txtFloating->color, (ember::Color{0.3f, 1, 0.3f, 1}));
  combat->ShowBuffText({0, 0}, 12.4f);
  // 12.4 is shown as 12, with no decimals.
  EXPECT_EQ(LastText(*combat), "+<sprite index=16> 12%");
}

TEST_F(CombatTextTest, HitRecordsOpenTheScreenAndACriticalOneAlwaysShowsTheCriticalText) {
  HeroDamageInfo hit(BigNumber(40), false, EAbilityKind::NormalAttack);
  hit.ShowTextDamage({0, 0}, BigNumber(40), ElementType::Fire, EnemyType::Golem);
  // Fatal, because the screen is dereferenced from here on.
  ASSERT_TRUE(manager->IsOpened<CanvasFloatingObject>()) << "the first number opens it";
  auto* combat = manager->GetUI<CanvasFloatingObject>();
  EXPECT_EQ(LastText(*combat), "40");
  EXPECT_EQ(Texts(*combat).back()->txtFloating->color, ember::Color::Hex(0xff6a6a)) << "by kind, not element";
  hit.isCritical = true;
  // Either relation would have a look of its own for a plain hit; once the hit is critical, both
  // must give the same critical text.
  for (EElementRelation relation : {EElementRelation::Weakness, EElementRelation::Resist}) {
    hit.ShowTextDamage({0, 0}, BigNumber(90), relation);
    EXPECT_EQ(LastText(*combat), "<sprite index=0> 90");
  }

  // The record holds 12.7 but the text shows the 12 passed to the call: the number comes from the
  // argument, not from the record.
  DamageInfo wall(12.7f, {0, -3}, false);
  wall.ShowTextDamage({0, -3}, 12, EnemyType::Boss);
  EXPECT_EQ(LastText(*combat), "12");
  wall.isCritical = true;
  wall.ShowTextDamage({0, -3}, 30, EnemyType::Boss);
  EXPECT_EQ(LastText(*combat), "<sprite index=0> 30");
}

// The least a buff trail can aim at: a component that reports itself occupied and plays nothing.
class BuffedCell final : public ember::Component, public ICardBuffTarget {
 public:
  bool IsEmpty() const override { return false; }
  void PlayAnimationBuff() override {}
  DESCRIBE(BuffedCell, ember::Component)
};

// The run's own effects service flies the trails; each one that lands shows the card's value over its cell.
TEST_F(CombatTextTest, ACardsBuffTrailShowsItsValueWhereItLands) {
  const char* baked = std::getenv("EMBERWALL_ASSETS");
  // The trail needs art from a folder named by the environment, so without it the test is skipped,
  // not failed.
  if (!baked) GTEST_SKIP() << "no baked art for the shipped trail";
  ember::scene::ArtLibrary::Current().SetFolder(baked);
  Frame();
  FxManager& fx = FxManager::Ins();
  ember::Node& cell = scene.AddChild("Cell");
  cell.SetPosition({2, -4});
  auto& target = cell.AddComponent<BuffedCell>();
  fx.PlayCardBuffTrail({0, 0}, {ember::Ref<ember::Component>(&target)}, ECardTier::Epic, 15);
  // Long enough for the trail to land, yet the text must still be up, since the check below wants
  // exactly one showing.
  Frames(1.5);
  ASSERT_TRUE(manager->IsOpened<CanvasFloatingObject>()) << "the first buff text opens the screen";
  auto* combat = manager->GetUI<CanvasFloatingObject>();
  ASSERT_EQ(Texts(*combat).size(), 1u);
  EXPECT_EQ(LastText(*combat), "+<sprite index=16> 15%");
  // The cell stands at x = 2 and the effects service adds its own offset, so the expected place
  // follows that field if it is tuned.
  EXPECT_EQ(Texts(*combat).back()->WorldPosition().x, 2 + fx.offsetFloatText.x);
}

TEST_F(CombatTextTest, CounterGainsUseTheShortForm) {
  auto* counters = manager->OpenUI<CanvasFloatingObjectMain>();
  counters->ShowCoinText({0, 0}, BigNumber(1500));
  // 1500 becomes 1.5K here, while the same amount as a combat hit reads 1,500.
  EXPECT_EQ(LastText(*counters), "+1.5K");
  counters->ShowSpiritText({0, 0}, BigNumber(30));
  EXPECT_EQ(LastText(*counters), "<sprite index=10> +30");
}

// The shipped screens on a 1080 x 1920 window, with the game's fonts, so that texts have their true width.
struct ScreenEdgeTextTest : testing::RunUiFixture {
  testing::UseSmallCampaign campaign;
  ember::ui::UiSystem& ui = engine.Service<ember::ui::UiSystem>();

  ScreenEdgeTextTest() {
    UserDataManager::Ins().SetData(testing::EverySectionFilled());
    UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
    // Real glyph widths matter, because the helper below measures each text through its label. The
    // pointer is cleared in the destructor so the service does not keep it.
    ui.SetFonts(&ember::text::testing::Fonts());
    ui.SetWindowSize({1080, 1920});
    // Both screens are shelved inactive before the manager starts, to serve as its templates.
    testing::ShippedTemplates().Instantiate("Canvas/InGame/FloatingObjectCombat", shelf).SetActive(false);
    testing::ShippedTemplates().Instantiate("Canvas/InGame/FloatingObjectMain", shelf).SetActive(false);
    StartManager();
  }
  ~ScreenEdgeTextTest() override { ui.SetFonts(nullptr); }

  // Plays the newest text's whole pop, failing at the first frame where any of its text leaves the screen.
  void ExpectWhollyOnScreen(UICanvas& screen, const std::string& what) {
    auto* pool = screen.GetNode().GetComponentInChildren<GameObjectPoolController>();
    UIFloatingText* newest = nullptr;
    for (const auto& node : pool->ObjectList())
      if (node && node->ActiveSelf()) newest = node->GetComponent<UIFloatingText>();
    ASSERT_TRUE(newest) << what;
    ember::ui::Label& label = *newest->txtFloating;
    const ember::Vec2 screenSize = ui.Space().Size();
    // Ends when the text goes back to the pool; 90 frames cap the loop in case it does not.
    for (int frame = 0; frame < 90 && newest->IsActive(); ++frame) {
      // The text changes scale during its pop, so its extent is worked out anew each frame: half
      // the unscaled size times the current scale.
      const ember::Vec2 half = label.PreferredSize(0) * (newest->GetNode().Scale().x / 2);
      const ember::Box shown = ember::Box::Around(ember::ui::CentreOf(label.GetNode()), half * 2.0f);
      // An ASSERT leaves only this helper, and does so at the first bad frame, so one bad text
      // gives one message and the other edges are still tried.
      ASSERT_GE(shown.min.x, 0) << what << ", frame " << frame;
      ASSERT_LE(shown.max.x, screenSize.x) << what << ", frame " << frame;
      ASSERT_GE(shown.min.y, 0) << what << ", frame " << frame;
      ASSERT_LE(shown.max.y, screenSize.y) << what << ", frame " << frame;
      Frame();
    }
  }
};

// A text spawned at a screen's edge (a buff over a right-hand cell, a gain over the top counters) moves in
// just enough to show whole through its pop; one spawned well inside stays where it was asked for.
TEST_F(ScreenEdgeTextTest, FloatingTextsStayWhollyOnScreen) {
  auto* combat = manager->OpenUI<CanvasFloatingObject>();
  auto* counters = manager->OpenUI<CanvasFloatingObjectMain>();
  combat->randomizeDamageTextSpawn = false;
  ember::Vec2 size;
  // Same width, two heights, so the limits cannot be tied to one screen shape.
  for (const ember::Vec2 window : {ember::Vec2{1080, 1920}, ember::Vec2{1080, 2400}}) {
    ui.SetWindowSize(window);
    Frame();
    // Read again after the frame, since positions are given in the interface's own space, which
    // need not match the window's pixels.
    size = ui.Space().Size();
    const std::string shape = window.y == 1920 ? "1080x1920, " : "1080x2400, ";
    const struct {
      const char* what;
      // Points 5 or 10 units from a border: a text centred there would stick out by nearly half
      // its size unless it is moved in.
      ember::Vec2 at;
    } edges[] = {{"right edge", {size.x - 10, size.y / 2}},
                 {"left edge", {10, size.y / 2}},
                 {"top right", {size.x - 5, size.y - 5}},
                 {"bottom", {size.x / 2, 5}}};
    for (const auto& edge : edges) {
      combat->ShowBuffText(edge.at, 25);
      ExpectWhollyOnScreen(*combat, shape + "buff at the " + edge.what);
      combat->ShowTextDamage(edge.at, BigNumber(987654), EnemyType::Boss);
      ExpectWhollyOnScreen(*combat, shape + "hit on a boss at the " + edge.what);
      // A ready-made string, wider than the short gains, to strain the sides.
      counters->ShowText(edge.at, "+1,250,000");
      ExpectWhollyOnScreen(*counters, shape + "counter text at the " + edge.what);
    }
  }
  // Uses the size of the last window in the loop. The text is checked before any frame runs, so
  // its rise during the pop does not enter into it.
  combat->ShowBuffText(size / 2.0f, 25);
  auto* pool = combat->GetNode().GetComponentInChildren<GameObjectPoolController>();
  // Exact equality: with room on every side the correction has to be zero, not merely small.
  for (const auto& node : pool->ObjectList())
    if (node && node->ActiveSelf()) EXPECT_EQ(ember::ui::CentreOf(*node), size / 2.0f) << "moved needlessly";
}

}  // namespace
}  // namespace emberwall
