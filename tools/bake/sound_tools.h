// The outside programs the sound bake drives (the score renderer, the synthesiser, the encoder) and what it
// reads back from them. Programs run with an argument list, never through a shell, so no file name can
// change what runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ToolResult {
  int exit_code = -1;  // -1: it could not be started
  std::string output;  // standard output and error together
};

// Runs `args[0]` found on PATH, with its output captured through `log`.
ToolResult RunTool(const std::vector<std::string>& args, const std::filesystem::path& log);

struct Levels {
  double peak_db = -200;
  double rms_db = -200;
};
// Reads the overall "Pk lev dB" and "RMS lev dB" of sox's stats; false when they are not there.
bool ParseSoxStats(const std::string& output, Levels& levels);

// The length of one loop pass of an ABC score, from its M: metre, Q: tempo and a "% loop: N bars" comment;
// a score without that comment is a one-shot sting. Throws RecipeError at the faulty line.
struct ScorePlan {
  bool loop = false;
  int bars = 0;
  double seconds_per_bar = 0;
  double LoopSeconds() const { return bars * seconds_per_bar; }
};
ScorePlan ReadScorePlan(const std::string& text, const std::string& file);

// abc2midi's "Error in line-char L-C : what" lines and its warnings of bars of the wrong length, as (line,
// what).
std::vector<std::pair<int, std::string>> ScoreErrors(const std::string& output);

}  // namespace bake
