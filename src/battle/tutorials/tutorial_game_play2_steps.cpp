/*
 * Builds the tutorial as a chain of eighteen step objects: a step sets its scene when it starts,
 * polls game state where that decides its end, and tidies up when it completes. Pointing that must
 * wait for a screen is left to coroutines, which check the step's token after their waits. The
 * steps share the manager's counters and enemy cache, the guide overlay and the run's screens.
 * Locks carry over between steps: what one holds, a later one releases, so a changed order can
 * leave a button, the board or the game speed held.
 */
#include "battle/tutorials/tutorial_game_play2_steps.h"

#include <string>

#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/flow/tutorial_level_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/tutorials/canvas_tutorial_game_play_v2.h"
#include "battle/tutorials/game_play_tutorial_screens.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/tutorials/tutorial_wave_steps.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/canvas_in_game_lucky.h"
#include "battle/ui/canvas_mythic_recipe.h"
#include "battle/ui/canvas_notification.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/game_play_ui_context.h"
#include "battle/ui/ui_in_game_lucky_slot.h"
#include "battle/ui/ui_in_game_slot_machine.h"
#include "battle/ui/ui_notification_golem_challenge.h"
#include "battle/waves/tutorial_mob_manager.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "foundation/event_dispatcher.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::TutorialGamePlayTut2 {

namespace {

using RoutineOwner = ember::Ref<ember::Component>;
using namespace GamePlayTutorial;

TutorialGamePlay2Manager& Manager() { return TutorialGamePlay2Manager::Ins(); }

// Null while the gameplay screen is absent; the two button helpers below then do nothing, so steps
// can call them without a check.
IFeatureButtonUIEffect* FeatureButtons() {
  CanvasGamePlay* screen = GamePlay();
  return screen ? screen->FeatureButtonEffect() : nullptr;
}
void LuckyButton(bool on) {
  if (IFeatureButtonUIEffect* buttons = FeatureButtons()) buttons->EnableInteractButtonLucky(on);
}
void MythicButton(bool on) {
  if (IFeatureButtonUIEffect* buttons = FeatureButtons()) buttons->EnableInteractButtonMythic(on);
}
template <typename Screen>
bool IsOpen() {
  UIManager* screens = UIManager::Find();
  return screens && screens->IsOpened<Screen>();
}
template <typename Screen>
void CloseIfOpen() {
  if (UIManager* screens = UIManager::Find(); screens && screens->IsOpened<Screen>())
    screens->CloseUI<Screen>();
}
// Takes null, so callers can pass Overlay() straight in.
void HideHighlight(CanvasTutorialGamePlayV2* overlay) {
  if (overlay) overlay->EnableHighlight(false);
}

// ---- Step 1: wave 1 walks in and stops short of the wall

class FirstWaveSpawnTutorial final : public FirstWaveSpawnStep<TutorialGamePlay2Manager> {
 public:
  FirstWaveSpawnTutorial() : FirstWaveSpawnStep("FirstWaveSpawnTutorial") {}
};

// ---- Step 2: the scripted spins, the first of them pointed at

class InGameSpinTutorial final : public TutorialStep {
 public:
  InGameSpinTutorial() : TutorialStep("InGameSpinTutorial") {}
  void OnStepStart() override {
    const ember::Vec2 position = SpinPosition();
    // Begin() keeps the counters, so this step can start with spins already made: at count 2 the
    // highlight and the dialog are taken down and just the hand returns, while at count 0 the
    // player gets the full explanation.
    if (Manager().FirstSpinCount() < 1) {
      if (CanvasTutorialGamePlayV2* overlay = OpenOverlay())
        overlay->HighlightObject(position, ETutorialSession::Spin);
      Say("dialogStep11", Config().dialogStep11, 0, 4);
    } else if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
    }
    HandAtSpin(OpenOverlay());
    SpinButton(true);
    LightSweep(true);
    PauseWaveTimer(true);
  }
  void OnStepContinuous() override {
    // The count is raised through SetFirstSpinCount, not here, so the step polls it. With
    // spinCountTut2 at 3, counts 0 to 2 keep the step current and 3 ends it.
    if (Manager().IsFirstSpinDone()) Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {}
};

// ---- Step 3: wave 1 walks on and falls

class StartFirstWaveTutorial final : public ReleaseHeldWaveStep<TutorialGamePlay2Manager> {
 public:
  StartFirstWaveTutorial() : ReleaseHeldWaveStep("StartFirstWaveTutorial") {}

