/*
 * Decides what the in-run notice layer shows and passes the run's wave events on to its widgets.
 * Refusals go through ShowRefusal, which first moves their shared layer to a free spot; the other
 * notices are handed straight to their widget and mostly skipped when it is absent.
 * RegisterListeners must run before wave events arrive here, and UnregisterListeners ends that on
 * clean-up or destruction. The row of mythic heroes keeps its cells between calls, refilling or
 * hiding them as the list changes.
 */
#include "battle/ui/canvas_notification_in_game.h"

#include <algorithm>
#include <stdexcept>

#include "battle/flow/run_popups.h"
#include "battle/flow/run_screens.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/in_run_tutorials.h"
#include "battle/ui/ui_blood_path_debuff_views.h"
#include "battle/ui/ui_notification_golem_challenge.h"
#include "battle/ui/ui_notify_boss_clear.h"
#include "battle/ui/ui_notify_mythic_hero.h"
#include "battle/ui/ui_notify_mythic_hero_can_merge.h"
#include "battle/ui/ui_notify_start_game.h"
#include "battle/ui/ui_notify_text.h"
#include "battle/ui/ui_notify_warning_boss.h"
#include "battle/ui/ui_notify_wave.h"
#include "battle/ui/ui_wave_progress.h"
#include "battle/ui/ui_wave_timer.h"
#include "battle/waves/golem_challenge_manager.h"
#include "config/audio_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// Without an audio manager the notice simply stays silent.
void PlaySound(EAudioType sound) {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(sound);
}

// The spot kept free for refusals on the topmost open screen that asks the player for something.
ember::ui::Rect* OpenPopupNoticeAnchor() {
  UIManager* screens = UIManager::Find();
  if (!screens) return nullptr;
  const std::vector<UICanvas*> open = screens->OpenCanvases();
  ember::ui::Rect* best = nullptr;
  // Starts below the orders accepted in the loop, so the first fitting screen is taken.
  int bestOrder = -1;
  for (UICanvas* screen : open) {
    const auto* canvas = screen->GetNode().GetComponent<ember::ui::Canvas>();
    // The range is half open: a canvas at kRunPopupOrder counts, one at kRunPopupOrderEnd does
    // not.
    if (!canvas || canvas->order < kRunPopupOrder || canvas->order >= kRunPopupOrderEnd) continue;
    if (!ember::ui::CanvasGroup::BlocksAt(screen->GetNode())) continue;
    // Only a lower order is skipped, so of two screens with the same order the later one in the
    // list wins.
    if (canvas->order < bestOrder) continue;
    ember::Node* anchor = screen->GetNode().FindDescendant("noticeAnchor");
    bestOrder = canvas->order;
    // The topmost screen decides even when it has no active anchor. With popups at the first and
    // third order of the range, a missing anchor on the third gives null, although the first has
    // one; the refusal then goes to "noticesHome".
    best = anchor && anchor->ActiveInHierarchy() ? anchor->GetComponent<ember::ui::Rect>() : nullptr;
  }
  return best;
}

// A refusal shows over the board (on the screen's "noticesHome"), or, while a screen that asks the player
// for something is open, on the spot that screen keeps free for it ("noticeAnchor"), so that it never
// covers that screen's buttons.
void ShowRefusal(const ember::Node& screen, const ember::Ref<UINotifyText>& text) {
  UINotifyText* found = text.Get();
  if (!found) return;
  // The parent of the text is what moves, so anything else under that parent moves along with it.
  ember::Node* layer = found->GetNode().Parent();
  auto* rect = layer ? layer->GetComponent<ember::ui::Rect>() : nullptr;
  ember::ui::Rect* place = OpenPopupNoticeAnchor();
  // The home spot is looked up only when no popup offers a place. With neither, the text shows
  // wherever its layer already stands.
  if (ember::Node* home = place ? nullptr : screen.FindDescendant("noticesHome"))
    place = home->GetComponent<ember::ui::Rect>();
  if (rect && place) {
    // Both rectangles are rebuilt before their bounds are read, so that the distance is not taken
    // from an outdated layout.
    place->Rebuild();
    rect->Rebuild();
    // Shifts the layer by the distance between the two centres. With the place at (400, 300) and
    // the layer at (400, 500) the offset changes by (0, -200). The distance is measured afresh on
    // each call, so a second refusal for the same place adds nothing.
    rect->offset += place->UiBounds().Centre() - rect->UiBounds().Centre();
  }
  found->Show();
}

}  // namespace

