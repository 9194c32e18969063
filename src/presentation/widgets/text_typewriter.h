// TextTypewriter types the text of the label on its node a character at a time, in real time so that it
// types on in a paused run, and announces every character that becomes visible. With `useTypewriter` off a
// text shows whole at once and announces nothing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace emberwall {

class TextTypewriter : public ember::Component {
 public:
  bool useTypewriter = true;
  float charactersPerSecond = 45;
  // Raised once for every character that becomes visible while typing.
  ember::Event<> onCharacterVisible;

  // Puts `text` into the label and starts typing it from its first character.
  void ShowText(const std::string& text);
  // Shows every character of the current text at once.
  void ShowAll();
  bool IsTyping() const { return visible_ < total_; }
  int VisibleCharacters() const { return visible_; }

 protected:
  void Update() override;

 private:
  void SetReveal(int characters);
  double typed_ = 0;
  int visible_ = 0;
  int total_ = 0;
  int generation_ = 0;  // the texts shown so far

  DESCRIBE(TextTypewriter, ember::Component, useTypewriter, charactersPerSecond)
};

}  // namespace emberwall
