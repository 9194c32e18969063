#include "foundation/event_dispatcher.h"

#include <algorithm>

namespace emberwall {
namespace {

// A post under way walks its id's list as it stands; only when a listener changes that list does the post
// take a copy of what the list was, to finish over. Posts nest, innermost last.
struct Posting {
  const std::vector<EventDispatcher::Handle>* live;
  std::vector<EventDispatcher::Handle> before;
  bool changed = false;
};
std::vector<Posting*> postings;

void BeforeChange(const std::vector<EventDispatcher::Handle>& list) {
  for (Posting* posting : postings) {
    if (posting->live != &list || posting->changed) continue;
    posting->before = list;
    posting->changed = true;
  }
}

}  // namespace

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
  if (!handle) return;
  std::vector<Handle>& list = listeners_[id];
  BeforeChange(list);
  list.push_back(handle);
}

void EventDispatcher::RemoveListener(EventID id, const Handle& handle) {
  auto found = listeners_.find(id);
  if (found == listeners_.end()) return;
  std::vector<Handle>& list = found->second;
  auto last = std::find(list.rbegin(), list.rend(), handle);
  if (last == list.rend()) return;
  BeforeChange(list);
  list.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID id, const std::any& data) {
  auto found = listeners_.find(id);
  if (found == listeners_.end() || found->second.empty()) return;
  // A listener added during the post waits for the next one; one removed during it is still called.
  Posting posting{&found->second, {}, false};
  postings.push_back(&posting);
  struct Done {
    ~Done() { postings.pop_back(); }
  } done;
  const std::size_t count = found->second.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copy taken on a change holds every callable of the post, the running one too.
    const std::vector<Handle>& list = posting.changed ? posting.before : *posting.live;
    const Callback& callback = *list[i];
    callback(data);
  }
}

std::size_t EventDispatcher::ListenerCount(EventID id) const {
  auto found = listeners_.find(id);
  return found == listeners_.end() ? 0 : found->second.size();
}

}  // namespace emberwall
