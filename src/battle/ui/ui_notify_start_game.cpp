#include "battle/ui/ui_notify_start_game.h"

#include <string>

#include "battle/flow/game_manager.h"
#include "battle/formulas.h"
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
  const bool campaign = game.IsGameMode(EGamePlayMode::Campaign);
  if (ember::Node* part = goCampaign.Get()) part->SetActive(campaign);
  if (!campaign) return;
  auto [chapterId, subChapter] = game.GetCampaignChapterSelection();
  chapter->SetArguments({std::to_string(Formula::GetChapterFromSub(chapterId, subChapter))});
  chapter->RefreshString();
}

}  // namespace emberwall