 protected:
  // Takes down what the spin step put up, the light sweep, highlight, dialog and hand, so that the
  // guide does not cover the fight.
  void BeforeRelease() override {
    LightSweep(false);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
      HideHand(overlay);
    }
  }
};

// ---- Step 5: wave 5 comes and is frozen once all of it is on the field

class SpawnFifthWaveTutorial final : public TutorialStep {
 public:
  SpawnFifthWaveTutorial() : TutorialStep("SpawnFifthWaveTutorial") {}
  void OnStepStart() override {
    HideHighlight(Overlay());
    CloseOverlay();
    if (TutorialLevelManager* level = Level()) level->SpawnEnemyWave(5);
  }
  void OnStepContinuous() override {
    const TutorialMobManager* mobs = Mobs();
    // Freezing works on the cached enemies, so it waits for the full wave; an enemy spawned after
    // the freeze would walk on alone.
    if (!mobs || !mobs->IsFullySpawned()) return;
    // Frozen before the step completes, so the dialog of the next step opens over a field that
    // already stands still. StartGolemChallengeTutorial sets the wave moving again.
    Manager().EnemiesChangeToStaticState();
    Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {}
};

// ---- Step 6: the guide stops the action

class ShowDialogStep31Tutorial final : public TutorialStep {
 public:
  ShowDialogStep31Tutorial() : TutorialStep("ShowDialogStep31Tutorial") {}
  void OnStepStart() override {
    // Off through the dialog and the golem offer; StartGolemChallengeTutorial turns it back on.
    SpinButton(false);
    Say("dialogStep31", Config().dialogStep31, 2, 4);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableDimed(true);
      // The press ends the dialog before the step, so that its text does not run on into the golem
      // offer.
      overlay->AssignButtonNextListener(StepLife(), [] {
        if (CanvasTutorialGamePlayV2* shown = Overlay()) shown->SkipCurrentDialog();
        Manager().CompleteCurrentStep();
      });
      overlay->ShowButtonNext(true);
      overlay->EnableButtonNext(true);
    }
    // The timer pause and the board block outlast this step. They hold while the golem is offered,
    // and the step after that lifts both.
    PauseWaveTimer(true);
    BlockBoard(true);
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

// ---- Step 7: the golem challenge is offered; accepting it ends the step

class ShowGolemChallengeTutorial final : public TutorialStep {
 public:
  ShowGolemChallengeTutorial() : TutorialStep("ShowGolemChallengeTutorial") {}
  void OnStepStart() override {
    // Lifts the dimming of the dialog step so the offer can be seen, and disables the next button
    // because accepting the offer, not a press on the guide, moves the tutorial on.
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableDimed(false);
      overlay->EnableHighlight(false);
      overlay->EnableButtonNext(false);
    }
    if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
      notices->ShowNotifyGolemChallengeTutorial();
    // The offer has just been asked for, so its button is located after a delay instead of here.
    Run(PointLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

 private:
  static ember::Task<> PointLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::Delay(Config().delayNextStep);
    // The player may accept during the delay. The step is then over, and a hand placed now would
    // point at an offer that has been answered.
    if (step->StepToken().IsCancelled()) co_return;
    CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>();
    UINotificationGolemChallenge* offer = notices ? notices->uiNotificationGolemChallenge.Get() : nullptr;
    CanvasTutorialGamePlayV2* overlay = OpenOverlay();
    ember::ui::Button* accept = offer ? offer->btnAccept.Get() : nullptr;
    // With no accept button or no overlay there is nothing to point at; the step stays current
    // without a hand.
    if (!accept || !overlay) co_return;
    const ember::Vec2 position = ember::ui::CentreOf(accept->GetNode());
    overlay->ShowDialog(Text("dialogStep32", Config().dialogStep32));
    overlay->HighlightObject(position, ETutorialSession::Golem);
    HandAt(overlay, position, 0);
  }
};

// ---- Step 8: wave 5 walks on and the golem is fought; its death ends the step

class StartGolemChallengeTutorial final : public TutorialStep {
 public:
  StartGolemChallengeTutorial() : TutorialStep("StartGolemChallengeTutorial") {}
  void OnStepStart() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
      HideHand(overlay);
    }
    CloseOverlay();
    // From here on the holds of the two steps before are undone: the timer runs, spins are
    // allowed, wave 5 walks and the board can be used. The guide is closed first so that it does
    // not lie over the fight.
    PauseWaveTimer(false);
    SpinButton(true);
    Manager().EnemiesChangeToMoveState();
    BlockBoard(false);
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

// ---- Step 9: the lucky button is revealed and pointed at

// No spin turns, no banner shows and no card choice waits: a result still to come would open over the
// lesson and pause the run beneath the guide.
bool IsSpinSettled() {
  // A missing screen, machine or banner counts as idle, so an absent object cannot hold the lesson
  // back.
  CanvasGamePlay* screen = GamePlay();
  const UIInGameSlotMachine* machine = screen ? screen->SlotMachine() : nullptr;
  const CanvasNotification* banner = GetRunScreen<CanvasNotification>();
  return !(machine && machine->IsSpinning()) && !(banner && banner->IsShowingBanner()) &&
         !IsOpen<CanvasInGameCard>();
}

class ShowButtonLuckyTutorial final : public TutorialStep {
 public:
  // Frames in a row the spin must stay settled: a banner hands over to its card choice between two frames.
  static constexpr int SettledFrames = 10;

