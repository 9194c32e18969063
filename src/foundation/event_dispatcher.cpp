#include "foundation/event_dispatcher.h"

#include <algorithm>

namespace emberwall {

EventDispatcher& EventDispatcher::Instance() {
  static EventDispatcher instance;
  return instance;
}

EventDispatcher::Handle EventDispatcher::RegisterListener(EventID id, Callback callback) {
  auto handle = std::make_shared<const Callback>(std::move(callback));
  RegisterListener(id, handle);
  return handle;
}

void EventDispatcher::RegisterListener(EventID id, const Handle& handle) {
  if (handle) listeners_[id].push_back(handle);
}

void EventDispatcher::RemoveListener(EventID id, const Handle& handle) {
  auto found = listeners_.find(id);
  if (found == listeners_.end()) return;
  std::vector<Handle>& list = found->second;
  auto last = std::find(list.rbegin(), list.rend(), handle);
  if (last != list.rend()) list.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID id, const std::any& data) {
  auto found = listeners_.find(id);
  if (found == listeners_.end() || found->second.empty()) return;
  // A listener added during the post waits for the next one; one removed during it is still called.
  std::vector<Handle> snapshot = found->second;
  for (const Handle& handle : snapshot) (*handle)(data);
}

std::size_t EventDispatcher::ListenerCount(EventID id) const {
  auto found = listeners_.find(id);
  return found == listeners_.end() ? 0 : found->second.size();
}

}  // namespace emberwall
