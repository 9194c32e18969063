// The steps of the second gameplay tutorial, in run order.
#pragma once

#include "battle/tutorials/tutorial_step_runner.h"

namespace emberwall::TutorialGamePlayTut2 {

TutorialStepRunner::Steps MakeSteps();

}  // namespace emberwall::TutorialGamePlayTut2
