// The banners of the dungeon hub, one per game mode: whether the mode is open, what opens it, a red dot when
// something waits there and, on the two daily gates, the quick clears left today. A tap on an open banner
// opens the mode's screen; a locked one ignores it. The lock and the dots are worked out when the banner is
// made (the tab's content lives as long as the lobby scene); the quick-clear caption follows every change.
// A banner whose screen the lobby does not carry hides itself.
#pragma once

#include "config/feature_unlock.h"
#include "presentation/cached_behaviour.h"

namespace ember::ui {
class Button;
}

namespace emberwall {

class DungeonGateData;
class LocalizeStringEvent;
class UINotification;

class UIGameModeBanner : public UIComponent {
 public:
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<UINotification> notification;  // optional
  ember::Ref<LocalizeStringEvent> txtUnlockLevel, txtUnlockChapter;
  bool isUnlocked = false;

  virtual EFeatureUnlock Feature() const = 0;
  virtual void OnClickSelect() {}
  // The lock, the unlock captions and the banner's own extras.
  void SetupBanner();
  // The captions of the feature's condition: a level, a flat sub-chapter number, or none.
  void SetUnlockCaption();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIGameModeBanner, UIComponent, isUnlocked)

 protected:
  void Start() override;
  virtual bool ScreenBuilt() const = 0;
  virtual void SetupExtras() {}
  template <typename Screen>
  void OpenIfUnlocked();
};

class UIGameModeBloodPath final : public UIGameModeBanner {
 public:
  EFeatureUnlock Feature() const override { return EFeatureUnlock::BloodPath; }
  void OnClickSelect() override;
  void RefreshNotify();
  DESCRIBE(UIGameModeBloodPath, UIGameModeBanner)

 protected:
  bool ScreenBuilt() const override;
  void SetupExtras() override { RefreshNotify(); }
};

class UIGameModeBossRaid final : public UIGameModeBanner {
 public:
  EFeatureUnlock Feature() const override { return EFeatureUnlock::BossRaid; }
  void OnClickSelect() override;
  DESCRIBE(UIGameModeBossRaid, UIGameModeBanner)

 protected:
  bool ScreenBuilt() const override;
};

class UIGameModeInfinityTower final : public UIGameModeBanner {
 public:
  EFeatureUnlock Feature() const override { return EFeatureUnlock::InfinityTower; }
  void OnClickSelect() override;
  DESCRIBE(UIGameModeInfinityTower, UIGameModeBanner)

 protected:
  bool ScreenBuilt() const override;
};

// The two daily gates: their quick clears left today.
class UIGameModeGateBanner : public UIGameModeBanner {
 public:
  ember::Ref<LocalizeStringEvent> lseBliztChance;  // {0}: the quick clears left
  void SetTextBliztChance(int bliztChance);
  void RefreshNotify();
  virtual DungeonGateData* GateData() const = 0;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIGameModeGateBanner, UIGameModeBanner)

 protected:
  void SetupExtras() override;
};

class UIGameModeGoldenDwarf final : public UIGameModeGateBanner {
 public:
  EFeatureUnlock Feature() const override { return EFeatureUnlock::GoldenDwarfWarehouse; }
  void OnClickSelect() override;
  DungeonGateData* GateData() const override;
  DESCRIBE(UIGameModeGoldenDwarf, UIGameModeGateBanner)

 protected:
  bool ScreenBuilt() const override;
};

class UIGameModeSpellCasterArchives final : public UIGameModeGateBanner {
 public:
  EFeatureUnlock Feature() const override { return EFeatureUnlock::SpellCasterArchives; }
  void OnClickSelect() override;
  DungeonGateData* GateData() const override;
  DESCRIBE(UIGameModeSpellCasterArchives, UIGameModeGateBanner)

 protected:
  bool ScreenBuilt() const override;
};

}  // namespace emberwall
