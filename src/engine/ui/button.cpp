#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace ember::ui {
namespace {

// The sprite a look shows: 0 normal, 1 pressed, 2 disabled, each falling back to the normal one.
const std::string& LookSprite(const Button& button, const std::string& normal, int look) {
  if (look == 1 && !button.pressed_sprite.empty()) return button.pressed_sprite;
  if (look == 2 && !button.disabled_sprite.empty()) return button.disabled_sprite;
  return normal;
}

}  // namespace

void Button::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&Button::graphic>("graphic", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(Button, Click));
}

Event<const std::string&>& Button::Clicks() {
  static Event<const std::string&> clicks;
  return clicks;
}

Image* Button::LookImage() const {
  if (Image* image = graphic.Get()) return image;
  return GetComponent<Image>();
}

void Button::Awake() {
  rest_scale_ = GetNode().Scale();
  if (Image* image = LookImage()) {
    normal_sprite_ = image->sprite;
    normal_color_ = image->color;
  }
  ShowLook();
}

void Button::OnDisable() {
  pressed_ = false;
  squash_tween_.Kill();
  GetNode().SetScale(rest_scale_);
}

void Button::LateUpdate() { ShowLook(); }

void Button::ShowLook() {
  Image* image = LookImage();
  // A sprite the screen painted over the look shown (a button turned gold once it can act) is the new
  // normal look, so the next look change does not bring the old one back.
  if (image && shown_ >= 0 && image->sprite != LookSprite(*this, normal_sprite_, shown_))
    normal_sprite_ = image->sprite;
  int look = !IsInteractable() || look_off ? 2 : pressed_ ? 1 : 0;
  if (look == shown_) return;
  shown_ = look;
  if (!image) return;
  const std::string& wanted = LookSprite(*this, normal_sprite_, look);
  if (!wanted.empty()) image->SetSprite(wanted);
  image->color = look == 1 ? Color{normal_color_.r * pressed_tint.r, normal_color_.g * pressed_tint.g,
                                   normal_color_.b * pressed_tint.b, normal_color_.a * pressed_tint.a}
                           : normal_color_;
  image->greyscale = look == 2 && grey_when_disabled;
}

bool Button::OnPointerDown(const PointerEvent&) {
  // A disabled button still takes the press, so it does not fall through to what is behind it.
  if (!IsInteractable()) return true;
  pressed_ = true;
  ShowLook();
  squash_tween_.Kill();
  if (squash != 1)
    squash_tween_ = ScaleTo(GetNode(), rest_scale_ * squash, 0.06, Ease::OutQuad).SetRealtime();
  return true;
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  ShowLook();
  squash_tween_.Kill();
  if (squash != 1) squash_tween_ = ScaleTo(GetNode(), rest_scale_, 0.18, Ease::OutBack).SetRealtime();
}

void Button::OnClick(const PointerEvent&) { Click(); }

void Button::Click() {
  if (!IsInteractable()) return;
  Ref<Button> self(this);
  if (!sound.empty()) Clicks().Invoke(sound);
  if (self) onClick.Invoke();
}

}  // namespace ember::ui
