// TypewriterText reveals its node's Label letter by letter in real time, so that it also types while the run
// is paused, and tells its listeners of every character that comes into view. With `useTypewriter` off a
// text shows whole at once.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember::ui {
class Label;
}

namespace emberwall {

class TypewriterText : public ember::Component {
 public:
  bool useTypewriter = true;
  float charactersPerSecond = 40;
  // Raised once for each character that becomes visible while typing.
  ember::Event<> OnCharacterVisible;

  // Shows `text` from its first character (whole without the typewriter).
  void ShowText(const std::string& text);
  // Shows every character of the current text at once.
  void ShowAllCharacters();
  bool IsTyping() const { return typing_; }

 protected:
  void Update() override;

 private:
  ember::ui::Label* TextLabel() const;

  bool typing_ = false;
  double shown_ = 0;

  DESCRIBE(TypewriterText, ember::Component, useTypewriter, charactersPerSecond)
};

}  // namespace emberwall
