// Stable, heavy headers shared by every translation unit of the engine and the game.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
