// The other half of the quest records' observer pattern: a family's list of listening records, each told of
// every report of the family. Records added during a report wait for the next one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/big_number.h"
#include "player/quest.h"

namespace emberwall {

template <typename T>
class Subject {
 public:
  virtual ~Subject() = default;

  void AddObserver(std::shared_ptr<Observer<T>> observer) { observers.push_back(std::move(observer)); }
  void RemoveObserver(const std::shared_ptr<Observer<T>>& observer) {
    for (auto it = observers.begin(); it != observers.end(); ++it) {
      if (*it == observer) {
        observers.erase(it);
        return;
      }
    }
  }
  void ClearObserver() { observers.clear(); }

  virtual void Notify(const T& id, int amount, const std::optional<BigNumber>& threshold) {
    std::size_t count = observers.size();
    for (std::size_t i = 0; i < count && i < observers.size(); ++i) {
      std::shared_ptr<Observer<T>> observer = observers[i];  // a listener may change the list
      if (observer) observer->OnNotify(id, amount, threshold);
    }
  }
  virtual bool AnyToClaim() const { return false; }

  std::vector<std::shared_ptr<Observer<T>>> observers;
};

}  // namespace emberwall
