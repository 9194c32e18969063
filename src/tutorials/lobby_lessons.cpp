// The lobby's lessons as the lobby's meta steps play them.
#include "lobby/meta/lobby_lessons.h"

#include "tutorials/tutorial_main_menu_managers.h"

namespace emberwall {
namespace {

// Begins the lesson and waits for its end; a cancelled pass stops the lesson too. A lobby without the
// lesson's manager plays nothing.
template <typename Manager>
ember::Task<> PlayLesson(ember::CancellationToken token) {
  Manager* lesson = Manager::Find();
  if (!lesson) co_return;
  lesson->Begin(token);
  struct StopOnCancel {
    ember::CancellationToken token;
    ~StopOnCancel() {
      if (Manager* manager = Manager::Find(); manager && token.IsCancelled()) manager->Cancel();
    }
  } stop{token};
  co_await Manager::Ins().WaitForCompletedAsync().WithCancellation(token);
}

ember::Task<> PlayLessonNumber(int number, ember::CancellationToken token) {
  switch (number) {
    case 1: return PlayLesson<TutorialMainMenu1Manager>(token);
    case 2: return PlayLesson<TutorialMainMenu2Manager>(token);
    case 3: return PlayLesson<TutorialMainMenu3Manager>(token);
    default: return PlayLesson<TutorialMainMenu4Manager>(token);
  }
}

void PlayPressed() {
  if (TutorialMainMenu1Manager* lesson = TutorialMainMenu1Manager::Find()) lesson->CompleteCurrentStep();
}

[[maybe_unused]] const bool kPlaysLobbyLessons =
    (PlayLobbyLesson::Provide(&PlayLessonNumber), LobbyLessonPlayPressed::Provide(&PlayPressed), true);

}  // namespace
}  // namespace emberwall
