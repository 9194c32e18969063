#include "config/quest_board_data_config.h"

#include "foundation/localization.h"

namespace emberwall {

std::string ReplaceFirstToken(std::string_view text, std::string_view value) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = text.find("{0}"); at != std::string_view::npos; at = text.find("{0}", done)) {
    out.append(text.substr(done, at - done)).append(value);
    done = at + 3;
  }
  out.append(text.substr(done));
  return out;
}

std::string QuestBoardDataConfig::FormatDescription(std::string_view text) const {
  return ReplaceFirstToken(text, std::to_string(targetAmount));
}

std::string QuestBoardDataConfig::DescriptionIn(std::string_view table) const {
  return FormatDescription(ExtensionLocalization::GetString(table, std::to_string(id), ""));
}

}  // namespace emberwall
