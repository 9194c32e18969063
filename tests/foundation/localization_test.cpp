/*
 * Checks how a chosen language reaches the texts on screen, along two paths. In the first,
 * AppLocalizationBridge turns a language into a locale of StringTables, which the lookups read and
 * the labels use for line breaking. In the second, LocalizeManager holds texts from config items
 * and pushes them into the widgets when the language changes. The lookups and SetLocale are static
 * calls without an engine argument, so an Engine must exist before they are made. The last test
 * covers CachedBehaviour, which handles a node's rotation and its active state.
 */
#include "foundation/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/text/fonts_fixture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/string_tables.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "support/temp_path.h"

namespace emberwall {
namespace {

// The heading line is optional, since other tables in these tests begin with their first row. The
// "Common" row matches the name of HeroTier::Common, and there is no "Rare" row, so enum lookups
// can be tested both ways.
constexpr std::string_view kTips =
    "key\ten-US\tja-JP\tvi-VN\tko-KR\n"
    "Greeting\tHello\tこんにちは\tXin chào\t안녕하세요\n"
    "Common\tPlain\t普通\tThường\t보통\n";

// Loads the table but selects no locale. A test has to choose one before a lookup gives more than
// its fallback.
class Strings : public ::testing::Test {
 protected:
  Strings() { StringTables::Of(engine).LoadTable("Tips", kTips, "Tips.tsv"); }
  StringTables& Tables() { return StringTables::Of(engine); }
  ember::Engine engine;
};

TEST_F(Strings, LookupsReadTheSelectedLocaleAndFallBackWithoutThrowing) {
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "Greeting", "fb"), "fb") << "no locale selected yet";
  AppLocalizationBridge::SetLocale(ELanguage::Vietnamese);
  EXPECT_EQ(Tables().SelectedLocale(), "vi-VN");
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "Greeting", "fb"), "Xin chào");
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "", "fb"), "fb");
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "Farewell", "fb"), "fb");
  // With an empty fallback a missing entry shows its key, so the gap is visible on screen.
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "Farewell", ""), "Farewell") << "a gap shows its key";
  EXPECT_EQ(ExtensionLocalization::GetString("Nope", "Greeting", "fb"), "fb");
  EXPECT_EQ(ExtensionLocalization::GetEnumString("Tips", HeroTier::Common, ""), "Thường");
  // An enum without a row falls back to its name when the fallback is empty. A value without a
  // name, such as 9 below, gives its number.
  EXPECT_EQ(ExtensionLocalization::GetEnumString("Tips", HeroTier::Rare, ""), "Rare");
  EXPECT_EQ(ExtensionLocalization::GetEnumString("Tips", HeroTier::Rare, "fb"), "fb");
  EXPECT_EQ(ExtensionLocalization::GetEnumString("Tips", static_cast<HeroTier>(9), ""), "9");
  std::string random = ExtensionLocalization::GetRandomString("Tips", "fb");
  EXPECT_TRUE(random == "Xin chào" || random == "Thường");
  EXPECT_EQ(ExtensionLocalization::GetRandomString("Nope", "fb"), "fb");
}

TEST_F(Strings, BlankTablesGiveTheFallback) {
  // The four texts are single spaces. The loader accepts them, unlike the empty text in the strict
  // test below, but the random pick does not count them as texts.
  Tables().LoadTable("Blank", "A\t \t \t \t \n", "Blank.tsv");
  Tables().SelectLocale("en-US");
  EXPECT_EQ(ExtensionLocalization::GetRandomString("Blank", "fb"), "fb");
}

