// Text content that the game reads as it is written: tables, templates, string tables and the font list. The
// bake copies what changed beside the baked art, so the game and its checks read one folder, and removes
// copies whose source is gone.
#include <set>

#include "step.h"

namespace bake {

namespace {

constexpr const char* kFolders[] = {"tables", "templates", "strings"};
constexpr const char* kFiles[] = {"fonts.json"};

class ContentStep final : public Step {
 public:
  std::string Name() const override { return "content"; }
  int Order() const override { return 0; }

  void Run(Context& context) override {
    Stamps stamps(context, "content");
    int copied = 0, kept = 0;
    auto copy = [&](const fs::path& source, const fs::path& target) {
      std::string hash = HashFiles({source});
      if (!stamps.Stale(target, hash)) {
        ++kept;
        return;
      }
      fs::create_directories(target.parent_path());
      fs::copy_file(source, target, fs::copy_options::overwrite_existing);
      stamps.Done(target, hash);
      ++copied;
    };
    for (const char* folder : kFolders) {
      fs::path from = context.assets / folder;
      fs::path to = context.out / folder;
      std::set<fs::path> present;
      if (fs::exists(from)) {
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
          if (!entry.is_regular_file()) continue;
          fs::path relative = fs::relative(entry.path(), from);
          present.insert(relative);
          copy(entry.path(), to / relative);
        }
      }
      RemoveStale(to, present);
    }
    for (const char* file : kFiles) {
      if (fs::exists(context.assets / file)) copy(context.assets / file, context.out / file);
    }
    context.Log("content: " + std::to_string(copied + kept) + " files, " + std::to_string(copied) +
                " copied");
  }

 private:
  static void RemoveStale(const fs::path& dir, const std::set<fs::path>& present) {
    if (!fs::exists(dir)) return;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.is_regular_file() && !present.count(fs::relative(entry.path(), dir)))
        stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) fs::remove(file);
  }
};

BAKE_STEP(ContentStep);

}  // namespace

}  // namespace bake
