/*
 * Puts short-lived texts on screen from pools of ready-made copies: battle results such as damage,
 * misses, heals and buffs on one screen, counter gains on the other. In the battle screen every
 * Show method only picks a text, colour, size and look, and Spawn does the rest: it checks the
 * hide setting, takes a copy, places it and starts its animation. Battle positions are in
 * battlefield space and Spawn converts them, while the counter screen uses positions as given.
 * Awake has to run before the first text, because it readies the pool and, for battle texts, reads
 * the player's setting.
 */
#include "battle/ui/canvas_floating_object.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/ui/battlefield_to_ui.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/scene/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/object_pool.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

const ColorGlobalDataConfig& Colors() {
  return GlobalDataConfigLoader::Instance<ColorGlobalDataConfig>("ColorGlobalDataConfig");
}

// Null when the pool is unset or still has no prefab to copy, so a screen without them shows no
// text instead of failing. Callers must check the result.
UIFloatingText* TakeText(const ember::Ref<GameObjectPoolController>& pool) {
  GameObjectPoolController* found = pool.Get();
  return found && found->Prefab() ? found->GetObjectFromPool<UIFloatingText>() : nullptr;
}

// The texts live under the pool's own node, inside the screen's canvas: a pool left to itself keeps its
// copies at the scene's root, outside every canvas, where nothing of them is ever drawn.
void UsePrefab(const ember::Ref<GameObjectPoolController>& pool, const ember::Ref<ember::Node>& prefab) {
  GameObjectPoolController* found = pool.Get();
  if (!found) return;
  found->SetContainer(found->GetNode());
  // A prefab the pool already has wins; the screen's own one only fills the gap.
  if (!found->Prefab() && prefab) found->SetPrefab(*prefab);
}

constexpr ember::Color kMiss{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CanvasFloatingObject::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasFloatingObject::uiFloatingTextPool>("uiFloatingTextPool"));
  info.fields.push_back(MakeField<&CanvasFloatingObject::floatingTextPrefab>("floatingTextPrefab", true));
}

// Returns the open screen, or opens it on first need. Null when there is no UIManager or it has no
// such screen, so callers must check before showing a text.
CanvasFloatingObject* CanvasFloatingObject::Shown() {
  UIManager* screens = UIManager::Find();
  if (!screens) return nullptr;
  if (screens->IsOpened<CanvasFloatingObject>()) return screens->GetUI<CanvasFloatingObject>();
  return screens->HasScreen<CanvasFloatingObject>() ? screens->OpenUI<CanvasFloatingObject>() : nullptr;
}

// The setting is read as the screen is made, before the caller's first text: it may have changed in the
// lobby, in an earlier run or before the first hit. Later changes arrive as events.
void CanvasFloatingObject::Awake() {
  UICanvas::Awake();
  UsePrefab(uiFloatingTextPool, floatingTextPrefab);
  UserData* data = UserDataManager::Ins().GetUserData();
  // Without user data or settings the flag keeps its initial value. The setting says "show" and
  // the flag says "hide", hence the negation here and in the listener.
  if (UserSettingData* settings = data ? data->SettingData.get() : nullptr)
    _isHideDamageText = !settings->damageTextSetting.Value();
  ember::Ref<CanvasFloatingObject> self(this);
  _settingListener = EventDispatcher::Instance().RegisterListener(
      EventID::DamageTextSettingChanged, [self](const std::any& on) {
        // The pointer form of any_cast gives null for a payload that is not a bool, where the
        // reference form would throw. Such an event leaves the flag as it was.
        const bool* shown = std::any_cast<bool>(&on);
        if (CanvasFloatingObject* screen = self.Get(); screen && shown) screen->_isHideDamageText = !*shown;
      });
}

void CanvasFloatingObject::OnDestroy() {
  // The listener is removed before the base class tears down, so no settings event reaches a
  // destroyed screen. Clearing the handle keeps a second call from removing it again.
  if (_settingListener)
    EventDispatcher::Instance().RemoveListener(EventID::DamageTextSettingChanged, _settingListener);
  _settingListener = nullptr;
  UICanvas::OnDestroy();
}

