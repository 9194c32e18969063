// The screen manager: one instance per class, layers, the enabled list, the back-key stack and scene loads.
#include "presentation/screens/ui_manager.h"

#include <gtest/gtest.h>

#include "battle/flow/run_screens.h"
#include "engine/data/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "presentation/screens/canvas_status_screens.h"
#include "screen_fixture.h"
#include "shell/screens/canvas_notice_no_internet.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Counts the calls the manager makes, so tests can tell a reused screen from a new one. Setup and
// Open pass on to UICanvas, but BackKey does not, so a back press here closes nothing unless a
// close button does it.
class CanvasHomeTest : public UICanvas {
 public:
  int setups = 0;
  int opens = 0;
  int backs = 0;
  void Setup() override {
    ++setups;
    UICanvas::Setup();
  }
  void Open() override {
    ++opens;
    UICanvas::Open();
  }
  void BackKey() override { ++backs; }
  DESCRIBE(CanvasHomeTest, UICanvas, setups)
};

// These are separate classes only so that the manager keys each one apart. The counters and the
// silent BackKey come from CanvasHomeTest.
class CanvasShopTest : public CanvasHomeTest {
  DESCRIBE(CanvasShopTest, CanvasHomeTest)
};
class CanvasQuestTest : public CanvasHomeTest {
  DESCRIBE(CanvasQuestTest, CanvasHomeTest)
};
// No test adds a template for this class, so it stands for a screen that cannot be made.
class CanvasNeverListed : public UICanvas {
  DESCRIBE(CanvasNeverListed, UICanvas)
};

// Known only through a markup source, never through AddTemplate, so finding it proves the
// catalogue look-up.
class CanvasProbe : public UICanvas {
  DESCRIBE(CanvasProbe, UICanvas)
};

using UIManagerTest = testing::ScreenFixture;

TEST_F(UIManagerTest, AScreenThatOnlyTheCatalogueCarriesIsFoundByItsClassNameAndOpens) {
  ember::Templates templates{"unused"};
  // The class name is matched without its folder: "Canvas/InGame/Probe" ends in "Probe", which
  // answers for CanvasProbe.
  templates.AddSource("Canvas/InGame/Probe", R"(<CanvasProbe id="Probe"/>)");
  UIManager::SetTemplates(&templates);
  StartManager();
  EXPECT_TRUE(manager->HasScreen<CanvasProbe>()) << "in a subfolder of Canvas/, by the last part of its name";
  EXPECT_FALSE(manager->HasScreen<CanvasNeverListed>());
  EXPECT_NE(OpenRunScreen<CanvasProbe>(), nullptr);
  EXPECT_TRUE(manager->IsOpened<CanvasProbe>());
  // Unlike OpenUI, which reports a missing template, the run-screen helper just returns null, so
  // callers must check the result.
  EXPECT_EQ(OpenRunScreen<CanvasNeverListed>(), nullptr) << "a screen not built yet is skipped, not reported";
  // The manager holds the address of a local through a static setter, so it has to be unset before
  // this test returns or later tests would reach a dead object.
  UIManager::SetTemplates(nullptr);
}

// A spin still rolling as the player leaves the run asks for the run's screens after their manager is gone.
TEST_F(UIManagerTest, ARunScreenAskedForAfterItsManagerIsGoneMakesNoNewManager) {
  // StartManager is deliberately not called. Were a manager alive here, the null results below
  // would say nothing about a run that has ended.
  ASSERT_EQ(UIManager::Find(), nullptr);
  EXPECT_EQ(OpenRunScreen<CanvasHomeTest>(), nullptr);
  EXPECT_EQ(GetRunScreen<CanvasHomeTest>(), nullptr);
  // This call is not checked on its own; the Find below covers all three helpers at once, since
  // any of them could have made a manager.
  PreloadRunScreen<CanvasHomeTest>();
  EXPECT_EQ(UIManager::Find(), nullptr) << "a manager made now would take the lobby's screens with it";
}

TEST_F(UIManagerTest, OpeningTwiceRunsSetupAndOpenTwiceAndKeepsOneBackEntryInPlace) {
  // The flag is the template's active state. An active template would count as opened as soon as
  // it was made, without going through Open.
  AddTemplate<CanvasHomeTest>(false);
  AddTemplate<CanvasShopTest>(false);
  StartManager();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  ASSERT_NE(home, nullptr);
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  EXPECT_EQ(manager->OpenUI<CanvasHomeTest>(), home) << "one instance per class";
  EXPECT_EQ(home->setups, 2);
  EXPECT_EQ(home->opens, 2);
  // Three opens leave two entries, home and then shop. The second open of home finds its entry and
  // leaves it at the bottom, which is why shop is still on top.
  EXPECT_EQ(manager->BackStackSize(), 2u);
  EXPECT_EQ(manager->BackTopUI(), shop) << "a screen already on the stack is not moved to the top";
  EXPECT_EQ(home->GetNode().Parent(), &main_parent) << "made under its layer's parent";
}

