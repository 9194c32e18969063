// Introduces enemy kinds the player meets for the first time: the campaign spawner tells it every kind of a
// loaded wave, and it shows the kinds not yet introduced one at a time in a pop-up, each after a pause, and
// remembers in the save that they were introduced. The queue belongs to the run: pending introductions are
// dropped with the gameplay scene and offered again the next time a wave brings the kind.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

class NewEnemyData;

class NewEnemyManager : public Singleton<NewEnemyManager> {
 public:
  float timeAliveAfterSpawn = 3;  // seconds of game time a pop-up stays; never less than 0.01
  float delaySeconds = 5;         // seconds of game time before each pop-up

  void NotifyEnemyTypeAdded(const std::string& enemyId);
  void TryRunQueue();
  // Opens the pop-up for the kind after the pause; true when it shows.
  ember::Task<bool> ShowCanvasNewEnemyAsync(std::string enemyId, ember::CancellationToken token);

  bool IsShowing() const { return _isShowing; }
  const std::deque<std::string>& Queue() const { return _queue; }

 protected:
  void OnDestroy() override;

 private:
  ember::Task<> RunQueue(ember::CancellationToken token);
  static NewEnemyData* Data();

  std::deque<std::string> _queue;
  bool _isShowing = false;
  std::shared_ptr<ember::CancellationSource> _cts;

  DESCRIBE(NewEnemyManager, ember::Component, timeAliveAfterSpawn, delaySeconds)
};

}  // namespace emberwall
