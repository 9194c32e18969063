// Quitting the game while a run's result screen waits for the player: the save written at quit must not
// lose the run's rewards.
#pragma once

namespace emberwall {

// An ended level whose result screen was never left pays what that screen offers (its doubled bonus
// included), else its result's rewards; through the level's one "pay once" call, so nothing twice.
void GrantUnpaidRunRewardsAtQuit();

}  // namespace emberwall
