// The lobby's shipped labels and top bar in every language: the side buttons' names stay legible, and the top
// bar's cells keep each plus clear of the next cell's icon.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../../engine/text/fonts_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "engine/core/node.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

constexpr std::string_view kLocales[] = {"en-US", "ja-JP", "vi-VN", "ko-KR"};

struct LobbyLabels : testing::ShippedScreenTest {
  LobbyLabels() {
    Ui().SetFonts(&ember::text::testing::Fonts());
    Ui().SetWindowSize({1080, 1920});
  }
  ~LobbyLabels() override { Ui().SetFonts(nullptr); }
  ember::ui::UiSystem& Ui() { return engine.Service<ember::ui::UiSystem>(); }

  void Speak(std::string_view locale) {
    StringTables::Of(engine).SelectLocale(locale);
    Ui().SetLocale(std::string(locale));
  }
  // A part of a shipped screen, built in the language spoken and moved onto a bare canvas of its own, so that
  // it lays out as on the screen without the screen's services.
  ember::Node& Part(std::string_view screen, const std::string& path) {
    ember::Node& built = templates.Instantiate(screen, shelf);
    ember::Node* part = built.Find(path);
    EXPECT_NE(part, nullptr) << screen << ": " << path;
    ember::Node& canvas = main_parent.AddChild("Canvas");
    canvas.AddComponent<ember::ui::Canvas>();
    if (!part) return canvas;
    part->SetParent(canvas);
    return *part;
  }
  static ember::Box Bounds(const ember::Node& node) {
    return node.GetComponent<ember::ui::Rect>()->UiBounds();
  }
};

TEST_F(LobbyLabels, TheCalendarsAndTheCodexKeepTheirNamesLegible) {
  for (std::string_view locale : kLocales) {
    Speak(locale);
    for (std::string_view button : {"goDaily3", "goDaily7", "goDaily28", "goEnemyCodex"}) {
      ember::Node& node = Part("Canvas/MainMenu", "feature/" + std::string(button));
      Frame();
      ember::Node* name = node.Find("lbl" + std::string(button.substr(2)));
      auto* label = name ? name->GetComponent<ember::ui::Label>() : nullptr;
      ASSERT_NE(label, nullptr) << button;
      const ember::text::TextLayout* layout = label->Layout();
      ASSERT_NE(layout, nullptr);
      EXPECT_GE(layout->size, 22) << locale << " " << button << ": \"" << label->Text() << "\" shrinks";
      EXPECT_FALSE(layout->overflow) << locale << " " << button;
    }
  }
}

TEST_F(LobbyLabels, EachPlusOfTheTopBarKeepsClearOfTheNextIcon) {
  ember::Node& bar = Part("Canvas/Resource", "topBar");
  for (std::size_t i = 0; i < bar.ChildCount(); ++i) bar.Child(i).SetActive(false);
  for (std::string_view shown : {"gold", "gem", "energy"}) bar.Find(shown)->SetActive(true);
  Frame();
  // The plus drawn, not its wider hit area.
  const std::string order[] = {"gold", "gem", "energy"};
  for (int i = 0; i + 1 < 3; ++i) {
    ember::Node* plus = bar.Find(order[i] + "/btnPlus/Image");
    ember::Node* icon = bar.Find(order[i + 1] + "/icon");
    ASSERT_TRUE(plus && icon);
    EXPECT_GE(Bounds(*icon).min.x - Bounds(*plus).max.x, 8)
        << order[i] << "'s plus and " << order[i + 1] << "'s icon";
  }
  EXPECT_GE(Bounds(*bar.Find("gold/icon")).min.x, 130) << "clear of the avatar";
  EXPECT_LE(Bounds(*bar.Find("energy/btnPlus")).max.x, 1080 - 12) << "on the screen";
}

}  // namespace
}  // namespace emberwall