  ShowButtonLuckyTutorial() : TutorialStep("ShowButtonLuckyTutorial") {}
  void OnStepStart() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableButtonNext(false);
      HideHand(overlay);
    }
    // Off before anything else, so that no spin starts during the lesson.
    SpinButton(false);
    // The golem can die in the middle of a spin, so the reveal waits in a coroutine while the step
    // itself is already current.
    Run(RevealLater(Owner(), this));
  }
  void OnStepContinuous() override {
    // Opening the lucky screen is the player's answer to the hint, so the step watches for the
    // screen and needs no call from the button.
    if (IsOpen<CanvasInGameLucky>()) Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableHighlight(false);
      overlay->EnableTutor(false);
      HideHand(overlay);
    }
    // The roll step opens the overlay again for its own highlight.
    CloseOverlay();
  }

 private:
  static ember::Task<> RevealLater(RoutineOwner owner, TutorialStep* step) {
    for (int settled = 0; settled < SettledFrames;) {
      co_await ember::NextFrame();
      // One busy frame starts the count again: after six settled frames a card choice that opens
      // sets 6 back to 0, and ten new frames are needed.
      settled = IsSpinSettled() ? settled + 1 : 0;
    }
    // Checked after the settling loop and again after the delay, since the step can end during
    // either wait.
    if (step->StepToken().IsCancelled()) co_return;
    if (IFeatureButtonUIEffect* buttons = FeatureButtons()) buttons->ShowButtonLucky();
    co_await ember::Delay(Config().delayNextStep);
    if (step->StepToken().IsCancelled()) co_return;
    IFeatureButtonUIEffect* buttons = FeatureButtons();
    // Without the feature buttons the position falls back to (0, 0), and the dialog is still
    // shown.
    const ember::Vec2 position = buttons ? buttons->ButtonLuckyPosition() : ember::Vec2(0, 0);
    if (CanvasTutorialGamePlayV2* overlay = OpenOverlay())
      overlay->HighlightObject(position, ETutorialSession::ShowLucky);
    Say("dialogStep33", Config().dialogStep33, 0, 1);
    HandAt(Overlay(), position, 0);
    // Enabled after the highlight and the hand are placed, so the tap the lesson asks for comes
    // once the guide is up.
    LuckyButton(true);
    // Repeated after the waits, so that the button is off whatever happened to it in the meantime.
    // It comes back when ShowDialogStep38Tutorial completes.
    SpinButton(false);
  }
};

