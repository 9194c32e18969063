// The day's plays of a mode whose screen starts its run (the blood path's stage pop-up, the boss raid): a
// free play first, then a play for each rewarded ad while the day has some left, then a countdown to the next
// UTC day's refill. The screen holds one of these and hands it its side: the mode's counters, how a play
// starts the run, and how its buttons are shown again. A tap refills the day first when a new one has begun;
// no play is taken while the screen's run is starting, one ad shows at a time, and a watched ad is told to
// the quests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace ember {
class Node;
}  // namespace ember

namespace ember::ui {
class Button;
class Label;
}  // namespace ember::ui

namespace emberwall {

// A mode's counters of the day's plays with its table's allowance; see `DailyPlaysOf`.
class DailyPlays {
 public:
  virtual ~DailyPlays() = default;
  // The day's refill when a UTC day other than the stored one has begun; true when it happened.
  virtual bool ResetDaily() = 0;
  virtual bool HasFreePlay() const = 0;
  virtual bool HasAdsPlay() const = 0;
  virtual bool TakeFreePlay() = 0;
  virtual bool TakeAdsPlay() = 0;
  virtual int FreeLeft() const = 0;
  virtual int AdsLeft() const = 0;
  virtual int FreePerDay() const = 0;
  virtual int AdsPerDay() const = 0;
};

// A save section that keeps `freePlayRemaining` and `adsPlayRemaining` with the table that gives
// `freePlayPerDay` and `adsPlayPerDay`.
template <typename Data, typename Table>
class DailyPlaysOf final : public DailyPlays {
 public:
  DailyPlaysOf(Data& data, const Table& table) : data_(data), table_(table) {}
  bool ResetDaily() override { return data_.TryResetDaily(table_.freePlayPerDay, table_.adsPlayPerDay); }
  bool HasFreePlay() const override { return data_.HasFreePlay(); }
  bool HasAdsPlay() const override { return data_.HasAdsPlay(); }
  bool TakeFreePlay() override { return data_.TryConsumeFreePlay(); }
  bool TakeAdsPlay() override { return data_.TryConsumeAdsPlay(); }
  int FreeLeft() const override { return data_.freePlayRemaining; }
  int AdsLeft() const override { return data_.adsPlayRemaining; }
  int FreePerDay() const override { return table_.freePlayPerDay; }
  int AdsPerDay() const override { return table_.adsPlayPerDay; }

 private:
  Data& data_;
  const Table& table_;
};

// The counters of a section and its table, or null when either is missing.
template <typename Data, typename Table>
std::unique_ptr<DailyPlays> DailyPlaysFor(Data* data, const Table* table) {
  if (!data || !table) return nullptr;
  return std::make_unique<DailyPlaysOf<Data, Table>>(*data, *table);
}

class ModeDailyPlays {
 public:
  struct Side {
    // The mode's counters, or null when its section or table is missing.
    std::function<std::unique_ptr<DailyPlays>()> plays;
    // True while the screen's run is starting: a tap then does nothing.
    std::function<bool()> starting;
    // A play is due, for an ad or free: the screen takes it with `Take` (inside its online check, when it
    // has one) and starts its run.
    std::function<void(bool ad)> play;
    // The buttons and counts shown again, after a tap that started nothing.
    std::function<void()> refresh;
  };

  // The screen's widgets of the day's plays; any may be left out.
  struct View {
    ember::Ref<ember::ui::Button> freePlay, adsPlay;
    ember::Ref<ember::ui::Label> freeCount, adsCount, adsRestoreTime;
    ember::Ref<ember::Node> adsEnough, adsNotEnough;
    // The ad count and its group show whenever ad plays are left, beside the free button too; else only in
    // the ad button's place.
    bool adsCountWithFree = false;
  };

  ModeDailyPlays(ember::Ref<ember::Object> owner, std::string adPlacement, Side side);

  // Refills the day when a new one has begun, then shows the plays: the free button while a free play is
  // left and the table gives some, else the ad button (live while ad plays are left), and once those are
  // gone too the countdown to the next UTC day. `buttonsShown` false hides both buttons.
  void Show(const View& view, bool buttonsShown = true);
  // A new UTC day while the screen is shown: the day's refill, saved when it happened, then the buttons.
  void OnNewUtcDay();
  void OnClickFreePlay();
  void OnClickAdsPlay();
  // Takes the free or ad play; false when there is none left, after which the buttons are shown again.
  bool Take(bool ad);
  // The countdown to the next UTC day on its label while the label shows, once a second of real time.
  void Tick(ember::ui::Label* restoreTime, double unscaledDelta);
  static void ShowRestoreTime(ember::ui::Label* restoreTime);

 private:
  void ShowPlayAd();

  ember::Ref<ember::Object> owner_;
  std::string adPlacement_;
  Side side_;
  bool showingAd_ = false;
  double untilTick_ = 0;
};

}  // namespace emberwall
