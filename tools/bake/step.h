// The bake is a list of steps, each turning one kind of source under assets/ into baked files.
// Steps register themselves; main runs them all. A step redoes only the outputs whose inputs changed
// (content hashes kept in a stamp file beside the outputs) and spreads independent jobs over the cores.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

struct Context {
  fs::path assets;  // the source folder, assets/
  fs::path out;     // the baked folder, build/<preset>/assets/
  bool force = false;
  int jobs = 1;

  void Log(const std::string& line) const;
  // Records a problem with a source file; the bake goes on and fails at the end.
  void Error(const fs::path& file, const std::string& what) const;
  // The same for a message that already names its file and place.
  void Error(const std::string& message) const;
  bool Failed() const;

 private:
  mutable std::mutex mutex_;
  mutable int errors_ = 0;
};

class Step {
 public:
  virtual ~Step() = default;
  virtual std::string Name() const = 0;
  // Lower runs first; steps with equal order run one after another in name order.
  virtual int Order() const { return 0; }
  virtual void Run(Context& context) = 0;
};

void RegisterStep(std::unique_ptr<Step> step);
std::vector<Step*> Steps();

template <typename T>
struct StepRegistration {
  StepRegistration() { RegisterStep(std::make_unique<T>()); }
};
#define BAKE_STEP(Class) static ::bake::StepRegistration<Class> bake_step_registration_##Class

// Content hash of files, in order, and of an extra text (a tool version or settings).
std::string HashFiles(const std::vector<fs::path>& files, const std::string& extra = {});

// Stamp files remember, per output, the hash of what made it. Stale() is true when the output is missing,
// its stamp differs, or the bake is forced; Done() records the new hash once the output is written.
class Stamps {
 public:
  Stamps(const Context& context, const std::string& step_name);
  ~Stamps();  // writes the stamp file
  bool Stale(const fs::path& output, const std::string& hash) const;
  void Done(const fs::path& output, const std::string& hash);

 private:
  const Context& context_;
  fs::path file_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> entries_;
};

// Runs jobs(i) for i in [0, count) on context.jobs threads. An exception is reported as an error (its message
// names its file) and the other jobs go on.
void ParallelFor(const Context& context, std::size_t count, const std::function<void(std::size_t)>& job);

// Files below `dir` (recursively) with the given extension, sorted.
std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& extension);

// The whole file (the game's one whole-file reader); throws a std::runtime_error naming it when it cannot
// be read.
std::string ReadFile(const fs::path& path);

// Writes a file whole or not at all (the game's one whole-file writer), making its folders first, so a
// killed bake never leaves half a file.
void WriteFileAtomically(const fs::path& path, const std::string& contents);

}  // namespace bake
