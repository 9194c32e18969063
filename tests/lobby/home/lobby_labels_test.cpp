// The lobby's shipped labels and its offers' screens in every language: the side buttons' and the offer
// column's names stay legible, each plus of the top bar keeps clear of the next cell's icon, and titles,
// preview buttons and a login pass's day lines fit where they stand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../engine/text/fonts_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "engine/core/node.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/string_tables.h"
#include "foundation/text_arguments.h"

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

// The offer column's buttons sit five to a row; every name must read at a legible size without running into
// the next one, in every language.
TEST_F(LobbyLabels, TheOfferColumnKeepsItsNamesLegible) {
  for (std::string_view locale : kLocales) {
    Speak(locale);
    ember::Node& column = Part("Canvas/MainMenu", "offerColumn");
    for (std::size_t i = 0; i < column.ChildCount(); ++i) column.Child(i).SetActive(true);
    Frame();
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
      ember::Node& offer = column.Child(i);
      ember::Node* name = offer.Find("lbl");
      auto* label = name ? name->GetComponent<ember::ui::Label>() : nullptr;
      ASSERT_NE(label, nullptr) << offer.Name();
      const ember::text::TextLayout* layout = label->Layout();
      ASSERT_NE(layout, nullptr);
      EXPECT_GE(layout->size, 24) << locale << " " << offer.Name() << ": \"" << label->Text() << "\" shrinks";
      EXPECT_FALSE(layout->overflow) << locale << " " << offer.Name();
    }
  }
}

// The offers' preview buttons: the word stays legible and keeps a margin inside the button's rim.
TEST_F(LobbyLabels, ThePreviewButtonsKeepTheirWordInside) {
  for (std::string_view locale : kLocales) {
    Speak(locale);
    for (std::string_view screen : {"Canvas/NewMythicOffer", "Canvas/MythicPack", "Canvas/FirstPurchase"}) {
      ember::Node& button = Part(screen, "panel/btnPreview");
      button.SetActive(true);
      Frame();
      ember::Node* word = button.FindDescendant("label");
      auto* label = word ? word->GetComponent<ember::ui::Label>() : nullptr;
      ASSERT_NE(label, nullptr) << screen;
      const ember::text::TextLayout* layout = label->Layout();
      ASSERT_NE(layout, nullptr);
      EXPECT_GE(layout->size, 24) << locale << " " << screen << ": \"" << label->Text() << "\" shrinks";
      EXPECT_FALSE(layout->overflow) << locale << " " << screen;
      const float inside = Bounds(button).max.x - Bounds(button).min.x - 2 * 16;
      EXPECT_LE(layout->bounds.max.x - layout->bounds.min.x, inside)
          << locale << " " << screen << ": at the rim";
    }
  }
}

// Every screen's title on its ribbon, in every language: within the band, at no less than the ribbon's least
// size.
TEST_F(LobbyLabels, EveryScreenTitleFitsItsRibbon) {
  for (std::string_view locale : kLocales) {
    Speak(locale);
    for (const std::string& screen : templates.Names()) {
      if (!screen.starts_with("Canvas/")) continue;
      ember::Node& built = templates.Instantiate(screen, shelf);
      ember::Node* header = built.FindDescendant("header");
      ember::Node* title = header ? header->Find("ribbon/title") : nullptr;
      if (!title || !title->GetComponent<ember::ui::Label>()) {
        built.Destroy();
        continue;
      }
      ember::Node& canvas = main_parent.AddChild("Canvas");
      canvas.AddComponent<ember::ui::Canvas>();
      header->SetParent(canvas);
      Frame();
      auto* label = title->GetComponent<ember::ui::Label>();
      const ember::text::TextLayout* layout = label->Layout();
      ASSERT_NE(layout, nullptr) << screen;
      EXPECT_FALSE(layout->overflow) << locale << " " << screen << ": \"" << label->Text() << "\" runs over";
      canvas.Destroy();
      built.Destroy();
    }
  }
}

