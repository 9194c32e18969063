// UI cost per frame: layout and drawing of a screen of 300 nodes (a column of 50 rows, each a panel with
// an icon, two labels, a progress bar and a button), with the allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/text/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace ember;
using namespace ember::ui;

// EMBERWALL_ASSETS wins only if it really holds a fonts.json. Otherwise the search climbs from the
// working folder, so a run from build/bench still finds an assets folder beside build. With no
// match the relative path comes back unchecked, and whoever opens it meets the failure.
std::filesystem::path FontsJson() {
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    if (std::filesystem::exists(std::filesystem::path(baked) / "fonts.json")) {
      return std::filesystem::path(baked) / "fonts.json";
    }
  }
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/fonts.json")) return dir / "assets/fonts.json";
  }
  return "assets/fonts.json";
}

Rect& AddRect(Node& parent, const char* name, Vec2 size) {
  Rect& rect = parent.AddChild(name).AddComponent<Rect>();
  rect.size = size;
  return rect;
}

// 1 canvas + 1 column + 50 rows of 6 nodes = 302 nodes.
void BuildScreen(Node& scene) {
  Node& canvas = scene.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  // The width is fixed at 1000 and the height starts at 0; the fit leaves the horizontal axis
  // alone. Fifty rows of 34 with 49 gaps of 4 come to 1896 units.
  Rect& column = AddRect(canvas, "Column", {1000, 0});
  column.GetNode().AddComponent<Column>().spacing = 4;
  column.GetNode().AddComponent<ContentFit>().horizontal = false;
  for (int i = 0; i < 50; ++i) {
    Rect& row = AddRect(column.GetNode(), "Row", {1000, 34});
    row.GetNode().AddComponent<Image>();
    Rect& icon = AddRect(row.GetNode(), "Icon", {30, 30});
    icon.SetAnchor(Anchor::Left);
    icon.GetNode().AddComponent<Image>();
    Rect& name = AddRect(row.GetNode(), "Name", {400, 30});
    name.SetAnchor(Anchor::Left);
    // The offset of 40 clears the 30-wide icon at the same edge; the bar's -160 below does the
    // same for the 140-wide button.
    name.offset = {40, 0};
    Label& label = name.GetNode().AddComponent<Label>();
    label.text = "Quest number " + std::to_string(i);
    label.font_size = 28;
    label.outline_width = 2;
    Rect& count = AddRect(row.GetNode(), "Count", {120, 30});
    count.GetNode().AddComponent<Label>().text = std::to_string(i * 10) + " / 500";
    Rect& bar = AddRect(row.GetNode(), "Bar", {200, 20});
    bar.SetAnchor(Anchor::Right);
    bar.offset = {-160, 0};
    Image& fill = bar.GetNode().AddComponent<Image>();
    fill.fill_method = ImageFill::Horizontal;
    // Row 0 has an empty bar, row 25 half of one and row 49 reaches 0.98, so the fills differ from
    // row to row.
    fill.fill_amount = 0.02f * static_cast<float>(i);
    Rect& button = AddRect(row.GetNode(), "Go", {140, 34});
    button.SetAnchor(Anchor::Right);
    button.GetNode().AddComponent<Image>();
    button.GetNode().AddComponent<Button>();
  }
}

void BM_UiLayoutAndDraw300Nodes(benchmark::State& state) {
  // Google Benchmark may call this function several times while it settles the iteration count.
  // The static loads the fonts once for all calls and outlives the local engine, whose UI system
  // is handed only a pointer to them.
  static std::unique_ptr<text::FontLibrary> fonts = text::FontLibrary::Load(FontsJson());
  Engine engine;
  UiSystem& ui = engine.Service<UiSystem>();
  ui.SetFonts(fonts.get());
  BuildScreen(engine.CreateScene("Scene"));
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);  // lays out the text and grows the lists once
  std::uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    // The count is taken around Layout and Draw alone; the rest of an engine frame is left out
    // once the warm-up is done.
    std::uint64_t before = bench::AllocationCount();
    ui.Layout();
    ui.Draw();
    allocations += bench::AllocationCount() - before;
    ++frames;
    benchmark::DoNotOptimize(ui.DrawList().Size());
  }
  state.counters["quads"] = static_cast<double>(ui.DrawList().Size());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_UiLayoutAndDraw300Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