TEST_F(UIManagerTest, LookingNeverCreatesAndMissingTemplatesAreReported) {
  // The template is listed on purpose: a look or a close that did create something would have the
  // means to, so a child count of 0 means something.
  AddTemplate<CanvasHomeTest>();
  StartManager();
  EXPECT_FALSE(manager->IsLoaded<CanvasHomeTest>());
  manager->CloseUI<CanvasHomeTest>();
  EXPECT_FALSE(manager->IsOpened<CanvasHomeTest>());
  EXPECT_EQ(main_parent.ChildCount(), 0u) << "close and the looks make nothing";

  // Collecting starts here, after the looks, so the single report counted below can only come from
  // this OpenUI.
  ember::testing::ExpectReports reports;
  EXPECT_EQ(manager->OpenUI<CanvasNeverListed>(), nullptr);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_NE(
      reports.Reports()[0].find(
          "[UIManager] Missing canvas prefab reference for CanvasNeverListed. Assign it in canvasPrefabs."),
      std::string::npos);
  // A failed open must not leave a half-made node under the layer's parent.
  EXPECT_EQ(main_parent.ChildCount(), 0u);
}

TEST_F(UIManagerTest, AnActiveTemplateIsOpenedByGetAndPreloadLeavesItOff) {
  AddTemplate<CanvasHomeTest>(true);
  AddTemplate<CanvasShopTest>(true);
  StartManager();
  // GetUI only makes the instance. Because the template is active it shows at once and joins the
  // enabled list, yet Setup never ran, hence 0 setups below.
  CanvasHomeTest* home = manager->GetUI<CanvasHomeTest>();
  EXPECT_TRUE(manager->IsOpened<CanvasHomeTest>()) << "an active template counts as opened at once";
  EXPECT_EQ(manager->OpenCanvases(), std::vector<UICanvas*>{home});
  EXPECT_EQ(home->setups, 0);

  // The template is as active as the home one, but preloading switches the instance off, so it is
  // loaded without being opened or listed.
  CanvasShopTest* shop = manager->PreloadUI<CanvasShopTest>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(manager->IsLoaded<CanvasShopTest>());
  EXPECT_FALSE(manager->IsOpened<CanvasShopTest>());
  EXPECT_EQ(manager->OpenCanvases().size(), 1u) << "the preloaded screen is not enabled";

  // Only the parent goes off; the screen's own flag stays on. IsOpened therefore answers for the
  // whole chain of parents, not for the screen's node alone.
  main_parent.SetActive(false);
  EXPECT_TRUE(home->GetNode().ActiveSelf());
  EXPECT_FALSE(manager->IsOpened<CanvasHomeTest>()) << "an inactive layer parent hides it";
}

TEST_F(UIManagerTest, LayersAndTheLaterOfTwoTemplatesOfAClass) {
  AddTemplate<CanvasHomeTest>(false, ECanvasType::SubMain);
  CanvasHomeTest& later = AddTemplate<CanvasHomeTest>(false, ECanvasType::WorldSpace);
  // Marks the second template, so the value on the opened screen tells which of the two it was
  // made from.
  later.sortingLayer = 7;
  AddTemplate<CanvasShopTest>(false, ECanvasType::None);
  StartManager();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetNode().Parent(), &world_parent) << "the later template of a class wins";
  EXPECT_EQ(home->sortingLayer, 7);

  EXPECT_EQ(manager->OpenUI<CanvasShopTest>(), nullptr) << "layer None makes nothing";
  EXPECT_FALSE(manager->IsLoaded<CanvasShopTest>());
  EXPECT_EQ(manager->GetCanvasParent(ECanvasType::SubMain), &sub_parent);
  EXPECT_EQ(manager->GetCanvasParent(ECanvasType::None), nullptr);
  // None is a known layer and gives null, but a value that the manager has no layer for throws
  // instead of passing for None.
  EXPECT_THROW(manager->GetCanvasParent(static_cast<ECanvasType>(9)), std::out_of_range);
}

