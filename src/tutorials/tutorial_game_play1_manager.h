// The first gameplay tutorial: its steps over the board, the heroes it hands out and what it has seen the
// player do.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace emberwall {

// TODO(gameplay-tutorials): the tutorial's steps; the board and the roster read and set only these.
class TutorialGamePlay1Manager final : public Singleton<TutorialGamePlay1Manager> {
 public:
  bool IsSwappedHero = false;      // the player has moved heroes between cells
  bool IsFirstMergedHero = false;  // the tutorial's first merge has happened
  bool IsSelectedCard = false;     // the player has taken the tutorial's card
  // The tutorial's part in which the player picks a card.
  static constexpr int SESSION_CARD = 2;
  // The hero the tutorial hands out next; empty when it has none.
  std::string GetNextHeroId() const { return {}; }
  bool IsCompleted() const { return true; }
  bool IsOnSession(int session) const { return false; }
  void CompleteCurrentStep() {}
  // Completes the current step when it is the named one.
  void CompleteCurrentStepIf(std::string_view step) {}
  // True in the first gameplay tutorial's run.
  static bool IsTutorialRun();
  // The live tutorial's CompleteCurrentStepIf; nothing without one.
  static void CompleteStepIfLive(std::string_view step);

  DESCRIBE(TutorialGamePlay1Manager, ember::Component)
};

}  // namespace emberwall
