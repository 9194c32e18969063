#include "engine/space/space.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/prefetch.h"
#include "engine/space/collider.h"

namespace ember {

namespace {
void PrefetchObject(const Node& node) {
  const char* bytes = reinterpret_cast<const char*>(&node);
  for (std::size_t at = 0; at < sizeof(Node); at += 64) __builtin_prefetch(bytes + at);
}
}  // namespace

Space& Space::For(Engine& engine) { return engine.Service<Space>(); }

Space& Space::Current() { return For(Engine::Current()); }

Space::Space(Engine& engine) : engine_(engine) {
  engine.AddPhaseHook(Phase::FixedStep, [this] { StepContacts(); });
}

Collider* Space::ColliderAt(SpaceHandle handle) const {
  return static_cast<Collider*>(Object::Find(index_.ObjectOf(handle)));
}

void Space::Add(Collider& collider) {
  collider.shape_ = collider.ComputeShape();
  collider.handle_ = index_.Insert(collider.Id(), collider.shape_.bounds, collider.LayerBit());
  collider.join_order_ = ++joined_;
  members_.push_back({Ref<Collider>(&collider), collider.handle_});
  collider.listed_trigger_ = collider.trigger;
  if (collider.trigger) triggers_.emplace_back(&collider);
}

void Space::Remove(Collider& collider) {
  std::uint64_t order = collider.join_order_;
  index_.Remove(collider.handle_);
  collider.handle_ = {};
  collider.listed_trigger_ = false;
  // Its contacts end now, while both colliders still exist to be named.
  std::size_t first_notice = notices_.size();
  std::erase_if(contacts_, [&](const Contact& contact) {
    if (contact.first_order != order && contact.second_order != order) return false;
    if (contact.entered) {
      notices_.push_back(
          {Kind::Exit, contact.first_order, contact.second_order, contact.first, contact.second});
    }
    return true;
  });
  if (delivering_) return;  // the running delivery reaches them
  delivering_ = true;
  for (std::size_t i = first_notice; i < notices_.size(); ++i) {
    Notice notice = notices_[i];  // a callback may append, moving the list
    Deliver(notice);
  }
  notices_.resize(first_notice);
  delivering_ = false;
}

void Space::SyncOne(Collider& collider) {
  ColliderShape shape = collider.ComputeShape();
  if (shape.bounds != collider.shape_.bounds) index_.Move(collider.handle_, shape.bounds);
  collider.shape_ = shape;
  index_.SetLayers(collider.handle_, collider.LayerBit());
  if (collider.trigger && !collider.listed_trigger_) {
    collider.listed_trigger_ = true;
    triggers_.emplace_back(&collider);
  }
}

void Space::Sync() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    PrefetchAhead(members_, i, [](const Member& ahead) { return ahead.collider.Get(); });
    // The collider two turns on was asked for two turns ago: its node, whose world transform the sync
    // reads, is asked for now.
    if (i + 2 < members_.size()) {
      if (const Collider* ahead = members_[i + 2].collider.Get()) PrefetchObject(ahead->GetNode());
    }
    Collider* collider = members_[i].collider.Get();
    if (!collider || collider->handle_ != members_[i].handle) continue;
    members_[kept++] = members_[i];
    try {
      SyncOne(*collider);
    } catch (...) {
      // A node at a place that is not a number: the collider keeps its last place, and it is said each step.
      ReportCurrentException("collider on " + collider->GetNode().Path());
    }
  }
  members_.resize(kept);
  synced_frame_ = engine_.Time().frame;
}

void Space::SyncIfStale() {
  if (synced_frame_ != engine_.Time().frame) Sync();
}

void Space::GatherShapes(const Box& box, std::uint32_t mask) {
  SyncIfStale();
  handles_.clear();
  index_.Query(box, handles_, mask);
}

void Space::Overlap(const Box& box, std::vector<Ref<Collider>>& out, std::uint32_t mask) {
  GatherShapes(box, mask);
  for (SpaceHandle handle : handles_) {
    Collider* collider = ColliderAt(handle);
    if (collider && collider->shape_.OverlapsBox(box)) out.emplace_back(collider);
  }
}

