// The win screen shows the merged rewards and the waves cleared; nothing reaches the wallet before the player
// leaves; the bonus doubles only the mode's bonus resource; quitting on the screen pays what it offers, once.
#include "battle/ui/result/canvas_win.h"

#include <gtest/gtest.h>

#include <map>

#include "../../../presentation/baked_sounds.h"
#include "battle/flow/game_manager.h"
#include "battle/ui/result/run_rewards_at_quit.h"
#include "battle/ui/result/ui_navigation.h"
#include "engine/audio/audio.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/settings/presentation_settings.h"
#include "result_screen_fixture.h"

namespace emberwall {
namespace {

using testing::Res;
using testing::Wallet;

// Each test feeds a sample result to an opened win screen and follows the rewards from the shown
// rows to the wallet. The sample is 100 gold, 4 potions and 50 gold with 10 of 10 waves, set up by
// Open() once the extra buttons are wired onto the template. Rewards can be paid by the level as
// it ends, by the screen after a bonus, or by the quit routine, and the level's granted state
// keeps these from paying the same part twice. The last test swaps in three different reward types
// and listens to the sounds of the rows.
struct CanvasWinTest : testing::ResultScreenFixture<CanvasWin> {
  CanvasWinTest() {
    ember::Node& node = made.GetNode();
    made.btnContinueTutorial = &AddButton(node, "btnContinueTutorial");
    ember::Node& nav = node.AddChild("navFortress");
    auto& fortress = nav.AddComponent<UINavigation>();
    fortress.btnNav = &AddButton(nav, "btn");
    made.navFortress = &fortress;
    Open(EResourceType::Potion, 4, 10, 10);
  }
};

TEST_F(CanvasWinTest, ShowsOneRowARewardTypeAndTheWavesClearedAndPaysNothingYet) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  const double before = Wallet(EResourceType::Gold);
  screen->SetResult(result);
  Frames(1);
  ASSERT_EQ(screen->Rewards().size(), 2u);
  EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Gold), 150);
  EXPECT_EQ(screen->RewardCells().size(), 2u);
  EXPECT_EQ(screen->txtWave->Text(), "10/10");
  EXPECT_FALSE(screen->navFortress->GetNode().ActiveSelf()) << "a campaign win has no fortress shortcut";
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

TEST_F(CanvasWinTest, TheWavesClearedShowTheirCountInEveryModeThatHasWaves) {
  struct Case {
    EGamePlayMode mode;
    bool shown;
  };
  for (Case c : {Case{EGamePlayMode::Campaign, true}, Case{EGamePlayMode::Crowmission, true},
                 Case{EGamePlayMode::BossRaid, false}}) {
    GameManager::Ins().ChangeGameState(EGameState::GamePlay, c.mode);
    // The loop reuses one label, so without this reset the "10/10" left by the campaign round
    // would let the next mode pass without writing anything.
    screen->txtWave->SetText("0/0");
    screen->SetResult(result);
    EXPECT_EQ(screen->txtWave->GetNode().ActiveSelf(), c.shown) << ember::EnumName(c.mode);
    if (c.shown) EXPECT_EQ(screen->txtWave->Text(), "10/10") << ember::EnumName(c.mode);
  }
}

// Campaign turns 150 gold into 300 and leaves 4 potions; the archives turn 4 potions into 8 and
// leave the gold at 150.
TEST_F(CanvasWinTest, TheBonusDoublesTheModesBonusResourceOnly) {
  struct Case {
    EGamePlayMode mode;
    double gold, potion;
  };
  for (Case c : {Case{EGamePlayMode::Campaign, 300, 4}, Case{EGamePlayMode::SpellCasterArchives, 150, 8}}) {
    GameManager::Ins().ChangeGameState(EGameState::GamePlay, c.mode);
    // Setting the result again also has to undo the previous round's bonus, or the second case
    // would begin with 300 gold and a locked continue button.
    screen->SetResult(result);
    screen->ClaimBonus();
    EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Gold), c.gold) << ember::EnumName(c.mode);
    EXPECT_DOUBLE_EQ(RewardOf(EResourceType::Potion), c.potion) << ember::EnumName(c.mode);
    ASSERT_TRUE(result.rewards);
    // The bonus must work on the screen's own rows. Had it doubled the shared result in place,
    // this first row would read 200.
    EXPECT_DOUBLE_EQ((*result.rewards)[0]->GetAmount().ToDouble(), 100) << "the level's own rows stay";
    EXPECT_FALSE(screen->btnContinue->IsInteractable()) << "no second way out";
  }
}

