// Rendered sprites of single source files, kept on disk by the hash of their content, so that repacking
// an atlas after one file changed renders only that file. One folder per atlas; Prune() drops what the
// last full pass did not ask for.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "atlas.h"

namespace bake {

struct CachedRender {
  std::vector<SpriteSource> sprites;
  std::string text;  // what else the render found out, such as a figure's rig
};

class RenderCache {
 public:
  // A cache that `ignores` what it holds still stores new renders: a forced bake starts it afresh.
  RenderCache(std::filesystem::path dir, bool ignore) : dir_(std::move(dir)), ignore_(ignore) {}

  // The render stored under `hash`, or nothing when it is missing or unreadable.
  std::optional<CachedRender> Get(const std::string& hash);
  void Put(const std::string& hash, const CachedRender& render);
  // Removes every entry neither got nor put since this cache was made.
  void Prune();

 private:
  std::filesystem::path dir_;
  bool ignore_ = false;
  std::mutex mutex_;
  std::set<std::string> used_;
};

}  // namespace bake
