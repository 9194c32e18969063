/*
 * Scripts the first tutorial as an ordered list of small step objects that the runner plays one at
 * a time. A step sets the scene when it starts, then ends through a polled condition, a delayed
 * routine or a button listener, each of which asks the manager to complete it. Steps hand state on
 * through the manager (session, flags, cached enemies, the dragon lord's figure) and through the
 * screen and game themselves: a button, a pause or a hero block set by one step is often undone
 * several steps later. Moving or removing a step therefore means checking what its neighbours rely
 * on.
 */
#include "battle/tutorials/tutorial_game_play1_steps.h"

#include <string>

#include "battle/board/character_group.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/boss_raid_dragon_lord.h"
#include "battle/enemies/dragon_lord_human_form.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/flow/tutorial_level_manager.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/run/user_in_game_resource_manager.h"
#include "battle/tutorials/canvas_tutorial_game_play_v2.h"
#include "battle/tutorials/canvas_tutorial_highlight_world_space.h"
#include "battle/tutorials/game_play_tutorial_screens.h"
#include "battle/tutorials/merge_lesson_cell.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_wave_steps.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_hero_in_game_option.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/ui_in_game_card.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/tutorial_mob_manager.h"
#include "config/game_theme_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_spin_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/event_dispatcher.h"
#include "foundation/localization.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::TutorialGamePlayTut1 {

namespace {

using RoutineOwner = ember::Ref<ember::Component>;
using namespace GamePlayTutorial;

// Steps use Ins() because the manager is what runs them; a callback handed to another screen uses
// Find() instead, as it may fire later.
TutorialGamePlay1Manager& Manager() { return TutorialGamePlay1Manager::Ins(); }

CanvasTutorialHighlightWorldSpace* BoardOverlay() {
  // The result may be null, and the steps test it at each use instead of keeping the pointer.
  return GetRunScreen<CanvasTutorialHighlightWorldSpace>();
}
CanvasTutorialHighlightWorldSpace* OpenBoardOverlay() {
  return OpenRunScreen<CanvasTutorialHighlightWorldSpace>();
}
void CloseBoardOverlay() {
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasTutorialHighlightWorldSpace>();
}

// ---- Step 0: wave 1 walks in and stops short of the wall

class FirstWaveSpawnTutorial final : public FirstWaveSpawnStep<TutorialGamePlay1Manager> {
 public:
  // The string given to the base is the name that CompleteCurrentStepIf() compares, so renaming a
  // step class also means looking at the code that completes it by name.
  FirstWaveSpawnTutorial() : FirstWaveSpawnStep("FirstWaveSpawnTutorial") {}

 protected:
  void AfterSpawn() override {
    Manager().SetSession(ETutorialSession::Merge);
    // The board stays blocked through the spin, merge and card lessons; SwapHeroPositionTutorial
    // frees it.
    BlockBoard(true);
  }
};

// ---- Step 1: the spin button shows and is pointed at

ember::Task<> PointAtSpin(RoutineOwner owner, TutorialStep* step) {
  co_await ember::DelayRealtime(1);
  // The step may have ended during the wait. Without this test the highlight and the hand would
  // appear over a later step.
  if (step->StepToken().IsCancelled()) co_return;
  const ember::Vec2 position = SpinPosition();
  if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
    overlay->HighlightObject(position, ETutorialSession::Spin);
    HandAtSpin(overlay);
  }
  SpinButton(true);
  LightSweep(true);
  // Completion names this step, so that a routine resuming late cannot end whichever step is
  // current by then.
  Manager().TryCompleteStep(step);
}

class InGameSpinTutorial final : public TutorialStep {
 public:
  InGameSpinTutorial() : TutorialStep("InGameSpinTutorial") {}
  // The button is shown first and pointed at a second later by the routine, which also ends the
  // step; nothing is polled.
  void OnStepStart() override {
    if (CanvasGamePlay* screen = GamePlay()) screen->ShowButtonSpinTutorial();
    Run(PointAtSpin(Owner(), this));
  }
  void OnStepContinuous() override {}
  // The sweep runs only from the moment the button is pointed at until the step ends.
  void OnStepComplete() override { LightSweep(false); }
};

// ---- Step 2: the guide explains the spin while the player makes the scripted spins

class ShowDialogStep11Tutorial final : public TutorialStep {
 public:
  ShowDialogStep11Tutorial() : TutorialStep("ShowDialogStep11Tutorial") {}
  void OnStepStart() override {
    Say("dialogStep11", Config().dialogStep11, 0, 4);
    // The wave timer is held so that the player can take any time over the spins.
    PauseWaveTimer(true);
  }
  void OnStepContinuous() override {
    TutorialGamePlay1Manager& manager = Manager();
    // The first counted spin shows that the player has understood, so the highlight and the guide
    // go at once, though the step lasts until the table's spinCount is reached. With a spinCount
    // of 3, spins two and three are made without the guide.
    if (manager.FirstSpinCount() > 0) {
      if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
        overlay->EnableHighlight(false);
        overlay->EnableTutor(false);
      }
    }
    if (manager.IsFirstSpinDone()) manager.CompleteCurrentStep();
  }
  void OnStepComplete() override {}
};

// ---- Step 3: wave 1 walks on and falls

class PendingWave2Tutorial final : public ReleaseHeldWaveStep<TutorialGamePlay1Manager> {
 public:
  // Adds nothing to the shared step but its name; SecondWaveAttackTutorial uses the same base with
  // a clean-up of its own.
  PendingWave2Tutorial() : ReleaseHeldWaveStep("PendingWave2Tutorial") {}
};

// ---- Step 4: wave 2 comes and stops short of the wall

class SpawnSecondWaveTutorial final : public TutorialStep {
 public:
  // Counted from the spawn request, not from the start of the step, so the configured delay before
  // the request does not eat into it.
  static constexpr float SpawnFallbackDelay = 8;  // real seconds