void Space::OverlapCircle(Vec2 centre, float radius, std::vector<Ref<Collider>>& out, std::uint32_t mask) {
  GatherShapes(Box{centre - Vec2(radius), centre + Vec2(radius)}, mask);
  for (SpaceHandle handle : handles_) {
    Collider* collider = ColliderAt(handle);
    if (collider && collider->shape_.OverlapsCircle(centre, radius)) out.emplace_back(collider);
  }
}

void Space::OverlapUntil(const Box& box, const std::function<bool(Collider&)>& visit, std::uint32_t mask,
                         const std::function<bool(ObjectId)>& pass_over) {
  GatherShapes(box, mask);
  if (walks_.size() <= walk_depth_) walks_.resize(walk_depth_ + 1);
  std::vector<ObjectId>& ids = walks_[walk_depth_];
  ids.clear();
  // The index's own records name each object, so the answer is fixed here without touching a collider.
  for (SpaceHandle handle : handles_) ids.push_back(index_.ObjectOf(handle));
  ++walk_depth_;
  struct Leave {
    std::size_t& depth;
    ~Leave() { --depth; }
  } leave{walk_depth_};
  for (ObjectId id : ids) {
    if (pass_over && pass_over(id)) continue;
    // Gone since the answer was fixed: skipped, as a reference to it would be. One switched off meanwhile
    // keeps the shape it had.
    auto* collider = static_cast<Collider*>(Object::Find(id));
    if (collider && collider->shape_.OverlapsBox(box) && !visit(*collider)) break;
  }
}

void Space::PickAll(Vec2 point, std::vector<Ref<Collider>>& out, std::uint32_t mask) {
  GatherShapes(Box{point, point}, mask);
  std::size_t first = out.size();
  for (SpaceHandle handle : handles_) {
    Collider* collider = ColliderAt(handle);
    if (collider && collider->shape_.Contains(point)) out.emplace_back(collider);
  }
  // Topmost first: the higher pick order, then the later to join (the index answered in joining order).
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  std::stable_sort(
      out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
      [](const Ref<Collider>& a, const Ref<Collider>& b) { return a->pick_order > b->pick_order; });
}

Ref<Collider> Space::Pick(Vec2 point, std::uint32_t mask) {
  std::vector<Ref<Collider>> found;
  PickAll(point, found, mask);
  return found.empty() ? Ref<Collider>() : found.front();
}

Space::Contact* Space::FindContact(std::uint64_t first_order, std::uint64_t second_order) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair(first_order, second_order),
                             [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& key) {
                               return std::pair(c.first_order, c.second_order) < key;
                             });
  if (it == contacts_.end() || it->first_order != first_order || it->second_order != second_order) {
    return nullptr;
  }
  return &*it;
}