TEST_F(UIManagerTest, TheHeldBackKeyRunsTheTopScreensActionEachFrame) {
  AddTemplate<CanvasHomeTest>(false);
  AddTemplate<CanvasShopTest>(false);
  StartManager();
  Frame();  // an empty stack with the key held does nothing
  manager->SetBackKeyHeld(true);
  Frame();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  // The held key acts once in each frame, so three frames give the top screen three calls.
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(shop->backs, 3);
  EXPECT_EQ(home->backs, 0) << "only the top screen answers";
  manager->SetBackKeyHeld(false);
  Frame();
  EXPECT_EQ(shop->backs, 3);

  // Closing takes shop off the stack, so home becomes the one that answers.
  shop->CloseDirectly();
  EXPECT_EQ(manager->BackTopUI(), home);
  // A press sent through the input service lasts one frame, whereas SetBackKeyHeld goes on until
  // it is cleared. The key is no longer held here, so home gets exactly one call.
  EXPECT_TRUE(engine.Service<ember::ui::UiInput>().Back()) << "a single press counts for its frame";
  Frame();
  EXPECT_EQ(home->backs, 1);
  manager->ClearBackKey();
  EXPECT_EQ(manager->BackTopUI(), nullptr);
}

// A close button under `screen` at `path` (made of nested nodes) that closes it.
void AddCloseButton(UICanvas& screen, std::initializer_list<const char*> path) {
  ember::Node* node = &screen.GetNode();
  for (const char* name : path) node = &node->AddChild(name);
  auto& button = node->AddComponent<ember::ui::Button>();
  ember::Ref<UICanvas> target = &screen;
  // The subscription is tied to the screen's lifetime, and the handler still looks through the
  // reference before it closes anything.
  button.onClick.Add(ember::Lifetime(screen), [target] {
    if (UICanvas* live = target.Get()) live->CloseDirectly();
  });
}

TEST_F(UIManagerTest, APressOfBackClosesOnlyTheTopScreenThroughItsCloseButton) {
  AddTemplate<CanvasHomeTest>(false);
  AddTemplate<CanvasShopTest>(false);
  AddTemplate<CanvasQuestTest>(false);
  StartManager();
  ember::ui::UiInput& input = engine.Service<ember::ui::UiInput>();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  CanvasQuestTest* quest = manager->OpenUI<CanvasQuestTest>();
  AddCloseButton(*shop, {"header", "btnClose"});
  AddCloseButton(*quest, {"btnBack"});
  Frame();

  // With home, shop and quest stacked, this press reaches quest alone: its hook counts 1, then its
  // btnBack closes it.
  input.Back();
  Frame();
  EXPECT_FALSE(manager->IsOpened<CanvasQuestTest>());
  EXPECT_TRUE(manager->IsOpened<CanvasShopTest>()) << "one press, one screen";
  EXPECT_EQ(quest->backs, 1) << "the screen's own hook still runs first";

  // A screen switched off without closing leaves its entry; back goes to the newest one shown.
  manager->OpenUI<CanvasQuestTest>();
  // Quest was closed and opened again, so its entry is on top once more. Switching the node off
  // keeps that entry, and the press has to pass over it to reach shop.
  quest->EnableObject(false);
  input.Back();
  Frame();
  EXPECT_FALSE(manager->IsOpened<CanvasShopTest>());
  EXPECT_EQ(shop->backs, 1);

  // The home screen has no close button: back leaves it, however often.
  for (int i = 0; i < 3; ++i) {
    input.Back();
    Frame();
  }
  EXPECT_TRUE(manager->IsOpened<CanvasHomeTest>());
  // Exactly 3 also shows that neither of the earlier presses reached home while other screens were
  // above it.
  EXPECT_EQ(home->backs, 3);
}

// A panel shown over its screen (a hero's stats over the hero's page) has its own close button, drawn after
// the screen's: back closes the panel, and only the next press the screen.
TEST_F(UIManagerTest, BackClosesAPanelShownOverItsScreenBeforeTheScreen) {
  AddTemplate<CanvasShopTest>(false);
  StartManager();
  ember::ui::UiInput& input = engine.Service<ember::ui::UiInput>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  AddCloseButton(*shop, {"screen", "header", "btnClose"});
  ember::Node& panel = shop->GetNode().AddChild("statsPanel");
  auto& close =
      panel.AddChild("panel").AddChild("header").AddChild("btnClose").AddComponent<ember::ui::Button>();
  // This handler hides the panel's node and leaves the screen alone, so each press can be told
  // apart by what it closed.
  close.onClick.Add(ember::Lifetime(panel), [&panel] { panel.SetActive(false); });
  Frame();

  input.Back();
  Frame();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(manager->IsOpened<CanvasShopTest>()) << "the screen stays under its panel";
  // The panel's button still exists but is no longer shown, so the choice falls back to the
  // screen's own button.
  input.Back();
  Frame();
  EXPECT_FALSE(manager->IsOpened<CanvasShopTest>());
}

