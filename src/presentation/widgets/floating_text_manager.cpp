/*
 * Shows damage and heal numbers at world positions, using a pool of text objects. The public Show
 * methods differ only in wording, colour and size, and all end in ShowFloatingText, which takes an
 * idle text from the pool or makes one. The manager itself is made from a template under the
 * persistent scene on first use, and is made again if it has been destroyed.
 */
#include "presentation/widgets/floating_text_manager.h"

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"

namespace emberwall {
namespace {

// Borrowed, not owned; both the manager and its texts are made from it, so it must be set before
// the first Instance call.
ember::Templates* text_templates = nullptr;
ember::Ref<FloatingTextManager> manager_instance;

}  // namespace

// Optional, so a template may omit the container; new texts then go under the manager's own node.
void FloatingTextManager::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&FloatingTextManager::floatingTextContainer>(
      "floatingTextContainer", /*optional=*/true));
}

void FloatingTextManager::UseTemplates(ember::Templates* templates) { text_templates = templates; }

FloatingTextManager* FloatingTextManager::Instance() {
  if (FloatingTextManager* live = manager_instance.Get(); live && !live->IsDestroying()) return live;
  if (!text_templates || !text_templates->Has(kTemplate)) {
    ember::LogError(std::string("Missing floating text canvas at templates/") + kTemplate + ".xml");
    return nullptr;
  }
  ember::Node& node = text_templates->Instantiate(kTemplate, ember::Engine::Current().Persistent());
  manager_instance = node.GetComponentInChildren<FloatingTextManager>();
  if (!manager_instance) {
    ember::LogError(std::string("templates/") + kTemplate + ".xml: expected a FloatingTextManager");
    // Takes the useless copy away again, so repeated calls do not pile up canvases.
    node.Destroy();
  }
  return manager_instance.Get();
}

void FloatingTextManager::ShowDmgText(ember::Vec2 worldPos, long long dmgAmount) {
  ShowFloatingText(worldPos, std::to_string(dmgAmount), normalDmgColor, static_cast<float>(defaultFontSize));
}

// The string argument is ignored; a critical hit is told apart by its colour and a font 4 larger
// than the default.
void FloatingTextManager::ShowDmgCriticalText(ember::Vec2 worldPos, long long dmgAmount, const std::string&) {
  ShowFloatingText(worldPos, std::to_string(dmgAmount), critDmgColor,
                   static_cast<float>(defaultFontSize + 4));
}

void FloatingTextManager::ShowHealText(ember::Vec2 worldPos, long long healAmount) {
  ShowFloatingText(worldPos, "+" + std::to_string(healAmount), healTextColor,
                   static_cast<float>(defaultFontSize));
}

void FloatingTextManager::ShowFloatingText(ember::Vec2 worldPos, const std::string& content,
                                           ember::Color color, float fontSize) {
  UIFloatingText* text = GetFloatingText();
  // No text could be had and the error is already logged, so this number is dropped.
  if (!text) return;
  text->Activate(worldPos);
  text->SetTextInfo(content, fontSize, color, ember::ui::Alignment::Centre);
}

// The pool grows only when every live text is busy: with three still showing, a fourth number
// makes a fourth text, and later numbers reuse whichever has gone inactive.
UIFloatingText* FloatingTextManager::GetFloatingText() {
  for (const auto& text : uiFloatingTexts) {
    // Entries whose text has been destroyed stay in the list and are passed over here.
    if (UIFloatingText* live = text.Get(); live && !live->IsDestroying() && !live->IsActive()) return live;
  }
  if (!text_templates || !text_templates->Has(kTextTemplate)) {
    ember::LogError(std::string("Missing floating text at templates/") + kTextTemplate + ".xml");
    return nullptr;
  }
  ember::Node* parent = floatingTextContainer ? floatingTextContainer.Get() : &GetNode();
  ember::Node& node = text_templates->Instantiate(kTextTemplate, *parent);
  UIFloatingText* text = node.GetComponentInChildren<UIFloatingText>();
  if (!text) {
    ember::LogError(std::string("templates/") + kTextTemplate + ".xml: expected a UIFloatingText");
    node.Destroy();
    return nullptr;
  }
  // Added only after the checks above, so a failed attempt leaves no entry behind.
  uiFloatingTexts.push_back(text);
  return text;
}

}  // namespace emberwall
