// A TextInput is a one-line field the player types into (a name, a gift code): tap it to focus it, type,
// move the caret with the arrows, Home and End, delete with Backspace and Delete, and Enter submits. The
// text is shown by `label` with rich tags off, so what a player types is never read as markup. max_length
// counts characters, not bytes; a validator may refuse an edit. Typed text comes sanitised to valid UTF-8
// with line breaks and control characters dropped.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

class Label;
class Rect;

class TextInput final : public PointerTarget {
 public:
  Ref<Label> label;  // optional: the label that shows the text (else the first below)
  Ref<Rect> caret;   // optional: the blinking caret, a child of the label
  std::string text;
  std::string placeholder;
  Color placeholder_color = Color{1, 1, 1, 0.5f};
  int max_length = 0;  // characters; 0 has no limit
  bool interactable = true;
  Event<const std::string&> onChanged;
  Event<const std::string&> onSubmit;
  // Asked with the text an edit would make; false refuses the edit.
  std::function<bool(const std::string&)> validator;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  bool Focused() const { return focused_; }
  void Focus();
  void Unfocus();
  // The caret as a byte offset into text, always on a character boundary.
  std::size_t Caret() const { return caret_; }
  void SetCaret(std::size_t byte_offset);

  // Editing, as the keys and typed text do it.
  void Insert(std::string_view typed);
  void Backspace();
  void DeleteForward();

  bool OnPointerDown(const PointerEvent&) override { return true; }
  void OnClick(const PointerEvent& event) override;
  void OnText(std::string_view typed) override { Insert(typed); }
  void OnKey(window::Key key) override;
  void OnFocusLost() override;

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool Accept(std::string candidate);
  void Show();
  Label* Shown() const;

  std::size_t caret_ = 0;
  bool focused_ = false;
  double blink_start_ = 0;
  Color text_color_ = Color::White();

  DESCRIBE(TextInput, PointerTarget, text, placeholder, placeholder_color, max_length, interactable,
           onChanged, onSubmit)
};

}  // namespace ember::ui