// ---- Step 10: the Legend gate's scripted roll

// The Legend gate can take the lesson's roll: the board has room for the lucky hero and the run holds the
// gate's price.
bool CanRollLegendGate() {
  const CanvasInGameLucky* screen = GetRunScreen<CanvasInGameLucky>();
  HeroManager* heroes = HeroManager::Find();
  SlotManager* board = SlotManager::Find();
  // A missing screen also means that no roll can be made, so the step that asks ends instead of
  // waiting for a screen that is gone.
  if (!screen || !heroes || !board) return false;
  const UIInGameLuckySlot* gate = screen->GateOfTier(HeroTier::Legend);
  HeroManager::Hero lucky = heroes->GetHeroToSummonById(Config().luckyHeroId);
  // The order matters: gate and lucky are tested before they are used. The hero limit and the
  // place on the board are separate conditions, as a run below its limit may still have no group
  // that takes this hero.
  return gate && gate->CanPay() && lucky && !heroes->IsReachMaxHeroCanSummon() &&
         board->GetGroupCanPutHero(lucky->InstanceId);
}

class SummonLuckyTutorial final : public TutorialStep {
 public:
  SummonLuckyTutorial() : TutorialStep("SummonLuckyTutorial") {}
  void OnStepStart() override {
    // Locked at once: a second tap of the lucky button must not close the screen the lesson points into.
    if (CanvasInGameLucky* screen = GetRunScreen<CanvasInGameLucky>())
      screen->DisableOtherGates(HeroTier::Legend);
    // Pointing waits for the screen, but the lock above does not.
    Run(PointLater(Owner(), this));
  }
  void OnStepContinuous() override {
    TutorialGamePlay2Manager& manager = Manager();
    // A gate that cannot roll (no room on the board, no spirit) would keep the locked screen for ever: the
    // lesson counts its rolls as made.
    if (!manager.IsCompleteLuckySpin() && !CanRollLegendGate()) manager.SetLuckyCount(Config().luckyCount);
    // Tested after the forced count, so both happen in one frame: with luckyCount at 3 and one
    // roll made, a gate that cannot pay sets the count to 3 and the step ends here.
    if (manager.IsCompleteLuckySpin()) manager.CompleteCurrentStep();
  }
  void OnStepComplete() override { HideHand(Overlay()); }

 private:
  static ember::Task<> PointLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::Delay(0.3);
    if (step->StepToken().IsCancelled()) co_return;
    const CanvasInGameLucky* screen = GetRunScreen<CanvasInGameLucky>();
    CanvasTutorialGamePlayV2* overlay = OpenOverlay();
    if (!screen || !overlay) co_return;
    // Two positions are used: the highlight lies on the Legend gate, while the hand points at the
    // button inside it.
    overlay->HighlightObject(screen->LuckyLegendPos(), ETutorialSession::Lucky);
    HandAt(overlay, screen->ButtonLuckyLegendPos(), 2);
  }
};

// ---- Step 11: a word on the roll

class ShowDialogStep38Tutorial final : public TutorialStep {
 public:
  ShowDialogStep38Tutorial() : TutorialStep("ShowDialogStep38Tutorial") {}
  void OnStepStart() override {
    // Undoes the lock of the roll step. It is done at the start and not after the delay, so the
    // gates are free while the guide has yet to speak.
    if (CanvasInGameLucky* screen = GetRunScreen<CanvasInGameLucky>()) screen->EnableInteractableGates();
    Run(SayLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {
    HideHighlight(Overlay());
    CloseOverlay();
    // Ends the spin lock that ShowButtonLuckyTutorial set, which has held through the roll and
    // this dialog.
    SpinButton(true);
  }

 private:
  static ember::Task<> SayLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::Delay(0.8);
    if (step->StepToken().IsCancelled()) co_return;
    Say("dialogStep38", Config().dialogStep38, 0, 2);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      // The listener is bound to the step's life, so it belongs to this dialog and not to later
      // users of the same overlay.
      overlay->AssignButtonNextListener(step->StepLife(), [] { Manager().CompleteCurrentStep(); });
      overlay->ShowButtonNext(false);
    }
  }
};

