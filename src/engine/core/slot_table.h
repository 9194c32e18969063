// A table of id slots, behind the ids of objects and tasks: each live item takes a slot, and its id is the
// slot's index with the slot's generation. Slot 0 is never used, so a zero id is "no item". A freed slot is
// reused last-in first-out with a new generation, so a stale id never finds the new occupant.
// `Id` is a plain pair { std::uint32_t index; std::uint32_t generation; }.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

template <typename T, typename Id>
class SlotTable {
 public:
  struct Slot {
    T* item = nullptr;
    std::uint32_t generation = 1;
  };
  // The slots as they stand, for a lookup that cannot afford a call: valid until the next Add.
  struct View {
    const Slot* slots = nullptr;
    std::uint32_t count = 0;
  };

  Id Add(T* item) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    slots_[index].item = item;
    ++live_;
    return Id{index, slots_[index].generation};
  }
  void Remove(Id id) {
    Slot& slot = slots_[id.index];
    slot.item = nullptr;
    ++slot.generation;
    free_.push_back(id.index);
    --live_;
  }
  // The live item of the id, or null once it has gone.
  T* Find(Id id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
  }
  std::size_t LiveCount() const { return live_; }
  View Slots() const { return {slots_.data(), static_cast<std::uint32_t>(slots_.size())}; }

 private:
  std::vector<Slot> slots_{1};
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace ember