// Adds these references to the one field named in the header's DESCRIBE list. Each string repeats
// the member's name, so renaming a member means changing both.
void CanvasNotificationInGame::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasNotificationInGame;
  info.fields.push_back(MakeField<&C::uiNotifyTextCoin>("uiNotifyTextCoin", true));
  info.fields.push_back(MakeField<&C::uiNotificationGolemChallenge>("uiNotificationGolemChallenge", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextHero>("uiNotifyTextHero", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextSoul>("uiNotifyTextSoul", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextMythicCantSummon>("uiNotifyTextMythicCantSummon", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextCardRefresh>("uiNotifyTextCardRefresh", true));
  info.fields.push_back(MakeField<&C::uiNotifyTextNotEnoughResource>("uiNotifyTextNotEnoughResource", true));
  info.fields.push_back(MakeField<&C::uiNotifyFullSlotRefund>("uiNotifyFullSlotRefund", true));
  info.fields.push_back(MakeField<&C::uiNotifyWarningBoss>("uiNotifyWarningBoss", true));
  info.fields.push_back(MakeField<&C::uiNotifyBossClear>("uiNotifyBossClear", true));
  info.fields.push_back(MakeField<&C::uiNotifyMythicHero>("uiNotifyMythicHero", true));
  info.fields.push_back(MakeField<&C::uiNotifyStartGame>("uiNotifyStartGame", true));
  info.fields.push_back(MakeField<&C::uiWaveTimer>("uiWaveTimer", true));
  info.fields.push_back(MakeField<&C::uiWaveProgress>("uiWaveProgress", true));
  info.fields.push_back(MakeField<&C::uiNotifyFloor>("uiNotifyFloor", true));
  info.fields.push_back(
      MakeField<&C::uiNotifyMythicHeroCanMergePrefab>("uiNotifyMythicHeroCanMergePrefab", true));
  info.fields.push_back(MakeField<&C::uiBloodPathDebuffViews>("uiBloodPathDebuffViews", true));
  info.fields.push_back(MakeField<&C::containerMythicHeroCanMerge>("containerMythicHeroCanMerge", true));
}

void CanvasNotificationInGame::RegisterListeners() {
  // A second registration would make each wave event run its handler twice, sounds included.
  if (_isRegisteredListeners) return;
  _isRegisteredListeners = true;
  EventDispatcher& events = EventDispatcher::Instance();
  auto listen = [&](EventID id, void (CanvasNotificationInGame::*handler)(const std::any&)) {
    // The listener holds a Ref and asks it on each event, so an event that finds the screen gone
    // is dropped instead of reaching a dead pointer.
    ember::Ref<CanvasNotificationInGame> self(this);
    // The handle is kept with its event id because RemoveListener needs both.
    _listeners.emplace_back(id, events.RegisterListener(id, [self, handler](const std::any& payload) {
      if (CanvasNotificationInGame* screen = self.Get()) (screen->*handler)(payload);
    }));
  };
  listen(EventID::NextWave, &CanvasNotificationInGame::HandleEventNextWave);
  listen(EventID::NextWaveProfile, &CanvasNotificationInGame::HandleEventNextWaveProfile);
  listen(EventID::ShowGolemChallenge, &CanvasNotificationInGame::HandleEventShowGolemChallenge);
}

void CanvasNotificationInGame::UnregisterListeners() {
  // Clean-up and destruction both come through here; the flag makes the second call do nothing.
  // Afterwards RegisterListeners can be used again.
  if (!_isRegisteredListeners) return;
  _isRegisteredListeners = false;
  for (const auto& [id, handle] : _listeners) EventDispatcher::Instance().RemoveListener(id, handle);
  _listeners.clear();
}

void CanvasNotificationInGame::CleanUp() {
  UICanvas::CleanUp();
  UnregisterListeners();
}

void CanvasNotificationInGame::ShowNotify(EInGameNotificationType notificationType) {
  switch (notificationType) {
    case EInGameNotificationType::None: return;
    case EInGameNotificationType::NotEnoughCoinToSummon: ShowNotifyCoin(); return;
    case EInGameNotificationType::IsFullSlot: ShowNotifyFullHeroSlot(); return;
    case EInGameNotificationType::IsNotEnoughSoulToSpin: ShownotifySoul(); return;
    // BossAppeared ends up here because its notice needs a spawn profile, which this call does not
    // carry; ShowNotifyBossAppeared takes one.
    default: throw std::out_of_range("notificationType");
  }
}

void CanvasNotificationInGame::ShowNotifyCoin() { ShowRefusal(GetNode(), uiNotifyTextCoin); }
void CanvasNotificationInGame::ShowNotifyFullHeroSlot() { ShowRefusal(GetNode(), uiNotifyTextHero); }
void CanvasNotificationInGame::ShownotifySoul() { ShowRefusal(GetNode(), uiNotifyTextSoul); }
void CanvasNotificationInGame::ShowNotifyCantSummonMythic() {
  ShowRefusal(GetNode(), uiNotifyTextMythicCantSummon);
}
void CanvasNotificationInGame::ShowNotifyCardRefresh() { ShowRefusal(GetNode(), uiNotifyTextCardRefresh); }
void CanvasNotificationInGame::ShowNotifyNotEnoughResources() {
  ShowRefusal(GetNode(), uiNotifyTextNotEnoughResource);
}
void CanvasNotificationInGame::ShowNotifyFullSlotRefund() { ShowRefusal(GetNode(), uiNotifyFullSlotRefund); }

void CanvasNotificationInGame::ShowNotifyBossAppeared(const EnemySpawnProfileDataConfig& profile) {
  UINotifyWarningBoss* warning = uiNotifyWarningBoss.Get();
  // While a warning is active a further profile is ignored, so the running one is not restarted.
  if (warning && !warning->IsActivate()) warning->Setup(profile);
}

void CanvasNotificationInGame::ShowNotifyStartGame() {
  if (UINotifyStartGame* banner = uiNotifyStartGame.Get()) banner->Open();
}

void CanvasNotificationInGame::HideNotifyStartGame() {
  if (UINotifyStartGame* banner = uiNotifyStartGame.Get()) banner->Close();
}

void CanvasNotificationInGame::SetBossCountDown(float seconds, std::function<void()> onEnd) {
  UIWaveTimer* timer = uiWaveTimer.Get();
  // Without a timer widget nothing counts down and `onEnd` is not kept.
  if (!timer) return;
  timer->SetBossTimeLimit(seconds);
  if (onEnd) timer->OnCountDownEnd.Add(*timer, [onEnd] { onEnd(); });
}

void CanvasNotificationInGame::StopBossCountDown() {
  if (UIWaveTimer* timer = uiWaveTimer.Get()) timer->StopBossTimeLimit();
}

void CanvasNotificationInGame::PauseCounter(bool paused) {
  if (UIWaveTimer* timer = uiWaveTimer.Get()) timer->SetIsPausedCounter(paused);
}

void CanvasNotificationInGame::ChangeWaveTimerState(bool show) {
  if (UIWaveTimer* timer = uiWaveTimer.Get()) timer->GetNode().SetActive(show);
}

void CanvasNotificationInGame::StartWaveProgress(const SubChapterWaveDataConfig& sub_chapter) {
  if (UIWaveProgress* waves = uiWaveProgress.Get()) waves->StartWaveProgress(sub_chapter);
}

// The callback is either handed to the widget or, when there is no widget, run at once, so a
// caller that continues the run from it is not left waiting. An empty callback is accepted in both
// cases.
void CanvasNotificationInGame::ShowNotifyMythicHero(const std::string& mythicId,
                                                    std::function<void()> onAnimationComplete) {
  PlaySound(EAudioType::SummonMythicHero);
  if (UINotifyMythicHero* moment = uiNotifyMythicHero.Get()) {
    moment->Setup(mythicId, std::move(onAnimationComplete));
  } else if (onAnimationComplete) {
    onAnimationComplete();
  }
}

void CanvasNotificationInGame::ShowNotifyMythicHeroTutorial(std::function<void()> onAnimationComplete) {
  PlaySound(EAudioType::SummonMythicHero);
  if (UINotifyMythicHero* moment = uiNotifyMythicHero.Get()) {
    moment->SetupTutorial(std::move(onAnimationComplete));
  } else if (onAnimationComplete) {
    onAnimationComplete();
  }
}

void CanvasNotificationInGame::ShowNotifyBossClear(int spirit, int bossWave) {
  if (UINotifyBossClear* banner = uiNotifyBossClear.Get()) banner->Setup(spirit, bossWave);
}

// Works in three steps: choose the ids to show, add cells until there are enough, then fill the
// cells by index and hide the surplus. A favourite is listed even when it is not among the
// mergeable ids, with whatever progress it has.
void CanvasNotificationInGame::ShowNotifyMythicHeroCanMerges(const std::vector<std::string>& mergeableIds,
                                                             const std::map<std::string, float>& percents,
                                                             const std::string& favoriteMythicId) {
  if (!IsGamePlayTutorial2Done()) return;
  // Cells are hidden rather than destroyed, so a later call can use them again.
  auto hideAll = [this] {
    for (const auto& cell : uiNotifyMythicHeroCanMerges) {
      if (UINotifyMythicHeroCanMerge* live = cell.Get()) live->GetNode().SetActive(false);
    }
  };
  const bool favorite = !favoriteMythicId.empty();
  HeroManager* heroes = HeroManager::Find();
  // An empty mergeable list alone does not hide the row: a favourite keeps it going. When the hero
  // manager is absent or rules out summoning a mythic, the row is hidden regardless.
  if ((mergeableIds.empty() && !favorite) || !heroes || !heroes->CanSummonedMythicHero()) {
    hideAll();
    return;
  }
  // The favourite always comes last, once, marked.
  const std::size_t most = static_cast<std::size_t>(std::max(maxNotifyMythicHeroCanMerge, 0));
  // One place is held back for the favourite. With a maximum of 3, a favourite F and mergeable A,
  // B, F, C, others is 2 and the row becomes A, B, F. The inner min keeps the unsigned subtraction
  // from wrapping when the maximum is 0.
  const std::size_t others = favorite ? most - std::min<std::size_t>(most, 1) : most;
  std::vector<std::pair<std::string, bool>> shown;
  for (const std::string& id : mergeableIds) {
    if (shown.size() >= others) break;
    // The favourite is skipped here because it is added after the loop; otherwise it could appear
    // twice.
    if (!id.empty() && id != favoriteMythicId) shown.emplace_back(id, false);
  }
  if (favorite && shown.size() < most) shown.emplace_back(favoriteMythicId, true);
  UINotifyMythicHeroCanMerge* prefab = uiNotifyMythicHeroCanMergePrefab.Get();
  ember::Node* container = containerMythicHeroCanMerge.Get();
  // A maximum of 0 also ends here, since nothing was chosen.
  if (shown.empty() || !prefab || !container) {
    hideAll();
    return;
  }
  // The list only grows. Going from three entries to one keeps three cells and hides two; going
  // back to three clones nothing.
  while (uiNotifyMythicHeroCanMerges.size() < std::min(shown.size(), most)) {
    ember::Node& node = ember::Clone(prefab->GetNode(), *container);
    // A fresh clone is hidden at once, so the prefab's own content does not show before Setup
    // fills it.
    node.SetActive(false);
    uiNotifyMythicHeroCanMerges.push_back(node.GetComponent<UINotifyMythicHeroCanMerge>());
  }
  const SpriteGlobalDataConfig* sprites =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().SpriteConfig() : nullptr;
  for (std::size_t i = 0; i < uiNotifyMythicHeroCanMerges.size(); ++i) {
    UINotifyMythicHeroCanMerge* cell = uiNotifyMythicHeroCanMerges[i].Get();
    if (!cell) continue;
    // Cells beyond the chosen entries remain from a longer earlier row.
    if (i >= shown.size()) {
      cell->GetNode().SetActive(false);
      continue;
    }
    const auto& [id, isFavorite] = shown[i];
    auto found = percents.find(id);
    // An id without an entry counts as 0, and values outside the range are cut, so 1.2 becomes 1.
    const float progress = found == percents.end() ? 0.f : std::clamp(found->second, 0.f, 1.f);
    // Without the sprite configuration the icon name is passed as an empty string.
    cell->Setup(id, sprites ? sprites->GetHeroNotifyIconById(id) : std::string(), progress, isFavorite);
  }
}

void CanvasNotificationInGame::HandleEventNextWave(const std::any& payload) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
  // must hold exactly a `const EnemyWaveDataConfig*`; a pointer to non-const is a different type
  // and is ignored.
  const auto* wave = std::any_cast<const EnemyWaveDataConfig*>(&payload);
  // Two checks: the payload may be of another type, or of the right type but holding a null
  // pointer.
  if (!wave || !*wave) return;
  if (UIWaveProgress* waves = uiWaveProgress.Get()) waves->HandleEventNextWave((*wave)->id);
  if (UIWaveTimer* timer = uiWaveTimer.Get()) timer->SetWaveProgress(*wave);
  if (GolemChallengeManager* golems = GolemChallengeManager::Find()) golems->ShowGolemChallengeWave(**wave);
  PlaySound(EAudioType::WaveStart);
}

void CanvasNotificationInGame::HandleEventNextWaveProfile(const std::any& payload) {
  // Unlike the wave event, this payload holds the profile itself, not a pointer to it.
  const auto* profile = std::any_cast<EnemySpawnProfileDataConfig>(&payload);
  if (!profile) return;
  if (UIWaveTimer* timer = uiWaveTimer.Get()) timer->SetWaveProfile(*profile);
  // The timer has already taken the profile by now; only boss waves go on to the sound and the
  // warning.
  if (!profile->IsBossWave()) return;
  PlaySound(EAudioType::WaveProfileBoss);
  ShowNotifyBossAppeared(*profile);
}

void CanvasNotificationInGame::ShowNotifyGolemChallengeTutorial() {
  if (UINotificationGolemChallenge* widget = uiNotificationGolemChallenge.Get()) widget->SetupTutorial();
}

void CanvasNotificationInGame::HandleEventShowGolemChallenge(const std::any& payload) {
  // The offer is also expected by value; any other payload leaves the widget as it is.
  const auto* offer = std::any_cast<GolemChallengeData>(&payload);
  UINotificationGolemChallenge* widget = uiNotificationGolemChallenge.Get();
  if (offer && widget) widget->Setup(*offer);
}

void CanvasNotificationInGame::ShowDebuff(const std::vector<const BloodPathDebuffDataConfig*>& debuffs) {
  UIBloodPathDebuffViews* views = uiBloodPathDebuffViews.Get();
  if (!views) return;
  // The row is filled before it is enabled, so it does not appear with earlier content. An empty
  // list still enables it.
  views->Setup(debuffs);
  views->EnableObject(true);
}

}  // namespace emberwall
