#include "presentation/screens/canvas_status_screens.h"

// The three screens have no behaviour of their own; this unit carries their registration into the game.
