/*
 * Supplies this tutorial's step list, which is empty here.
 */
#include "tutorials/tutorial_game_play1_steps.h"

namespace emberwall::TutorialGamePlayTut1 {

TutorialStepRunner::Steps MakeSteps() { return {}; }

}  // namespace emberwall::TutorialGamePlayTut1
