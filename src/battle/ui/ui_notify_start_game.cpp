#include "battle/ui/ui_notify_start_game.h"

#include <string>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "config/formulas.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

void UINotifyStartGame::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotifyStartGame::fbOpen>("fbOpen", true));
  info.fields.push_back(MakeField<&UINotifyStartGame::fbClose>("fbClose", true));
  info.fields.push_back(MakeField<&UINotifyStartGame::lseChapter>("lseChapter", true));
  info.fields.push_back(MakeField<&UINotifyStartGame::goCampaign>("goCampaign", true));
}

// The stage line writes itself into its label; the run opens the banner before its first frame.
void UINotifyStartGame::Awake() {
  if (LocalizeStringEvent* chapter = lseChapter.Get()) chapter->ShowInOwnLabel(*this);
}

void UINotifyStartGame::Open() {
  SetupChapter();
  if (UtilityFeedback* open = fbOpen.Get()) open->PlayFeedbacksInstant();
}

void UINotifyStartGame::Close() {
  if (UtilityFeedback* open = fbOpen.Get()) open->StopFeedback();
  if (UtilityFeedback* close = fbClose.Get()) close->PlayFeedbacksInstant();
}

void UINotifyStartGame::SetupChapter() {
  LocalizeStringEvent* chapter = lseChapter.Get();
  if (!chapter) return;
  GameManager& game = GameManager::Ins();
  // A mode's own level names what it plays: a gate, a floor, a path's stage, a raid's stage.
  const LevelManager* level = game.GetLevelManager();
  if (std::optional<LevelManager::BannerLine> line = level ? level->OpeningBannerLine() : std::nullopt) {
    if (ember::Node* part = goCampaign.Get()) part->SetActive(true);
    chapter->table = line->table;
    chapter->key = line->key;
    chapter->fallback = line->fallback;
    chapter->SetArguments(line->args);
    chapter->RefreshString();
    return;
  }
  // A crown replay plays a campaign stage too, and names it the same way.
  const bool stage = game.IsGameMode(EGamePlayMode::Campaign) || game.IsGameMode(EGamePlayMode::Crowmission);
  if (ember::Node* part = goCampaign.Get()) part->SetActive(stage);
  if (!stage) return;
  auto [chapterId, subChapter] = game.GetCampaignChapterSelection();
  chapter->SetArguments({std::to_string(Formula::GetChapterFromSub(chapterId, subChapter))});
  chapter->RefreshString();
}

}  // namespace emberwall
