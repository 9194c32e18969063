// The golem offer answers once: it declines by itself when its countdown of game time runs out, and a tap
// accepts it for good.
#include "battle/ui/ui_notification_golem_challenge.h"

#include <gtest/gtest.h>

#include "battle/waves/golem_challenge_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/event_dispatcher.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

struct GolemOfferTest : testing::RunUiFixture {
  UINotificationGolemChallenge* offer = nullptr;
  int accepted = 0;
  int declined = 0;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners;

  GolemOfferTest() {
    ember::Node& node = scene.AddChild("Offer");
    node.SetActive(false);
    offer = &node.AddComponent<UINotificationGolemChallenge>();
    ember::Node& root = node.AddChild("root");
    offer->tfRoot = &root;
    offer->btnAccept = &root.AddComponent<ember::ui::Button>();
    offer->imgGolemIcon = &AddImage(root, "icon");
    offer->imgMask = &AddImage(root, "mask");
    offer->txtInGameResourceAmount = &AddLabel(root, "reward");
    offer->txtTimeToHide = &AddLabel(root, "time");
    for (auto [id, counter] : {std::pair{EventID::GolemChallengeAccepted, &accepted},
                               std::pair{EventID::GolemChallengeDeclined, &declined}}) {
      listeners.emplace_back(
          id, EventDispatcher::Instance().RegisterListener(id, [counter](const std::any&) { ++*counter; }));
    }
  }
  ~GolemOfferTest() override {
    for (auto& [id, handle] : listeners) EventDispatcher::Instance().RemoveListener(id, handle);
  }
  void Show() {
    offer->Setup(GolemChallengeData("stone_golem", "stone_golem",
                                    InGameResource(EInGameResourceType::Spirit, BigNumber(5)), 1));
    Frame();
  }
};

TEST_F(GolemOfferTest, UnansweredItDeclinesOnceWhenItsGameTimeRunsOut) {
  Show();
  EXPECT_EQ(offer->txtTimeToHide->Text(), "00:10");
  EXPECT_EQ(offer->txtInGameResourceAmount->Text(), "<sprite index=10>+5");
  Frames(9.5);
  EXPECT_TRUE(offer->GetNode().ActiveSelf());
  EXPECT_EQ(offer->txtTimeToHide->Text(), "00:01") << "whole seconds, rounded up";
  Frames(1);
  EXPECT_FALSE(offer->GetNode().ActiveSelf());
  Frames(5);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(accepted, 0);
}

// The accept button stayed live during the accept animation: a second tap sent a second golem, and a tap in
// the last moment both declined and accepted.
TEST_F(GolemOfferTest, TheFirstTapAcceptsAndStopsTheCountdownLaterTapsDoNothing) {
  Show();
  Frames(9.8);
  offer->btnAccept->Click();
  offer->OnClickStartGolemChallenge();
  Frames(2);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(declined, 0);
  EXPECT_FALSE(offer->GetNode().ActiveSelf());

  Show();
  EXPECT_EQ(offer->tfRoot->Scale().x, 1) << "the next offer shows at full size";
  EXPECT_TRUE(offer->btnAccept->IsInteractable());
}

}  // namespace
}  // namespace emberwall
