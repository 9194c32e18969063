/*
 * Routes a tap on any language row to one handler shared by them all: Start subscribes to the
 * button, and OnClick passes the row's language to whatever SetLanguageHandler stored last. With
 * no handler set, a tap does nothing.
 */
#include "presentation/widgets/ui_button_language.h"

#include "engine/core/node.h"

namespace emberwall {
namespace {

// A function-local static is built on first use, so the handler exists whenever a row or a screen
// first asks for it, whatever the order of static initialisation.
std::function<void(ELanguage)>& Handler() {
  static std::function<void(ELanguage)> handler;
  return handler;
}

}  // namespace

void UIButtonLanguage::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIButtonLanguage::imgSelect>("imgSelect", /*optional=*/true));
  info.fields.push_back(MakeField<&UIButtonLanguage::imgDisable>("imgDisable", /*optional=*/true));
  info.fields.push_back(MakeField<&UIButtonLanguage::btn>("btn", /*optional=*/true));
}

void UIButtonLanguage::SetLanguageHandler(std::function<void(ELanguage)> handler) {
  Handler() = std::move(handler);
}

void UIButtonLanguage::Start() {
  if (!btn) btn = GetComponent<ember::ui::Button>();
  if (ember::ui::Button* button = btn.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClick(); });
}

void UIButtonLanguage::OnClick() {
  if (const auto handler = Handler()) handler(language);  // a copy: the handler may clear itself
}

void UIButtonLanguage::SetSelected(bool selected) {
  if (ember::ui::Image* image = imgSelect.Get()) image->GetNode().SetActive(selected);
  if (ember::ui::Image* image = imgDisable.Get()) image->GetNode().SetActive(!selected);
}

}  // namespace emberwall
