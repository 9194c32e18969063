/*
 * Edits one line of UTF-8 text and mirrors it into a label. Typing and deleting build a candidate
 * string that Accept checks with the validator before it replaces `text`, while SetText bypasses
 * the validator. caret_ is a byte offset on a character boundary, whereas max_length and the text
 * layout count code points, so the two are converted wherever they meet. Focus is shared with the
 * UiInput service, and Show picks between text and placeholder.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace ember::ui {

namespace {

// What a single line keeps of typed text: valid UTF-8 without line breaks or other control characters.
std::string OneLine(std::string_view typed) {
  std::u32string chars = text::DecodeUtf8(typed);
  std::string out;
  for (char32_t c : chars) {
    // Unwanted characters are dropped, not replaced by spaces: "a", a line break and "b" become
    // "ab".
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029) continue;
    text::AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

void TextInput::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&TextInput::label>("label", /*optional=*/true));
  info.fields.push_back(detail::MakeField<&TextInput::caret>("caret", /*optional=*/true));
}

Label* TextInput::Shown() const {
  if (Label* shown = label.Get()) return shown;
  // Without an assigned label, one found among the node and its children serves.
  return GetNode().GetComponentInChildren<Label>();
}

void TextInput::Awake() {
  text = OneLine(text);
  caret_ = text.size();
  if (Label* shown = Shown()) {
    shown->rich = false;
    // Remembered before the first Show, which may paint the label in the placeholder's colour.
    text_color_ = shown->color;
  }
  Show();
}

void TextInput::SetText(std::string value) {
  value = OneLine(value);
  if (max_length > 0 && text::CodePointCount(value) > static_cast<std::size_t>(max_length)) {
    // Cut at a code point, never inside one: "héé" limited to 2 becomes "hé", which is 3 bytes. A
    // max_length of 0 or less sets no limit.
    value.resize(text::ByteOffsetOfCodePoint(value, static_cast<std::size_t>(max_length)));
  }
  bool changed = value != text;
  text = std::move(value);
  caret_ = text.size();
  Show();
  if (changed) onChanged.Invoke(text);
}

void TextInput::SetCaret(std::size_t byte_offset) {
  byte_offset = std::min(byte_offset, text.size());
  // Snap back to the start of the character it falls in.
  caret_ = byte_offset == text.size() ? byte_offset
                                      : text::PreviousBoundary(text, text::NextBoundary(text, byte_offset));
  // Restarts the blink so that the caret is visible right after it moves.
  blink_start_ = Engine::Exists() ? Time().unscaled_time : 0;
  Show();
}

bool TextInput::Accept(std::string candidate) {
  // A refusal leaves the text, label and blink as they were and raises no event; Insert and
  // Backspace then put their caret back.
  if (validator && !validator(candidate)) return false;
  text = std::move(candidate);
  blink_start_ = Engine::Exists() ? Time().unscaled_time : 0;
  Show();
  onChanged.Invoke(text);
  return true;
}

void TextInput::Insert(std::string_view typed) {
  if (!interactable) return;
  std::string clean = OneLine(typed);
  if (max_length > 0) {
    std::size_t have = text::CodePointCount(text);
    // Checked first because the subtraction is unsigned and would wrap round if the text were
    // already over the limit. With a limit of 10 and 8 present, a paste of 5 keeps its first 2.
    std::size_t room = have >= static_cast<std::size_t>(max_length) ? 0 : max_length - have;
    if (text::CodePointCount(clean) > room) clean.resize(text::ByteOffsetOfCodePoint(clean, room));
  }
  if (clean.empty()) return;
  std::string candidate = text;
  std::size_t after = text::InsertText(candidate, caret_, clean);
  std::size_t was = caret_;
  // Moved before Accept, whose onChanged listeners would otherwise see the new text with the old
  // caret.
  caret_ = after;
  if (!Accept(std::move(candidate))) caret_ = was;
}

void TextInput::Backspace() {
  if (!interactable || caret_ == 0) return;
  std::string candidate = text;
  std::size_t after = text::Backspace(candidate, caret_);
  std::size_t was = caret_;
  caret_ = after;
  if (!Accept(std::move(candidate))) caret_ = was;
}

