/*
 * Turns a sub-chapter's wave configs into cell items ordered by id and hands them to a scroll
 * view, whose row callback Awake sets to the static BindRow. After that fill, HandleEventNextWave
 * moves the selection and hides the wave count near the end, while the items stay as they are
 * until the next StartWaveProgress.
 */
#include "battle/ui/ui_wave_progress.h"

#include <algorithm>

#include "battle/ui/in_run_tutorials.h"
#include "battle/waves/golem_challenge_manager.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"

namespace emberwall {
namespace {

void ShowChild(ember::Node& row, const char* name, bool on) {
  // A row template that lacks this mark is left as it is.
  if (ember::Node* child = row.FindDescendant(name)) child->SetActive(on);
}

}  // namespace

void UIWaveProgress::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIWaveProgress::scrollView>("scrollView"));
  info.fields.push_back(MakeField<&UIWaveProgress::goMoreWave>("goMoreWave", true));
  info.fields.push_back(MakeField<&UIWaveProgress::txtMoreWave>("txtMoreWave", true));
}

void UIWaveProgress::Awake() {
  CachedBehaviour::Awake();
  if (ScrollViewWaveReward* view = scrollView.Get()) view->bindRow = &UIWaveProgress::BindRow;
}

// The strip belongs to the running level: once switched off it stays off until the next fill.
void UIWaveProgress::OnDisable() {
  CachedBehaviour::OnDisable();
  // ActiveSelf stays true when just a parent was hidden. Switching the own node off as well keeps
  // the strip from coming back together with that parent.
  if (GetNode().ActiveSelf()) EnableObject(false);
}

// A cell: the wave's number, its boss, golem and end marks, and the selection frame.
void UIWaveProgress::BindRow(ember::Node& row, const ItemDataWaveProgress& item, bool selected) {
  if (ember::Node* number = row.FindDescendant("txtWave")) {
    if (auto* label = number->GetComponent<ember::ui::Label>()) label->SetText(std::to_string(item.waveId));
  }
  ShowChild(row, "goBoss", item.isBoss);
  // A wave that is both golem and boss shows the boss mark and not the golem one.
  ShowChild(row, "goGolem", item.isGolem && !item.isBoss);
  ShowChild(row, "goLast", item.isLastWave);
  ShowChild(row, "goSelected", selected);
}

void UIWaveProgress::StartWaveProgress(const SubChapterWaveDataConfig& waveDataConfig) {
  database = &waveDataConfig;
  EnableObject(true);
  if (ember::Node* more = goMoreWave.Get()) more->SetActive(true);
  if (ember::ui::Label* text = txtMoreWave.Get())
    text->SetText(std::to_string(waveDataConfig.GetTotalWaves()));

  std::vector<const EnemyWaveDataConfig*> waves;
  for (const EnemyWaveDataConfig& wave : waveDataConfig.GetEnemyWaveDataConfigs()) waves.push_back(&wave);
  // Cells must follow the ids, because HandleEventNextWave turns an id straight into a cell index.
  // Sorting pointers gives that order without copying the configs.
  std::stable_sort(waves.begin(), waves.end(),
                   [](const EnemyWaveDataConfig* a, const EnemyWaveDataConfig* b) { return a->id < b->id; });
  _lastWaveId = waves.empty() ? -1 : waves.back()->id;
  const GolemChallengeManager* golems = GolemChallengeManager::Find();
  const bool tutorialDone = IsGamePlayTutorial1Done();
  currentItems.clear();
  for (const EnemyWaveDataConfig* wave : waves) {
    // Golem marks need the tutorial finished and a golem manager present; otherwise the wave is
    // shown as an ordinary one.
    const bool golem = tutorialDone && golems && golems->IsGolemChallengeWave(wave->id);
    // With ten waves, ids 9 and 10 carry the end mark.
    const bool last = wave->id == _lastWaveId || wave->id == _lastWaveId - 1;
    currentItems.emplace_back(wave->id, golem, wave->IsBossWave(), last);
  }
  if (ScrollViewWaveReward* view = scrollView.Get()) {
    view->UpdateData(currentItems);
    view->JumpTo(0);
  }
  Focus(0);
}

void UIWaveProgress::HandleEventNextWave(int id) {
  // With ten waves the count disappears when id 8 arrives, as 10 == 8 + 2. StartWaveProgress shows
  // it again.
  if (_lastWaveId == id + 2) {
    if (ember::Node* more = goMoreWave.Get()) more->SetActive(false);
  }
  Focus(id - 1);
}

void UIWaveProgress::Focus(int index) {
  ScrollViewWaveReward* view = scrollView.Get();
  if (!view) return;
  if (useAnimation) {
    view->SelectCell(index);
  } else {
    view->JumpTo(index);
  }
}

}  // namespace emberwall
