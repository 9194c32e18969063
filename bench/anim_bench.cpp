// Posing costs: a crowd of figures stepped, posed and added to the world's draw list in one frame, and
// proof that a steady frame of it allocates nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "alloc_counter.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/art_library.h"
#include "engine/scene/world_draw.h"

namespace ember::anim {
namespace {

constexpr int kParts = 12;

// A walker-like figure of 12 parts: a root, then a chain and branches, each part keyed in every channel.
std::string RigJson() {
  std::string parts;
  for (int i = 0; i < kParts; ++i) {
    std::string parent = i == 0 ? "" : "p" + std::to_string(i < 4 ? 0 : (i - 1) / 2);
    parts += (i ? "," : "") + std::string(R"({"name": "p)") + std::to_string(i) + R"(", "parent": ")" +
             parent + R"(", "x": 4, "y": 10, "sprite": "part/)" + std::to_string(i) + R"("})";
  }
  return R"({"name": "crowd", "atlas": "crowd", "size": [256, 256], "parts": [)" + parts + "]}";
}

std::string ClipsJson() {
  std::string bones;
  for (int i = 0; i < kParts; ++i) {
    bones += (i ? "," : "") + std::string(R"("p)") + std::to_string(i) +
             R"(": {"rotate": [[0, 0], [0.2, 30, "out"], [0.4, -20], [0.6, 0]],
                   "translate": [[0, 0, 0], [0.3, 2, 4], [0.6, 0, 0]], "scale": [[0, 1], [0.3, 1.1, 0.9], [0.6, 1]]})";
  }
  return R"({"clips": {"walk": {"duration": 0.6, "bones": {)" + bones +
         R"(}, "events": [[0.3, "step"], [0.6, "step"]]}}})";
}

// An atlas of 12 sprites on one small page, written where the art library finds it.
std::filesystem::path WriteAtlas() {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "ember_anim_bench";
  std::filesystem::create_directories(dir / "atlases");
  render::Image page{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
  render::WritePng((dir / "atlases" / "crowd-0.png").string(), page);
  std::string sprites;
  for (int i = 0; i < kParts; ++i) {
    sprites += (i ? "," : "") + std::string(R"("part/)") + std::to_string(i) +
               R"(": {"page": 0, "rect": [0, 0, 16, 16], "size": [16, 16], "pivot": [8, 8]})";
  }
  std::FILE* file = std::fopen((dir / "atlases" / "crowd.json").string().c_str(), "w");
  std::string json = R"({"pages": ["crowd-0.png"], "sprites": {)" + sprites + "}}";
  std::fwrite(json.data(), 1, json.size(), file);
  std::fclose(file);
  return dir;
}

void BM_Pose200Figures12PartsIntoTheDrawList(benchmark::State& state) {
  std::filesystem::path folder = WriteAtlas();
  Engine engine;
  scene::ArtLibrary::Current().SetFolder(folder);
  RigLibrary::Current().Add(RigData::Parse(RigJson(), "crowd.json"), ClipSet::Parse(ClipsJson(), "crowd"));
  scene::WorldDraw::Current().SetCollecting(true);
  Node& field = engine.CreateScene("Field");
  for (int i = 0; i < 200; ++i) {
    Node& node = field.AddChild("Figure");
    node.SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20)});
    auto& skeleton = node.AddComponent<Skeleton>();
    skeleton.SetRig("crowd");
    skeleton.Play("walk", true)->SetTrackTime(i * 0.01);
  }
  for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);  // a whole loop sizes every buffer, events too
  std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(scene::WorldDraw::Current().List().Quads().data());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(scene::WorldDraw::Current().List().Size());
  if (scene::WorldDraw::Current().List().Size() != 200u * kParts) state.SkipWithError("parts went missing");
  engine.DestroyAll();
}
BENCHMARK(BM_Pose200Figures12PartsIntoTheDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember::anim
