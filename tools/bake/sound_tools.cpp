/*
 * Runs outside programs and turns text into values the bake can use. RunTool starts a program,
 * waits for it and returns its exit code with what it printed. ParseSoxStats and ScoreErrors pick
 * facts out of such printed text, while ReadScorePlan reads a score's own source; all three go
 * line by line and pass over lines they do not recognise. A faulty score header is thrown as a
 * RecipeError, whereas RunTool and ParseSoxStats report failure through what they return.
 */
#include "sound_tools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "sound_recipe.h"

extern char** environ;

namespace bake {

ToolResult RunTool(const std::vector<std::string>& args, const std::filesystem::path& log) {
  ToolResult result;
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must stay unchanged until the spawn;
  // `args` needs at least the program's name. The null entry marks the end of the list.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Has to follow the open of 1. Sharing one open file gives both streams a single write position,
  // so messages land in the order written instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    result.output = "cannot run " + args[0] + " (is its package installed?)";
    return result;
  }
  int status = 0;
  // A signal can interrupt the wait. Without the retry, status would still be 0 and read as a
  // successful exit.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal becomes 128 plus its number, as in a shell: signal 9 gives 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

bool ParseSoxStats(const std::string& output, Levels& levels) {
  bool peak = false, rms = false;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string a, b, c;
    double value = 0;
    // "Pk lev dB -3.01 -2.98" splits into Pk, lev, dB and -3.01; further columns on the line are
    // ignored.
    if (!(words >> a >> b >> c >> value) || b != "lev" || c != "dB") continue;
    if (a == "Pk") {
      levels.peak_db = value;
      peak = true;
    } else if (a == "RMS") {
      levels.rms_db = value;
      rms = true;
    }
  }
  return peak && rms;
}

namespace {

// "A/B" as a fraction of a whole note.
bool Fraction(const std::string& text, double& value) {
  int a = 0, b = 0;
  char slash = 0;
  std::istringstream in(text);
  // Reading b up to the last character sets eof, so "3/4" passes as 0.75 while "3/4x" is refused.
  if (!(in >> a >> slash >> b) || slash != '/' || a <= 0 || b <= 0 || !in.eof()) return false;
  value = static_cast<double>(a) / b;
  return true;
}

}  // namespace

ScorePlan ReadScorePlan(const std::string& text, const std::string& file) {
  ScorePlan plan;
  double bar = 0, beat = 0, bpm = 0;
  int number = 0, metre_line = 1;
  std::istringstream in(text);
  static const std::regex kLoop(R"(^%\s*loop:\s*(\d+)\s+bars\s*$)");
  for (std::string line; std::getline(in, line);) {
    ++number;
    // A carriage return left on "M:4/4" would fail the end-of-text check in Fraction.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch match;
    if (std::regex_match(line, match, kLoop)) {
      plan.loop = true;
      plan.bars = std::stoi(match[1]);
      if (plan.bars < 1) throw RecipeError(file, number, "a loop needs at least one bar");
    } else if (line.starts_with("M:") && bar == 0) {
      // Only the first M: line gets here, since bar is nonzero afterwards; the first Q: line is
      // singled out by bpm in the same way.
      std::string metre = line.substr(2);
      std::erase(metre, ' ');
      metre_line = number;
      if (metre == "C") {
        bar = 1;
      } else if (metre == "C|") {
        bar = 1;
      } else if (!Fraction(metre, bar)) {
        throw RecipeError(file, number, "expected a metre such as M:4/4, M:6/8 or M:C");
      }
    } else if (line.starts_with("Q:") && bpm == 0) {
      std::string tempo = line.substr(2);
      std::erase(tempo, ' ');
      std::size_t equals = tempo.find('=');
      if (equals == std::string::npos || !Fraction(tempo.substr(0, equals), beat) ||
          !(std::istringstream(tempo.substr(equals + 1)) >> bpm) || bpm <= 0) {
        throw RecipeError(file, number, "expected a tempo such as Q:1/4=120");
      }
    }
  }
  if (bar == 0) throw RecipeError(file, 1, "expected an M: metre line");
  if (bpm == 0) throw RecipeError(file, metre_line, "expected a Q: tempo line such as Q:1/4=120");
  // With M:4/4 and Q:1/4=120 a bar holds 1 / 0.25 = 4 beats of 60 / 120 seconds, so it lasts 2
  // seconds.
  plan.seconds_per_bar = bar / beat * 60 / bpm;
  return plan;
}

std::vector<std::pair<int, std::string>> ScoreErrors(const std::string& output) {
  std::vector<std::pair<int, std::string>> errors;
  static const std::regex kProblem(R"((Error|Warning) in line-char (\d+)-\d+ : (.*))");
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, kProblem)) continue;
    // A bar of the wrong length shifts every bar after it, and with them the loop point.
    if (match[1] == "Error" ||
        match[3].str().find("time units while the time signature") != std::string::npos) {
      errors.emplace_back(std::stoi(match[2]), match[3]);
    }
  }
  return errors;
}

}  // namespace bake