TEST_F(UIManagerTest, BackLeavesThePopUpUnderTheBusyOverlayOrTheOfflineNotice) {
  AddTemplate<CanvasHomeTest>(false);
  AddTemplate<CanvasShopTest>(false);
  StartManager();
  ember::ui::UiInput& input = engine.Service<ember::ui::UiInput>();
  manager->OpenUI<CanvasHomeTest>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  AddCloseButton(*shop, {"btnClose"});
  // The overlays stand apart from the stack, as the start-up shows them.
  ember::Node& overlays = scene.AddChild("Startup");
  ember::Node& busy = overlays.AddChild("CanvasLoading");
  busy.AddComponent<CanvasLoading>();
  ember::Node& notice = overlays.AddChild("CanvasNoticeNoInternet");
  // Switched off before its component is added, so only the busy overlay is up at first.
  notice.SetActive(false);
  notice.AddComponent<CanvasNoticeNoInternet>();
  Frame();

  for (ember::Node* shown : {&busy, &notice}) {
    // Exactly one overlay is shown in each pass, so each must hold the key by itself.
    busy.SetActive(shown == &busy);
    notice.SetActive(shown == &notice);
    input.Back();
    Frame();
    EXPECT_TRUE(manager->IsOpened<CanvasShopTest>()) << shown->Name() << " holds the key";
    // The hook must not run either: an overlay stops the press before it reaches the screen, not
    // just before the close button.
    EXPECT_EQ(shop->backs, 0);
  }
  // The last pass left busy off and the notice on, so this one call clears both.
  notice.SetActive(false);
  input.Back();
  Frame();
  EXPECT_FALSE(manager->IsOpened<CanvasShopTest>()) << "with both gone back closes the pop-up again";
}

TEST_F(UIManagerTest, OpeningTheShopClosesOnlyTheScreensThatAskForIt) {
  AddTemplate<CanvasHomeTest>(false).closeOnOpenShop = true;
  AddTemplate<CanvasShopTest>(false);
  // The flagged screens stand on both sides of the unflagged shop in opening order. A walk over
  // the enabled list that skipped an entry as it closed another would show up here.
  AddTemplate<CanvasQuestTest>(false).closeOnOpenShop = true;
  StartManager();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  CanvasQuestTest* quest = manager->OpenUI<CanvasQuestTest>();
  manager->CloseForOpenShop();
  EXPECT_FALSE(home->GetNode().ActiveSelf());
  EXPECT_FALSE(quest->GetNode().ActiveSelf());
  EXPECT_TRUE(shop->GetNode().ActiveSelf());
  EXPECT_EQ(manager->OpenCanvases(), std::vector<UICanvas*>{shop});
}

TEST_F(UIManagerTest, ASceneLoadForgetsEveryScreenAndTheNextOpenMakesANewOne) {
  AddTemplate<CanvasHomeTest>(false);
  StartManager();
  // Held through a reference, not a raw pointer, so it can still be asked about after the screen
  // is destroyed.
  ember::Ref<CanvasHomeTest> first = manager->OpenUI<CanvasHomeTest>();
  manager->CleanUp();
  EXPECT_FALSE(manager->IsLoaded<CanvasHomeTest>());
  EXPECT_EQ(manager->BackTopUI(), nullptr) << "a destroyed screen on the stack counts as none";
  // The look-up and the back stack answer right after CleanUp; the reference and the enabled list
  // are checked only once a frame has passed.
  Frame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(manager->OpenCanvases().empty());
  CanvasHomeTest* second = manager->OpenUI<CanvasHomeTest>();
  ASSERT_NE(second, nullptr);
  // A reused screen would stand at 2 setups, so 1 proves a new object.
  EXPECT_EQ(second->setups, 1);
}

TEST_F(UIManagerTest, CloseAllAndDelayedClosesWaitForTheNextDelayedCall) {
  AddTemplate<CanvasHomeTest>(false);
  AddTemplate<CanvasShopTest>(false);
  StartManager();
  CanvasHomeTest* home = manager->OpenUI<CanvasHomeTest>();
  CanvasShopTest* shop = manager->OpenUI<CanvasShopTest>();
  // The delay is 0.5 s: after 0.3 s the screen is still up, and after 0.6 s it is gone.
  manager->CloseUI<CanvasShopTest>(0.5f);
  Frames(0.3);
  EXPECT_TRUE(shop->GetNode().ActiveSelf());
  Frames(0.3);
  EXPECT_FALSE(shop->GetNode().ActiveSelf());
  // Even without a delay the closes wait for the next frame, so a caller may not count on the
  // screens being off when CloseAll returns.
  manager->CloseAll();
  EXPECT_TRUE(home->GetNode().ActiveSelf()) << "nothing closes inside the call";
  Frame();
  EXPECT_FALSE(home->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace emberwall