  SpawnSecondWaveTutorial() : TutorialStep("SpawnSecondWaveTutorial") {}
  void OnStepStart() override {
    // The polling below must not judge the field before wave 2 is requested, and this flag holds
    // it back until then.
    _isWaveSpawnRequested = false;
    SpinButton(false);
    Run(SpawnLater(Owner(), this));
  }
  void OnStepContinuous() override {
    if (!_isWaveSpawnRequested) return;
    TutorialGamePlay1Manager& manager = Manager();
    // The freeze has to come before the test: this call stops the enemies that have come close
    // enough, and AreAllEnemiesIdling() then sees them as frozen in the same tick. An empty cache
    // answers false, so the step does not end before an enemy has appeared.
    manager.CheckStopMovingDistance();
    if (manager.AreAllEnemiesIdling()) {
      manager.TryCompleteStep(this);
    } else if (RealNow() - _waveSpawnRequestedAt >= SpawnFallbackDelay) {
      ember::LogWarning("SpawnSecondWaveTutorial: Wave 2 did not cache enemies in time.");
      manager.TryCompleteStep(this);
    }
  }
  void OnStepComplete() override {}

 private:
  static ember::Task<> SpawnLater(RoutineOwner owner, SpawnSecondWaveTutorial* step) {
    co_await ember::Delay(Config().delayChangeStep2);
    if (step->StepToken().IsCancelled()) co_return;
    TutorialLevelManager* level = Level();
    if (!level) {
      ember::LogWarning("SpawnSecondWaveTutorial: TutorialLevelManager is missing.");
      // With no level manager no wave can come, and the polling never begins, so the step has to
      // be ended here.
      Manager().TryCompleteStep(step);
      co_return;
    }
    level->SpawnEnemyWave(2);
    // The flag and the time are set together after the request with no wait between them, so the
    // polling never sees the flag with an old time.
    step->_isWaveSpawnRequested = true;
    step->_waveSpawnRequestedAt = RealNow();
  }

  bool _isWaveSpawnRequested = false;
  // Meaningful only while _isWaveSpawnRequested is true.
  double _waveSpawnRequestedAt = 0;
};

// ---- Step 5: spin on until a cell can merge

class SpinMoreMergeTutorial final : public TutorialStep {
 public:
  SpinMoreMergeTutorial() : TutorialStep("SpinMoreMergeTutorial") {}
  // Sets up the same spin prompt as ShowDialogStep21Tutorial, with the same dialog text, but waits
  // for one more spin and not for coins.
  void OnStepStart() override {
    Say("dialogStep21", Config().dialogStep21, 0, 4);
    HandAtSpin(Overlay());
    SpinButton(true);
    LightSweep(true);
    PauseWaveTimer(true);
  }
  void OnStepContinuous() override {
    // The test is the spin count, one above the goal of the first spins, and not the board itself.
    // Whether a cell can really merge is found out by the next step.
    if (Manager().IsSecondSpinDone()) Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    LightSweep(false);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
    }
    // The overlay closes here, as the next step points on the board overlay instead.
    CloseOverlay();
  }
};

// ---- Step 6: the guide points at a cell that can merge

class ShowDialogStep12Tutorial final : public TutorialStep {
 public:
  ShowDialogStep12Tutorial() : TutorialStep("ShowDialogStep12Tutorial") {}
  void OnStepStart() override {
    // The sweep was already stopped when the previous step completed; stopping it again here
    // covers a start by any other way.
    LightSweep(false);
    Run(PointAtMerge(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

 private:
  static ember::Task<> PointAtMerge(RoutineOwner owner, ShowDialogStep12Tutorial* step) {
    // The hand leaves the spin button before the delay, so that it does not invite another spin
    // while the guide waits.
    HideHand(Overlay());
    co_await ember::Delay(Config().delayNextStep);
    if (step->StepToken().IsCancelled()) co_return;
    // On a slow device the last spin may still turn, or its heroes still fly to their cell, once the delay is
    // over: the guide waits for them, and gives up only when nothing is left to land.
    CharacterGroup* cell = nullptr;
    // Looks at the board once a frame. The loop ends with a cell when a landed one can merge, and
    // without one when the slot manager is absent or no spin or flying hero is left that could
    // still bring a merge.
    for (;;) {
      SlotManager* slots = SlotManager::Find();
      cell = slots ? FindLandedMergeableCell(*slots) : nullptr;
      const CanvasGamePlay* screen = GamePlay();
      // The test for a missing slot manager has to stand before the call that dereferences it.
      if (cell || !slots || !IsMergeStillLanding(*slots, screen ? screen->SlotMachine() : nullptr)) break;
      co_await ember::NextFrame();
      // The wait can last many frames, and the step may be cancelled in any of them, so the token
      // is tested after each.
      if (step->StepToken().IsCancelled()) co_return;
    }
    // Stored before the listener is assigned, because OnCellTapped() reads it.
    step->_cell = cell;
    if (!cell) {
      ember::LogWarning("ShowDialogStep12Tutorial: Cannot find mergeable character group.");
      // Without a cell there is nothing to tap, so the step ends itself.
      Manager().TryCompleteStep(step);
      co_return;
    }
    if (CanvasTutorialHighlightWorldSpace* board = OpenBoardOverlay()) {
      board->HighlightObject(cell->GetNode().WorldPosition(), ETutorialSession::Merge);
      // Listeners left from earlier use are removed, so that one tap runs only the handler
      // assigned below.
      board->ClearButtonListeners();
      board->EnableButtonNext(true);
      // Tying the listener to StepLife() matters because the lambda holds a bare pointer to the
      // step.
      board->AssignButtonNextListener(step->StepLife(), [step] { step->OnCellTapped(); });
    }
    Say("dialogStep12", Config().dialogStep12, 0, 0);
  }

  void OnCellTapped() {
    if (CanvasTutorialHighlightWorldSpace* board = BoardOverlay()) board->EnableHandPoint(false, {0, 0});
    // The cell may have gone between the pointing and the tap. Then no options screen opens, but
    // the step still completes.
    if (CharacterGroup* cell = _cell.Get()) {
      if (CanvasHeroInGameOption* options = OpenRunScreen<CanvasHeroInGameOption>())
        options->SetHeroInfo(*cell);
    }
    Manager().TryCompleteStep(this);
  }

  ember::Ref<CharacterGroup> _cell;
};

// ---- Step 7: the next button merges the cell

class SelectMergeableTutorial final : public TutorialStep {
 public:
  SelectMergeableTutorial() : TutorialStep("SelectMergeableTutorial") {}
  void OnStepStart() override {
    // The board's tap handler belongs to the previous step; it is removed before the overlay's own
    // button takes over.
    if (CanvasTutorialHighlightWorldSpace* board = BoardOverlay()) board->ClearButtonListeners();
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableButtonNext(true);
      // The player presses the overlay's next button, not the merge button itself, and this
      // handler passes the press on as a merge. If the options screen has been closed, the merge
      // is left out and the tutorial still moves on.
      overlay->AssignButtonNextListener(StepLife(), [] {
        if (CanvasHeroInGameOption* options = GetRunScreen<CanvasHeroInGameOption>())
          options->OnClickMergeHero();
        Manager().CompleteCurrentStep();
      });
    }
    Run(PointAtMergeButton(Owner(), this));
  }
  void OnStepContinuous() override {}
  // Both overlays are cleared, since the pointing at the cell happened on the board overlay and
  // the press was taken by the other one.
  void OnStepComplete() override {
    if (CanvasTutorialHighlightWorldSpace* board = BoardOverlay()) {
      board->EnableHandPoint(false, {0, 0});
      board->ClearButtonListeners();
      board->EnableButtonNext(false);
    }
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) overlay->EnableButtonNext(false);
  }

 private:
  static ember::Task<> PointAtMergeButton(RoutineOwner owner, TutorialStep* step) {
    // The options screen was opened only as the last step ended. Its merge button is looked up
    // after this half second, so the hand gets the position the button has by then.
    co_await ember::DelayRealtime(0.5);
    if (step->StepToken().IsCancelled()) co_return;
    CanvasHeroInGameOption* options = GetRunScreen<CanvasHeroInGameOption>();
    ember::Node* merge = options ? options->TfButtonMerge() : nullptr;
    CanvasTutorialGamePlayV2* overlay = Overlay();
    if (merge && overlay) overlay->EnableHandPoint(true, merge->WorldPosition(), {0, 0}, false);
  }
};

// ---- Step 8: wave 2 walks on and falls

class SecondWaveAttackTutorial final : public ReleaseHeldWaveStep<TutorialGamePlay1Manager> {
 public:
  SecondWaveAttackTutorial() : ReleaseHeldWaveStep("SecondWaveAttackTutorial") {}

