// The first buff and debuff of a sub-chapter as its cards show them: each row only when the sub-chapter has
// one, with its element's icon and its signed percent. The chapter selection's entries and the main menu's
// chapter card share it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace emberwall {

struct ChapterBuffViews {
  ember::Ref<ember::Node> goBuff;
  ember::Ref<ember::Node> goDebuff;
  ember::Ref<ember::ui::Label> txtBuff;
  ember::Ref<ember::ui::Label> txtDebuff;
  ember::Ref<ember::ui::Image> imgIconBuff;
  ember::Ref<ember::ui::Image> imgIconDebuff;
};

void ShowChapterBuffs(const ChapterBuffViews& views, int chapterId, int subChapterId);

}  // namespace emberwall
