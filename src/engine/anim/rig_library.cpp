/*
 * Loads a rig together with its clips, keeps it by name for the figures that ask for it, and
 * registers a content check that loads the rigs of an assets folder the same way. Get fills the
 * cache through Load, which reads the rig first because the rig names the plan whose clips lie
 * under its own. Add fills the same cache without reading a file. Load and Add both build the
 * bindings last, from the rig and clips already stored in the asset.
 */
#include "engine/anim/rig_library.h"

#include <filesystem>
#include <optional>

#include "engine/anim/clip_binding.h"
#include "engine/audio/sound_manifest.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/scene/art_library.h"

namespace ember::anim {

RigLibrary::RigLibrary(Engine&) {}

RigLibrary& RigLibrary::Current() { return Engine::Current().Service<RigLibrary>(); }

std::shared_ptr<RigAsset> RigLibrary::Load(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path file = folder / "rigs" / (std::string(name) + ".json");
  if (!std::filesystem::exists(file)) throw ContentError(file.string() + ": no such rig");
  auto asset = std::make_shared<RigAsset>();
  asset->rig = RigData::Load(file);
  auto clips_at = [&](const std::string& stem) { return folder / "animations" / (stem + ".anim.json"); };
  ClipSet plan, own;
  // A missing file leaves its set empty, so the merge below handles none, one or both alike.
  if (!asset->rig.plan.empty() && std::filesystem::exists(clips_at(asset->rig.plan)))
    plan = ClipSet::Load(clips_at(asset->rig.plan));
  // The rig's own name field picks this file, not the `name` passed in. A rigs/a.json whose name
  // field says "b" takes its clips from animations/b.anim.json.
  if (std::filesystem::exists(clips_at(asset->rig.name))) {
    own = ClipSet::Load(clips_at(asset->rig.name));
    // A plan's clips may drive parts this figure lacks; only its own file is held to its parts.
    own.CheckAgainst(asset->rig, clips_at(asset->rig.name).string());
  }
  asset->clips = ClipSet::Merge(plan, own);
  asset->bindings = std::make_shared<const ClipBindings>(asset->rig, asset->clips);
  return asset;
}

std::shared_ptr<const RigAsset> RigLibrary::Get(std::string_view name) {
  auto found = rigs_.find(name);
  if (found != rigs_.end()) return found->second;
  // The asset is loaded before anything is inserted, so a load that throws leaves no entry behind
  // and a later Get tries again.
  std::shared_ptr<const RigAsset> asset = Load(scene::ArtLibrary::Current().Folder(), name);
  return rigs_.emplace(std::string(name), std::move(asset)).first->second;
}

namespace {

// Splits "FILE: PLACE: what" as the loaders write it.
void Report(ContentReport& report, const std::string& fallback_file, const std::string& message) {
  // Splits at the first colon followed by a space: "rigs/a.json: /parts/0: expected an object"
  // gives the file "rigs/a.json" and the text "/parts/0: expected an object". A drive letter's
  // colon has no space after it and does not split the path.
  std::size_t colon = message.find(": ");
  if (colon == std::string::npos) {
    report.Problem(fallback_file, "", message);
  } else {
    report.Problem(message.substr(0, colon), "", message.substr(colon + 2));
  }
}

// The content check loads every figure with its clips, and looks up each part's sprite in its atlas.
const ContentCheckRegistration rigs_check(
    {"rigs", 1, [](const std::string& assets, ContentReport& report) {
       std::filesystem::path folder(assets);
       if (!std::filesystem::exists(folder / "rigs")) return;
       // Kept across the loop, so rigs that share an atlas load it once.
       std::map<std::string, render::Atlas> atlases;
       // A clip's "sfx" events name sounds; each must be one the sound bake made.
       std::optional<SoundManifest> sounds;
       if (std::filesystem::exists(folder / "sounds" / "manifest.json")) {
         sounds = SoundManifest::Load(folder / "sounds" / "manifest.json");
       }
       for (const auto& item : std::filesystem::directory_iterator(folder / "rigs")) {
         if (item.path().extension() != ".json") continue;
         std::string file = item.path().string();
         // The try stands inside the loop so that one broken rig is reported and the others are
         // still checked. An exception from the atlas load also lands here and ends the checks of
         // this rig.
         try {
           std::shared_ptr<RigAsset> asset = RigLibrary::Load(folder, item.path().stem().string());
           auto atlas = atlases.find(asset->rig.atlas);
           if (atlas == atlases.end())
             atlas = atlases.emplace(asset->rig.atlas, render::Atlas::Load(assets, asset->rig.atlas)).first;
           for (const BoneData& bone : asset->rig.bones) {
             if (!atlas->second.TryFind(bone.sprite))
               report.Problem(file, bone.name,
                              "sprite '" + bone.sprite + "' is not in atlas " + asset->rig.atlas);
           }
           for (const Clip& clip : asset->clips.clips) {
             for (const EventData& event : clip.events) {
               // With no manifest there is nothing to compare the sound names with, so sfx events
               // are passed over.
               if (event.name != "sfx" || !sounds) continue;
               if (event.text.empty() || !sounds->Find(event.text)) {
                 report.Problem(file, clip.name,
                                "sfx event names sound '" + event.text + "', which is not baked");
               }
             }
           }
         } catch (const std::exception& error) {
           Report(report, file, error.what());
         }
       }
     }});

}  // namespace

std::shared_ptr<const RigAsset> RigLibrary::Add(RigData rig, ClipSet clips) {
  auto asset = std::make_shared<RigAsset>(RigAsset{std::move(rig), std::move(clips), nullptr});
  asset->bindings = std::make_shared<const ClipBindings>(asset->rig, asset->clips);
  std::string name = asset->rig.name;
  // An asset already stored under this name is replaced for later calls to Get; figures holding
  // the old one keep it alive through their shared pointer. The name comes from the asset because
  // `rig` has been moved from.
  rigs_[name] = asset;
  return asset;
}

}  // namespace ember::anim