 protected:
  // Takes down what the merge lesson left on both overlays, and gives the player the spin button
  // for the time the wave walks and fights. The sweep stays off, since no spin is asked for here.
  void BeforeRelease() override {
    LightSweep(false);
    if (CanvasTutorialHighlightWorldSpace* board = BoardOverlay()) {
      board->EnableHighlight(false);
      board->EnableArrow(false);
    }
    CloseBoardOverlay();
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      HideHand(overlay);
    }
    SpinButton(true);
  }
};

// ---- Step 9: spin for coins until a card can be bought

class ShowDialogStep21Tutorial final : public TutorialStep {
 public:
  ShowDialogStep21Tutorial() : TutorialStep("ShowDialogStep21Tutorial") {}
  void OnStepStart() override {
    // The session changes from Merge to Card here, before the guide speaks, for code that asks
    // IsOnSession().
    Manager().SetSession(ETutorialSession::Card);
    Say("dialogStep21", Config().dialogStep21, 2, 4);
    HandAtSpin(Overlay());
    SpinButton(true);
    LightSweep(true);
    PauseWaveTimer(true);
  }
  void OnStepContinuous() override {
    const InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
    const InGameSpinGlobalDataConfig* spin = GlobalDataConfigLoader::Ins().InGameSpinConfig();
    // The amount the player must hold is read from a spin reward row, not written here: if that
    // row grants 100 coins, 80 keep the step waiting and 120 end it. Changing that reward in the
    // table therefore changes the length of this step too.
    const SpinInGameResourceRewardDataConfig* row =
        spin ? spin->GetSpinInGameResourceRewardDataConfig(1, HeroTier::Legend) : nullptr;
    if (!coins || !row) {
      ember::LogWarning("ShowDialogStep21Tutorial: Missing coin resource or spin reward config.");
      // Without the coin count or the row the condition could never be met, so the step gives way.
      Manager().CompleteCurrentStep();
      return;
    }
    if (coins->IsEnough(row->reward.GetAmount())) Manager().CompleteCurrentStep();
  }
  // The sweep and the hand stay on, because the next step still waits at the spin button for the
  // card screen.
  void OnStepComplete() override {}
};

// ---- Step 10: the card choice opens

class ShowDialogStepPost21Tutorial final : public TutorialStep {
 public:
  ShowDialogStepPost21Tutorial() : TutorialStep("ShowDialogStepPost21Tutorial") {}
  void OnStepStart() override { Say("dialogStepPost21", Config().dialogStepPost21, 2, 0); }
  void OnStepContinuous() override {
    UIManager* screens = UIManager::Find();
    // Until the card screen opens, the guide's words and the hand stay as they are.
    if (!screens || !screens->IsOpened<CanvasInGameCard>()) return;
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableTutor(false);
      HideHand(overlay);
    }
    // The overlay is closed as soon as the screen opens, while completion waits until all the
    // cards are shown, so that the next step can find and point at its card.
    CloseOverlay();
    if (CanvasInGameCard* cards = CanvasInGameCard::Find(); cards && cards->IsShowedAllCards())
      Manager().CompleteCurrentStep();
  }
  // Ends the sweep that ShowDialogStep21Tutorial started.
  void OnStepComplete() override { LightSweep(false); }
};

