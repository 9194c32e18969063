// The in-run screens that stand over the run and ask the player for something (pause, lucky gate, recipes,
// cards, revive, boss reward, results) draw from kRunPopupOrder up to the results. The run's passing
// pop-ups and texts draw below them and give way while one is open, so that one shows at a time.
#pragma once

namespace emberwall {

inline constexpr int kRunPopupOrder = 300;
inline constexpr int kRunPopupOrderEnd = 500;

// Whether such a screen is open now: one that takes taps (the gains over the lucky gate draw among them).
bool IsRunPopupOpen();

}  // namespace emberwall
