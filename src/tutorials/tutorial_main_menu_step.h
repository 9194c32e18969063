// What the lobby tutorials' steps share: the overlay and the table, and the few moves every step makes on it
// (the tutor, the spotlight, the hand, the next button) as the table describes them, and start work that
// waits a little and does nothing once its step has ended.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/tutorials/tutorial_step.h"
#include "config/tutorial_rows.h"
#include "engine/core/math.h"

namespace emberwall {
class CanvasTutorialMainMenu;
class TutorialMainMenu1Manager;
class TutorialMainMenu2Manager;
class TutorialMainMenu3Manager;
class TutorialMainMenu4Manager;
class UserTutorialData;
}  // namespace emberwall

namespace emberwall::TutorialMainMenu {

class LobbyTutorialStep : public TutorialStep {
 public:
  // The lessons' managers; looked up at each call.
  static TutorialMainMenu1Manager& MainMenu1();
  static TutorialMainMenu2Manager& MainMenu2();
  static TutorialMainMenu3Manager& MainMenu3();
  static TutorialMainMenu4Manager& MainMenu4();
  using TutorialStep::TutorialMainMenuConfig;
  using TutorialStep::UI;

  void OnStepStart() override {}
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

  // The overlay, made hidden when it is not yet loaded; OpenCanvasTutorialMainMenu shows it too.
  static CanvasTutorialMainMenu& GetCanvasTutorialMainMenu();
  static CanvasTutorialMainMenu& OpenCanvasTutorialMainMenu();
  static void CloseCanvasTutorialMainMenu();
  // The lesson's end: the next button, the hand, the tutor and the spotlight go, the next button's listener
  // is dropped and the overlay closes.
  static void EndLesson();
  // The table's text of a dialogue field, in the player's language.
  static std::string Dialog(std::string_view field, const std::string& english);
  // The tutor at the table's position `position`, portrait `sprite`, saying the dialogue `field`.
  static void Tutor(std::string_view field, const std::string& english, int position, int sprite,
                    bool isLeft);
  // The spotlight on `target` with the table's size for `kind`.
  static void Highlight(ember::Vec2 target, ETutorialSession kind);
  // The hand at `target`, moved by the table's placement 1 when `placed`.
  static void Hand(ember::Vec2 target, bool placed);
  static void HideHand();
  // The next button runs `action` and is shown.
  static void NextWith(std::function<void()> action);
  static UserTutorialData* Progress();

 protected:
  using TutorialStep::TutorialStep;
  // Runs `work` after `seconds` of game time and `frames` frames, unless the step has ended by then.
  void Later(double seconds, int frames, std::function<void()> work) const;
};

}  // namespace emberwall::TutorialMainMenu
