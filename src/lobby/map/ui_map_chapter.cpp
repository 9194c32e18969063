/*
 * Shows one chapter button's state: Setup copies the lock and done flags out of the map data,
 * RefreshUI turns those copies into a tick and a veil, and PlayUnlockEffect runs the unlock
 * animation as a task the caller can await. Scene references are checked before use, so a button
 * may leave pieces out.
 */
#include "lobby/map/ui_map_chapter.h"

#include <memory>
#include <string>

#include "engine/async/completion_source.h"
#include "player/mapping_main_data.h"

namespace emberwall {

void UIMapChapter::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIMapChapter::iconDone>("iconDone", true));
  info.fields.push_back(MakeField<&UIMapChapter::imageLock>("imageLock", true));
  info.fields.push_back(MakeField<&UIMapChapter::fbUnlock>("fbUnlock", true));
  info.fields.push_back(MakeField<&UIMapChapter::txtNumber>("txtNumber", true));
}

void UIMapChapter::SetId(int chapterId) {
  id = chapterId;
  if (txtNumber) txtNumber->SetText(std::to_string(chapterId));
}

// With three points, 0 to 2 pick a point; 3, a negative index or an empty slot gives the button's
// own position.
ember::Vec2 UIMapChapter::SpawnWorldPosition(int i) const {
  if (i >= 0 && i < static_cast<int>(playgroundPoints.size()) &&
      playgroundPoints[static_cast<std::size_t>(i)])
    return playgroundPoints[static_cast<std::size_t>(i)]->WorldPosition();
  return GetNode().WorldPosition();
}

void UIMapChapter::Setup(const MapData* data) {
  if (!data) return;
  isUnlock = data->isUnlock;
  isDone = data->isDone;
  RefreshUI();
}

void UIMapChapter::RefreshUI() {
  if (iconDone) iconDone->SetActive(isDone);
  if (imageLock) imageLock->color.a = isUnlock ? 0.0f : 0.85f;
}

ember::Task<> UIMapChapter::PlayUnlockEffect() {
  ember::anim::Feedback* effect = fbUnlock.Get();
  if (!effect) co_return;
  ember::CompletionSource<> done;
  ember::ListenerId listener =
      effect->on_complete.Add(ember::Lifetime(*this), [done]() mutable { done.SetResult(); });
  // Takes the listener off however the coroutine ends, and does nothing if the effect is gone by
  // then.
  struct Remove {
    ember::Ref<ember::anim::Feedback> effect;
    ember::ListenerId id;
    ~Remove() {
      if (ember::anim::Feedback* live = effect.Get()) live->on_complete.Remove(id);
    }
  } remove{effect, listener};
  // The listener is already on, so an effect that completes inside Play still ends the await.
  effect->Play();
  co_await done;
}

}  // namespace emberwall
