// Provided<Tag, R, Args...> is a function that a higher layer of the game provides to a lower one: the lower
// layer names the slot (a Tag of its own) and calls it; the higher layer fills it once, by a static
// registration beside its own code. So a run can ask the lobby or the tutorials without including them. An
// empty slot answers R{} (or does nothing).
#pragma once

#include <type_traits>

namespace emberwall {

template <typename Tag, typename R, typename... Args>
class Provided {
 public:
  using Function = R (*)(Args...);

  static void Provide(Function function) { Slot() = function; }
  static bool IsProvided() { return Slot() != nullptr; }
  static R Call(Args... args) {
    if (Function function = Slot()) return function(args...);
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  static Function& Slot() {
    static Function function = nullptr;
    return function;
  }
};

}  // namespace emberwall
