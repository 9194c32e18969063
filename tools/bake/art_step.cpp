// The art atlases: every SVG under art/ui, art/fx and art/places becomes one sprite of the atlas of its
// folder. An atlas is rebaked only when one of its files changed, and then only changed files are rendered.
#include <atomic>
#include <optional>

#include "atlas.h"
#include "render_cache.h"
#include "step.h"
#include "svg_attributes.h"
#include "svg_render.h"

namespace bake {

namespace {
// Raised whenever what the bake makes of an unchanged SVG changes.
constexpr const char* kVersion = "art-2";

SpriteSource RenderSprite(const fs::path& file, const std::string& id) {
  std::string text = ReadFile(file);
  SpriteAttributes a = ReadSpriteAttributes(text, file.string());
  Svg svg(text, file.string());
  SpriteSource sprite;
  sprite.id = id;
  sprite.scale = a.scale;
  sprite.image = svg.Render(a.scale);
  CheckFitsPage(sprite.image, file.string());
  double height = sprite.image.height / a.scale;
  std::array<double, 2> pivot = a.pivot.value_or(std::array<double, 2>{a.width / 2, a.height / 2});
  sprite.pivot_x = pivot[0];
  sprite.pivot_y = height - pivot[1];
  if (a.slice) {
    sprite.sliced = true;
    const auto& s = *a.slice;  // as written: left, top, right, bottom
    sprite.slice = {s[0], s[3], s[2], s[1]};
  }
  return sprite;
}

void BakeAtlas(Context& context, const std::string& name) {
  fs::path dir = context.assets / "art" / name;
  std::vector<fs::path> files = FilesWithExtension(dir, ".svg");
  if (files.empty()) {
    RemoveAtlas(name, context.out / "atlases");
    return;
  }
  fs::path index = context.out / "atlases" / (name + ".json");
  Stamps stamps(context, "atlas-" + name);
  std::string hash = HashFiles(files, kVersion);
  if (!stamps.Stale(index, hash)) return;
  RenderCache cache(context.out / ".cache" / name, context.force);
  std::vector<std::optional<SpriteSource>> sprites(files.size());
  std::atomic<int> rendered{0};
  ParallelFor(context, files.size(), [&](std::size_t i) {
    std::string id = fs::relative(files[i], dir).replace_extension().generic_string();
    std::string key = HashFiles({files[i]}, std::string(kVersion) + id);
    if (auto hit = cache.Get(key); hit && hit->sprites.size() == 1) {
      sprites[i] = std::move(hit->sprites[0]);
      return;
    }
    sprites[i] = RenderSprite(files[i], id);
    cache.Put(key, {{*sprites[i]}, {}});
    ++rendered;
  });
  std::vector<SpriteSource> all;
  for (auto& sprite : sprites) {
    if (!sprite) return;  // reported; the atlas stays stale so the next bake tries again
    all.push_back(std::move(*sprite));
  }
  WriteAtlas(name, std::move(all), context.out / "atlases");
  stamps.Done(index, hash);
  cache.Prune();
  context.Log("atlas " + name + ": " + std::to_string(files.size()) + " sprites, " +
              std::to_string(rendered) + " rendered");
}

class ArtAtlasStep final : public Step {
 public:
  std::string Name() const override { return "atlases"; }
  int Order() const override { return 10; }
  void Run(Context& context) override {
    for (const char* name : {"ui", "fx", "places"}) {
      try {
        BakeAtlas(context, name);
      } catch (const std::exception& e) {
        context.Error(std::string(e.what()));
      }
    }
  }
};
BAKE_STEP(ArtAtlasStep);
}  // namespace

}  // namespace bake
