// CanvasContentUpdatePending tells the player that a picked chapter has no content yet. It is made from its
// template on first use, lives across scene loads for the rest of the process, and finds its parts by path
// under itself; Hide only hides its content (its button and a tap on the dim around its card call it). A
// missing template or part is logged and nothing shows.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember {
class Templates;
}  // namespace ember

namespace emberwall {

class CanvasContentUpdatePending : public CachedBehaviour {
 public:
  static constexpr const char* kTemplate = "Canvas/ContentUpdatePending";
  // The parts, by path under the root.
  static constexpr const char* kContentPath = "Root/Content";
  static constexpr const char* kTitlePath = "Root/Content/Image - Banner/Text - Title";
  static constexpr const char* kMessagePath = "Root/Content/Image/Text";
  static constexpr const char* kClosePath = "Root/Content/ButtonGroup/Button - Leave";
  static constexpr const char* kStorePath = "Root/Content/ButtonGroup/Button - GoToStore";

  static void UseTemplates(ember::Templates* templates);
  static void Show(int chapter, int subChapter);
  static CanvasContentUpdatePending* Instance();
  void Hide();

  ember::Node* Content() const { return content_.Get(); }
  ember::ui::Label* Title() const { return title_.Get(); }
  ember::ui::Label* Message() const { return message_.Get(); }

 protected:
  void Awake() override;

 private:
  ember::Ref<ember::Node> content_;
  ember::Ref<ember::ui::Label> title_;
  ember::Ref<ember::ui::Label> message_;
  ember::Ref<ember::ui::Button> close_button_;
  ember::ListenerId close_listener_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasContentUpdatePending, CachedBehaviour)
};

}  // namespace emberwall