// ---- Step 11: the fixed epic card is pointed at and taken

ember::Task<> SayDialog22Later(RoutineOwner owner, TutorialStep* step) {
  co_await ember::DelayRealtime(0.2);
  // A quick player can take the card within these 0.2 seconds; the token keeps the words from
  // appearing after that.
  if (!step->StepToken().IsCancelled()) Say("dialogStep22", Config().dialogStep22, 0, 4);
}

class SelectEpicCardTutorial final : public TutorialStep {
 public:
  SelectEpicCardTutorial() : TutorialStep("SelectEpicCardTutorial") {}
  void OnStepStart() override {
    CanvasInGameCard* cards = CanvasInGameCard::Find();
    if (!cards) {
      ember::LogWarning("SelectEpicCardTutorial: CanvasInGameCard is not opened.");
      // This return and the one for a missing card give up only the pointing. The step stays
      // current and still ends when IsSelectedCard is raised.
      return;
    }
    const std::string& id = Config().fixedEpicCardId;
    UIInGameCard* card = cards->GetCardById(id);
    if (!card) {
      // A refresh may have taken the fixed card out of the offer: every card stays free to pick.
      ember::LogWarning("SelectEpicCardTutorial: Cannot find fixed epic card " + id + ".");
      return;
    }
    // The other cards are disabled only once the fixed one is known to be on offer, or the player
    // could be left with nothing to pick.
    cards->DisableOtherCards(id);
    const ember::Vec2 position = card->GetNode().WorldPosition();
    // The previous step closed the overlay, so it is opened anew and not just looked up.
    if (CanvasTutorialGamePlayV2* overlay = OpenOverlay()) {
      overlay->HighlightObject(position, ETutorialSession::Card);
      overlay->EnableHandPoint(true, position, Config().GetHandPlacementById(3), false);
    }
    Run(SayDialog22Later(Owner(), this));
  }
  // A card taken before this step started (or while no card screen showed) has already set the flag.
  void OnStepContinuous() override {
    if (Manager().IsSelectedCard) Manager().TryCompleteStep(this);
  }
  void OnStepComplete() override {}
};

// ---- Step 12: spin on to the last scripted spin

class SpinMoreAfterSelectCardTutorial final : public TutorialStep {
 public:
  SpinMoreAfterSelectCardTutorial() : TutorialStep("SpinMoreAfterSelectCardTutorial") {}
  // Turns the spin button and its sweep back on and clears the card's highlight and words at once;
  // the hand returns half a second later.
  void OnStepStart() override {
    LightSweep(true);
    SpinButton(true);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
    }
    Run(HandLater(Owner(), this));
  }
  void OnStepContinuous() override {
    // The twelfth counted spin ends the step; at 11 it still waits. The bound is written here and
    // does not follow the number of rows in spinResults, so a change to that table has to be
    // matched here.
    if (Manager().FirstSpinCount() > 11) Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {}

 private:
  static ember::Task<> HandLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::DelayRealtime(0.5);
    if (!step->StepToken().IsCancelled()) HandAtSpin(Overlay());
  }
};

// ---- Step 13: a word before the board lesson

class ShowDialogStep24Tutorial final : public TutorialStep {
 public:
  ShowDialogStep24Tutorial() : TutorialStep("ShowDialogStep24Tutorial") {}
  void OnStepStart() override {
    HideHand(OpenOverlay());
    LightSweep(false);
    // With the button off no new spin can be started from it, so the wait for the board to settle
    // has an end.
    SpinButton(false);
    Run(SayLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

 private:
  static ember::Task<> SayLater(RoutineOwner owner, ShowDialogStep24Tutorial* step) {
    co_await ember::Delay(Config().delayChangeStep24);
    if (step->StepToken().IsCancelled()) co_return;
    // On a slow device the last spin may still turn, or its hero still fly to its cell, once the delay is
    // over; the board lesson after this word has a hero dragged to a cell, so the word waits until the board
    // has settled.
    for (;;) {
      // The slot manager and the screen are looked up afresh in each pass, since either may go
      // away between two frames.
      SlotManager* slots = SlotManager::Find();
      const CanvasGamePlay* screen = GamePlay();
      // Waits for any spin or hero still on its way, not just for one that would allow a merge, as
      // the drag needs the whole board at rest.
      if (!slots || !IsSpinStillLanding(*slots, screen ? screen->SlotMachine() : nullptr)) break;
      co_await ember::NextFrame();
      if (step->StepToken().IsCancelled()) co_return;
    }
    Say("dialogStep24", Config().dialogStep24, 0, 4);
    CanvasTutorialGamePlayV2* overlay = Overlay();
    if (!overlay) co_return;
    overlay->EnableDimed(true);
    // The handler looks the overlay up again instead of capturing the pointer from above, and
    // skips the running dialog before it ends the step.
    overlay->AssignButtonNextListener(step->StepLife(), [step] {
      if (CanvasTutorialGamePlayV2* shown = Overlay()) shown->SkipCurrentDialog();
      Manager().TryCompleteStep(step);
    });
    overlay->ShowButtonNext(false);
    overlay->EnableButtonNext(true);
  }
};

// ---- Step 14: drag a hero to another cell

class SwapHeroPositionTutorial final : public TutorialStep {
 public:
  SwapHeroPositionTutorial() : TutorialStep("SwapHeroPositionTutorial") {}
  void OnStepStart() override {
    // The block set when the first wave spawned is lifted first, or the hero could not be dragged.
    BlockBoard(false);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableTutor(false);
      overlay->EnableButtonNext(false);
      overlay->EnableDimed(false);
      overlay->EnableHighlight(false);
    }
    CloseOverlay();
    SlotManager* slots = SlotManager::Find();
    // The hero to drag is found by its id, wherever the spins have put it, while the target is a
    // fixed cell from the table.
    CharacterGroup* from = slots ? slots->GetCharacterGroupByHeroId(Config().heroDragId) : nullptr;
    CharacterGroup* to = slots ? slots->GetCharacterGroupById(Config().toCgId) : nullptr;
    if (!from || !to) {
      ember::LogWarning("SwapHeroPositionTutorial: Cannot find character groups for tutorial swap.");
      // Only the hand and the arrow are lost here: a swap made by the player still raises the flag
      // that ends the step.
      return;
    }
    if (CanvasTutorialHighlightWorldSpace* board = OpenBoardOverlay()) {
      board->EnableHighlight(false);
      board->ShowHandDrag(from->GetNode().WorldPosition(), to->GetNode().WorldPosition());
      board->ShowArrow(from->GetNode().WorldPosition(), to->GetNode().WorldPosition());
    }
  }
  void OnStepContinuous() override {
    if (Manager().IsSwappedHero) Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    SpinButton(true);
    // Lets the wave timer run again after the lessons that paused it.
    PauseWaveTimer(false);
    if (CanvasTutorialHighlightWorldSpace* board = BoardOverlay()) {
      board->EnableHighlight(false);
      board->EnableArrow(false);
      board->EnableHandDrag(false);
    }
    CloseBoardOverlay();
    BlockBoard(false);
  }
};

// ---- Steps 15 and 16: the run plays on by itself (waves 3 to 6 back to back, SpawnWavesTutorial, then 7)

class SpawnSingleWaveTutorial final : public TutorialStep {
 public:
  explicit SpawnSingleWaveTutorial(int wave) : TutorialStep("SpawnSingleWaveTutorial"), waveId(wave) {}
  void OnStepStart() override {
    // Enemies of earlier waves leave the cache first, so that it starts empty for this wave.
    Manager().ClearCachedEnemies();
    if (TutorialLevelManager* level = Level()) {
      level->SpawnEnemyWave(waveId);
      return;
    }
    ember::LogWarning("SpawnSingleWaveTutorial: TutorialLevelManager is missing.");
  }
  void OnStepContinuous() override {
    const TutorialMobManager* mobs = Mobs();
    if (!mobs) {
      ember::LogWarning("SpawnSingleWaveTutorial: TutorialMobManager is missing.");
      Manager().TryCompleteStep(this);
    } else if (mobs->IsFullySpawned()) {
      Manager().CompleteCurrentStep();
    }
  }
  void OnStepComplete() override {}

