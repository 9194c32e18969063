/*
 * Builds one showing at a time out of three pieces of shared state: the cell list, the close
 * action and the cancellation source. Both ShowRewardRecap() overloads go the same way: reset,
 * take out the heroes, add the cells, set the close action, start Reveal(). ResetRewardRecap(true)
 * clears all three, so it comes first in a showing and again in Close().
 */
#include "presentation/screens/canvas_reward_recap.h"

#include <utility>

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "foundation/game_events.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {
namespace {

void PlayOnMixer(EAudioType sound, float pitch) {
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(sound, pitch);
}

CanvasRewardRecap::SoundPlayer sound_player = &PlayOnMixer;

}  // namespace

// One player serves all recaps; null brings back the mixer.
void CanvasRewardRecap::SetSoundPlayer(SoundPlayer player) { sound_player = player ? player : &PlayOnMixer; }

void CanvasRewardRecap::OnInit() {
  // Only the tap is bound: the recap keeps its full-screen layout and is no child pop-up.
  if (ember::ui::Button* button = btnTapToContinue.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { Close(); });
}

bool CanvasRewardRecap::TryFireShowHeroNewSignal(const GameResourcePtr& reward) {
  auto* hero = dynamic_cast<const GameResourceHero*>(reward.get());
  if (!hero) return false;
  // A hero reward with an empty id fires nothing but still counts as a hero, so it gets no cell.
  if (!hero->HeroId.Value().empty()) GameEvents::Fire(ShowHeroNewSignal(hero->HeroId.Value()));
  return true;
}

GameResourceList CanvasRewardRecap::GetDisplayRewardsAndFireHeroSignals(const GameResourceList& rewards) {
  GameResourceList display;
  for (const GameResourcePtr& reward : rewards) {
    // A null reward is no hero, so the second test is what keeps it out. The signal call stands
    // first because it must run for each entry.
    if (!TryFireShowHeroNewSignal(reward) && reward) display.push_back(reward);
  }
  return display;
}

void CanvasRewardRecap::CancelRewardRecap() {
  if (cancellation_) cancellation_->Cancel();
  cancellation_.reset();
}

void CanvasRewardRecap::ResetRewardRecap(bool clearCloseAction) {
  CancelRewardRecap();
  if (GameObjectPoolController* pool = poolController.Get()) pool->DisableAllObjectInPool();
  uiGameResources.clear();
  if (clearCloseAction) OnCloseAction = nullptr;
}

void CanvasRewardRecap::AddCell(const GameResourcePtr& reward) {
  GameObjectPoolController* pool = poolController.Get();
  if (!pool) return;
  if (!pool->Prefab() && cellPrefab) {
    pool->SetPrefab(*cellPrefab);
    if (cellParent) pool->SetContainer(*cellParent);
  }
  UIGameResource* cell = pool->GetObjectFromPool<UIGameResource>();
  if (!cell) return;
  cell->Setup(ShownResourceOf(*reward));
  cell->SetupAnim();
  uiGameResources.push_back(cell);
}

void CanvasRewardRecap::ShowRewardRecap(const GameResourcePtr& reward) {
  ResetRewardRecap(true);
  if (!reward || TryFireShowHeroNewSignal(reward)) {
    CloseDirectly();
    return;
  }
  AddCell(reward);
  cancellation_.emplace();
  OnCloseAction = [reward] {
    if (auto* burst = UIManager::Ins().OpenUI<CanvasBustingResource>()) burst->ShowResourceReward(reward);
  };
  Reveal(cancellation_->Token()).WithCancellation(cancellation_->Token());
}

void CanvasRewardRecap::ShowRewardRecap(const GameResourceList& rewards) {
  ResetRewardRecap(true);
  GameResourceList display = GetDisplayRewardsAndFireHeroSignals(rewards);
  if (display.empty()) {
    CloseDirectly();
    return;
  }
  for (const GameResourcePtr& reward : display) AddCell(reward);
  cancellation_.emplace();
  // The list is captured by value because the tap comes after this call has returned. It holds the
  // filtered rewards, so heroes are not passed on.
  OnCloseAction = [display] {
    if (auto* burst = UIManager::Ins().OpenUI<CanvasBustingResource>()) burst->ShowResourceReward(display);
  };
  Reveal(cancellation_->Token()).WithCancellation(cancellation_->Token());
}

ember::Task<> CanvasRewardRecap::Reveal(ember::CancellationToken token) {
  co_await ember::NextFrame();
  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    // The pitch rises by 0.1 a cell: 1.0, 1.1 and 1.2 for the first three.
    sound_player(mySoundID, 1.0f + 0.1f * static_cast<float>(i));
    // A reset cancels the token and empties the list, so the token is read between the call out to
    // the sound player and the indexing.
    if (token.IsCancelled()) co_return;
    if (UIGameResource* cell = uiGameResources[i].Get()) {
      cell->EnableObject(true);
      cell->PlayAnimAppear();
    }
    co_await ember::Delay(delayBetweenAppear);
  }
}

void CanvasRewardRecap::Close() {
  // Taken out first because the reset below clears the member, and run last so that a recap opened
  // by the action is not closed again by this call.
  std::function<void()> action = std::exchange(OnCloseAction, nullptr);
  ResetRewardRecap(true);
  CloseDirectly();
  if (action) action();
}

}  // namespace emberwall
