/*
 * Turns the label's public fields into a text style, lays the text out with it and adds one quad
 * per visible glyph to the draw list. Drawing and counting both go through Layout, which hands
 * text, style and reveal to one text block on each call. Measuring uses a second block, so asking
 * for a size never replaces the layout that is drawn. Fonts, default locale and inline sprites
 * come from the UiSystem service, and without an engine or fonts there is no layout and the size
 * is zero.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace ember::ui {

namespace {

text::HAlign HorizontalOf(Alignment alignment) {
  float x = FractionOf(alignment).x;
  return x < 0.25f ? text::HAlign::Left : x > 0.75f ? text::HAlign::Right : text::HAlign::Centre;
}
// Y grows upwards here, so a high fraction means the top: 1 gives Top, 0.5 Middle and 0 Bottom.
text::VAlign VerticalOf(Alignment alignment) {
  float y = FractionOf(alignment).y;
  return y > 0.75f ? text::VAlign::Top : y < 0.25f ? text::VAlign::Bottom : text::VAlign::Middle;
}

}  // namespace

Label::Label() : style_(std::make_unique<text::TextStyle>()) { raycast_target = false; }
Label::~Label() = default;

// Layout and PreferredSize share this one style object, so each has to call this before using it;
// the box left by the other is overwritten.
text::TextStyle& Label::UpdateStyle(Vec2 box) {
  text::TextStyle& style = *style_;
  const std::string& wanted = locale.empty() ? Engine::Current().Service<UiSystem>().Locale() : locale;
  if (style.locale != wanted) style.locale = wanted;
  style.size = font_size;
  // A min_size above font_size is capped: 50 against 40 gives 40 and no shrinking, while 20
  // against 40 lets the text shrink to 20.
  style.min_size = min_size > 0 ? std::min(min_size, font_size) : font_size;
  style.shrink_to_fit = min_size > 0 && min_size < font_size;
  style.box = box;
  style.wrap = wrap;
  style.align = HorizontalOf(align);
  style.valign = VerticalOf(align);
  style.line_spacing = line_spacing;
  style.overflow = ellipsis ? text::Overflow::Ellipsis : text::Overflow::Overflow;
  style.color = Color::White();  // the tint colours it, so a colour tween needs no layout
  style.outline_width = outline_width;
  style.outline_color = outline_color;
  style.rich_tags = rich;
  style.sprites = Engine::Current().Service<UiSystem>().TextSprites();
  return style;
}

const text::TextLayout* Label::Layout() {
  if (!Engine::Exists()) return nullptr;
  text::FontLibrary* fonts = Engine::Current().Service<UiSystem>().Fonts();
  if (!fonts) return nullptr;
  if (!block_) block_ = std::make_unique<text::TextBlock>(*fonts);
  block_->SetText(text);
  block_->SetStyle(UpdateStyle(GetRect().Size()));
  block_->SetVisibleCharacters(reveal);
  return &block_->Layout();
}

Vec2 Label::PreferredSize(float width) {
  if (!Engine::Exists()) return {0, 0};
  text::FontLibrary* fonts = Engine::Current().Service<UiSystem>().Fonts();
  if (!fonts || text.empty()) return {0, 0};
  if (!measure_) {
    // Only the lines are read here: the glyphs are rasterised when the label is drawn, at the size it
    // is drawn at, which shrinking may make smaller than this one.
    measure_ = std::make_unique<text::TextBlock>(*fonts);
    measure_->MeasureOnly();
  }
  // A copy, so that turning off shrinking and the ellipsis for measuring does not leak into the
  // shared style.
  text::TextStyle style = UpdateStyle({wrap ? width : 0, 0});
  style.shrink_to_fit = false;
  style.overflow = text::Overflow::Overflow;
  measure_->SetText(text);
  measure_->SetStyle(style);
  const text::TextLayout& layout = measure_->Layout();
  if (layout.lines.empty()) return {0, 0};
  float widest = 0;
  for (const text::TextLine& line : layout.lines) widest = std::max(widest, line.width);
  float height = layout.lines.front().top - layout.lines.back().bottom;
  // The outline adds its width on both sides: a widest line of 101.2 with an outline of 2 gives
  // 105.2, rounded up to 106.
  return {std::ceil(widest + 2 * outline_width), std::ceil(height + 2 * outline_width)};
}

int Label::CharacterCount() {
  const text::TextLayout* layout = Layout();
  return layout ? layout->characters : 0;
}

bool Label::Hits(Vec2 local) const { return Graphic::Hits(local); }

void Label::Emit(DrawContext& context) {
  if (text.empty()) return;
  const text::TextLayout* layout = Layout();
  if (!layout) return;
  // Glyph boxes are moved by the rectangle's min corner, because the node's origin sits at the
  // pivot.
  Affine transform = GetNode().WorldTransform() * Affine::Translate(GetRect().LocalRect().min);
  Color tint = color.WithAlpha(color.a * context.alpha);
  for (const text::GlyphQuad& g : layout->quads) {
    // With 3 visible characters, glyphs of index 0 to 2 are drawn; a negative count skips none.
    if (layout->visible_characters >= 0 && g.index >= layout->visible_characters) continue;
    render::TextureId texture = g.page >= 0 && layout->atlas ? layout->atlas->Texture(g.page) : g.texture;
    render::Quad quad = render::MakeQuad(transform, g.box, g.uv, texture, text::TintedColour(g, tint));
    quad.key = context.key;
    quad.stencil = context.stencil;
    context.list->Add(quad);
  }
}

}  // namespace ember::ui
