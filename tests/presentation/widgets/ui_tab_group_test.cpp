// Tab bars: unlocking, wiring the clicks, the selection look after the screen's handler, and kept contents.
#include "presentation/widgets/ui_tab_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/data/templates.h"

namespace emberwall {
namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own engine and an empty
// scene. The scene is created through the engine, so the engine has to be declared first.
struct TabTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");

  // Builds a tab by hand under the bar, named after its enum value. The locked flag has to reach
  // three places that must agree: isLocked, whether the button takes clicks, and whether the lock
  // node is active.
  template <typename TButton, typename T>
  TButton& MakeTab(ember::Node& parent, T tab, bool locked) {
    ember::Node& node = parent.AddChild(std::string(ember::EnumName(tab)));
    TButton& button = node.template AddComponent<TButton>();
    button.tab = tab;
    button.isLocked = locked;
    button.btnTab = &node.template AddComponent<ember::ui::Button>();
    button.btnTab->SetInteractable(!locked);
    // Both images sit on child nodes of their own, because Shown reads the active flag of the
    // image's node. On the tab's own node, hiding an image would switch the whole tab off.
    button.imgDeselect = &node.AddChild("off").template AddComponent<ember::ui::Image>();
    button.imgSelect = &node.AddChild("on").template AddComponent<ember::ui::Image>();
    button.goLock = &node.AddChild("lock");
    button.goLock->SetActive(locked);
    return button;
  }
  static bool Shown(const ember::Ref<ember::ui::Image>& image) { return image->GetNode().ActiveSelf(); }
};

TEST_F(TabTest, SetupUnlocksOnlyTheListedTabsAndALockedTabIgnoresClicks) {
  ember::Node& bar_node = scene.AddChild("Bar");
  auto& bar = bar_node.AddComponent<UITabDungeonGroupButton>();
  auto& daily = MakeTab<UITabDungeonButton>(bar_node, ETabDungeon::Daily, true);
  auto& adventure = MakeTab<UITabDungeonButton>(bar_node, ETabDungeon::Adventure, true);
  bar.uiTabButtons = {&daily, &adventure};
  // Both tabs start locked and only Daily is listed, so Setup has to open one and leave the other
  // as it was.
  bar.tabsUnlocked = {ETabDungeon::Daily};
  bar.Setup();
  std::vector<ETabDungeon> chosen;
  bar.SetupUITabButton([&chosen](ETabDungeon tab) { chosen.push_back(tab); });
  EXPECT_TRUE(daily.BtnTab()->IsInteractable());
  EXPECT_FALSE(daily.goLock->ActiveSelf());
  EXPECT_FALSE(adventure.BtnTab()->IsInteractable());
  EXPECT_TRUE(adventure.goLock->ActiveSelf());
  // The locked tab is clicked first. If that click got through, the list would hold Adventure and
  // then Daily, and the comparison below would fail.
  adventure.BtnTab()->Click();
  daily.BtnTab()->Click();
  EXPECT_EQ(chosen, std::vector<ETabDungeon>{ETabDungeon::Daily});
  EXPECT_TRUE(Shown(daily.imgSelect));
  EXPECT_FALSE(Shown(daily.imgDeselect));
  EXPECT_FALSE(adventure.selected) << "a locked tab keeps its look";
}

