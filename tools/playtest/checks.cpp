// The strict loads of baked content that the content check runs beside the ones other folders register.
#include <filesystem>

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

}  // namespace
}  // namespace ember::playtest