// ---- Step 13: wave 10 comes

class SpawnTenthWaveTutorial final : public TutorialStep {
 public:
  SpawnTenthWaveTutorial() : TutorialStep("SpawnTenthWaveTutorial") {}
  void OnStepStart() override {
    // SummonedMythicTutorial judges wave 10 by this cache. Dead enemies left from wave 9 would
    // already satisfy the "all dead" half of that test, whereas an empty cache cannot count as a
    // victory.
    Manager().ClearCachedEnemies();
    if (TutorialLevelManager* level = Level()) level->SpawnEnemyWave(10);
    // The step does not wait for the wave to be complete or beaten: after delayStep42 the mythic
    // lesson starts with wave 10 still on its way.
    Run(CompleteLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

 private:
  static ember::Task<> CompleteLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::Delay(Config().delayStep42);
    // TryCompleteStep names the step, so a late return from the delay cannot complete a different
    // step that has become current.
    if (!step->StepToken().IsCancelled()) Manager().TryCompleteStep(step);
  }
};

// ---- Step 14: the guide stops the run for the mythic lesson

// Some mythic the player owns can be made from the board now.
bool HasCompleteRecipe() {
  // Without a hero manager the answer is false, which skips the lesson.
  const HeroManager* heroes = HeroManager::Find();
  return heroes && heroes->mythicCanMerge.Value() > 0 && heroes->CanSummonedMythicHero();
}

class ShowDialogStep42Tutorial final : public TutorialStep {
 public:
  ShowDialogStep42Tutorial() : TutorialStep("ShowDialogStep42Tutorial") {}
  void OnStepStart() override {
    // With nothing to summon the lesson would lock the recipe screen for ever: the run goes on instead.
    if (!HasCompleteRecipe()) {
      // Jumps over the three steps after this one as well, since they all work on the recipe. The
      // return matters: the lines below would stop the run and lock the board and buttons after
      // the tutorial has moved on.
      Manager().SkipToStep("SummonedMythicTutorial");
      return;
    }
    // The run stands still from here until SummonedMythicTutorial restores the speed. The delays
    // of the steps in between therefore use real time; a delay in game time could stand still with
    // the run.
    if (GameManager* game = GameManager::Find()) game->SetGameSpeed(0);
    BlockBoard(true);
    Say("dialogStep42", Config().dialogStep42, 0, 3);
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableDimed(true);
      overlay->AssignButtonNextListener(StepLife(), [] {
        // Disabled before the step completes, because CompleteCurrentStep takes whichever step is
        // current and a second press must not count for the next one.
        if (CanvasTutorialGamePlayV2* shown = Overlay()) shown->EnableButtonNext(false);
        Manager().CompleteCurrentStep();
      });
      overlay->ShowButtonNext(false);
    }
    LuckyButton(false);
    SpinButton(false);
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}
};

// ---- Step 15: the mythic button is revealed and pointed at

