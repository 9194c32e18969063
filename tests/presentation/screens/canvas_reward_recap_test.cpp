// The reward recap reveals its cells one by one with a rising sound, drops heroes for their own screen, and
// on a tap hands its rewards to the burst, which flies icons to registered counters or fades them out.
#include "presentation/screens/canvas_reward_recap.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/game_events.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "screen_fixture.h"

namespace emberwall {
namespace {

// The sound player is a plain function pointer and can capture nothing, so the running fixture
// lends its own list through this global.
std::vector<float>* pitches = nullptr;
void RecordSound(EAudioType, float pitch) { pitches->push_back(pitch); }

GameResourcePtr Res(EResourceType type, double amount) {
  return std::make_shared<GameResource>(type, BigNumber(amount));
}
GameResourcePtr Hero(const std::string& id) { return std::make_shared<GameResourceHero>(id, BigNumber(1)); }

// Builds both screen templates by hand, starts the manager and opens the recap, so each test
// begins with an open recap and nothing shown in it.
struct RewardRecapTest : testing::ScreenFixture {
  std::vector<float> heard;
  std::vector<std::string> heroes;
  SignalEvent<ShowHeroNewSignal>::Handle hero_listener;
  CanvasRewardRecap* recap = nullptr;

  RewardRecapTest() {
    pitches = &heard;
    CanvasRewardRecap::SetSoundPlayer(&RecordSound);
    // The event outlives the fixture and the listener captures this, so the handle is kept and
    // removed in the destructor.
    hero_listener =
        GameEvents::OnShowHeroNew().Add([this](ShowHeroNewSignal s) { heroes.push_back(s.heroId); });
    CanvasRewardRecap& recap_template = AddTemplate<CanvasRewardRecap>(false);
    ember::Node& node = recap_template.GetNode();
    recap_template.poolController = &node.AddChild("pool").AddComponent<GameObjectPoolController>();
    ember::Node& cell = node.AddChild("cell");
    // The cell itself and its root are separate nodes: the recap reveals a cell by switching on
    // the root, which is what Revealed counts.
    cell.AddComponent<UIGameResource>().tfRoot = &cell.AddChild("root");
    cell.SetActive(false);
    recap_template.cellPrefab = &cell;
    recap_template.cellParent = &node.AddChild("cells");
    recap_template.delayBetweenAppear = 0.2f;
    CanvasBustingResource& burst_template = AddTemplate<CanvasBustingResource>(false);
    ember::Node& burst_node = burst_template.GetNode();
    burst_template.pool = &burst_node.AddChild("pool").AddComponent<GameObjectPoolController>();
    ember::Node& icon = burst_node.AddChild("icon");
    icon.AddComponent<UIBustingGameResource>();
    icon.SetActive(false);
    burst_template.iconPrefab = &icon;
    burst_template.iconParent = &burst_node.AddChild("icons");
    burst_template.tfCenter = &burst_node.AddChild("centre");
    // The most icons one reward can throw, which the icon counts in the tests depend on.
    burst_template.amount = 5;
    // Both templates must be complete before the manager starts and the recap is opened from its
    // template.
    StartManager();
    recap = manager->OpenUI<CanvasRewardRecap>();
  }
  ~RewardRecapTest() override {
    GameEvents::OnShowHeroNew().Remove(hero_listener);
    CanvasRewardRecap::SetSoundPlayer(nullptr);
  }
  int Revealed() const {
    int shown = 0;
    // Empty slots count as nothing, and each active root adds one.
    for (const auto& cell : recap->uiGameResources) shown += cell && cell->tfRoot->ActiveSelf();
    return shown;
  }
  // Lists just the icons still in use. Landed or faded icons are switched off but stay in the
  // pool, so the pool's size counts every icon ever made, while this counts those on screen.
  std::vector<UIBustingGameResource*> Icons() {
    std::vector<UIBustingGameResource*> flying;
    auto* burst = manager->GetUI<CanvasBustingResource>();
    for (const auto& node : burst->pool->ObjectList())
      if (node && node->ActiveSelf()) flying.push_back(node->GetComponent<UIBustingGameResource>());
    return flying;
  }
};

TEST_F(RewardRecapTest, RevealsCellsApartWithRisingPitchAndDropsHeroes) {
  // Four rewards come in and three cells are made: the hero goes out as a signal for its own
  // screen.
  recap->ShowRewardRecap(GameResourceList{Res(EResourceType::Gold, 100), Hero("archer"),
                                          Res(EResourceType::Gem, 3), Res(EResourceType::Energy, 5)});
  EXPECT_EQ(heroes, std::vector<std::string>{"archer"});
  ASSERT_EQ(recap->uiGameResources.size(), 3u);
  EXPECT_EQ(Revealed(), 0);  // one frame passes first
  Frame();
  Frame();
  EXPECT_EQ(Revealed(), 1);
  // The delay between cells is 0.2 s, so this wait brings the second one and the next wait the
  // third.
  Frames(0.2);
  EXPECT_EQ(Revealed(), 2);
  Frames(0.25);
  EXPECT_EQ(Revealed(), 3);
  ASSERT_EQ(heard.size(), 3u);
  // The pitch goes up by a tenth with each cell.
  EXPECT_FLOAT_EQ(heard[1], 1.1f);
  EXPECT_FLOAT_EQ(heard[2], 1.2f);
}

TEST_F(RewardRecapTest, ATapMidRevealStopsItAndStillBurstsEveryReward) {
  recap->ShowRewardRecap(GameResourceList{Res(EResourceType::Gem, 3), Res(EResourceType::Gold, 1000)});
  int closes = 0;
  // Wraps the action the showing has just installed, which does the hand-over to the burst, so it
  // must come after ShowRewardRecap. The capture copies the old action before the assignment
  // replaces it, so the inner call does not call itself.
  recap->OnCloseAction = [&closes, inner = recap->OnCloseAction] {
    ++closes;
    inner();
  };
  Frames(2.0 / 60);
  // Two frames have revealed one of the two cells. The close has to stop the rest, so after 1.6 s
  // more there is still one sound.
  recap->Close();
  Frames(1.6);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(recap->GetNode().ActiveSelf());
  // The first reward's 3 lowers the count for the 1,000 gold as well.
  EXPECT_EQ(Icons().size(), 0u);  // all landed and hid by now
  auto* burst = manager->GetUI<CanvasBustingResource>();
  // The gem reward of 3 throws 3 icons, and that lower count carries over to the gold: 3 and 3
  // make 6, where a fresh count would give 3 and 5.
  EXPECT_EQ(burst->pool->ObjectList().size(), 6u);
}

TEST_F(RewardRecapTest, NothingToShowClosesAtOnceAndAShowingDropsTheOldAction) {
  int ran = 0;
  recap->ShowRewardRecap(Res(EResourceType::Gold, 10));
  recap->OnCloseAction = [&ran] { ++ran; };
  // With heroes alone no cell is left to show, so the recap closes in the same call. The action
  // set for the previous showing is dropped without being run.
  recap->ShowRewardRecap(GameResourceList{Hero("mage"), Hero("")});
  EXPECT_EQ(heroes, std::vector<std::string>{"mage"});  // a hero with no id raises nothing
  EXPECT_FALSE(recap->GetNode().ActiveSelf());
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(recap->uiGameResources.empty());
}

TEST_F(RewardRecapTest, IconsFlyToTheirCounterOrFadeWhereNoneIsRegistered) {
  auto* burst = manager->OpenUI<CanvasBustingResource>();
  // Gold is given a place to fly to and the other types are not, so the essence icons have to fade
  // where they are.
  burst->SetupDictionary(EResourceType::Gold, {300, 800});
  burst->ShowResourceReward(Res(EResourceType::Gold, 1000));
  burst->ShowResourceReward(Res(EResourceType::Essence, 2));
  burst->ShowResourceReward(Res(EResourceType::Gem, 0));
  // Taken while the icons are still active, since Icons would no longer list them once they land
  // and hide.
  auto icons = Icons();
  // Gold gives the full 5, essence 2 gives 2 and a reward of 0 gives none, which makes 7.
  ASSERT_EQ(icons.size(), 7u);
  // At 0.4 s all are still on their way, and by 1.6 s all have finished and been switched off.
  Frames(0.4);
  for (auto* icon : icons) EXPECT_TRUE(icon->GetNode().ActiveSelf());
  Frames(1.2);
  EXPECT_TRUE(Icons().empty());
  // The gold was shown first, so the first five icons are its own. They keep their last position
  // after hiding, which must be the counter's.
  for (int i = 0; i < 5; ++i) {
    ember::Vec2 landed = icons[i]->GetNode().WorldPosition();
    EXPECT_NEAR(landed.x, 300, 1);
    EXPECT_NEAR(landed.y, 800, 1);
  }
  // The faded ones are whole again for their next life.
  EXPECT_FLOAT_EQ(icons[6]->imgResource ? icons[6]->imgResource->color.a : 1.0f, 1.0f);
}

}  // namespace
}  // namespace emberwall
