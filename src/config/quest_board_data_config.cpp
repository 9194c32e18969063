/*
 * Builds a quest row's text from the string table entry under its id; the row's own `description`
 * is not read here.
 */
#include "config/quest_board_data_config.h"

#include "foundation/localization.h"
#include "foundation/text_arguments.h"

namespace emberwall {

std::string QuestBoardDataConfig::FormatDescription(std::string_view text) const {
  return FillArguments(text, {std::to_string(targetAmount)});
}

std::string QuestBoardDataConfig::DescriptionIn(std::string_view table) const {
  return FormatDescription(ExtensionLocalization::GetString(table, std::to_string(id), ""));
}

}  // namespace emberwall