void Space::StepContacts() {
  Sync();
  // This step's touching pairs, each once, ordered by the two colliders' joining order.
  next_contacts_.clear();
  std::erase_if(triggers_, [](const Ref<Collider>& ref) {
    Collider* collider = ref.Get();
    if (collider && collider->InSpace() && collider->trigger) return false;
    if (collider) collider->listed_trigger_ = false;
    return true;
  });
  for (const Ref<Collider>& ref : triggers_) {
    Collider& self = *ref.Get();
    std::uint64_t self_order = self.join_order_;
    handles_.clear();
    // Only the layers it meets: a shot that answers the wall alone skips the crowd it flies through.
    index_.Query(self.shape_.bounds, handles_, self.mask);
    for (SpaceHandle handle : handles_) {
      Collider* other = ColliderAt(handle);
      if (!other || other == &self || !self.Meets(*other)) continue;
      std::uint64_t other_order = other->join_order_;
      if (other->trigger && other_order < self_order) continue;  // found from the other side
      if (!self.shape_.Overlaps(other->shape_)) continue;
      if (self_order < other_order) {
        next_contacts_.push_back(
            {self_order, other_order, Ref<Collider>(&self), Ref<Collider>(other), false});
      } else {
        next_contacts_.push_back(
            {other_order, self_order, Ref<Collider>(other), Ref<Collider>(&self), false});
      }
    }
  }
  std::sort(next_contacts_.begin(), next_contacts_.end(), [](const Contact& a, const Contact& b) {
    return std::pair(a.first_order, a.second_order) < std::pair(b.first_order, b.second_order);
  });

  // Merge with the last step's: new pairs enter, kept ones stay, missing ones exit.
  notices_.clear();
  std::size_t old_index = 0;
  auto key = [](const Contact& c) { return std::pair(c.first_order, c.second_order); };
  for (Contact& now : next_contacts_) {
    while (old_index < contacts_.size() && key(contacts_[old_index]) < key(now)) {
      const Contact& gone = contacts_[old_index++];
      if (gone.entered)
        notices_.push_back({Kind::Exit, gone.first_order, gone.second_order, gone.first, gone.second});
    }
    bool kept = old_index < contacts_.size() && key(contacts_[old_index]) == key(now);
    if (kept) {
      now.entered = contacts_[old_index++].entered;
      notices_.push_back(
          {now.entered ? Kind::Stay : Kind::Enter, now.first_order, now.second_order, now.first, now.second});
    } else {
      notices_.push_back({Kind::Enter, now.first_order, now.second_order, now.first, now.second});
    }
  }
  for (; old_index < contacts_.size(); ++old_index) {
    const Contact& gone = contacts_[old_index];
    if (gone.entered)
      notices_.push_back({Kind::Exit, gone.first_order, gone.second_order, gone.first, gone.second});
  }
  contacts_.swap(next_contacts_);

  // Callbacks may disable colliders, which ends their contacts and appends exits to this list.
  delivering_ = true;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    Notice notice = notices_[i];
    Deliver(notice);
  }
  notices_.clear();
  delivering_ = false;
}

void Space::Deliver(const Notice& notice) {
  if (notice.kind != Kind::Exit) {
    Contact* contact = FindContact(notice.first_order, notice.second_order);
    if (!contact) return;  // ended by an earlier callback
    contact->entered = true;
  }
  Collider* first = notice.first.Get();
  Collider* second = notice.second.Get();
  if (!first || !second) return;
  Tell(*first, *second, notice.kind);
  first = notice.first.Get();
  second = notice.second.Get();
  if (!first || !second) return;
  if (notice.kind != Kind::Exit && !FindContact(notice.first_order, notice.second_order)) return;
  Tell(*second, *first, notice.kind);
}

void Space::Tell(Collider& self, Collider& other, Kind kind) {
  if (!self.IsActiveAndEnabled()) return;
  Ref<Collider> other_ref(&other);
  Node& node = self.GetNode();
  // Where an error came from is spelled out only when there is one: stays are told every step.
  auto guarded = [&node](auto&& call) {
    try {
      call();
    } catch (...) {
      ReportCurrentException("trigger contact on " + node.Path());
    }
  };
  guarded([&] {
    switch (kind) {
      case Kind::Enter: self.on_trigger_enter.Invoke(other); break;
      case Kind::Stay: self.on_trigger_stay.Invoke(other); break;
      case Kind::Exit: self.on_trigger_exit.Invoke(other); break;
    }
  });
  // The listeners present now, each while it and the other collider still live. The list is shared by
  // nested calls (a callback that ends another contact), each using the part above where it began.
  std::size_t first = listeners_.size();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (dynamic_cast<TriggerListener*>(&component)) listeners_.emplace_back(&component);
  }
  std::size_t end = listeners_.size();
  for (std::size_t i = first; i < end; ++i) {
    Component* component = listeners_[i].Get();
    Collider* live_other = other_ref.Get();
    if (!live_other) break;
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto* listener = dynamic_cast<TriggerListener*>(component);
    guarded([&] {
      switch (kind) {
        case Kind::Enter: listener->OnTriggerEnter(*live_other); break;
        case Kind::Stay: listener->OnTriggerStay(*live_other); break;
        case Kind::Exit: listener->OnTriggerExit(*live_other); break;
      }
    });
  }
  listeners_.resize(first);
}

}  // namespace ember