 private:
  // The id passed to SpawnEnemyWave() when the step starts.
  int waveId;
};

// ---- Steps 17 to 26: the boss raid

// The boss among the cached enemies: wave 7's dead may stay cached beside it, and must not stand for it.
BossRaidDragonLord* CachedBoss() {
  // The cast gives null for a reference whose enemy is gone as well as for any other kind of
  // enemy, so both are passed over. The polling steps call this again each tick and do not keep
  // the pointer.
  for (const ember::Ref<EnemyControllerBase>& ref : Manager().CachedEnemies()) {
    if (auto* boss = dynamic_cast<BossRaidDragonLord*>(ref.Get())) return boss;
  }
  return nullptr;
}

class SpawnBossRaidTutorial final : public TutorialStep {
 public:
  // Like the fallback of wave 2, this is counted from the spawn request and not from the start of
  // the step.
  static constexpr float BossSpawnFallbackDelay = 8;  // real seconds

  SpawnBossRaidTutorial() : TutorialStep("SpawnBossRaidTutorial") {}
  void OnStepStart() override {
    _isBossSpawnRequested = false;
    Run(SpawnBossAsync(Owner(), this));
  }
  void OnStepContinuous() override {
    if (!_isBossSpawnRequested) return;
    // Only the boss counts: the dead of wave 7 stay cached and would pass for an idle field.
    if (BossRaidDragonLord* boss = CachedBoss(); boss && !boss->IsSpawningIntro() && boss->IsIdleState()) {
      Manager().TryCompleteStep(this);
    } else if (RealNow() - _bossSpawnRequestedAt >= BossSpawnFallbackDelay) {
      ember::LogWarning("SpawnBossRaidTutorial: Boss spawn intro did not complete in time.");
      Manager().TryCompleteStep(this);
    }
  }
  // Holds the boss still during the three dialogs that follow; ShowDiaglouge16 returns it to idle
  // when the fight is about to begin.
  void OnStepComplete() override { Manager().EnemiesChangeToStaticState(); }

 private:
  static ember::Task<> SpawnBossAsync(RoutineOwner owner, SpawnBossRaidTutorial* step) {
    co_await ember::Delay(Config().delaySpawnBoss);
    if (step->StepToken().IsCancelled()) co_return;
    Say("dialogStep13", Config().dialogStep13, 2, 4);
    GameManager* game = GameManager::Find();
    MobManager* mobs = game ? game->GetMobManager() : nullptr;
    if (!mobs) {
      ember::LogWarning("SpawnBossRaidTutorial: MobManager is missing.");
      // Without a spawner the boss cannot come, and the request flag stays false, so the timeout
      // would never run either.
      Manager().TryCompleteStep(step);
      co_return;
    }
    mobs->SpawnRaidBoss(Config().bossId);
    step->_isBossSpawnRequested = true;
    step->_bossSpawnRequestedAt = RealNow();
    // The heroes are blocked as soon as the boss is requested, so that they do not fight it before
    // the dialogs are over.
    if (HeroManager* heroes = HeroManager::Find()) heroes->ChangeAllHeroBlockState(true);
    SpinButton(false);
    if (AudioMixerManager* audio = AudioMixerManager::Find())
      audio->PlayAudioByGameTheme(EAudioGameThemeType::DragonFight);
  }