TEST_F(CanvasWinTest, QuittingOnTheScreenPaysWhatItOffersOnceAndALeftScreenPaysNoMore) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  // The quit routine pays for a level that has ended, so the end status must be set first; the
  // test that leaves it out expects no payment.
  ASSERT_TRUE(level.TrySetEndLevelStatus(ELevelStatus::Win));
  screen->SetResult(result);
  screen->ClaimBonus();
  const double before = Wallet(EResourceType::Gold);
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300) << "the doubled gold the screen showed";
  EXPECT_TRUE(level.AreRewardsGranted());
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300) << "nothing twice";
}

// The level pays 100 + 50 = 150 at its end. The claim raises the shown gold to 300, and the screen
// then owes the missing 150. Paying the full double on top would make 450.
TEST_F(CanvasWinTest, TheBonusOfALevelThatPaidAsItEndedPaysTheAddedPartAlone) {
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::GoldenDwarfWarehouse);
  // Taken before the level's own payment, so the difference covers both halves.
  const double before = Wallet(EResourceType::Gold);
  ASSERT_TRUE(level.TrySetEndLevelStatus(ELevelStatus::Win));
  ASSERT_TRUE(level.GrantUnpaidRewards(*result.rewards));  // a gate pays with its end's save
  screen->SetResult(result);
  screen->ClaimBonus();
  // The bonus is paid after the screen's delay, so the frames must run past it before the wallet
  // is read.
  Frames(screen->delaySeconds + 0.5);
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300)
      << "the gold once, then its double's other half";
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold) - before, 300) << "nothing twice";
}

TEST_F(CanvasWinTest, QuittingBeforeTheLevelEndsPaysNothing) {
  screen->SetResult(result);
  const double before = Wallet(EResourceType::Gold);
  GrantUnpaidRunRewardsAtQuit();
  EXPECT_DOUBLE_EQ(Wallet(EResourceType::Gold), before);
  EXPECT_FALSE(level.AreRewardsGranted());
}

using testing::BakedSounds;

// Heard through the real audio service and mixer, each row's sound a tenth higher than the one before.
TEST_F(CanvasWinTest, EachRewardRowPlaysTheRewardSoundATenthHigher) {
  if (BakedSounds().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  // No output device is opened; the loop below moves the audio forward by hand.
  ember::Audio audio({.sounds = BakedSounds(), .open_device = false});
  auto table = std::make_shared<AudioClipTable>();
  table->audioDataConfigs = {{EAudioType::PickCard, "pick_card"}};
  PresentationSettings::Current().soundFxSetting.Set(true);
  AudioMixerManager& sounds = AudioMixerManager::Ins();
  sounds.SetAudio(&audio);
  // The mixer is a singleton that outlives this test, while the audio is a local. Declared after
  // the audio, this guard is destroyed before it, so the mixer lets go of the pointer first, even
  // when an ASSERT returns early.
  struct Unhook {
    ~Unhook() { AudioMixerManager::Ins().SetAudio(nullptr); }
  } unhook;
  sounds.SetTables(table);
  sounds.Init();
  screen->mySoundID = EAudioType::PickCard;
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  // Three different types, so nothing merges and three rows each play a sound.
  result.rewards = std::make_shared<GameResourceList>(GameResourceList{
      Res(EResourceType::Gold, 100), Res(EResourceType::Gem, 5), Res(EResourceType::Potion, 2)});
  screen->SetResult(result);
  // Keyed by voice id, so a voice that sounds over many frames counts once, and emplace keeps the
  // pitch it was first seen with. The pitches are later read in id order, which relies on ids
  // rising as voices start.
  std::map<ember::VoiceId, float> heard;
  // 90 steps of 1/60 give the audio 1.5 seconds, ample for three rows set 0.1 seconds apart.
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    audio.Update(1.0 / 60);
    for (const ember::VoiceInfo& voice : audio.Voices())
      if (voice.key == "pick_card") heard.emplace(voice.id, voice.pitch);
  }
  std::vector<float> pitches;
  for (const auto& [id, pitch] : heard) pitches.push_back(pitch);
  ASSERT_EQ(pitches.size(), 3u);
  EXPECT_FLOAT_EQ(pitches[0], 1.0f);
  EXPECT_FLOAT_EQ(pitches[1], 1.1f);
  EXPECT_FLOAT_EQ(pitches[2], 1.2f);
}

}  // namespace
}  // namespace emberwall