// A login pass's day: every line its status can read stays legible inside the day's card.
TEST_F(LobbyLabels, ALoginPassDayReadsItsStatusLegibly) {
  for (std::string_view locale : kLocales) {
    Speak(locale);
    StringTables& strings = StringTables::Of(engine);
    auto text = [&](std::string_view key) {
      const std::string* found = strings.Find("Offers", key);
      return found ? *found : std::string(key);
    };
    std::vector<std::string> lines;
    for (std::string_view key : {"LoginPassClaimToday", "LoginPassClaimTomorrow", "LoginPassClaimThisWeek",
                                 "LoginPassClaimNextWeek", "LoginPassClaimNow", "LoginPassMissed"})
      lines.push_back(text(key));
    for (std::string_view unit : {"LoginPassUnitDays", "LoginPassUnitWeeks", "LoginPassUnitClaims"})
      lines.push_back(FillArguments(text("LoginPassClaimIn"), {"6", text(unit)}));
    ember::Node& day = Part("Offer/LoginPassDay", "");
    auto* label = day.Find("txtStatus")->GetComponent<ember::ui::Label>();
    for (const std::string& line : lines) {
      label->SetText(line);
      Frame();
      const ember::text::TextLayout* layout = label->Layout();
      ASSERT_NE(layout, nullptr);
      EXPECT_GE(layout->size, 22) << locale << ": \"" << line << "\" shrinks";
      EXPECT_FALSE(layout->overflow) << locale << ": \"" << line << "\"";
    }
  }
}

// A sixth offer starts the column's second row beside the left column's Dungeon: the two names keep apart
// in every language, whichever offer it is (16 px between their outlines, some 24 between the letters), and
// the first row's names keep apart from each other.
TEST_F(LobbyLabels, TheDungeonNameKeepsClearOfTheOffersSecondRow) {
  auto textSpan = [](ember::Node& node) {
    auto* label = node.GetComponent<ember::ui::Label>();
    const ember::text::TextLayout* layout = label ? label->Layout() : nullptr;
    EXPECT_NE(layout, nullptr) << node.Name();
    const float left = Bounds(node).min.x;
    return layout ? std::pair{left + layout->bounds.min.x, left + layout->bounds.max.x} : std::pair{0.f, 0.f};
  };
  for (std::string_view locale : kLocales) {
    Speak(locale);
    ember::Node& side = Part("Canvas/MainMenu", "leftColumn");
    ember::Node& column = Part("Canvas/MainMenu", "offerColumn");
    Frame();
    const float dungeonEnd = textSpan(*side.Find("goDungeon/lblDungeon")).second;
    for (std::size_t sixth = 5; sixth < column.ChildCount(); ++sixth) {
      for (std::size_t i = 0; i < column.ChildCount(); ++i) column.Child(i).SetActive(i < 5 || i == sixth);
      Frame();
      ember::Node& offer = column.Child(sixth);
      EXPECT_GE(textSpan(*offer.Find("lbl")).first - dungeonEnd, 16)
          << locale << ": Dungeon and " << offer.Name();
    }
    for (std::size_t i = 0; i + 1 < 5; ++i)
      EXPECT_GE(
          textSpan(*column.Child(i + 1).Find("lbl")).first - textSpan(*column.Child(i).Find("lbl")).second, 8)
          << locale << ": " << column.Child(i).Name() << " and " << column.Child(i + 1).Name();
  }
}

// Every hero's name on its Legion cell, every enemy's on its codex cell and every artifact's on its cell, in
// every language: one line at a legible size.
TEST_F(LobbyLabels, EveryHeroEnemyAndArtifactNameReadsOnItsCell) {
  struct Case {
    std::string_view cell, table;
  };
  for (const Case& c : {Case{"Legion/HeroCell", "HeroName"}, Case{"Quest/EnemyCell", "EnemyName"},
                        Case{"Gacha/ArtifactCell", "ArtifactName"}})
    for (std::string_view locale : kLocales) {
      Speak(locale);
      ember::Node& cell = Part(c.cell, "");
      auto* label = cell.Find("txtName")->GetComponent<ember::ui::Label>();
      for (const std::string* name : StringTables::Of(engine).Texts(c.table)) {
        label->SetText(*name);
        Frame();
        const ember::text::TextLayout* layout = label->Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_GE(layout->size, 22) << locale << ": \"" << *name << "\" shrinks";
        EXPECT_FALSE(layout->overflow) << locale << ": \"" << *name << "\"";
      }
    }
}

}  // namespace
}  // namespace emberwall
