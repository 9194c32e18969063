// The toast as the tests build it: a box with one label, faded as a whole, served to the toast for as long
// as this lives.
#pragma once

#include "engine/data/templates.h"
#include "presentation/widgets/floating_notification.h"

namespace emberwall::testing {

struct ToastTemplate {
  explicit ToastTemplate(ember::Templates& templates) {
    templates.AddSource(FloatingNotificationInstance::kTemplate, R"(
      <Node id="root">
        <Node id="toast" with="FloatingNotificationInstance CanvasGroup" notiContentText="box/text"
              contentContainer="box" canvasGroup="../toast">
          <Node id="box"><Label id="text"/></Node>
        </Node>
      </Node>)");
    FloatingNotificationInstance::UseTemplates(&templates);
  }
  ~ToastTemplate() { FloatingNotificationInstance::UseTemplates(nullptr); }
  ToastTemplate(const ToastTemplate&) = delete;
  ToastTemplate& operator=(const ToastTemplate&) = delete;
};

}  // namespace emberwall::testing
