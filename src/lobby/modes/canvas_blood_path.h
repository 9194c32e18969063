// The blood path's list: one cell per sub-chapter of the path as the save holds it, in chapter order, each
// showing the final boss of its campaign stage as the one wanted, the stage's number, its lock and its
// finished mark. An open sub-chapter not yet won opens its pop-up; a locked or won one does nothing: a
// sub-chapter is played until its first win. The cells are made once, when the screen is made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

struct BloodPathSubChapterData;
struct BloodPathSubChapterDataConfig;
class LocalizeStringEvent;
class UINotification;

class UIBloodPathSubChapter final : public UIComponent {
 public:
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::Node> goDimed;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtSubChapter, txtWanted, txtLock, txtLockFirst, txtBossName;
  ember::Ref<ember::ui::Label> txtFinished;  // optional
  ember::Ref<ember::Node> goFinished;        // optional
  ember::Ref<UINotification> notification;
  ember::Ref<LocalizeStringEvent> chapterInfoLse;  // {0}: the stage's number

  void Setup(int chapterId, std::shared_ptr<BloodPathSubChapterData> subChapterData);
  void RefreshNotify(const BloodPathSubChapterData& data);
  void SetFinishedActive(bool active);
  void CheckIsFirst(bool isFirst);
  void OnClickSelect();
  void OnLanguageChanged(ELanguage language) override;

  int ChapterId() const { return _chapterId; }
  const std::string& BossId() const { return _bossId; }

  // The boss's picture (the codex's default when it has none) and its name ("" when it has none).
  static std::string BossAvatar(std::string_view bossId);
  static std::string BossName(std::string_view bossId);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBloodPathSubChapter, UIComponent)

 protected:
  void Awake() override;

 private:
  const BloodPathSubChapterDataConfig* _subChapterDataConfig = nullptr;
  std::shared_ptr<BloodPathSubChapterData> _subChapterData;
  int _chapterId = 0;
  std::string _bossId;
};

class CanvasBloodPath final : public UICanvas {
 public:
  ember::Ref<ember::Node> uiBloodPathSubChapterPrefab;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  void SetupChapters();
  // The top bar shows the blood path's resources, without the profile block.
  void Open() override;
  // Back to the hub, on its Adventure tab.
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBloodPath, UICanvas)
};

}  // namespace emberwall
