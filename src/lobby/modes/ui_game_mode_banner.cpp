/*
 * Sets up a mode's banner and opens the mode's screen on a tap once the feature is unlocked.
 * SetupBanner does the shared part: it hides a banner that has no screen, wires the tap, reads the
 * lock state and then calls SetupExtras. The subclasses supply the feature, the screen type and,
 * for the gates, the save section. `isUnlocked` ties the steps together, since the lock, the tap
 * and the notification dots all depend on it.
 */
#include "lobby/modes/ui_game_mode_banner.h"

#include <string>

#include "battle/flow/run_screens.h"
#include "config/formulas.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_boss_raid.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/canvas_infinity_tower.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "player/blood_path_data.h"
#include "player/dungeon_gate_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// A missing caption is skipped, and a hidden one keeps its old argument, as the text is filled
// only when shown.
void ShowCaption(const ember::Ref<LocalizeStringEvent>& caption, bool shown, int argument = 0) {
  LocalizeStringEvent* text = caption.Get();
  if (!text) return;
  text->GetNode().SetActive(shown);
  if (!shown) return;
  text->SetArguments({std::to_string(argument)});
  text->RefreshString();
}

// Lends a pointer that the save manager keeps; null when there is no manager or no user data yet.
UserData* LiveData() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

}  // namespace

void UIGameModeBanner::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIGameModeBanner;
  info.fields.push_back(MakeField<&C::goLock>("goLock"));
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect"));
  info.fields.push_back(MakeField<&C::notification>("notification", true));
  info.fields.push_back(MakeField<&C::txtUnlockLevel>("txtUnlockLevel"));
  info.fields.push_back(MakeField<&C::txtUnlockChapter>("txtUnlockChapter"));
}

void UIGameModeBanner::Start() {
  UIComponent::Start();
  SetupBanner();
}

void UIGameModeBanner::SetupBanner() {
  // A mode whose screen the lobby lacks has nothing to open: its banner stays out of sight.
  if (!ScreenBuilt()) {
    // Returning here leaves the button without this class's handler and skips the lock, the
    // captions and the extras.
    GetNode().SetActive(false);
    return;
  }
  for (const ember::Ref<LocalizeStringEvent>& caption : {txtUnlockLevel, txtUnlockChapter})
    if (LocalizeStringEvent* text = caption.Get()) text->ShowInOwnLabel(*this);
  if (ember::ui::Button* select = btnSelect.Get()) {
    select->onClick.Clear();
    select->onClick.Add(ember::Lifetime(*this), [this] { OnClickSelect(); });
  }
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  // Without tutorial data the banner counts as locked. This has to come before SetupExtras, whose
  // gate version reads `isUnlocked` for its dot.
  isUnlocked = tutorial && tutorial->IsFeatureUnlocked(Feature());
  if (ember::Node* lock = goLock.Get()) lock->SetActive(!isUnlocked);
  SetUnlockCaption();
  SetupExtras();
}

void UIGameModeBanner::SetUnlockCaption() {
  FeatureUnlockManager* unlocks = FeatureUnlockManager::Find();
  const FeatureUnlockConditionDataConfig* condition =
      unlocks ? unlocks->GetUnlockCondition(Feature()) : nullptr;
  // The condition's type picks the caption. A level condition of 12 fills the level caption with
  // 12 and hides the chapter one; a chapter condition does the reverse. A null condition, or one
  // of another type, makes both casts null and hides both.
  const auto* level = dynamic_cast<const LevelRequirementConditionDataConfig*>(condition);
  const auto* chapter = dynamic_cast<const ChapterCompleteConditionDataConfig*>(condition);
  ShowCaption(txtUnlockLevel, level != nullptr, level ? level->requiredLevel : 0);
  ShowCaption(txtUnlockChapter, chapter != nullptr,
              chapter ? Formula::GetChapterFromSub(chapter->chapterId, chapter->subChapterId) : 0);
}

