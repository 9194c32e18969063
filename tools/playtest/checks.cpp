// The strict loads of baked content that the content check runs beside the ones other folders register.
#include <filesystem>

#include "engine/audio/sound_manifest.h"
#include "engine/core/content_check.h"
#include "engine/render/atlas.h"

namespace ember::playtest {
namespace {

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
            report.Problem(manifest.string(), "", error.what());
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
              report.Problem(entry.path().string(), "", error.what());
            }
          }
        },
});

}  // namespace
}  // namespace ember::playtest