class ShowButtonMythicTutorial final : public TutorialStep {
 public:
  ShowButtonMythicTutorial() : TutorialStep("ShowButtonMythicTutorial") {}
  void OnStepStart() override {
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableDimed(false);
      overlay->EnableTutor(false);
      overlay->ShowButtonNext(false);
      overlay->EnableButtonNext(false);
    }
    // The lucky screen can still be open, as neither the roll step nor the dialog after it closes
    // it. It has to make way for the mythic button on the gameplay screen.
    CloseIfOpen<CanvasInGameLucky>();
    if (IFeatureButtonUIEffect* buttons = FeatureButtons()) buttons->ShowButtonMythic();
    Run(PointLater(Owner(), this));
  }
  void OnStepContinuous() override {
    // The recipe screen itself is the signal. Until it is open the guide stays up, and once it is,
    // the hand and overlay go before the next step starts, so that the recipe lesson begins with a
    // clear screen.
    if (!IsOpen<CanvasMythicRecipe>()) return;
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) {
      overlay->EnableTutor(false);
      HideHand(overlay);
    }
    CloseOverlay();
    Manager().CompleteCurrentStep();
  }
  void OnStepComplete() override {}

 private:
  static ember::Task<> PointLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::DelayRealtime(Config().delayNextStep);
    if (step->StepToken().IsCancelled()) co_return;
    IFeatureButtonUIEffect* buttons = FeatureButtons();
    const ember::Vec2 position = buttons ? buttons->ButtonMythicPosition() : ember::Vec2(0, 0);
    if (CanvasTutorialGamePlayV2* overlay = OpenOverlay()) {
      overlay->HighlightObject(position, ETutorialSession::ShowMythic);
      HandAt(overlay, position, 0);
    }
    // Enabled even when no overlay could be opened, so the player can still reach the recipe
    // screen that ends this step.
    MythicButton(true);
  }
};

// ---- Step 16: the recipe is explained

class HighlightMythicRecipeTutorial final : public TutorialStep {
 public:
  HighlightMythicRecipeTutorial() : TutorialStep("HighlightMythicRecipeTutorial") {}
  void OnStepStart() override {
    // Locked at once: a second tap of the mythic button must not close the screen the lesson points into.
    if (CanvasMythicRecipe* recipes = GetRunScreen<CanvasMythicRecipe>())
      recipes->EnableInteractButtonClose(false);
    // The close button is already locked at this point and stays so through the summon step, which
    // unlocks it when it completes.
    Run(ExplainLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {
    // The summon step is ended by the recipe screen, so the guide's next button must not end it in
    // its place.
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) overlay->EnableButtonNext(false);
  }

 private:
  static ember::Task<> ExplainLater(RoutineOwner owner, TutorialStep* step) {
    co_await ember::DelayRealtime(0.1);
    if (step->StepToken().IsCancelled()) co_return;
    Say("dialogStep46", Config().dialogStep46, 3,
        4);  // below the recipe: the bubble leaves the hero and its name clear
    CanvasTutorialGamePlayV2* overlay = Overlay();
    if (!overlay) co_return;
    HideHand(overlay);
    overlay->AssignButtonNextListener(step->StepLife(), [] { Manager().CompleteCurrentStep(); });
    // Dialog and next button are ready before the anchor is looked up, so a missing anchor costs
    // the highlight but does not trap the player in the step.
    overlay->EnableButtonNext(true);
    const CanvasMythicRecipe* recipes = GetRunScreen<CanvasMythicRecipe>();
    if (const ember::Node* anchor = recipes ? recipes->RectTfRecipeContainerTut() : nullptr)
      overlay->HighlightObject(ember::ui::CentreOf(*anchor), ETutorialSession::MythicRecipe);
  }
};

// ---- Step 17: the mythic is summoned; the recipe screen's press ends the step

class SummonMythicTutorial final : public TutorialStep {
 public:
  SummonMythicTutorial() : TutorialStep("SummonMythicTutorial") {}
  void OnStepStart() override {
    if (CanvasMythicRecipe* recipes = GetRunScreen<CanvasMythicRecipe>())
      recipes->EnableInteractButtonSummon(true);
    // The explanation bubble goes at once, leaving the recipe in view until the summon button is
    // highlighted.
    if (CanvasTutorialGamePlayV2* overlay = Overlay()) overlay->EnableTutor(false);
    Run(PointLater(Owner(), this));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {
    // Gives back the close button locked by HighlightMythicRecipeTutorial, so the player can leave
    // the screen once the mythic has been made.
    if (CanvasMythicRecipe* recipes = GetRunScreen<CanvasMythicRecipe>())
      recipes->EnableInteractButtonClose(true);
  }

 private:
  static ember::Task<> PointLater(RoutineOwner owner, TutorialStep* step) {
    // Still in real time, as the speed is 0 until the next step.
    co_await ember::DelayRealtime(0.3);
    if (step->StepToken().IsCancelled()) co_return;
    const CanvasMythicRecipe* recipes = GetRunScreen<CanvasMythicRecipe>();
    const ember::Node* anchor = recipes ? recipes->RectTfButtonSummonTut() : nullptr;
    CanvasTutorialGamePlayV2* overlay = OpenOverlay();
    if (anchor && overlay)
      overlay->HighlightObject(ember::ui::CentreOf(*anchor), ETutorialSession::SummonMythic);
  }
};

// ---- Step 18: the run goes on; wave 10's fall ends the tutorial

class SummonedMythicTutorial final : public TutorialStep {
 public:
  // The name is also the target of the skip in ShowDialogStep42Tutorial; renaming it in one place
  // would leave that skip without a step to find.
  SummonedMythicTutorial() : TutorialStep("SummonedMythicTutorial") {}
  // Reached after the mythic lesson or by the skip past it, so it sets the buttons, speed and
  // board outright and relies on no step before it to have released them.
  void OnStepStart() override {
    HideHighlight(Overlay());
    CloseOverlay();
    SpinButton(true);
    LuckyButton(true);
    MythicButton(true);
    // Sets the default speed, not one remembered from before the lesson stopped the run.
    if (GameManager* game = GameManager::Find()) game->SetGameSpeed(DefaultGamePlaySpeed());
    BlockBoard(false);
  }
  void OnStepContinuous() override {
    // Once the wave has fallen the test stays true frame after frame. The flag lets the first such
    // frame start the closing delay and keeps later ones from starting more.
    if (_isCompleted || !Manager().AreAllEnemiesDead()) return;
    _isCompleted = true;
    Run(CompleteLater(Owner(), this));
  }
  // Posted on completion, so the event follows both the wave's fall and the closing delay.
  void OnStepComplete() override { EventDispatcher::Instance().PostEvent(EventID::TutorialCompleted); }