// The template's body is in this source file, so only code here can instantiate it; a tap on a
// locked banner ends in it without effect.
template <typename Screen>
void UIGameModeBanner::OpenIfUnlocked() {
  if (isUnlocked) OpenRunScreen<Screen>();
}

// ---- Adventure

void UIGameModeBloodPath::OnClickSelect() { OpenIfUnlocked<CanvasBloodPath>(); }
// Must name the same screen as OnClickSelect, or the banner would be shown or hidden according to
// a screen it does not open.
bool UIGameModeBloodPath::ScreenBuilt() const { return IsScreenBuilt<CanvasBloodPath>(); }

void UIGameModeBloodPath::RefreshNotify() {
  UINotification* dot = notification.Get();
  if (!dot) return;
  const BloodPathData* path = CanvasDungeon::GetBloodPathData();
  // Called with false as well, so a dot shown earlier goes away when nothing is available.
  dot->ShowNotification(isUnlocked && path && path->HasAvailableSubChapter());
}

void UIGameModeBossRaid::OnClickSelect() { OpenIfUnlocked<CanvasBossRaid>(); }
bool UIGameModeBossRaid::ScreenBuilt() const { return IsScreenBuilt<CanvasBossRaid>(); }

void UIGameModeInfinityTower::OnClickSelect() { OpenIfUnlocked<CanvasInfinityTower>(); }
bool UIGameModeInfinityTower::ScreenBuilt() const { return IsScreenBuilt<CanvasInfinityTower>(); }

// ---- Daily

void UIGameModeGateBanner::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIGameModeGateBanner::lseBliztChance>("lseBliztChance"));
}

void UIGameModeGateBanner::SetupExtras() {
  // Comes before the subscription, which writes to this caption straight away.
  if (LocalizeStringEvent* caption = lseBliztChance.Get()) caption->ShowInOwnLabel(*this);
  if (DungeonGateData* gate = GateData()) {
    // Subscribing shows the count at once, then follows every quick clear while the banner lives.
    gate->bliztChanceRemain.Subscribe(ember::Lifetime(*this), [this](int left) { SetTextBliztChance(left); });
  } else {
    // Without a save section there is nothing to follow, so the caption is set to 0 once.
    SetTextBliztChance(0);
  }
  RefreshNotify();
}

void UIGameModeGateBanner::SetTextBliztChance(int bliztChance) {
  if (LocalizeStringEvent* caption = lseBliztChance.Get()) {
    caption->SetArguments({std::to_string(bliztChance)});
    caption->RefreshString();
  }
}

void UIGameModeGateBanner::RefreshNotify() {
  UINotification* dot = notification.Get();
  if (!dot) return;
  const DungeonGateData* gate = GateData();
  dot->ShowNotification(isUnlocked && gate && gate->HasAvailableBliztChance());
}

void UIGameModeGoldenDwarf::OnClickSelect() { OpenIfUnlocked<CanvasGoldenDwarfWarehouse>(); }
bool UIGameModeGoldenDwarf::ScreenBuilt() const { return IsScreenBuilt<CanvasGoldenDwarfWarehouse>(); }
// The base class reaches its counters only through this override, which is what lets both gates
// share the caption and the dot. The save keeps ownership; null means no user data or no section
// yet, and callers must test for it.
DungeonGateData* UIGameModeGoldenDwarf::GateData() const {
  UserData* data = LiveData();
  return data ? data->GoldenDwarfWarehouseData.get() : nullptr;
}

void UIGameModeSpellCasterArchives::OnClickSelect() { OpenIfUnlocked<CanvasSpellCasterArchives>(); }
bool UIGameModeSpellCasterArchives::ScreenBuilt() const { return IsScreenBuilt<CanvasSpellCasterArchives>(); }
// Same contract as the golden dwarf's version, on the archives' own section, so the two gates'
// quick clears are counted apart.
DungeonGateData* UIGameModeSpellCasterArchives::GateData() const {
  UserData* data = LiveData();
  return data ? data->SpellCasterArchivesData.get() : nullptr;
}

}  // namespace emberwall