// Mini-bosses, bosses, golems and elites share one colour; any other type, None included, gets the
// normal one.
ember::Color CanvasFloatingObject::EnemyTypeColor(EnemyType type) {
  bool major = type == EnemyType::MiniBoss || type == EnemyType::Boss || type == EnemyType::Golem ||
               type == EnemyType::Elite;
  return major ? Colors().cEnemyDamage : Colors().cNormalDamage;
}

ember::Color CanvasFloatingObject::ElementRelationColor(EElementRelation relation) {
  // The table is filled from the config on first use and kept, so config colours changed after
  // that are not picked up. A relation missing from it falls back to white.
  if (_elementRelationDict.empty()) {
    const ColorGlobalDataConfig& colors = Colors();
    _elementRelationDict = {{EElementRelation::Weakness, colors.cWeaknessDamage},
                            {EElementRelation::Neutral, colors.cNeutralDamage},
                            {EElementRelation::Resist, colors.cResistDamage}};
  }
  auto found = _elementRelationDict.find(relation);
  return found == _elementRelationDict.end() ? ember::Color::White() : found->second;
}

// Works like the relation table, but with fixed colours instead of config ones. A status that
// needs its own colour must be added here, or its text comes out white.
ember::Color CanvasFloatingObject::StatusColor(EEnemyStatus status) {
  if (_statusColorDict.empty()) {
    _statusColorDict = {{EEnemyStatus::Frozen, {0.5f, 0.9f, 1, 1}},
                        {EEnemyStatus::Poisoned, {0.3f, 1, 0.3f, 1}},
                        {EEnemyStatus::Exploded, {1, 0.5f, 0.2f, 1}},
                        {EEnemyStatus::Slowed, {0.7f, 0.7f, 1, 1}}};
  }
  auto found = _statusColorDict.find(status);
  return found == _statusColorDict.end() ? ember::Color::White() : found->second;
}

// Water and Ice share a colour, as do Poison and Plant, so those pairs cannot be told apart by
// their text. Elements not listed are white.
ember::Color CanvasFloatingObject::ElementColor(ElementType element) {
  switch (element) {
    case ElementType::Wind: return {0.7f, 1, 0.7f, 1};
    case ElementType::Water: return {0.2f, 0.6f, 1, 1};
    case ElementType::Fire: return {1, 0.3f, 0.1f, 1};
    case ElementType::Lightning: return {1, 0.9f, 0.2f, 1};
    case ElementType::Earth: return {0.5f, 0.3f, 0.1f, 1};
    case ElementType::Poison: return {0.1f, 0.8f, 0.2f, 1};
    case ElementType::Thunder: return {0.6f, 0.6f, 1, 1};
    case ElementType::Dark: return {0.6f, 0, 0.6f, 1};
    case ElementType::Ice: return {0.2f, 0.6f, 1, 1};
    case ElementType::Plant: return {0.1f, 0.8f, 0.2f, 1};
    case ElementType::Air: return {0.9f, 0.9f, 0.9f, 1};
    default: return ember::Color::White();
  }
}

