/*
 * Keeps one notice for the process and shows it on request. Show reuses the live instance or
 * builds one from the template, checks the parts that Awake looked up, fills in the texts and
 * switches the content on. UseTemplates has to come before the first Show, which otherwise logs an
 * error and returns.
 */
#include "presentation/screens/canvas_content_update_pending.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/templates.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"

namespace emberwall {
namespace {

ember::Templates* pending_templates = nullptr;
ember::Ref<CanvasContentUpdatePending> pending_instance;

}  // namespace

void CanvasContentUpdatePending::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(CanvasContentUpdatePending, Hide));
}

void CanvasContentUpdatePending::UseTemplates(ember::Templates* templates) { pending_templates = templates; }

CanvasContentUpdatePending* CanvasContentUpdatePending::Instance() {
  CanvasContentUpdatePending* live = pending_instance.Get();
  // A node already being destroyed counts as gone, so the next Show builds a new notice instead of
  // filling a dying one.
  return live && !live->GetNode().IsDestroying() ? live : nullptr;
}

void CanvasContentUpdatePending::Awake() {
  ember::Node& root = GetNode();
  content_ = root.Find(kContentPath);
  ember::Node* title = root.Find(kTitlePath);
  // A part that isn't found leaves its reference empty without an error here; Show checks the
  // references and reports it.
  title_ = title ? title->GetComponent<ember::ui::Label>() : nullptr;
  ember::Node* message = root.Find(kMessagePath);
  message_ = message ? message->GetComponent<ember::ui::Label>() : nullptr;
  ember::Node* close = root.Find(kClosePath);
  close_button_ = close ? close->GetComponent<ember::ui::Button>() : nullptr;
  if (ember::ui::Button* button = close_button_.Get()) {
    // Removing the earlier listener first keeps a single Hide per click should Awake run again on
    // the same button.
    button->onClick.Remove(close_listener_);
    close_listener_ = button->onClick.Add(ember::Lifetime(*this), [this] { Hide(); });
  }
  // The store button is optional: Show does not require it, and it is switched off when present.
  if (ember::Node* store = root.Find(kStorePath)) store->SetActive(false);
}

void CanvasContentUpdatePending::Show(int chapter, int subChapter) {
  CanvasContentUpdatePending* pending = Instance();
  if (!pending) {
    if (!pending_templates || !pending_templates->Has(kTemplate)) {
      ember::LogError("CanvasContentUpdatePending prefab is missing from Resources/UI.");
      return;
    }
    // The persistent node is the parent, so a scene change does not take the notice with it.
    ember::Node& node = pending_templates->Instantiate(kTemplate, ember::Engine::Current().Persistent());
    pending = node.GetComponentInChildren<CanvasContentUpdatePending>();
    if (!pending) {
      ember::LogError("CanvasContentUpdatePending prefab is missing required UI references.");
      return;
    }
    pending_instance = pending;
  }
  // Awake fills these references, so it must have run by this point even for a notice built just
  // above.
  if (!pending->content_ || !pending->title_ || !pending->message_ || !pending->close_button_) {
    ember::LogError("CanvasContentUpdatePending prefab is missing required UI references.");
    return;
  }
  pending->title_->SetText(
      ExtensionLocalization::GetString("System", "ContentPendingTitle", "Content Update Pending"));
  std::string message = ExtensionLocalization::GetString(
      "System", "ContentPendingMessage",
      "Chapter {0}-{1} is not available yet.\nPlease wait for a future update.");
  // The chapter fills {0} and the sub-chapter {1}: 3 and 2 turn the English text into "Chapter 3-2
  // is not available yet."
  pending->message_->SetText(FillArguments(message, {std::to_string(chapter), std::to_string(subChapter)}));
  pending->content_->SetActive(true);
}

// The node and its references stay, so the next Show only has to set the texts and switch the
// content on again.
void CanvasContentUpdatePending::Hide() {
  if (ember::Node* content = content_.Get()) content->SetActive(false);
}

}  // namespace emberwall
