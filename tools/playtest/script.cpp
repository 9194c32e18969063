/*
 * Turns script text into a flat list of commands, checked for name and argument count before the
 * caller gets any of them. ReadScript loads the text and hands it to ParseScript, which starts the
 * recursive Read; Read splits each line with SplitWords, looks the first word up in the command
 * table and appends to one shared output list. An include recurses at the point where it stands,
 * so its commands land in script order. Any failure throws, and no partial list is returned.
 */
#include "script.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace ember::playtest {
namespace {

struct Arity {
  std::size_t min, max;
  const char* usage;
};

// Upper limit for commands that take free text; the check still refuses more than 1000 words.
constexpr std::size_t kAny = 1000;

const std::map<std::string, Arity, std::less<>>& Commands() {
  static const std::map<std::string, Arity, std::less<>> commands = {
      {"wait", {1, 1, "wait SECONDS"}},
      {"until", {1, 2, "until NODE [SECONDS]"}},
      {"tap", {1, 3, "tap NODE [X Y]"}},
      {"tap-if", {1, 1, "tap-if NODE"}},
      {"drag", {2, 2, "drag NODE NODE"}},
      {"scroll", {3, 3, "scroll NODE DX DY"}},
      {"type", {1, kAny, "type TEXT"}},
      {"back", {0, 0, "back"}},
      {"expect", {1, kAny, "expect NODE [TEXT]"}},
      {"expect-no", {1, 1, "expect-no NODE"}},
      {"expect-count", {2, 2, "expect-count NODE N"}},
      {"expect-apart", {2, 2, "expect-apart NODE NODE"}},
      {"expect-save", {2, kAny, "expect-save POINTER VALUE"}},
      {"expect-report", {1, kAny, "expect-report TEXT"}},
      {"shot", {1, 1, "shot FILE.png"}},
      {"tree", {0, 1, "tree [NODE]"}},
      {"where", {1, 1, "where NODE"}},
      {"save", {1, 1, "save FILE"}},
      {"restart", {0, 0, "restart"}},
      {"clock", {1, 1, "clock +DURATION"}},
      {"seed", {1, 1, "seed N"}},
      {"offline", {0, 0, "offline"}},
      {"online", {0, 0, "online"}},
      {"monkey", {1, 1, "monkey N"}},
      {"autoplay", {0, 5, "autoplay [--idle] [--stats] [--until NODE] [SECONDS]"}},
      {"run-resource", {2, 2, "run-resource Coin|Spirit N"}},
      {"include", {1, 1, "include FILE"}},
  };
  return commands;
}

// `open` is the chain of files now being read, outermost first, and `out` is shared by all levels
// of the recursion.
void Read(const std::string& text, const std::filesystem::path& file,
          std::vector<std::filesystem::path>& open, std::vector<Command>& out) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    Command command;
    command.file = file;
    command.line = number;
    std::vector<std::string> words;
    try {
      words = SplitWords(line);
    } catch (const std::invalid_argument& error) {
      throw ScriptError(command, error.what());
    }
    // Blank and comment lines give no command but were already counted, so later line numbers stay
    // right.
    if (words.empty()) continue;
    command.name = words[0];
    std::size_t start = line.find(words[0]);
    // Keeps the separating space and any quotes: `type "a b"` gives ` "a b"` here, while args
    // holds `a b`.
    command.raw = start == std::string::npos ? "" : line.substr(start + words[0].size());
    command.args.assign(words.begin() + 1, words.end());
    auto known = Commands().find(command.name);
    if (known == Commands().end()) throw ScriptError(command, "unknown command '" + command.name + "'");
    const Arity& arity = known->second;
    if (command.args.size() < arity.min || command.args.size() > arity.max)
      throw ScriptError(command, std::string("expected ") + arity.usage);
    if (command.name != "include") {
      out.push_back(std::move(command));
      continue;
    }
    std::filesystem::path included = command.args[0];
    // A relative path is taken from the including file's folder, not from the outermost script's.
    if (included.is_relative() && file != "-") included = file.parent_path() / included;
    // Only files still open count, so including one file twice in a row is fine, while A including
    // B including A throws instead of recursing forever. Canonical paths make different spellings
    // of one file match.
    for (const auto& ancestor : open) {
      if (std::filesystem::weakly_canonical(ancestor) == std::filesystem::weakly_canonical(included))
        throw ScriptError(command, "'" + included.string() + "' includes itself");
    }
    std::ifstream in(included, std::ios::binary);
    if (!in) throw ScriptError(command, "cannot read '" + included.string() + "'");
    std::ostringstream body;
    body << in.rdbuf();
    open.push_back(included);
    Read(body.str(), included, open, out);
    open.pop_back();
  }
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      ++i;
      for (;; ++i) {
        if (i >= line.size()) throw std::invalid_argument("unclosed quote");
        if (line[i] == '"') break;
        // A backslash escapes only a quote or another backslash; before anything else it stays in
        // the word.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i];
      }
      ++i;
      // Pushed even when empty, so `""` is a way to pass an empty argument.
      words.push_back(std::move(word));
    } else {
      // Only whitespace ends a bare word, so `a#b` stays whole: `#` and quotes are special only
      // where a word starts.
      std::size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string::npos) end = line.size();
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

std::vector<Command> ParseScript(const std::string& text, const std::filesystem::path& file) {
  std::vector<Command> out;
  // The script itself opens the chain, so a file that includes itself directly is caught too.
  std::vector<std::filesystem::path> open = {file};
  Read(text, file, open, out);
  return out;
}

std::vector<Command> ReadScript(const std::filesystem::path& file) {
  std::ostringstream body;
  if (file == "-") {
    body << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError("cannot read script '" + file.string() + "'");
    body << in.rdbuf();
  }
  return ParseScript(body.str(), file);
}

}  // namespace ember::playtest
