// A playtest script: one command a line, words split by spaces, "double quotes" around a word that holds
// spaces (\" and \\ inside them), `#` to the end of the line a comment; `expect-save` reads its value as
// written, quotes and all, since it is JSON. `include FILE` is replaced by that
// file's commands when the script is read, so every command keeps the file and line it came from.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ember::playtest {

struct Command {
  std::string name;
  std::vector<std::string> args;
  std::string raw;  // the line as written after the command's name, for values that keep their quotes
  std::filesystem::path file;
  int line = 0;
  std::string Where() const { return file.string() + ":" + std::to_string(line); }
};

// "FILE:LINE: reason": a script that cannot be read, or a command that failed.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ScriptError(const Command& command, const std::string& reason)
      : std::runtime_error(command.Where() + ": " + reason) {}
};

// Splits one line into words; throws std::invalid_argument on an unclosed quote.
std::vector<std::string> SplitWords(const std::string& line);
// Reads a script and the scripts it includes; "-" reads standard input (its includes are found from the
// working folder). Unknown commands and wrong argument counts are found here, before anything runs.
std::vector<Command> ReadScript(const std::filesystem::path& file);
std::vector<Command> ParseScript(const std::string& text, const std::filesystem::path& file);

}  // namespace ember::playtest
