// The modes' cards hold every text the string tables give them, in each language, on the shipped templates
// and fonts: a tower trade-off's cost keeps clear of its card's foot, and a hero's name in the raid's
// selection grid stays readable without running out of its cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/ui/canvas_infinity_tower_tradeoff.h"
#include "battle/ui/canvas_select_legion.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/text/fonts_fixture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "presentation/screens/ui_canvas.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Every text of a shipped string table: (locale, text) for each row and language.
std::vector<std::pair<std::string, std::string>> ShippedTexts(const std::string& table) {
  const auto path = testing::ShippedTemplatesFolder().parent_path() / "strings" / (table + ".tsv");
  std::ifstream file(path);
  std::vector<std::string> header;
  std::vector<std::pair<std::string, std::string>> texts;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (header.empty()) {
      header = cells;
      continue;
    }
    for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i)
      if (!cells[i].empty()) texts.emplace_back(header[i], cells[i]);
  }
  return texts;
}

struct ModeCardTexts : ::testing::Test {
  ember::Engine engine;
  ember::ui::UiSystem& ui = engine.Service<ember::ui::UiSystem>();
  ember::Node& canvas = engine.CreateScene("SceneGamePlay").AddChild("Canvas");

  ModeCardTexts() {
    ui.SetFonts(&ember::text::testing::Fonts());
    if (const char* baked = std::getenv("EMBERWALL_ASSETS"))
      ui.AddAtlas(std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    canvas.AddComponent<ember::ui::Canvas>();
    canvas.AddComponent<ember::ui::Rect>().size = {1080, 1920};
  }
  ~ModeCardTexts() override { ui.SetFonts(nullptr); }

  // The template under the canvas, laid out. A screen's own component stays off: only its layout is wanted,
  // not the run it would show.
  ember::Node& Make(const std::string& name) {
    ember::Node& holder = canvas.AddChild("holder");
    holder.AddComponent<ember::ui::Rect>().Fill();
    holder.SetActive(false);
    ember::Node& made = testing::ShippedTemplates().Instantiate(name, holder);
    if (auto* screen = made.GetComponent<UICanvas>()) screen->SetEnabled(false);
    holder.SetActive(true);
    engine.Frame(1.0 / 60);
    return made;
  }
  // The label's layout for a text in a language, after the frame's layout phase.
  const ember::text::TextLayout& Lay(ember::ui::Label& label, const std::string& locale,
                                     const std::string& text) {
    label.locale = locale;
    label.SetText(text);
    engine.Frame(1.0 / 60);
    return *label.Layout();
  }
  // Height in UI pixels of the bottom edge of `inner` above the bottom edge of `outer`.
  static float BottomAbove(const ember::ui::Rect& inner, const ember::ui::Rect& outer) {
    return inner.UiBounds().min.y - outer.UiBounds().min.y;
  }
};

// The cost, shown once the card has grown to hold it, ends above the rim of the card's frame (some 20 px
// in from the paper's edge) with room to spare, in every language; the gain never runs out of its own box.
TEST_F(ModeCardTexts, ATradeoffsCostKeepsClearOfItsCardsFoot) {
  auto& card = *Make("Widget/TradeoffCard").GetComponent<UIInfinityTowerTradeoff>();
  card.ShowDebuff();
  engine.Frame(1.0 / 60);
  const ember::ui::Rect& paper = card.imgBg->GetRect();
  ASSERT_FLOAT_EQ(paper.Size().y, static_cast<float>(card.showDebuffBgLength));
  ember::ui::Label& cost = *card.tmpDeBuff;
  ASSERT_TRUE(cost.GetNode().ActiveInHierarchy());
  const auto costs = ShippedTexts("TowerDebuffDescription");
  ASSERT_GT(costs.size(), 40u);
  for (const auto& [locale, text] : costs) {
    const ember::text::TextLayout& layout = Lay(cost, locale, text);
    EXPECT_FALSE(layout.overflow) << locale << ": " << text;
    EXPECT_GE(BottomAbove(cost.GetRect(), paper) + layout.bounds.min.y, 28) << locale << ": " << text;
  }
  for (const auto& [locale, text] : ShippedTexts("TowerBuffDescription"))
    EXPECT_FALSE(Lay(*card.tmpBuff, locale, text).overflow) << locale << ": " << text;
}

// A hero's name in the selection grid stands on one line, shrinking no further than a size that reads, and
// takes two lines only when it is wider than that; either way it never runs out of its cell.
TEST_F(ModeCardTexts, AHerosNameInTheRaidSelectionReadsInItsCell) {
  ember::Node& screen = Make("Canvas/InGame/SelectLegion");
  ember::ui::Label& name = *screen.Find("panel/cards/card1")->GetComponent<UIPreSelectLegion>()->txtName;
  ASSERT_GE(name.min_size, 18);
  const auto names = ShippedTexts("HeroName");
  ASSERT_GT(names.size(), 40u);
  int two_lines = 0;
  for (const auto& [locale, text] : names) {
    name.locale = locale;
    UIPreSelectLegion::ShowName(name, text);
    engine.Frame(1.0 / 60);
    const ember::text::TextLayout& layout = *name.Layout();
    EXPECT_FALSE(layout.overflow) << locale << ": " << text;
    EXPECT_GE(layout.size, 18) << locale << ": " << text;
    if (layout.lines.size() > 1) {
      ++two_lines;
      const float full = name.font_size;
      name.font_size = name.min_size;
      EXPECT_GT(name.PreferredSize(0).x, name.GetRect().Size().x)
          << "fits one line: " << locale << ": " << text;
      name.font_size = full;
    }
  }
  EXPECT_GT(two_lines, 0) << "the longest names take two lines";
}

// A run card's name on its plate: one line, at a size that still reads, in every language.
TEST_F(ModeCardTexts, ARunCardsNameReadsOnItsPlate) {
  ember::Node& card = Make("Widget/CardChoiceCard");
  ember::ui::Label& name = *card.Find("root/title/name")->GetComponent<ember::ui::Label>();
  const auto names = ShippedTexts("InGameCardName");
  ASSERT_GT(names.size(), 40u);
  for (const auto& [locale, text] : names) {
    const ember::text::TextLayout& layout = Lay(name, locale, text);
    EXPECT_FALSE(layout.overflow) << locale << ": " << text;
    EXPECT_GE(layout.size, 22) << locale << ": " << text;
  }
}

}  // namespace
}  // namespace emberwall