void TextInput::DeleteForward() {
  if (!interactable || caret_ >= text.size()) return;
  std::string candidate = text;
  caret_ = text::DeleteForward(candidate, caret_);
  Accept(std::move(candidate));
}

void TextInput::OnKey(window::Key key) {
  switch (key) {
    case window::Key::Backspace: Backspace(); break;
    case window::Key::Delete: DeleteForward(); break;
    case window::Key::Left: SetCaret(text::PreviousBoundary(text, caret_)); break;
    case window::Key::Right: SetCaret(text::NextBoundary(text, caret_)); break;
    case window::Key::Home: SetCaret(0); break;
    case window::Key::End: SetCaret(text.size()); break;
    case window::Key::Enter: {
      // A submit listener may close the screen and destroy this input, so it is touched again only
      // if still alive.
      Ref<TextInput> self(this);
      onSubmit.Invoke(text);
      if (self) Unfocus();
      break;
    }
    case window::Key::Tab: break;
  }
}

void TextInput::OnClick(const PointerEvent& event) {
  if (!interactable || !GroupsInteractable()) return;
  Focus();
  Label* shown = Shown();
  if (!shown || text.empty()) return;
  const text::TextLayout* layout = shown->Layout();
  if (!layout) return;
  const Rect* rect = shown->GetNode().GetComponent<Rect>();
  // Local points count from the label's pivot, so its lower left corner is subtracted to get a
  // point in the layout.
  Vec2 point = rect->UiToLocal(event.position) - rect->LocalRect().min;
  int index = text::CaretIndexAt(*layout, point);
  SetCaret(text::ByteOffsetOfCodePoint(text, static_cast<std::size_t>(std::max(index, 0))));
}

void TextInput::Focus() {
  // Repeated calls neither restart the blink nor claim the focus again.
  if (focused_) return;
  focused_ = true;
  blink_start_ = Engine::Exists() ? Time().unscaled_time : 0;
  if (Engine::Exists()) Engine::Current().Service<UiInput>().Focus(this);
  Show();
}

void TextInput::Unfocus() {
  if (!focused_) return;
  // Either branch ends in OnFocusLost. The service is told only if it still holds this input, so
  // another input's focus is not taken away.
  if (Engine::Exists() && Engine::Current().Service<UiInput>().Focused() == this) {
    Engine::Current().Service<UiInput>().Focus(nullptr);  // calls OnFocusLost
  } else {
    OnFocusLost();
  }
}

void TextInput::OnFocusLost() {
  focused_ = false;
  Show();
}

void TextInput::Show() {
  Label* shown = Shown();
  if (!shown) return;
  shown->rich = false;
  // Focusing an empty input hides the placeholder before anything is typed.
  bool empty = text.empty() && !focused_;
  shown->text = empty ? placeholder : text;
  shown->color = empty ? placeholder_color : text_color_;
}

void TextInput::LateUpdate() {
  Rect* mark = caret.Get();
  if (!mark) return;
  // A cycle of one second, on for its first half: 1.3 s after a change the caret shows, at 1.7 s
  // it does not.
  bool on = focused_ && std::fmod(Time().unscaled_time - blink_start_, 1.0) < 0.5;
  if (mark->GetNode().ActiveSelf() != on) mark->GetNode().SetActive(on);
  if (!on) return;
  Label* shown = Shown();
  const text::TextLayout* layout = shown ? shown->Layout() : nullptr;
  Vec2 foot(0, 0);
  if (layout && !text.empty()) {
    // The layout wants a code point index: a caret at byte 3 of "héa" is index 2.
    foot = text::CaretPosition(
        *layout, static_cast<int>(text::CodePointCount(std::string_view(text).substr(0, caret_))));
  }
  // The caret hangs from its label's bottom-left, its foot on the baseline.
  mark->anchor_min = mark->anchor_max = {0, 0};
  // One fifth of the mark's height hangs below the baseline.
  mark->pivot = Vec2(0.5f, 0.2f);
  mark->offset = foot;
}

}  // namespace ember::ui
