/*
 * Flips switches and keeps those of one group to a single choice. A click goes through OnClick to
 * SetOn, which updates the look and, when turning on, has the group turn the others off through
 * their own SetOn. The group is looked up in the tree on each use, not stored.
 */
#include "engine/ui/toggle.h"

#include <vector>

#include "engine/ui/graphic.h"

namespace ember::ui {

void Toggle::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&Toggle::on_mark>("on_mark", /*optional=*/true));
}

ToggleGroup* Toggle::Group() const {
  Node* parent = GetNode().Parent();
  return parent ? parent->GetComponentInParent<ToggleGroup>() : nullptr;
}

void Toggle::OnClick(const PointerEvent&) {
  if (!interactable || !GroupsInteractable()) return;
  ToggleGroup* group = Group();
  if (is_on && group && !group->allow_none) return;
  SetOn(!is_on);
}

void Toggle::SetOn(bool on, bool quietly) {
  if (on == is_on) return;
  is_on = on;
  ShowLook();
  if (on) {
    if (ToggleGroup* group = Group()) group->Chose(*this);
  }
  // Raised last, so a listener that hears true finds the rest of the group already off. quietly
  // mutes this toggle alone: the others still raise their own false.
  if (!quietly) onChanged.Invoke(on);
}

void Toggle::ShowLook() {
  if (Image* image = GetComponent<Image>()) {
    const std::string& wanted = is_on ? on_sprite : off_sprite;
    if (!wanted.empty()) image->SetSprite(wanted);
  }
  if (Node* mark = on_mark.Get()) mark->SetActive(is_on);
}

Toggle* ToggleGroup::Current() const {
  std::vector<Toggle*> toggles;
  GetNode().GetComponentsInChildren(toggles);
  for (Toggle* toggle : toggles) {
    if (toggle->is_on && toggle->Group() == this) return toggle;
  }
  return nullptr;
}

void ToggleGroup::Chose(Toggle& chosen) {
  std::vector<Toggle*> toggles;
  GetNode().GetComponentsInChildren(toggles);
  Ref<Toggle> keep(chosen);
  for (Toggle* toggle : toggles) {
    Ref<Toggle> alive(toggle);
    // The Group check spares toggles below that answer to another group. SetOn(false) does not
    // call Chose, so this cannot recurse.
    if (alive && toggle != &chosen && toggle->Group() == this) toggle->SetOn(false);
  }
}

}  // namespace ember::ui
