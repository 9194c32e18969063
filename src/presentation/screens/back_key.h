// What the back key looks for on a screen: its own close button, btnClose or else btnBack, while it is shown
// and can be tapped; the frontmost of them (the last in drawing order), so a panel shown over the screen
// closes before the screen, and never one inside a pop-up of the screen's own, which answers for itself.
// Back clicks it, so a screen closes by back the way a tap closes it.
#pragma once

namespace ember::ui {
class Button;
}

namespace emberwall {

class UICanvas;

ember::ui::Button* ShownCloseButton(const UICanvas& screen);

}  // namespace emberwall
