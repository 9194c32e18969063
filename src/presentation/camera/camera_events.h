// The camera events that camera feedbacks raise and virtual cameras answer: turn about the up axis, change
// the lens, change and reset what the camera draws, each with its stop. Each event is a process-wide list
// of callbacks; registering and unregistering swap the whole list atomically, so either is safe from any
// thread while a trigger walks the list it took.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/enum.h"
#include "presentation/movers/key_curve.h"

namespace emberwall {

EMBER_ENUM(KCameraModes, Absolute = 0, Additive = 1, ToDestination = 2)

// Which cameras an event is for: a channel number, or a named channel.
struct KChannelData {
  enum class Mode : std::uint8_t { Channel, Definition };
  Mode mode = Mode::Channel;
  int channel = 0;
  std::string definition;

  bool Matches(const KChannelData& other) const {
    if (mode != other.mode) return false;
    return mode == Mode::Channel ? channel == other.channel : definition == other.definition;
  }
};

// One event: Tag tells the events apart, Args are what Trigger hands every callback.
template <typename Tag, typename... Args>
class KCameraEvent {
 public:
  using Callback = std::function<void(Args...)>;
  using Handle = std::uint64_t;

  static Handle Register(Callback callback) {
    Handle handle = next_.fetch_add(1) + 1;
    Update([&](List& list) { list.emplace_back(handle, callback); });
    return handle;
  }
  static void Unregister(Handle handle) {
    Update(
        [&](List& list) { std::erase_if(list, [&](const auto& entry) { return entry.first == handle; }); });
  }
  // Calls every registered callback; nothing when there is none.
  static void Trigger(Args... args) {
    std::shared_ptr<const List> list = list_.load();
    if (!list) return;
    for (const auto& entry : *list) entry.second(args...);
  }
  static std::size_t Count() {
    std::shared_ptr<const List> list = list_.load();
    return list ? list->size() : 0;
  }

 private:
  using List = std::vector<std::pair<Handle, Callback>>;
  template <typename F>
  static void Update(F&& change) {
    std::shared_ptr<const List> old = list_.load();
    for (;;) {
      auto fresh = std::make_shared<List>(old ? *old : List{});
      change(*fresh);
      if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(fresh)))) return;
    }
  }
  static inline std::atomic<std::shared_ptr<const List>> list_;
  static inline std::atomic<Handle> next_{0};
};

// mode, start, end, duration, curve, the raising feedback's frame time, its channel.
using KCameraRotationEvent =
    KCameraEvent<struct KCameraRotationTag, KCameraModes, float, float, float, KeyCurve, float, KChannelData>;
using KCameraRotationStopEvent = KCameraEvent<struct KCameraRotationStopTag, KChannelData>;
using KCameraFOVEvent =
    KCameraEvent<struct KCameraFOVTag, KCameraModes, float, float, float, KeyCurve, float, KChannelData>;
using KCameraFOVStopEvent = KCameraEvent<struct KCameraFOVStopTag, KChannelData>;
// The layers the camera draws, one bit each.
using KCameraCullingMaskEvent = KCameraEvent<struct KCameraCullingMaskTag, std::uint32_t, KChannelData>;
using KCameraCullingMaskResetEvent = KCameraEvent<struct KCameraCullingMaskResetTag, KChannelData>;

}  // namespace emberwall