TEST_F(Strings, TablesAreReadStrictly) {
  // Each faulty table is paired with the part of the message that tells where the fault is: file,
  // line counted from 1, and what was expected. The faults are an empty text, a repeated key and a
  // missing column.
  const std::pair<const char*, const char*> broken[] = {
      {"Greeting\tHello\tこんにちは\t\t안녕하세요\n", "Bad.tsv: line 1: a vi-VN text for \"Greeting\""},
      {"A\t1\t2\t3\t4\nA\t1\t2\t3\t4\n", "Bad.tsv: line 2: a key used once, not \"A\" again"},
      {"A\t1\t2\t3\n", "Bad.tsv: line 1: a key and four texts"},
  };
  for (auto [text, message] : broken) {
    try {
      Tables().LoadTable("Bad", text, "Bad.tsv");
      FAIL() << text;
    } catch (const ember::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST_F(Strings, AFolderLoadsEveryTableByItsFileName) {
  const ember::testing::TempFolder scratch("strings_test");
  const std::filesystem::path& folder = scratch.Path();
  // The row ends in "\r\n" and Korean is the last column, so the lookup below fails if the
  // carriage return stays attached to the text.
  std::ofstream(folder / "CardTier.tsv") << "Gold\tGold\tゴールド\tVàng\t골드\r\n";
  // This text would break the rules of a table, so LoadFolder must pass over files that are not
  // .tsv.
  std::ofstream(folder / "notes.txt") << "not a table";
  Tables().LoadFolder(folder);
  Tables().SelectLocale("ko-KR");
  EXPECT_EQ(ExtensionLocalization::GetString("CardTier", "Gold", ""), "골드");
  std::filesystem::remove_all(folder);
  // A folder that is gone is an error and not an empty set of tables.
  EXPECT_THROW(Tables().LoadFolder(folder), ember::ContentError);
}

TEST_F(Strings, TheBridgeFollowsTheLanguageSettingAndAsksForASave) {
  // "vi-vn" differs in case from the code the bridge looks for, so it has to be found by its
  // beginning. Korean is left out to test a language without a locale.
  Tables().SetAvailableLocales({"en-US", "ja-JP", "vi-vn"});
  ember::Property<ELanguage> language(ELanguage::Japanese);
  std::vector<std::string> reasons;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  AppLocalizationBridge& bridge = scene.AddChild("Localization").AddComponent<AppLocalizationBridge>();
  // Bind applies the current value at once, so Japanese is selected, and a save asked for, before
  // the setting changes.
  bridge.Bind(language, [&](std::string_view reason) { reasons.emplace_back(reason); });
  EXPECT_EQ(Tables().SelectedLocale(), "ja-JP");
  language.Set(ELanguage::Vietnamese);
  EXPECT_EQ(Tables().SelectedLocale(), "vi-vn") << "no exact code: the first that starts with it";
  language.Set(ELanguage::Korean);
  EXPECT_EQ(Tables().SelectedLocale(), "vi-vn") << "no locale fits: the selection stays";
  language.Set(ELanguage::None);
  EXPECT_EQ(Tables().SelectedLocale(), "en-US");
  // One request from Bind and one from each of the three changes, including Korean, which found no
  // locale.
  EXPECT_EQ(reasons, std::vector<std::string>(4, "InitializeAsync"));
  scene.Destroy();
  // A frame runs after Destroy and before the next change, so the check sees the bridge once the
  // engine has dealt with its removal.
  engine.Frame(0.016);
  language.Set(ELanguage::Japanese);
  EXPECT_EQ(reasons.size(), 4u) << "the subscription ends with the bridge";
}

// With no language chosen the tables speak the system's language where they have it, English otherwise.
TEST_F(Strings, NoLanguageChosenSelectsTheSystemsLanguage) {
  // The system's code may lack a region, use an underscore or other case, or name a region the
  // tables do not have. "en-GB" then still gives the English table, and a language without a table
  // gives English.
  const std::pair<const char*, const char*> cases[] = {
      {"ja-JP", "ja-JP"}, {"ko", "ko-KR"},    {"VI_vn", "vi-VN"},
      {"en-GB", "en-US"}, {"pt-BR", "en-US"}, {"", "en-US"},
  };
  for (auto [system, expected] : cases) {
    Tables().SetDefaultLocaleFor(system);
    // Moves the selection to Korean first. Otherwise "pt-BR" would pass merely because the case
    // before it had already left en-US selected.
    AppLocalizationBridge::SetLocale(ELanguage::Korean);
    AppLocalizationBridge::SetLocale(ELanguage::None);
    EXPECT_EQ(Tables().SelectedLocale(), expected) << system;
  }
  // A choice made stands above the system's language.
  Tables().SetDefaultLocaleFor("ja-JP");
  AppLocalizationBridge::SetLocale(ELanguage::Vietnamese);
  EXPECT_EQ(ExtensionLocalization::GetString("Tips", "Greeting", ""), "Xin chào");
}

// A card text in Korean keeps its words whole once Korean is chosen: the labels take the chosen language's
// line breaking (and fonts), not only its texts.
TEST_F(Strings, LabelsBreakLinesByTheLanguageChosen) {
  ember::ui::UiSystem& ui = engine.Service<ember::ui::UiSystem>();
  ui.SetFonts(&ember::text::testing::Fonts());
  Tables().SetAvailableLocales({"en-US", "ja-JP", "vi-VN", "ko-KR"});
  ember::Node& canvas = engine.CreateScene("SceneGamePlay").AddChild("Canvas");
  canvas.AddComponent<ember::ui::Canvas>();
  ember::Node& card = canvas.AddChild("Card");
  ember::ui::Rect& box = card.AddComponent<ember::ui::Rect>();
  // With a fixed advance of 40, a width of 200 holds five characters. "스핀 레벨이" would need six, so
  // the text breaks into "스핀", "레벨이 1" and "오른다.", three lines split at spaces.
  box.size = {200, 400};
  box.Rebuild();
  ember::ui::Label& label = card.AddComponent<ember::ui::Label>();
  label.font_size = 40;
  label.text = "<mspace=40>스핀 레벨이 1 오른다.";
  // The text without its tag, because the line positions in the layout count the characters shown.
  const std::u32string chars = U"스핀 레벨이 1 오른다.";
  AppLocalizationBridge::SetLocale(ELanguage::Korean);
  EXPECT_EQ(ui.Locale(), "ko-KR");
  const ember::text::TextLayout* layout = label.Layout();
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->lines.size(), 3u);
  for (std::size_t l = 1; l < layout->lines.size(); ++l)
    EXPECT_EQ(chars[layout->lines[l].begin - 1], U' ') << "line " << l << " starts inside a word";
  AppLocalizationBridge::SetLocale(ELanguage::Japanese);
  EXPECT_EQ(ui.Locale(), "ja-JP");
  AppLocalizationBridge::SetLocale(ELanguage::None);
  EXPECT_EQ(ui.Locale(), "en-US");
  // The UI system was given a plain pointer to the fonts, so it is cleared before the engine goes
  // down.
  ui.SetFonts(nullptr);
}

TEST(LocalizeManager, ConfigTextsAndWidgetsThatFollowLanguageChanges) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  // Craft has an entry with no texts, which Init must accept. FarmerDescription has no entry and
  // is answered with an empty text.
  std::vector<LocalizeItemDataConfig> items = {
      {ELocalizeType::Play, {{ELanguage::English, "Play"}, {ELanguage::Korean, "플레이"}}},
      {ELocalizeType::Craft, {}}};
  LocalizeManager& manager = scene.AddChild("Texts").AddComponent<LocalizeManager>();
  manager.Init(items);
  EXPECT_EQ(manager.GetLocalizedValue(ELocalizeType::Play, ELanguage::Korean), "플레이");
  EXPECT_EQ(manager.GetLocalizedValue(ELocalizeType::FarmerDescription, ELanguage::Korean), "");
  EXPECT_EQ(LocalizeService::Get(items, ELocalizeType::FarmerDescription, ELanguage::English), "");
  EXPECT_EQ(LocalizeService::Get(items, ELocalizeType::Play, ELanguage::English), "Play");
  auto twice = items;
  twice.push_back(items[0]);
  EXPECT_THROW(manager.Init(twice), std::invalid_argument);
  // Initialised again after the refused list, so the rest of the test does not depend on what the
  // exception left behind.
  manager.Init(items);

  ember::Node& widget = scene.AddChild("Widget");
  UIComponent& component = widget.AddComponent<UIComponent>();
  ember::Node& label_node = widget.AddChild("Label");
  ember::ui::Label& shown = label_node.AddComponent<ember::ui::Label>();
  UICustomText& label = label_node.AddComponent<UICustomText>();
  label.localizeType = ELocalizeType::Play;
  // This flag decides whether a language change writes to the text. The plain text below has the
  // same localizeType but not the flag, and so keeps its own words.
  label.isCustomTextContent = true;
  component.uiTexts.push_back(&label);
  UICustomText& plain = widget.AddChild("Plain").AddComponent<UICustomText>();
  plain.localizeType = ELocalizeType::Play;
  component.uiTexts.push_back(&plain);
  plain.SetText("kept");
  // A widget without texts, to show that a language change copes with an empty list.
  UIComponent& empty = scene.AddChild("Empty").AddComponent<UIComponent>();
  (void)empty;

  // The widget is a sibling of the manager's node and not its child, yet the change reaches it.
  manager.ChangeLanguage(ELanguage::Korean);
  EXPECT_EQ(shown.Text(), "플레이") << "the label on the node shows the localised text";
  EXPECT_EQ(label.Text(), "플레이");
  EXPECT_EQ(plain.Text(), "kept") << "a text not marked as custom content keeps what it was given";
  component.SetEnabled(false);
  manager.ChangeLanguage(ELanguage::English);
  EXPECT_EQ(label.Text(), "플레이") << "a disabled widget keeps its texts";
  component.SetEnabled(true);
  // English is already the current language since the call made while the widget was disabled.
  // Calling again must still push the texts, or the widget would stay Korean.
  manager.ChangeLanguage(ELanguage::English);
  EXPECT_EQ(shown.Text(), "Play");
  EXPECT_EQ(manager.CurrentLanguage(), ELanguage::English);
}

TEST(CachedBehaviour, EnableObjectSwitchesTheNodeAndIgnoresADestroyedOne) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Node& parent = scene.AddChild("Parent");
  parent.SetRotation(30);
  CachedBehaviour& behaviour = parent.AddChild("Child").AddComponent<CachedBehaviour>();
  // Sets the rotation in the world: under a parent at 30, a world angle of 100 leaves 70 as the
  // node's own.
  behaviour.SetRotation(100);
  EXPECT_FLOAT_EQ(behaviour.GetNode().Rotation(), 70);
  EXPECT_FLOAT_EQ(behaviour.Rotation(), 100);
  behaviour.GetNode().SetRotation(-90);
  // The angle is given as a positive turn, so -90 reads as 270.
  EXPECT_FLOAT_EQ(behaviour.EulerLocalRotation(), 270);
  behaviour.EnableObject(false);
  EXPECT_FALSE(behaviour.GetNode().ActiveSelf());
  behaviour.Destroy();
  // The node was switched off before Destroy, so finding it still off shows that this call did
  // nothing.
  behaviour.EnableObject(true);
  EXPECT_FALSE(behaviour.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace emberwall
