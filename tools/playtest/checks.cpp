// The strict loads of baked content that the content check runs beside the ones other folders register.
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/audio/sound_manifest.h"
#include "engine/core/content_check.h"
#include "engine/render/atlas.h"

namespace ember::playtest {
namespace {

// Loaders name the file themselves; the report names it once.
void Problem(ContentReport& report, const std::string& file, const std::exception& error) {
  std::string what = error.what();
  if (what.starts_with(file + ": ")) what.erase(0, file.size() + 2);
  report.Problem(file, "", what);
}

const ContentCheckRegistration sounds({
    .name = "sounds",
    .order = 0,
    .run =
        [](const std::string& assets, ContentReport& report) {
          std::filesystem::path manifest = std::filesystem::path(assets) / "sounds" / "manifest.json";
          if (!std::filesystem::exists(manifest)) {
            report.Problem(manifest.string(), "", "missing: the sounds are not baked");
            return;
          }
          try {
            SoundManifest::Load(manifest);
          } catch (const std::exception& error) {
            Problem(report, manifest.string(), error);
          }
        },
});

// Every atlas the bake wrote; pages are read but not uploaded, as there is no GL context here.
const ContentCheckRegistration atlases({
    .name = "atlases",
    .order = 0,
    .run =
        [](const std::string& assets, ContentReport& report) {
          std::filesystem::path folder = std::filesystem::path(assets) / "atlases";
          if (!std::filesystem::is_directory(folder)) return;
          for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            try {
              render::Atlas::Load(assets, entry.path().stem().string());
            } catch (const std::exception& error) {
              Problem(report, entry.path().string(), error);
            }
          }
        },
});

// A body plan's clip may move a part that only some of its figures have (an optional prop), so its tracks
// need one figure of the plan with that part; a figure's own clips must fit the figure.
void CheckPlan(const std::filesystem::path& file, const anim::ClipSet& plan,
               const std::vector<anim::RigData>& figures, ContentReport& report) {
  auto any = [&](auto has) { return std::any_of(figures.begin(), figures.end(), has); };
  for (const anim::Clip& clip : plan.clips) {
    for (const anim::BoneTrack& track : clip.bones) {
      if (!any([&](const anim::RigData& rig) { return rig.Find(track.bone) >= 0; }))
        report.Problem(file.string(), "/clips/" + clip.name + "/bones/" + track.bone,
                       "no figure of this plan has a part \"" + track.bone + "\"");
    }
    for (const anim::SlotTrack& track : clip.slots) {
      if (!any([&](const anim::RigData& rig) { return rig.HasSlot(track.slot); }))
        report.Problem(file.string(), "/clips/" + clip.name + "/slots/" + track.slot,
                       "no figure of this plan has slot \"" + track.slot + "\"");
    }
  }
}

// Every rig, its own clips and its body plan's, and every part's sprite in the rig's atlas.
const ContentCheckRegistration rigs({
    .name = "rigs and clips",
    .order = 0,
    .run =
        [](const std::string& assets, ContentReport& report) {
          std::filesystem::path root(assets);
          if (!std::filesystem::is_directory(root / "rigs")) return;
          std::map<std::string, render::Atlas> atlases;
          std::map<std::string, std::vector<anim::RigData>> plans;
          for (const auto& entry : std::filesystem::directory_iterator(root / "rigs")) {
            if (entry.path().extension() != ".json") continue;
            std::string file = entry.path().string();
            try {
              anim::RigData rig = anim::RigData::Load(entry.path());
              std::filesystem::path own = root / "animations" / (rig.name + ".anim.json");
              if (std::filesystem::exists(own)) anim::ClipSet::Load(own).CheckAgainst(rig, own.string());
              auto known = atlases.find(rig.atlas);
              if (known == atlases.end())
                known = atlases.emplace(rig.atlas, render::Atlas::Load(assets, rig.atlas)).first;
              for (const anim::BoneData& bone : rig.bones) {
                if (!bone.sprite.empty() && !known->second.TryFind(bone.sprite))
                  report.Problem(file, "parts." + bone.name,
                                 "no sprite '" + bone.sprite + "' in atlas " + rig.atlas);
              }
              if (!rig.plan.empty()) plans[rig.plan].push_back(std::move(rig));
            } catch (const std::exception& error) {
              Problem(report, file, error);
            }
          }
          for (const auto& [plan, figures] : plans) {
            std::filesystem::path file = root / "animations" / (plan + ".anim.json");
            try {
              if (!std::filesystem::exists(file)) {
                report.Problem(file.string(), "",
                               "missing: the body plan of " + figures.front().name + " has no clips");
                continue;
              }
              CheckPlan(file, anim::ClipSet::Load(file), figures, report);
            } catch (const std::exception& error) {
              Problem(report, file.string(), error);
            }
          }
        },
});

}  // namespace
}  // namespace ember::playtest
