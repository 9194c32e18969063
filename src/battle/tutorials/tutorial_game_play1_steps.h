// The steps of the first gameplay tutorial, in run order.
#pragma once

#include "battle/tutorials/tutorial_step_runner.h"

namespace emberwall::TutorialGamePlayTut1 {

TutorialStepRunner::Steps MakeSteps();

}  // namespace emberwall::TutorialGamePlayTut1