  bool _isBossSpawnRequested = false;
  double _bossSpawnRequestedAt = 0;
};

// A dialog of the boss raid that the next button ends; `both` shows both next buttons, else the right one.
class BossDialogStep : public TutorialStep {
 public:
  // The dialog text is passed as a pointer to a config member and read only when the step starts,
  // so building the step list needs no table. The field's name goes along as text for Say().
  BossDialogStep(const char* name, std::string_view field,
                 std::string TutorialGamePlayGlobalDataConfigV2::* text, int position, std::size_t witch,
                 bool both)
      : TutorialStep(name), field_(field), text_(text), position_(position), witch_(witch), both_(both) {}
  void OnStepStart() override {
    Say(field_, Config().*text_, position_, witch_);
    // Without the overlay there is no button to press, and Extra() is not reached either.
    CanvasTutorialGamePlayV2* overlay = Overlay();
    if (!overlay) return;
    // The listener ends whichever step is current, so it is bound to this step's life.
    overlay->AssignButtonNextListener(StepLife(), [] { Manager().CompleteCurrentStep(); });
    both_ ? overlay->EnableButtonNext(true) : overlay->ShowButtonNext(false);
    // Runs last, with the words shown and the button ready, and before the player can press it.
    Extra();
  }
  void OnStepContinuous() override {}
  // By default nothing is hidden, so the overlay stays up from one dialog to the next. A step
  // followed by play or by a scene overrides this to clear up.
  void OnStepComplete() override {}

 protected:
  // For changes to the run that should happen while the dialog is on screen, not after it.
  virtual void Extra() {}
  // Hides the next buttons and the guide and closes the overlay.
  static void CloseDialog() {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableButtonNext(false);
      overlay->EnableTutor(false);
    }
    CloseOverlay();
  }

 private:
  // This is only a view: it has to point at text that outlives the step, as the string literals
  // passed by the derived classes do.
  std::string_view field_;
  std::string TutorialGamePlayGlobalDataConfigV2::* text_;
  int position_;
  std::size_t witch_;
  bool both_;
};

class ShowDiaglouge14 final : public BossDialogStep {
 public:
  ShowDiaglouge14()
      : BossDialogStep("ShowDiaglouge14", "dialogStep14", &TutorialGamePlayGlobalDataConfigV2::dialogStep14,
                       2, 3, true) {}
};

class ShowDiaglouge15 final : public BossDialogStep {
 public:
  ShowDiaglouge15()
      : BossDialogStep("ShowDiaglouge15", "dialogStep15", &TutorialGamePlayGlobalDataConfigV2::dialogStep15,
                       2, 3, true) {}
  // The buttons go off between this dialog and the next, whose start turns them on again.
  void OnStepComplete() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) overlay->EnableButtonNext(false);
  }
};

class ShowDiaglouge16 final : public BossDialogStep {
 public:
  ShowDiaglouge16()
      : BossDialogStep("ShowDiaglouge16", "dialogStep16", &TutorialGamePlayGlobalDataConfigV2::dialogStep16,
                       2, 1, true) {}
  // Opens the fight by undoing what the boss's arrival set: the dialog closes, then the heroes'
  // casters are unblocked, the boss leaves its static state and the spin button returns. The
  // general hero block is lifted by BossFightTutorial right after.
  void OnStepComplete() override {
    CloseDialog();
    Manager().SetHeroStateBlocked(false);
    Manager().EnemiesChangeToIdleState();
    SpinButton(true);
  }

 private:
  // The player gets the coins and the highest spin level during the last dialog, so both are there
  // when the fight starts.
  void Extra() override {
    UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(Config().bossFightCoins));
    if (InGameSpinManager* spin = InGameSpinManager::Find()) spin->UpgradeToMaxSpinLevel();
  }
};

class BossFightTutorial final : public TutorialStep {
 public:
  // Keeps a player whose wall holds too well from staying in this fight for good: after a minute
  // the story goes on at any wall health.
  static constexpr float BossFightFallbackDelay = 60;  // real seconds

  BossFightTutorial() : TutorialStep("BossFightTutorial") {}
  void OnStepStart() override {
    _startedAt = RealNow();
    if (HeroManager* heroes = HeroManager::Find()) heroes->ChangeAllHeroBlockState(false);
    // The overlay was closed with the last dialog, so it is opened again to show the hand at the
    // spin button.
    HandAtSpin(OpenOverlay());
  }
  void OnStepContinuous() override {
    LevelManager* level = LevelManager::Find();
    const PlayerWallController* wall = level ? level->PlayerWall() : nullptr;
    if (!wall) {
      ember::LogWarning("BossFightTutorial: LevelManager or PlayerWall is missing.");
      SpinButton(false);
      Manager().TryCompleteStep(this);
    } else if (wall->GetCurrentHpPercent() <= BigNumber(Config().hpPercentageLeft)) {
      SpinButton(false);
      Manager().CompleteCurrentStep();
    } else if (RealNow() - _startedAt >= BossFightFallbackDelay) {
      ember::LogWarning("BossFightTutorial: Player wall HP did not reach tutorial threshold in time.");
      SpinButton(false);
      Manager().TryCompleteStep(this);
    }
  }
  // The spin button is off from here until the second fight: the hand leaves it with the fight, so the
  // guide's words that follow point at nothing.
  void OnStepComplete() override {
    HideHand(Overlay());
    // The game stays paused through the four dialogs that follow, and ShowDialouge110 lifts the
    // pause. A new step placed between them would run in a paused game.
    GameManager::Ins().SetPauseState(true);
  }

 private:
  double _startedAt = 0;
};

class ShowDialouge17 final : public BossDialogStep {
 public:
  ShowDialouge17()
      : BossDialogStep("ShowDialouge17", "dialogStep17", &TutorialGamePlayGlobalDataConfigV2::dialogStep17, 2,
                       2, false) {}

 private:
  void Extra() override {
    // The first row's heroes vanish while the guide speaks and the game is paused, so the player
    // sees the loss before the fight goes on.
    if (SlotManager* slots = SlotManager::Find()) slots->RemoveAllHeroesOfRow(0);
  }
};

