/*
 * Drives a text field the way a window would, with pointer, text and key events dispatched through
 * the UI input, and reads back its text, focus and label. Edits reach the field only while it has
 * focus, which a tap or a call to Focus gives and a tap elsewhere or Enter takes away. The last
 * test leaves input aside and checks how labels shrink, size their own rectangle and turn into
 * quads.
 */
#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include "engine/text/fonts_fixture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace ember::ui {
namespace {

using testing::UiFixture;

struct TextInputFixture : UiFixture {
  // The field is centred on the canvas and covers (240, 910) to (840, 1010), so a tap at (540,
  // 960) hits it and one at (100, 100) misses. The closing frame lays it out before a test taps.
  TextInputFixture() {
    Image& field = AddPanel(canvas_node, "Name", {600, 100});
    input_field = &field.GetNode().AddComponent<TextInput>();
    Rect& label_rect = AddRect(field.GetNode(), "label", {0, 0});
    label_rect.Fill();
    label = &label_rect.GetNode().AddComponent<Label>();
    input_field->label = Ref<Label>(*label);
    Frame();
  }
  void Type(std::string text) {
    window::InputEvent event;
    event.type = window::InputType::Text;
    event.text = std::move(text);
    input.Dispatch(event);
  }
  void Press(window::Key key) {
    window::InputEvent event;
    event.type = window::InputType::Key;
    event.key = key;
    input.Dispatch(event);
  }
  TextInput* input_field = nullptr;
  Label* label = nullptr;
};

TEST_F(TextInputFixture, TypingNeedsFocusAndEditsWholeCharacters) {
  Type("ignored");
  EXPECT_EQ(input_field->Text(), "");
  Tap({540, 960});
  EXPECT_TRUE(input_field->Focused());
  Type("Hà");
  Type("한글");
  Type("日本");
  EXPECT_EQ(input_field->Text(), "Hà한글日本");
  // The caret is at the end after typing; two steps left pass 本 and 日 and leave it just behind 글.
  Press(window::Key::Left);
  Press(window::Key::Left);
  Press(window::Key::Backspace);  // the 글 before the caret, all three bytes
  EXPECT_EQ(input_field->Text(), "Hà한日本");
  Press(window::Key::Home);
  // Delete takes the H after the caret, and Right then steps over à so that Backspace has it to
  // remove.
  Press(window::Key::Delete);
  Press(window::Key::Right);
  Press(window::Key::Backspace);  // à is two bytes
  EXPECT_EQ(input_field->Text(), "한日本");
  Press(window::Key::End);
  Type("!");
  EXPECT_EQ(input_field->Text(), "한日本!");
  EXPECT_EQ(label->text, "한日本!");

  // A tap elsewhere takes the focus away.
  Tap({100, 100});
  EXPECT_FALSE(input_field->Focused());
  Type("x");
  EXPECT_EQ(input_field->Text(), "한日本!");
}

TEST_F(TextInputFixture, LimitsValidatorsAndWhatAPlayerTypesIsNeverMarkup) {
  // The limit counts characters, not bytes: "<b>한글" is five characters in nine bytes.
  input_field->max_length = 5;
  input_field->validator = [](const std::string& next) { return next.find('#') == std::string::npos; };
  std::vector<std::string> changes;
  input_field->onChanged.Add(*input_field, [&](const std::string& t) { changes.push_back(t); });
  input_field->Focus();
  Type("<b>한\n글");  // the line break is dropped and the rest cut at five characters
  EXPECT_EQ(input_field->Text(), "<b>한글");
  Type("x");
  EXPECT_EQ(input_field->Text(), "<b>한글");
  Press(window::Key::Backspace);
  Type("#");
  EXPECT_EQ(input_field->Text(), "<b>한") << "the validator refused the edit";
  Type("\xff");  // malformed bytes come in as a replacement character
  EXPECT_EQ(input_field->Text(), "<b>한\xEF\xBF\xBD");
  EXPECT_FALSE(label->rich);
  // The three are the first typing, the Backspace and the replacement character. The "x" typed
  // into a full field and the refused "#" report no change.
  EXPECT_EQ(changes.size(), 3u);

  std::string submitted;
  input_field->onSubmit.Add(*input_field, [&](const std::string& t) { submitted = t; });
  Press(window::Key::Enter);
  EXPECT_EQ(submitted, "<b>한\xEF\xBF\xBD");
  EXPECT_FALSE(input_field->Focused());
}

TEST_F(UiFixture, LabelsShrinkToFitAndSizeTheirRowWhenFitted) {
  ui.SetFonts(&text::testing::Fonts());
  Rect& rect = AddRect(canvas_node, "Title", {300, 60});
  Label& title = rect.GetNode().AddComponent<Label>();
  title.text = "A very long chapter title";
  title.font_size = 48;
  title.min_size = 20;
  // On a single line the text cannot break to fit the 300 width, so the font size has to give.
  title.wrap = false;
  rect.Rebuild();
  const text::TextLayout* layout = title.Layout();
  ASSERT_TRUE(layout);
  EXPECT_LT(layout->size, 48);
  EXPECT_FALSE(layout->overflow);

  Rect& chip = AddRect(canvas_node, "Chip", {0, 0});
  chip.GetNode().AddComponent<ContentFit>();
  Label& amount = chip.GetNode().AddComponent<Label>();
  amount.text = "48,250";
  chip.Rebuild();
  // Bounds are loose because the exact size depends on the font's metrics.
  EXPECT_GT(chip.Size().x, 80);
  EXPECT_LT(chip.Size().x, 200);
  EXPECT_GT(chip.Size().y, 30);

  // Drawn: one quad a glyph, tinted by the label's colour and the groups' alpha.
  amount.color = Color{1, 0, 0, 1};
  canvas_node.AddComponent<CanvasGroup>().alpha = 0.5f;
  // With the title hidden, the list holds just the chip's "48,250": six characters, six quads.
  // Their alpha is the label's 1 times the group's 0.5.
  title.GetNode().SetActive(false);
  Frame();
  ASSERT_EQ(ui.DrawList().Size(), 6u);
  EXPECT_FLOAT_EQ(ui.DrawList().Quads()[0].tint.a, 0.5f);
  EXPECT_FLOAT_EQ(ui.DrawList().Quads()[0].tint.g, 0.0f);
}

}  // namespace
}  // namespace ember::ui
