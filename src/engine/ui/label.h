// A Label shows a piece of text in its node's rectangle: its size, the smallest size it may shrink to so
// that it fits, where it sits in the box, its colour and outline, rich tags (off for what a player typed),
// and a typewriter reveal. `text` is what shows: a game that translates sets it from its string tables.
// It lays out again only when its text, style or rectangle change.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace ember::text {
class TextBlock;
struct TextLayout;
struct TextStyle;
}  // namespace ember::text

namespace ember::ui {

class Label final : public Graphic {
 public:
  Label();
  ~Label() override;

  std::string text;
  float font_size = 40;  // px
  float min_size = 0;    // shrink to fit down to this size; 0 never shrinks
  Alignment align = Alignment::Centre;
  Color outline_color = Color::Hex(0x2b1b3d);
  float outline_width = 0;  // px
  bool rich = true;
  bool wrap = true;
  bool ellipsis = false;
  float line_spacing = 1;
  int reveal = -1;     // characters shown; negative shows all
  std::string locale;  // empty: the UI's locale

  void SetText(std::string value) { text = std::move(value); }
  const std::string& Text() const { return text; }
  // The layout for the current text and rectangle, or null with no fonts.
  const text::TextLayout* Layout();
  // The size the text takes unshrunk, wrapped at `width` when wrapping and width > 0.
  Vec2 PreferredSize(float width);
  // Characters shown when all are revealed.
  int CharacterCount();

  void Emit(DrawContext& context) override;
  bool Hits(Vec2 local) const override;

 private:
  text::TextStyle& UpdateStyle(Vec2 box);

  std::unique_ptr<text::TextBlock> block_;
  std::unique_ptr<text::TextBlock> measure_;
  std::unique_ptr<text::TextStyle> style_;

  DESCRIBE(Label, Graphic, text, font_size, min_size, align, outline_color, outline_width, rich, wrap,
           ellipsis, line_spacing, reveal, locale)
};

}  // namespace ember::ui
