#include "engine/anim/rig_library.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/scene/art_library.h"

namespace ember::anim {

RigLibrary::RigLibrary(Engine&) {}

RigLibrary& RigLibrary::Current() { return Engine::Current().Service<RigLibrary>(); }

std::shared_ptr<const RigAsset> RigLibrary::Get(std::string_view name) {
  auto found = rigs_.find(name);
  if (found != rigs_.end()) return found->second;
  const std::filesystem::path& folder = scene::ArtLibrary::Current().Folder();
  std::filesystem::path file = folder / "rigs" / (std::string(name) + ".json");
  if (!std::filesystem::exists(file)) throw DataError(file.string() + ": no such rig");
  auto asset = std::make_shared<RigAsset>();
  asset->rig = RigData::Load(file);
  auto clips_at = [&](const std::string& stem) { return folder / "animations" / (stem + ".anim.json"); };
  ClipSet plan, own;
  if (!asset->rig.plan.empty() && std::filesystem::exists(clips_at(asset->rig.plan)))
    plan = ClipSet::Load(clips_at(asset->rig.plan));
  if (std::filesystem::exists(clips_at(asset->rig.name))) {
    own = ClipSet::Load(clips_at(asset->rig.name));
    // A plan's clips may drive parts this figure lacks; only its own file is held to its parts.
    own.CheckAgainst(asset->rig, clips_at(asset->rig.name).string());
  }
  asset->clips = ClipSet::Merge(plan, own);
  return rigs_.emplace(std::string(name), std::move(asset)).first->second;
}

std::shared_ptr<const RigAsset> RigLibrary::Add(RigData rig, ClipSet clips) {
  auto asset = std::make_shared<RigAsset>(RigAsset{std::move(rig), std::move(clips)});
  std::string name = asset->rig.name;
  rigs_[name] = asset;
  return asset;
}

}  // namespace ember::anim
