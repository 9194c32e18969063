/*
 * Reveals a label's text from Update, which adds the frame's share of characters to shown_ and
 * writes the whole part to the label. A reveal of -1 shows the text whole.
 */
#include "presentation/widgets/typewriter_text.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"

namespace emberwall {

ember::ui::Label* TypewriterText::TextLabel() const { return GetNode().GetComponent<ember::ui::Label>(); }

void TypewriterText::ShowText(const std::string& text) {
  ember::ui::Label* label = TextLabel();
  if (!label) return;
  label->SetText(text);
  shown_ = 0;
  // An empty text never starts typing, so IsTyping stays false for it.
  typing_ = useTypewriter && !text.empty();
  label->reveal = typing_ ? 0 : -1;
}

void TypewriterText::ShowAllCharacters() {
  typing_ = false;
  if (ember::ui::Label* label = TextLabel()) label->reveal = -1;
}

void TypewriterText::Update() {
  if (!typing_) return;
  ember::ui::Label* label = TextLabel();
  if (!label) {
    typing_ = false;
    return;
  }
  const int total = label->CharacterCount();
  const int before = label->reveal;
  shown_ += ember::Engine::Current().Time().unscaled_delta * charactersPerSecond;
  const int now = std::min(total, static_cast<int>(shown_));
  // A character count of 0 also lands here and ends the typing at once.
  label->reveal = now >= total ? -1 : now;
  typing_ = now < total;
  // The label already shows the frame's characters when the events go out; a step from 3 to 5
  // raises two.
  for (int i = std::max(before, 0); i < now; ++i) OnCharacterVisible.Invoke();
}

}  // namespace emberwall
