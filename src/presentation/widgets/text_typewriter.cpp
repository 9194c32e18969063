/*
 * Types a label's text by raising its reveal count from Update. ShowText resets the counters,
 * Update turns elapsed time into characters, and ShowAll jumps to the end; typing lasts while
 * visible_ is below total_.
 */
#include "presentation/widgets/text_typewriter.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/label.h"

namespace emberwall {
namespace {

// Characters of a text as its label shows them; without fonts (no window), its code points.
int CountCharacters(ember::ui::Label& label) {
  if (const int shown = label.CharacterCount(); shown > 0) return shown;
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once.
  for (const unsigned char c : label.Text()) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

void TextTypewriter::ShowText(const std::string& text) {
  ember::ui::Label* label = GetNode().GetComponent<ember::ui::Label>();
  if (!label) return;
  label->SetText(text);
  ++generation_;
  total_ = CountCharacters(*label);
  typed_ = 0;
  if (!useTypewriter) {
    visible_ = total_;
    label->reveal = -1;
    return;
  }
  visible_ = 0;
  SetReveal(0);
}

void TextTypewriter::ShowAll() {
  visible_ = total_;
  SetReveal(-1);
}

void TextTypewriter::Update() {
  if (!IsTyping()) return;
  // The fraction carries over between frames: 45 a second over 0.1 s adds 4.5, which shows 4
  // characters now. Speeds below 1 count as 1.
  typed_ += Time().unscaled_delta * std::max(1.0f, charactersPerSecond);
  const int reached = std::min(total_, static_cast<int>(typed_));
  const int generation = generation_;
  while (visible_ < reached) {
    ++visible_;
    SetReveal(visible_ < total_ ? visible_ : -1);
    onCharacterVisible.Invoke();
    // Going on would type the new text up to the old text's `reached`.
    if (generation != generation_) break;  // a listener showed a new text
  }
}

void TextTypewriter::SetReveal(int characters) {
  if (ember::ui::Label* label = GetNode().GetComponent<ember::ui::Label>()) label->reveal = characters;
}

}  // namespace emberwall