class ShowDialouge18 final : public BossDialogStep {
 public:
  ShowDialouge18()
      : BossDialogStep("ShowDialouge18", "dialogStep18", &TutorialGamePlayGlobalDataConfigV2::dialogStep18, 1,
                       2, false) {}
};

// Has no clean-up of its own, so the overlay stays up for ShowDialouge110, which assigns its own
// listener.
class ShowDialouge19 final : public BossDialogStep {
 public:
  ShowDialouge19()
      : BossDialogStep("ShowDialouge19", "dialogStep19", &TutorialGamePlayGlobalDataConfigV2::dialogStep19, 1,
                       10, true) {}
};

class ShowDialouge110 final : public BossDialogStep {
 public:
  ShowDialouge110()
      : BossDialogStep("ShowDialouge110", "dialogStep110", &TutorialGamePlayGlobalDataConfigV2::dialogStep110,
                       1, 10, true) {}
  // Turns the lost fight around while the game is still paused: the mythic heroes are announced,
  // the heroes gain mana regeneration and the wall is restored. The pause is lifted last, so the
  // second fight starts with the buff and the full wall in place.
  void OnStepComplete() override {
    CloseDialog();
    if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
      notices->ShowNotifyMythicHeroTutorial([] {
        // The notification screen decides when this runs, so the manager is looked up then and may
        // already be gone.
        if (TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find())
          tutorial->SummonCustomHero();
      });
    if (HeroBuffManager* buffs = HeroBuffManager::Find())
      buffs->AddPermaBuff(std::make_shared<HeroBuffMpRegenFlat>(std::make_shared<HeroBuffNoCondition>(), 20),
                          true);
    LevelManager* level = LevelManager::Find();
    PlayerWallController* wall = level ? level->PlayerWall() : nullptr;
    if (PlayerWallAbilityController* abilities = wall ? wall->abilityController.Get() : nullptr)
      abilities->RestoreHpPercent(100);
    GameManager::Ins().SetPauseState(false);
  }
};

class ContinueBossFightTutorial final : public TutorialStep {
 public:
  // Also covers a boss that is not in the cache: its absence is not acted on at once but only when
  // the minute is over.
  static constexpr float ContinueBossFightFallbackDelay = 60;  // real seconds

  ContinueBossFightTutorial() : TutorialStep("ContinueBossFightTutorial") {}
  void OnStepStart() override {
    _startedAt = RealNow();
    // The first fight switched the spin button off at its end, and it stayed off during the
    // dialogs.
    SpinButton(true);
  }
  void OnStepContinuous() override {
    // Only the boss counts: a dead enemy of wave 7 left in the cache is below any share of its hit points.
    BossRaidDragonLord* boss = CachedBoss();
    // With dragonHpPercent at 20, a boss at 35 percent fights on and one at 15 percent ends the
    // step. The threshold keeps the boss alive for its departure in the next step.
    if (boss && boss->IsEnemyBelowHpPercentage(Config().dragonHpPercent)) {
      Manager().TryCompleteStep(this);
    } else if (RealNow() - _startedAt >= ContinueBossFightFallbackDelay) {
      // One timeout serves both cases, and the text tells whether the boss was too healthy or not
      // there at all.
      ember::LogWarning(boss ? "ContinueBossFightTutorial: Boss HP did not reach tutorial threshold in time."
                             : "ContinueBossFightTutorial: Boss enemy is missing.");
      Manager().TryCompleteStep(this);
    }
  }
  void OnStepComplete() override {}

 private:
  double _startedAt = 0;
};

// ---- Steps 27 to 33: the dragon lord's scene and the end of the tutorial

ember::Task<> CompleteAfter(RoutineOwner owner, TutorialStep* step, double realSeconds, const char* warning) {
  // A safety net for steps that normally end with an animation. If the animation ends the step in
  // time, the token is cancelled and neither the warning nor the completion below happens.
  co_await ember::DelayRealtime(realSeconds);
  if (step->StepToken().IsCancelled()) co_return;
  ember::LogWarning(warning);
  Manager().TryCompleteStep(step);
}

class BossDisappearTutorial final : public TutorialStep {
 public:
  static constexpr float BossDisappearFallbackDelay = 5;  // real seconds

