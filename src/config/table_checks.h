// Small helpers for the rules that tables hold between their rows and with other tables, each reporting the
// table's file and the place in it ("dataConfigs[2].level").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/content_check.h"

namespace emberwall {

// "rows[3]", "rows[3].reward".
std::string Place(std::string_view list, std::size_t index, std::string_view member = {});

// Reports unless `count` is `expected`.
void CheckCount(ember::ContentReport& report, std::string_view file, std::string_view place,
                std::size_t count, std::size_t expected, std::string_view what);

}  // namespace emberwall
