/*
 * Runs a queue of enemy ids through a pop-up, one at a time. NotifyEnemyTypeAdded queues an id the
 * save does not mark as shown and starts RunQueue unless a run is active. For each id, RunQueue
 * awaits ShowCanvasNewEnemyAsync, keeps the pop-up open for its stay, marks the id shown and
 * closes it.
 */
#include "battle/waves/new_enemy_manager.h"

#include <algorithm>

#include "battle/flow/run_popups.h"
#include "battle/waves/canvas_new_enemy.h"
#include "engine/async/waits.h"
#include "player/new_enemy_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

NewEnemyData* NewEnemyManager::Data() {
  UserDataManager* users = UserDataManager::Find();
  UserData* data = users ? users->GetUserData() : nullptr;
  if (!data) return nullptr;
  if (!data->NewEnemyData) data->NewEnemyData = std::make_shared<NewEnemyData>();
  return data->NewEnemyData.get();
}

void NewEnemyManager::NotifyEnemyTypeAdded(const std::string& enemyId) {
  NewEnemyData* data = Data();
  if (enemyId.empty() || !data || data->GetOrCreate(enemyId)->shown) return;
  if (std::find(_queue.begin(), _queue.end(), enemyId) == _queue.end()) _queue.push_back(enemyId);
  TryRunQueue();
}

void NewEnemyManager::TryRunQueue() {
  // A run in progress picks up later ids itself, since its loop rereads the queue after each
  // pop-up.
  if (_isShowing) return;
  _isShowing = true;
  if (_cts) _cts->Cancel();
  _cts = std::make_shared<ember::CancellationSource>();
  RunQueue(_cts->Token()).WithCancellation(_cts->Token());
}

ember::Task<> NewEnemyManager::RunQueue(ember::CancellationToken token) {
  // Clears the flag on every way out, including a cancellation thrown from a wait; left set, it
  // would block all later runs.
  struct ClearShowing {
    NewEnemyManager* self;
    ~ClearShowing() { self->_isShowing = false; }
  } clear{this};
  while (!_queue.empty()) {
    std::string id = _queue.front();
    _queue.pop_front();
    NewEnemyData* data = Data();
    // The id on screen has left the queue but is not yet marked, so it can be queued again
    // meanwhile; this check drops the repeat.
    if (!data || data->HasShown(id)) continue;
    // An id whose pop-up fails to show stays unmarked, so a later notice can queue it again.
    if (!co_await ShowCanvasNewEnemyAsync(id, token).WithCancellation(token)) continue;
    // Its stay is game time, which stands still under the screens that stop the run; it hides meanwhile.
    co_await ember::Delay(std::max(timeAliveAfterSpawn, 0.01f));
    if (NewEnemyData* still = Data()) still->MarkShown(id);
    if (UIManager* screens = UIManager::Find(); screens && screens->IsOpened<CanvasNewEnemy>()) {
      screens->GetUI<CanvasNewEnemy>()->CloseDirectly();
    }
  }
}

ember::Task<bool> NewEnemyManager::ShowCanvasNewEnemyAsync(std::string enemyId,
                                                           ember::CancellationToken token) {
  co_await ember::Delay(delaySeconds);
  // Never over a screen that asks the player for something: it waits for that screen to close.
  co_await ember::WaitWhile(IsRunPopupOpen);
  if (token.IsCancelled()) throw ember::TaskCancelled();
  UIManager* screens = UIManager::Find();
  CanvasNewEnemy* popup = screens ? screens->OpenUI<CanvasNewEnemy>() : nullptr;
  if (!popup) co_return false;
  if (!popup->ShowEnemyInfo(enemyId)) {
    popup->CloseDirectly();
    co_return false;
  }
  co_return true;
}

void NewEnemyManager::OnDestroy() {
  _queue.clear();
  if (_cts) _cts->Cancel();
}

}  // namespace emberwall
