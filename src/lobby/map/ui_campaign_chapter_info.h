// The head of the chapter selection: the chapter's picture, number and name, dimmed and locked while the
// player has not reached it.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

class UICampaignChapterInfo : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgChapterBg;
  ember::Ref<ember::Node> imgDimed;
  ember::Ref<ember::Node> imgLock;
  ember::Ref<LocalizeStringEvent> txtChapterIdLse;
  ember::Ref<ember::ui::Label> txtChapterId;
  ember::Ref<ember::ui::Label> txtChapterName;

  void Setup(int chapterId);
  void UpdateTextChapterId(int chapterId);

  // The localised chapter number is optional: without it the plain label shows the number.
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&UICampaignChapterInfo::txtChapterIdLse>("txtChapterIdLse",
                                                                          /*optional=*/true));
  }
  DESCRIBE(UICampaignChapterInfo, UIComponent, imgChapterBg, imgDimed, imgLock, txtChapterId, txtChapterName)
};

}  // namespace emberwall
