/*
 * Holds the machinery the bake steps share: the step registry, change detection, parallel jobs and
 * file access. A step typically hashes its inputs with HashFiles, asks Stamps whether an output is
 * stale, writes it and then calls Done. Stamps loads its entries on construction and saves them on
 * destruction, so it must outlive the jobs using it. Messages and the error count in Context, like
 * the stamp entries, are guarded by a mutex because ParallelFor runs jobs on several threads.
 */
#include "step.h"

#include <md5.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include "engine/data/whole_file.h"

namespace bake {

void Context::Log(const std::string& line) const {
  std::lock_guard lock(mutex_);
  std::fprintf(stdout, "%s\n", line.c_str());
  // Shows progress at once even when stdout is a pipe and would otherwise be buffered.
  std::fflush(stdout);
}

void Context::Error(const fs::path& file, const std::string& what) const {
  std::lock_guard lock(mutex_);
  ++errors_;
  std::fprintf(stderr, "%s: %s\n", file.string().c_str(), what.c_str());
}

void Context::Error(const std::string& message) const {
  std::lock_guard lock(mutex_);
  ++errors_;
  std::fprintf(stderr, "%s\n", message.c_str());
}

bool Context::Failed() const {
  std::lock_guard lock(mutex_);
  return errors_ > 0;
}

namespace {
std::vector<std::unique_ptr<Step>>& Registry() {
  // Built on first use, so steps can register from static initialisers in any source file,
  // whatever order those run in.
  static std::vector<std::unique_ptr<Step>> steps;
  return steps;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

void RegisterStep(std::unique_ptr<Step> step) { Registry().push_back(std::move(step)); }

// The registry keeps ownership. Sorting makes the run order independent of the order of
// registration, which can vary between source files.
std::vector<Step*> Steps() {
  std::vector<Step*> steps;
  for (auto& step : Registry()) steps.push_back(step.get());
  std::stable_sort(steps.begin(), steps.end(), [](Step* a, Step* b) {
    return a->Order() != b->Order() ? a->Order() < b->Order() : a->Name() < b->Name();
  });
  return steps;
}

std::string HashFiles(const std::vector<fs::path>& files, const std::string& extra) {
  MD5_CTX md5;
  MD5Init(&md5);
  for (const fs::path& file : files) {
    // The path as given is part of the hash, so renaming a file, or passing it in another form,
    // changes the result even with equal contents.
    std::string name = file.generic_string();
    std::string data = ReadWhole(file);
    MD5Update(&md5, reinterpret_cast<const unsigned char*>(name.data()), name.size());
    MD5Update(&md5, reinterpret_cast<const unsigned char*>(data.data()), data.size());
  }
  MD5Update(&md5, reinterpret_cast<const unsigned char*>(extra.data()), extra.size());
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &md5);
  char hex[2 * MD5_DIGEST_LENGTH + 1];
  // Each call writes two digits and a terminating zero that the next call overwrites; the last
  // zero needs the extra byte in hex.
  for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  return hex;
}

Stamps::Stamps(const Context& context, const std::string& step_name)
    : context_(context), file_(context.out / ".stamps" / (step_name + ".txt")) {
  // Without a stamp file the list stays empty, which makes every output stale. Quoting keeps a
  // path with spaces in one piece.
  std::ifstream in(file_);
  std::string output, hash;
  while (in >> std::quoted(output) >> hash) entries_.emplace_back(output, hash);
}

Stamps::~Stamps() {
  std::ostringstream text;
  // Entries that this run did not touch are written back as they were read.
  for (const auto& [output, hash] : entries_) text << std::quoted(output) << ' ' << hash << '\n';
  WriteFileAtomically(file_, text.str());
}

bool Stamps::Stale(const fs::path& output, const std::string& hash) const {
  if (context_.force || !fs::exists(output)) return true;
  std::lock_guard lock(mutex_);
  // Done builds its key the same way, so both must be given the same spelling of a path.
  std::string key = output.generic_string();
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  return it == entries_.end() || it->second != hash;
}

void Stamps::Done(const fs::path& output, const std::string& hash) {
  std::lock_guard lock(mutex_);
  std::string key = output.generic_string();
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  if (it == entries_.end()) {
    entries_.emplace_back(key, hash);
  } else {
    it->second = hash;
  }
}

void ParallelFor(const Context& context, std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker, and a worker that finishes
    // early simply takes the next one.
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& e) {
        context.Error(std::string(e.what()));
      }
    }
  };
  // With 8 jobs allowed and a count of 3 this gives 3 threads: two in the pool and the calling
  // one. A count of 0 starts none, and the direct call returns at once.
  std::size_t threads = std::min<std::size_t>(std::max(1, context.jobs), count);
  // Declared after next and worker so that it is destroyed first: its destructor joins the threads
  // while the variables they refer to still exist. The function thus returns only when all jobs
  // are done.
  std::vector<std::jthread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
}

std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // path::extension() includes the dot, so callers pass ".svg" rather than "svg".
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps order-dependent results such as HashFiles
  // stable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& path) { return ember::ReadWholeFile(path.string()); }

void WriteFileAtomically(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  ember::WriteFileAtomically(path.string(), contents);
}

}  // namespace bake
