// Text layout cost: a 200-character paragraph laid out from scratch, shrunk to fit, and read back from a
// text block's cache, as a UI text does on frames where nothing changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace {

using namespace ember;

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

text::FontLibrary& Fonts() {
  static std::unique_ptr<text::FontLibrary> fonts = text::FontLibrary::Load(FontsJson());
  return *fonts;
}

// 200 characters with a colour and a bold run, as a quest or hero description reads.
const std::string kParagraph =
    "Hold the <color=#ffd04a>wall</color> for twenty waves. Each wave brings more raiders, "
    "and every <b>third</b> one a chieftain who shrugs off ice. Spend souls on towers "
    "between waves; upgrade them in pairs. Keep the east gates shut!";

text::TextStyle ParagraphStyle(bool shrink) {
  text::TextStyle style;
  style.size = shrink ? 60 : 36;
  style.min_size = 28;
  style.shrink_to_fit = shrink;
  style.box = {860, 300};
  style.outline_width = 3;
  return style;
}

void BM_LayoutUncached(benchmark::State& state) {
  text::TextStyle style = ParagraphStyle(false);
  text::LayoutText(Fonts(), kParagraph, style);  // rasterise the glyphs once
  for (auto _ : state) benchmark::DoNotOptimize(text::LayoutText(Fonts(), kParagraph, style));
}
BENCHMARK(BM_LayoutUncached);

void BM_LayoutShrinkToFit(benchmark::State& state) {
  text::TextStyle style = ParagraphStyle(true);
  text::LayoutText(Fonts(), kParagraph, style);
  for (auto _ : state) benchmark::DoNotOptimize(text::LayoutText(Fonts(), kParagraph, style));
}
BENCHMARK(BM_LayoutShrinkToFit);

void BM_LayoutCached(benchmark::State& state) {
  text::TextBlock block(Fonts());
  block.SetText(kParagraph);
  block.SetStyle(ParagraphStyle(false));
  block.Layout();
  for (auto _ : state) {
    block.SetText(kParagraph);
    benchmark::DoNotOptimize(&block.Layout());
  }
}
BENCHMARK(BM_LayoutCached);

void BM_AppendQuads(benchmark::State& state) {
  text::TextLayout layout = text::LayoutText(Fonts(), kParagraph, ParagraphStyle(false));
  for (auto _ : state) {
    render::DrawList list;
    text::AppendQuads(list, layout, Affine::Translate({110, 800}), {});
    benchmark::DoNotOptimize(list.Size());
  }
}
BENCHMARK(BM_AppendQuads);

}  // namespace