 private:
  static ember::Task<> CompleteLater(RoutineOwner owner, TutorialStep* step) {
    // Game time serves again here, since the start of this step set the run going.
    co_await ember::Delay(Config().delayCompleteTutorial);
    if (!step->StepToken().IsCancelled()) Manager().TryCompleteStep(step);
  }

  bool _isCompleted = false;
};

}  // namespace

// Creates new step objects at each call, so flags such as _isCompleted start fresh when the
// tutorial begins again. The order of the list is the order of play, and the groups add up as 3 +
// 1 + 7 + 1 + 6 = 18.
TutorialStepRunner::Steps MakeSteps() {
  TutorialStepRunner::Steps steps =
      TutorialStepRunner::Make<FirstWaveSpawnTutorial, InGameSpinTutorial, StartFirstWaveTutorial>();
  // Make takes types alone, so the two steps that need a list of waves are built by hand. The
  // lists fill the gaps between the waves with steps of their own: 2 to 4 here and 6 to 9 below,
  // around waves 1, 5 and 10.
  steps.push_back(std::make_shared<SpawnWavesTutorial<TutorialGamePlay2Manager>>(std::vector<int>{2, 3, 4}));
  // The temporary list lives until the loop ends, so its pointers can be moved out.
  for (std::shared_ptr<TutorialStep>& step :
       TutorialStepRunner::Make<SpawnFifthWaveTutorial, ShowDialogStep31Tutorial, ShowGolemChallengeTutorial,
                                StartGolemChallengeTutorial, ShowButtonLuckyTutorial, SummonLuckyTutorial,
                                ShowDialogStep38Tutorial>())
    steps.push_back(std::move(step));
  steps.push_back(
      std::make_shared<SpawnWavesTutorial<TutorialGamePlay2Manager>>(std::vector<int>{6, 7, 8, 9}));
  for (std::shared_ptr<TutorialStep>& step :
       TutorialStepRunner::Make<SpawnTenthWaveTutorial, ShowDialogStep42Tutorial, ShowButtonMythicTutorial,
                                HighlightMythicRecipeTutorial, SummonMythicTutorial,
                                SummonedMythicTutorial>())
    steps.push_back(std::move(step));
  return steps;
}

}  // namespace emberwall::TutorialGamePlayTut2