void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount) {
  Spawn(position, amount.ToStringUI(), ember::Color::White(), defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EnemyType type) {
  Spawn(position, amount.ToStringUI(), EnemyTypeColor(type), defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount,
                                          EElementRelation relation) {
  _cDamage = ElementRelationColor(relation);
  Spawn(position, amount.ToStringUI(), _cDamage, defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount,
                                          EElementRelation relation, EnemyType type) {
  _cDamage = ElementRelationColor(relation);
  Spawn(position, amount.ToStringUI(), _cDamage, defaultFontSize, Look::Plain, type);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount,
                                          ElementType element) {
  _cDamage = ElementColor(element);
  Spawn(position, amount.ToStringUI(), _cDamage, defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount,
                                          EEnemyStatus status) {
  Spawn(position, amount.ToStringUI(), StatusColor(status), defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EEnemyStatus status,
                                          EnemyType type) {
  Spawn(position, amount.ToStringUI(), StatusColor(status), defaultFontSize, Look::Plain, type);
}
void CanvasFloatingObject::ShowTextCriticalDamage(ember::Vec2 position, const BigNumber& amount) {
  // The sprite tag is markup inside the text: the label draws an icon in its place, before the
  // number. Look::Critical makes Spawn raise the text and, if so configured, bring it to the
  // front.
  Spawn(position, "<sprite index=0> " + amount.ToStringUI(), Colors().cTextCriticalDamage, criticalFontSize,
        Look::Critical, EnemyType::None);
}
void CanvasFloatingObject::ShowTextCriticalDamage(ember::Vec2 position, const BigNumber& amount,
                                                  EnemyType type) {
  Spawn(position, "<sprite index=0> " + amount.ToStringUI(), Colors().cTextCriticalDamage, criticalFontSize,
        Look::Critical, type);
}
void CanvasFloatingObject::ShowHpRestoreText(ember::Vec2 position, const BigNumber& amount) {
  // Heals borrow the critical font size but not its treatment: Spawn tests for Look::Critical
  // alone, so they are neither raised nor brought to the front.
  Spawn(position, amount.ToStringUI(), Colors().cTextBuff, criticalFontSize, Look::Heal, EnemyType::None);
}
void CanvasFloatingObject::ShowTextMiss(ember::Vec2 position) {
  Spawn(position, "Miss", kMiss, defaultFontSize, Look::Plain, EnemyType::None);
}
void CanvasFloatingObject::ShowBuffText(ember::Vec2 position, float percent) {
  // The value is already in percent: 25 shows as 25%, while 0.25 would show as 0%. In the default
  // rounding mode nearbyint takes halves to the even neighbour, so 12.5 shows as 12 and 13.5 as
  // 14.
  Spawn(position, fmt::format("+{} {:.0f}%", "<sprite index=16>", std::nearbyint(percent)),
        Colors().cTextBuff, defaultFontSize, Look::Plain, EnemyType::None,
        ETextFloatingAnimType::ScaleAndFadeUp);
}

namespace {
// A card's buff trail shows its value where it lands on a cell.
void ShowRunBuffText(ember::Vec2 position, float percent) {
  if (CanvasFloatingObject* texts = CanvasFloatingObject::Shown()) texts->ShowBuffText(position, percent);
}
// The initializer runs during static initialization and registers the function through the comma
// operator; the bool exists just to give that call a place to run. Nothing has to call into this
// code to set it up.
[[maybe_unused]] const bool kShowsBuffTexts = (ShowBuffText::Provide(&ShowRunBuffText), true);
}  // namespace

// Coin gains appear even when damage texts are hidden. Spawn checks the flag, so it is lowered for
// this one call and then put back to its saved value, which leaves the player's choice intact.
void CanvasFloatingObject::ShowCoinText(ember::Vec2 position, int amount) {
  bool hidden = _isHideDamageText;
  _isHideDamageText = false;
  Spawn(position, fmt::format("{} {}", "<sprite index=7>", amount), ember::Color::White(), defaultFontSize,
        Look::Plain, EnemyType::None);
  _isHideDamageText = hidden;
}

void CanvasFloatingObject::Spawn(ember::Vec2 position, const std::string& text, ember::Color colour,
                                 float size, Look look, EnemyType type, ETextFloatingAnimType anim) {
  // The check comes before a copy is taken, so a hidden text costs the pool nothing. It covers
  // misses, heals and buffs as well as damage, since they all pass through here.
  if (_isHideDamageText) return;
  UIFloatingText* floating = TakeText(uiFloatingTextPool);
  if (!floating) return;
  // The random shift keeps hits on the same spot from covering each other. It and the critical
  // offset are added before the conversion below, so their values are in battlefield units, not UI
  // units.
  if (randomizeDamageTextSpawn) {
    position.x += _scatter.Range(damageTextRandomOffsetMin.x, damageTextRandomOffsetMax.x);
    position.y += _scatter.Range(damageTextRandomOffsetMin.y, damageTextRandomOffsetMax.y);
  }
  if (look == Look::Critical) position.y += criticalTextExtraYOffset;
  floating->Activate(BattlefieldToUi(ember::scene::Camera::Main(), position));
  floating->SetTextInfo(text, size, type, colour, ember::ui::Alignment::Centre);
  if (look == Look::Critical && criticalTextAlwaysOnTop) {
    ember::Node& node = floating->GetNode();
    // Siblings draw in order, the last one on top. With five children the index becomes 4, which
    // puts this text above the other four.
    if (ember::Node* parent = node.Parent()) node.SetSiblingIndex(parent->ChildCount() - 1);
  }
  floating->SetAnimType(anim);
}

// ---- Counter texts
// ------------------------------------------------------------------------------------------

void CanvasFloatingObjectMain::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasFloatingObjectMain::uiFloatingTextPool>("uiFloatingTextPool"));
  info.fields.push_back(MakeField<&CanvasFloatingObjectMain::floatingTextPrefab>("floatingTextPrefab", true));
}

// No setting is read and no listener registered here, so counter texts show whatever the player
// chose for damage texts.
void CanvasFloatingObjectMain::Awake() {
  UICanvas::Awake();
  UsePrefab(uiFloatingTextPool, floatingTextPrefab);
}

void CanvasFloatingObjectMain::ShowCoinText(ember::Vec2 position, const BigNumber& gain,
                                            ember::Vec2 targetSize) {
  // The text is moved left by a fixed offset, on top of any centring done in ShowFloatingText. The
  // recruit text skips this step.
  position.x -= _xOffset;
  ShowFloatingText(position, "+" + gain.RoundToInt().ToString(), defaultFontSize, targetSize);
}

void CanvasFloatingObjectMain::ShowSpiritText(ember::Vec2 position, const BigNumber& gain,
                                              ember::Vec2 targetSize) {
  position.x -= _xOffset;
  ShowFloatingText(position, fmt::format("{} +{}", "<sprite index=10>", gain.RoundToInt().ToString()),
                   defaultFontSize, targetSize);
}

void CanvasFloatingObjectMain::ShowRecruitText(ember::Vec2 position, const BigNumber& gain,
                                               ember::Vec2 targetSize) {
  ShowFloatingText(position, "+" + gain.RoundToInt().ToString(), recruitValueFontSize, targetSize);
}

void CanvasFloatingObjectMain::ShowText(ember::Vec2 position, const std::string& text,
                                        ember::Vec2 targetSize) {
  ShowFloatingText(position, text, 50, targetSize);
}

// The position must already be in UI space, as it goes to the copy unconverted. A size of 0 means
// the default font size.
void CanvasFloatingObjectMain::ShowFloatingText(ember::Vec2 position, const std::string& text, int size,
                                                ember::Vec2 targetSize) {
  UIFloatingText* floating = TakeText(uiFloatingTextPool);
  if (!floating) return;
  if (size == 0) size = defaultFontSize;
  // Centres the text on a target whose width is given: with a target 200 wide and a text rect 120
  // wide, x moves right by 40; with a target 80 wide it moves left by 20. A width of 0 leaves the
  // position alone, and the target's height is not used.
  if (ember::ui::Rect* rect = floating->GetNode().GetComponent<ember::ui::Rect>(); rect && targetSize.x > 0)
    position.x += (targetSize.x - rect->Size().x) / 2;
  floating->Activate(position);
  floating->SetTextInfo(text, static_cast<float>(size), ember::Color::White(), ember::ui::Alignment::Centre);
  floating->SetAnimType(ETextFloatingAnimType::ScaleAndFadeUp);
}

}  // namespace emberwall