TEST_F(TabTest, TheScreensHandlerRunsBeforeTheLookChanges) {
  ember::Node& bar_node = scene.AddChild("Bar");
  auto& bar = bar_node.AddComponent<UITabQuestGroupButton>();
  for (ETabQuest tab : {ETabQuest::Daily, ETabQuest::Weekly, ETabQuest::Achievement})
    bar.uiTabButtons.push_back(&MakeTab<UITabQuestButton>(bar_node, tab, false));
  ETabQuest current = ETabQuest::Daily;
  // Starts as true, so the check for false passes only if the handler ran and saw Weekly not yet
  // selected.
  bool weekly_selected_in_handler = true;
  int opened = 0;
  bar.SetupUITabButton([&](ETabQuest tab) {
    weekly_selected_in_handler = bar.uiTabButtons[1]->selected;
    // Returns early for the tab already open, so opened counts changes of tab and not calls of the
    // handler.
    if (tab == current) return;
    current = tab;
    ++opened;
  });
  bar.OnClickSelectTab(ETabQuest::Weekly);
  EXPECT_FALSE(weekly_selected_in_handler);
  EXPECT_EQ(current, ETabQuest::Weekly);
  std::vector<bool> looks;
  // A tab counts as selected only with its "on" image shown and its "off" image hidden. Showing
  // both or neither gives false.
  for (const auto& tab : bar.uiTabButtons) looks.push_back(Shown(tab->imgSelect) && !Shown(tab->imgDeselect));
  EXPECT_EQ(looks, (std::vector<bool>{false, true, false}));
  bar.OnClickSelectTab(ETabQuest::Weekly);
  EXPECT_EQ(opened, 1) << "the current tab opens nothing";
  EXPECT_TRUE(bar.uiTabButtons[1]->selected) << "and its look is set again";

  // Passing false is what locks the tab: both images go and the lock node shows.
  bar.uiTabButtons[1]->LockTab(false);
  EXPECT_FALSE(Shown(bar.uiTabButtons[1]->imgSelect));
  EXPECT_FALSE(Shown(bar.uiTabButtons[1]->imgDeselect));
  EXPECT_TRUE(bar.uiTabButtons[1]->goLock->ActiveSelf());
}

TEST_F(TabTest, PlainButtonsPassTheirIndexAsTheTabAndTheMarkerMovesUnderTheChosenOne) {
  ember::Node& bar_node = scene.AddChild("Bar");
  auto& bar = bar_node.AddComponent<UITabProfileGroupButton>();
  // The order matters, since a button's place in the list becomes the tab value: index 2 arrives
  // in the handler as Frame.
  for (const char* name : {"None", "Avatar", "Frame"})
    bar.tabButtons.push_back(&bar_node.AddChild(name).AddComponent<ember::ui::Button>());
  bar.imgSelect = &bar.tabButtons[1]->GetNode().AddChild("marker").AddComponent<ember::ui::Image>();
  std::vector<ETabProfile> chosen;
  bar.SetupButton([&chosen](ETabProfile tab) { chosen.push_back(tab); });
  // A click on the button reaches the handler only, while OnClickButton below calls the handler
  // and also moves the marker. That is why Frame ends up in the list twice.
  bar.tabButtons[2]->Click();
  EXPECT_EQ(bar.imgSelect->GetNode().Parent(), &bar.tabButtons[1]->GetNode())
      << "a plain click leaves the marker";
  bar.OnClickButton(ETabProfile::Frame);
  EXPECT_EQ(bar.imgSelect->GetNode().Parent(), &bar.tabButtons[2]->GetNode());
  EXPECT_EQ(chosen, (std::vector<ETabProfile>{ETabProfile::Frame, ETabProfile::Frame}));
}

TEST_F(TabTest, ATabsContentIsMadeOnceAndKept) {
  ember::Templates templates("unused");  // templates given in code only
  templates.AddSource("Tabs/Daily", R"(<Node id="daily"/>)");
  ember::Node& container = scene.AddChild("Container");
  // Left empty, so the first OpenTab has to make the content and store it here. The weekly content
  // already exists.
  ember::Ref<ember::Node> daily;
  ember::Ref<ember::Node> weekly = &container.AddChild("weekly");
  int resets = 0;
  auto reset = [&resets](ember::Node&) { ++resets; };
  EXPECT_TRUE(OpenTab(templates, daily, "Tabs/Daily", container, {daily, weekly}, reset));
  EXPECT_FALSE(weekly->ActiveSelf());
  EXPECT_EQ(resets, 1);
  // Puts the screen in the state it has after a switch to the weekly tab, so the second call has
  // to bring daily back.
  daily->SetActive(false);
  weekly->SetActive(true);
  ember::Node* first = daily.Get();
  EXPECT_FALSE(OpenTab(templates, daily, "Tabs/Daily", container, {daily, weekly}, reset));
  EXPECT_EQ(daily.Get(), first);
  EXPECT_TRUE(daily->ActiveSelf());
  // One child is the weekly node added by hand and the other is daily. A second copy of daily
  // would make three.
  EXPECT_EQ(container.ChildCount(), 2u);
}

}  // namespace
}  // namespace emberwall
