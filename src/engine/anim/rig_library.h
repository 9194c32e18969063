// Figures as the game plays them: a rig with the clips that drive it (its body plan's, with its own merged
// over them), loaded once by name from the baked assets folder and shared by every figure on the field.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"

namespace ember {
class Engine;
}

namespace ember::anim {

class ClipBindings;

struct RigAsset {
  RigData rig;
  ClipSet clips;
  std::shared_ptr<const ClipBindings> bindings;  // the clips' tables for the rig, shared by every copy
};

class RigLibrary {
 public:
  explicit RigLibrary(Engine& engine);
  static RigLibrary& Current();

  // rigs/NAME.json with animations/PLAN.anim.json under animations/NAME.anim.json (each when present),
  // checked against the rig. Throws ContentError naming the file and the place.
  std::shared_ptr<const RigAsset> Get(std::string_view name);
  // The same from a given baked assets folder, uncached: the content check reads every figure this way.
  static std::shared_ptr<RigAsset> Load(const std::filesystem::path& folder, std::string_view name);
  // Puts a figure built elsewhere (tests, tools) under its rig's name.
  std::shared_ptr<const RigAsset> Add(RigData rig, ClipSet clips);

 private:
  std::map<std::string, std::shared_ptr<const RigAsset>, std::less<>> rigs_;
};

}  // namespace ember::anim
