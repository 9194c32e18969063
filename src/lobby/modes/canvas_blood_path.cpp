/*
 * Builds the blood path's list and runs each of its cells. When the screen is made,
 * CanvasBloodPath clones one cell per saved sub-chapter and hands it the chapter id and the shared
 * save record. The cell looks up its boss, picture and captions in the config tables and keeps the
 * record, so a later click tests its present flags and not a copy. A click passes the same record
 * and boss id on to CanvasBloodPathInfo. Opening and closing also drive two other screens, the
 * resource bar and the dungeon hub.
 */
#include "lobby/modes/canvas_blood_path.h"

#include "config/blood_path_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/table_text.h"
#include "engine/core/error.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/modes/canvas_blood_path_info.h"
#include "lobby/modes/canvas_dungeon.h"
#include "player/blood_path_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Null while no config loader exists, so callers test the result before they ask it for a table.
GlobalDataConfigLoader* Tables() {
  return GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
}

}  // namespace

// ---- A cell

void UIBloodPathSubChapter::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIBloodPathSubChapter;
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect"));
  info.fields.push_back(MakeField<&C::goDimed>("goDimed"));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::txtSubChapter>("txtSubChapter"));
  info.fields.push_back(MakeField<&C::txtWanted>("txtWanted"));
  info.fields.push_back(MakeField<&C::txtLock>("txtLock"));
  info.fields.push_back(MakeField<&C::txtLockFirst>("txtLockFirst"));
  info.fields.push_back(MakeField<&C::txtBossName>("txtBossName"));
  info.fields.push_back(MakeField<&C::txtFinished>("txtFinished", true));
  info.fields.push_back(MakeField<&C::goFinished>("goFinished", true));
  info.fields.push_back(MakeField<&C::notification>("notification"));
  info.fields.push_back(MakeField<&C::chapterInfoLse>("chapterInfoLse"));
}

void UIBloodPathSubChapter::Awake() {
  UIComponent::Awake();
  if (ember::ui::Button* select = btnSelect.Get()) {
    // Clearing first leaves this handler as the only one on the button. It captures the raw this,
    // so it is tied to the cell's lifetime.
    select->onClick.Clear();
    select->onClick.Add(ember::Lifetime(*this), [this] { OnClickSelect(); });
  }
  if (LocalizeStringEvent* info = chapterInfoLse.Get()) info->ShowInOwnLabel(*this);
}

// Without the tables the path is an empty string. An empty boss id is still passed to the lookup,
// unlike in BossName.
std::string UIBloodPathSubChapter::BossAvatar(std::string_view bossId) {
  GlobalDataConfigLoader* tables = Tables();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  return sprites ? sprites->GetEnemyAvatarById(bossId) : std::string();
}

std::string UIBloodPathSubChapter::BossName(std::string_view bossId) {
  return bossId.empty() ? std::string() : TableText("EnemyName", bossId);
}

// Fills the cell from one save record, which it goes on sharing with the save. With a null record
// only the two stored values change; the captions and marks stay as they were and clicks do
// nothing.
void UIBloodPathSubChapter::Setup(int chapterId, std::shared_ptr<BloodPathSubChapterData> subChapterData) {
  _subChapterData = std::move(subChapterData);
  _chapterId = chapterId;
  if (!_subChapterData) return;
  const BloodPathSubChapterData& data = *_subChapterData;
  const int number = Formula::GetChapterFromSub(chapterId, data.id);
  if (ember::ui::Label* label = txtSubChapter.Get()) label->SetText(std::to_string(number));
  GlobalDataConfigLoader* tables = Tables();
  const BloodPathGlobalDataConfig* path = tables ? tables->BloodPathConfig() : nullptr;
  _subChapterDataConfig = path ? path->GetBloodPathSubChapterDataConfig(chapterId, data.id) : nullptr;
  const CampaignChapterGlobalDataConfig* campaign = tables ? tables->CampaignChapterConfig() : nullptr;
  // A stage without a final boss leaves an empty id, which BossName turns into an empty caption.
  _bossId = campaign ? campaign->GetFinalBossId(chapterId, data.id).value_or("") : "";
  ember::LogInfo("[BloodPath] stage " + std::to_string(number) + " boss Id:" + _bossId);
  if (ember::ui::Image* icon = imgIcon.Get()) icon->SetSprite(BossAvatar(_bossId));
  if (ember::ui::Label* name = txtBossName.Get()) name->SetText(BossName(_bossId));
  SetShown(goDimed, !data.isUnlocked);
  SetShown(txtWanted, true);
  SetShown(txtBossName, true);
  if (LocalizeStringEvent* info = chapterInfoLse.Get()) {
    info->SetArguments({std::to_string(number)});
    info->RefreshString();
  }
  // A won stage is dimmed again even though it is unlocked: goDimed was switched off just above
  // for an unlocked cell and comes back on here. Both lock captions go off, so the finished mark
  // alone explains the dimming.
  if (data.isFinishedFirstTime) {
    SetShown(goDimed, true);
    SetFinishedActive(true);
    SetShown(txtLockFirst, false);
    SetShown(txtLock, false);
  } else {
    // The lock caption reads only while the cell is dimmed.
    SetShown(txtLock, !data.isUnlocked);
    SetShown(txtLockFirst, false);
    SetFinishedActive(false);
  }
  RefreshNotify(data);
}

