// The one way a text takes its values: the {0}, {1}... of a localised text ("Stage {0}", "Wave: ({0}/{1})")
// filled with the values in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberwall {

// The text with every {i} replaced by arguments[i], in one pass, so an argument is never read for
// placeholders itself; a {i} past the arguments stays as written.
std::string FillArguments(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace emberwall