  BossDisappearTutorial() : TutorialStep("BossDisappearTutorial") {}
  // Stops the fight in order: the heroes' reach is cut, abilities under way are taken back, the
  // enemies are made static, and only then does the dragon play its exit. The heroes are blocked
  // and the spin button is switched off last.
  void OnStepStart() override {
    HideHand(Overlay());
    CloseOverlay();
    if (HeroBuffManager* buffs = HeroBuffManager::Find())
      buffs->AddPermaBuff(std::make_shared<HeroBuffAttackRange>(std::make_shared<HeroBuffNoCondition>(), -20),
                          true);
    // Ability deliveries already released would otherwise go on to their targets during the scene.
    if (PoolManager* pools = PoolManager::Find()) pools->ReleaseAllOfType<HeroAbilityDelivery>();
    // Comes before BossDisappear(), so that the exit animation is started on a boss that has
    // already stopped acting.
    Manager().EnemiesChangeToStaticState();
    Manager().BossDisappear();
    if (HeroManager* heroes = HeroManager::Find()) heroes->ChangeAllHeroBlockState(true);
    SpinButton(false);
    Run(CompleteAfter(Owner(), this, BossDisappearFallbackDelay,
                      "BossDisappearTutorial: Boss disappear animation did not complete in time."));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

class ShowDragonShadowTutorial final : public TutorialStep {
 public:
  static constexpr float DragonShadowFallbackDelay = 2;  // real seconds

  ShowDragonShadowTutorial() : TutorialStep("ShowDragonShadowTutorial") {}
  void OnStepStart() override {
    PoolManager* pools = PoolManager::Find();
    MapBoundsManager* bounds = MapBoundsManager::Find();
    ember::Node* point = bounds ? bounds->TfBossRaidSpawnPoint() : nullptr;
    // The figure appears at the boss's spawn point, or at the map's origin if there are no bounds
    // to ask.
    DragonLordHumanForm* figure =
        pools ? pools->Spawn<DragonLordHumanForm>(PoolEntry(Config().bossHumanForm),
                                                  point ? point->WorldPosition() : ember::Vec2(0, 0))
              : nullptr;
    // Kept in the manager because ShowDragonLordTutorial and ShowDialouge114 animate the same
    // figure. A failed spawn stores null, which both of them test for.
    Manager().DragonLord = figure;
    if (!figure) {
      ember::LogWarning("ShowDragonShadowTutorial: Cannot spawn DragonLordHumanForm.");
      return;
    }
    // Only the shadow is played here; the figure itself enters after the next dialog.
    figure->PlayShadow();
    Run(CompleteAfter(Owner(), this, DragonShadowFallbackDelay,
                      "ShowDragonShadowTutorial: Dragon shadow tween did not complete in time."));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

class ShowDialouge111 final : public BossDialogStep {
 public:
  ShowDialouge111()
      : BossDialogStep("ShowDialouge111", "dialogStep111", &TutorialGamePlayGlobalDataConfigV2::dialogStep111,
                       1, 11, true) {}
  // Removes the listeners as well as hiding the buttons, because the next step is an animation and
  // a late press must not cut it short.
  void OnStepComplete() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableButtonNext(false);
      overlay->ClearButtonNextListeners();
    }
  }
};

class ShowDragonLordTutorial final : public TutorialStep {
 public:
  static constexpr float DragonLordAnimInFallbackDelay = 4;  // real seconds

  ShowDragonLordTutorial() : TutorialStep("ShowDragonLordTutorial") {}
  void OnStepStart() override {
    // Repeats the clean-up of the dialog before it, so the entrance does not depend on how that
    // step ended.
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableButtonNext(false);
      overlay->ClearButtonNextListeners();
    }
    DragonLordHumanForm* figure = Manager().DragonLord.Get();
    if (!figure) {
      ember::LogWarning("ShowDragonLordTutorial: DragonLordHumanForm is missing.");
      return;
    }
    // Started before the timer, so the four seconds cover the entrance from its beginning.
    figure->PlayAnimIn();
    Run(CompleteAfter(Owner(), this, DragonLordAnimInFallbackDelay,
                      "ShowDragonLordTutorial: DragonLord intro animation did not complete in time."));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

class ShowDialouge112 final : public BossDialogStep {
 public:
  ShowDialouge112()
      : BossDialogStep("ShowDialouge112", "dialogStep112", &TutorialGamePlayGlobalDataConfigV2::dialogStep112,
                       1, 5, true) {}
};

// Like the dialog before it, this one leaves the overlay and its buttons up, and ShowDialouge114
// speaks on the same overlay.
class ShowDialouge113 final : public BossDialogStep {
 public:
  ShowDialouge113()
      : BossDialogStep("ShowDialouge113", "dialogStep113", &TutorialGamePlayGlobalDataConfigV2::dialogStep113,
                       1, 5, true) {}
};

class ShowDialouge114 final : public BossDialogStep {
 public:
  ShowDialouge114()
      : BossDialogStep("ShowDialouge114", "dialogStep114", &TutorialGamePlayGlobalDataConfigV2::dialogStep114,
                       1, 8, true) {}
  // With the figure present, this step starts its exit and posts nothing itself. Without the
  // figure there is no exit to wait for, so the completion event is posted directly and the
  // tutorial can still be closed.
  void OnStepComplete() override {
    if (DragonLordHumanForm* figure = Manager().DragonLord.Get()) {
      figure->PlayAnimOut();
      return;
    }
    ember::LogWarning("ShowDialouge114: DragonLordHumanForm is missing.");
    EventDispatcher::Instance().PostEvent(EventID::TutorialCompleted);
  }
};

}  // namespace

// Builds new step objects at every call, so flags and start times inside them never carry over
// from an earlier run. The order here is the script: 15 steps, then the two wave steps, then 17
// more give 34, with StepIndex() running from 0 to 33.
TutorialStepRunner::Steps MakeSteps() {
  TutorialStepRunner::Steps steps =
      TutorialStepRunner::Make<FirstWaveSpawnTutorial, InGameSpinTutorial, ShowDialogStep11Tutorial,
                               PendingWave2Tutorial, SpawnSecondWaveTutorial, SpinMoreMergeTutorial,
                               ShowDialogStep12Tutorial, SelectMergeableTutorial, SecondWaveAttackTutorial,
                               ShowDialogStep21Tutorial, ShowDialogStepPost21Tutorial, SelectEpicCardTutorial,
                               SpinMoreAfterSelectCardTutorial, ShowDialogStep24Tutorial,
                               SwapHeroPositionTutorial>();
  // The wave steps are added by hand because their constructors take wave numbers, while the lists
  // given to Make hold step types without arguments.
  steps.push_back(
      std::make_shared<SpawnWavesTutorial<TutorialGamePlay1Manager>>(std::vector<int>{3, 4, 5, 6}));
  steps.push_back(std::make_shared<SpawnSingleWaveTutorial>(7));
  // The temporary list lives until the loop ends, so its pointers can be moved out instead of
  // copied.
  for (std::shared_ptr<TutorialStep>& step :
       TutorialStepRunner::Make<SpawnBossRaidTutorial, ShowDiaglouge14, ShowDiaglouge15, ShowDiaglouge16,
                                BossFightTutorial, ShowDialouge17, ShowDialouge18, ShowDialouge19,
                                ShowDialouge110, ContinueBossFightTutorial, BossDisappearTutorial,
                                ShowDragonShadowTutorial, ShowDialouge111, ShowDragonLordTutorial,
                                ShowDialouge112, ShowDialouge113, ShowDialouge114>())
    steps.push_back(std::move(step));
  return steps;
}

}  // namespace emberwall::TutorialGamePlayTut1