// The dot shows under the same two flags that OnClickSelect asks for, so a cell with a dot is one
// that can be opened.
void UIBloodPathSubChapter::RefreshNotify(const BloodPathSubChapterData& data) {
  if (UINotification* dot = notification.Get())
    dot->ShowNotification(data.isUnlocked && !data.isFinishedFirstTime);
}

void UIBloodPathSubChapter::SetFinishedActive(bool active) {
  SetShown(txtFinished, active);
  SetShown(goFinished, active);
}

// Chooses between the two lock captions, txtLockFirst for the first and txtLock for the others. It
// has to come after Setup, which hides txtLockFirst in both of its branches.
void UIBloodPathSubChapter::CheckIsFirst(bool isFirst) {
  SetFinishedActive(false);
  SetShown(txtLockFirst, isFirst);
  SetShown(txtLock, !isFirst);
}

void UIBloodPathSubChapter::OnClickSelect() {
  // The flags are read at the click, through the shared record, so a win since Setup already
  // blocks the pop-up here.
  if (!_subChapterData || !_subChapterData->isUnlocked || _subChapterData->isFinishedFirstTime) return;
  UIManager* screens = UIManager::Find();
  if (!screens || !screens->HasScreen<CanvasBloodPathInfo>()) return;
  if (CanvasBloodPathInfo* info = screens->OpenUI<CanvasBloodPathInfo>())
    info->Setup(_chapterId, _subChapterData, _bossId);
}

void UIBloodPathSubChapter::OnLanguageChanged(ELanguage language) {
  UIComponent::OnLanguageChanged(language);
  // The name was written as plain text in the old language, so it is looked up again from the kept
  // boss id.
  if (ember::ui::Label* name = txtBossName.Get()) name->SetText(BossName(_bossId));
}

// ---- The list

void CanvasBloodPath::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(
      MakeField<&CanvasBloodPath::uiBloodPathSubChapterPrefab>("uiBloodPathSubChapterPrefab"));
  info.fields.push_back(MakeField<&CanvasBloodPath::tfContainer>("tfContainer"));
  info.fields.push_back(MakeField<&CanvasBloodPath::btnClose>("btnClose"));
}

void CanvasBloodPath::OnInit() {
  UICanvas::OnInit();
  SetupChapters();
  if (ember::ui::Button* close = btnClose.Get()) {
    close->onClick.Clear();
    close->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  }
}

// Adds cells without emptying the container first, so it is meant to run once per screen; a second
// run would list each stage twice. Null chapters and sub-chapters are skipped.
void CanvasBloodPath::SetupChapters() {
  const BloodPathData* path = CanvasDungeon::GetBloodPathData();
  if (!path || !uiBloodPathSubChapterPrefab || !tfContainer) return;
  for (const auto& chapter : path->chapters) {
    if (!chapter) continue;
    for (const auto& sub : chapter->subChapters) {
      if (!sub) continue;
      ember::Node& made = ember::Clone(*uiBloodPathSubChapterPrefab, *tfContainer);
      made.SetName("stage" + std::to_string(Formula::GetChapterFromSub(chapter->id, sub->id)));
      made.SetActive(true);
      // The cell receives the shared pointer itself, so the record stays alive as long as the cell
      // holds it.
      if (auto* cell = made.GetComponent<UIBloodPathSubChapter>()) cell->Setup(chapter->id, sub);
    }
  }
}

void CanvasBloodPath::Open() {
  UICanvas::Open();
  if (UIManager* screens = UIManager::Find())
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesBloodPath(), false);
}

void CanvasBloodPath::CloseDirectly() {
  UICanvas::CloseDirectly();
  if (UIManager* screens = UIManager::Find()) {
    // The hub is reopened only where the interface has that screen; otherwise closing simply ends
    // here.
    if (screens->HasScreen<CanvasDungeon>())
      if (CanvasDungeon* hub = screens->OpenUI<CanvasDungeon>()) hub->OpenTab(ETabDungeon::Adventure);
  }
}

}  // namespace emberwall
