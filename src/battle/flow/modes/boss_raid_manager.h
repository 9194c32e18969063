// The boss raid's service. A raid's heroes are not spun for: before the fight the player picks them over a
// few selection rounds, each offering a row of random candidates (first a few of the mythic heroes the
// player owns, while the raid's mythic allowance lasts, then heroes of the raid's list), and ticks the
// round's quota of them. A rewarded ad replaces a round's candidates, within a limit for the whole raid.
// The battle summons every pick onto the board, abilities held until the raid boss has made its entrance,
// and starts the level. The service also activates the week's raid buffs for the week's buffed element.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/game_mode_service.h"
#include "engine/core/property.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class BossRaidData;
class BossRaidGlobalDataConfig;
class HeroBase;

class BossRaidManager : public Singleton<BossRaidManager>, public GameModeService {
 public:
  // Reads the selection rules and the week's buffs, activates the buffs, draws round 1 and opens the
  // selection screen.
  void Init() override;

  bool IsMaxSelectedLegion() const { return roundSelectedCount.Value() >= _maxSelectedLegionPerRound; }
  // Always while the limit is negative.
  bool CanRefresh() const { return _maxRefresh < 0 || currentRefresh.Value() < _maxRefresh; }
  bool IsLastSelectionRound() const { return currentSelectionRound.Value() >= _selectionRoundCount; }

  // A candidate ticked or unticked; the screen is told whether the round's quota is full.
  void AddSelectedLegion(const std::string& id);
  void RemoveSelectedLegion(const std::string& id);
  // The round's picks are kept and the next round's candidates drawn; nothing on the last round.
  void NextSelectionRoundInternal();
  // The last round's picks are kept, the screen closes and every pick is summoned, abilities held.
  void BattleInternal();
  // A refresh paid by an ad: counted, the round's mythic draw back to the allowance, its picks dropped and
  // new candidates drawn. False, changing nothing, when no refresh is left.
  bool TryConsumeRefresh();
  // New candidates without counting a refresh.
  void Refresh();
  void ReleaseSummonedHero();

  const std::vector<std::string>& RoundRandomLegionIds() const { return _roundRandomLegionIds; }
  const std::vector<std::string>& SelectedLegionIds() const { return _selectedLegionIds; }
  const std::vector<std::string>& RoundSelectedLegionIds() const { return _roundSelectedLegionIds; }
  const std::vector<ember::Ref<HeroBase>>& SummonedHeroes() const { return _summonedHeroes; }
  ElementType BuffedElementType() const { return _buffedElementType; }
  int MaxSelectedLegionPerRound() const { return _maxSelectedLegionPerRound; }
  int MaxRefresh() const { return _maxRefresh; }
  int SelectionRoundCount() const { return _selectionRoundCount; }
  int MythicCanSummon() const { return _mythicCanSummon; }

  static const BossRaidGlobalDataConfig* BossRaidConfig();
  static BossRaidData* Save();

  void StartRun(LevelManager& level) override { Init(); }
  void EndRun() override { CleanUp(); }

  ember::Property<int> roundSelectedCount{0};
  ember::Property<int> currentRefresh{0};
  ember::Property<int> currentSelectionRound{1};

  DESCRIBE(BossRaidManager, ember::Component)

 private:
  void ActivateBuffs();
  void GetRandomSummonLegionIds();
  void CommitRound();
  void TellScreenQuota();
  void RefillScreen();

  int _mythicCanSummon = 0;
  int _cachedMythicCount = 0;
  std::vector<std::string> _mythicOwnedIds;
  std::vector<std::string> _selectedLegionIds;
  std::vector<std::string> _roundSelectedLegionIds;
  std::vector<std::string> _roundRandomLegionIds;
  std::vector<std::string> _buffIds;
  ElementType _buffedElementType = ElementType::None;
  int _maxSelectedLegionPerRound = 0;
  int _maxRefresh = 0;
  int _selectionRoundCount = 0;
  std::vector<ember::Ref<HeroBase>> _summonedHeroes;
};

}  // namespace emberwall
