// The lobby's four lessons are played by the tutorials, which provide these: play lesson `number` (1 to 4)
// to its end (at once when the lobby lacks its manager; a cancelled pass stops the lesson too), and tell
// lesson 1 that the Play press it waits on was made.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/provided.h"

namespace emberwall {

struct PlayLobbyLessonTag;
using PlayLobbyLesson = Provided<PlayLobbyLessonTag, ember::Task<>, int, ember::CancellationToken>;
struct LobbyLessonPlayPressedTag;
using LobbyLessonPlayPressed = Provided<LobbyLessonPlayPressedTag, void>;

}  // namespace emberwall
