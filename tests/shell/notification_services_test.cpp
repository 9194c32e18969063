/*
 * Checks when the energy and recon reminders are scheduled, replaced and withdrawn, on a clock the
 * tests set by hand. The first fixture feeds the two static services through source functions that
 * read its own fields, so a test changes a field and schedules again. The second sets no source
 * and works through UserDataManager, whose pause, focus and quit calls lead to the same services.
 * The recorded notifications show what is pending, and the in-memory preferences hold the id
 * needed to cancel it.
 */
#include "shell/notification_services.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/preferences.h"
#include "player/fake_timers.h"
#include "player/meta_rules.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_data.h"
#include "player/user_tutorial_data.h"
#include "shell/platform_fakes.h"

namespace emberwall {
namespace {

// UTC ticks for a time on the one day these tests use.
std::int64_t At(int h, int m, int s = 0) { return DateTime::FromParts(2024, 5, 1, h, m, s).ticks; }

class Reminders : public ::testing::Test {
 protected:
  Reminders() {
    // A fixed offset keeps the expected local times independent of the machine's time zone, and
    // one other than zero shows up a missed conversion.
    DateTime::SetLocalOffsetSeconds(7 * 3600);
    testing::Platform(engine).SetNotifications(notifications);
    testing::Platform(engine).SetPreferences(preferences);
    // The services are static and outlive each test, so their state is cleared here; otherwise the
    // check for one channel registration would depend on which test ran first.
    EnergyFullNotificationService::Reset();
    ReconFullNotificationService::Reset();
    EnergyFullNotificationService::SetSource([this] { return energy; });
    ReconFullNotificationService::SetSource([this] { return recon; });
  }
  ~Reminders() override {
    DateTime::SetLocalOffsetSeconds(std::nullopt);
    // The sources capture this fixture, so they must be gone before it is.
    EnergyFullNotificationService::SetSource(nullptr);
    ReconFullNotificationService::SetSource(nullptr);
  }

  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(At(12, 5));
  ember::Engine engine{{.seed = 1, .utc = clock}};
  std::shared_ptr<testing::RecordedNotifications> notifications =
      std::make_shared<testing::RecordedNotifications>();
  std::shared_ptr<ember::platform::MemoryPreferences> preferences =
      std::make_shared<ember::platform::MemoryPreferences>();
  // 3 of 10 energy, 2 more every 300 s, counted from 12:00. The 7 missing take 4 steps (3 would
  // give only 6), which is 1200 s, so the meter is full at 12:20 whatever the clock says in
  // between.
  std::optional<EnergyRefillState> energy =
      EnergyRefillState{3, 10, 2, 300, DateTime::FromParts(2024, 5, 1, 12, 0, 0)};
  // Not full, unlocked, and ending at 18:00 UTC.
  std::optional<ReconState> recon = ReconState{false, true, DateTime::FromParts(2024, 5, 1, 18, 0, 0)};
};

TEST_F(Reminders, EnergyFullIsScheduledInLocalTimeAndReplacesTheLastOne) {
  EnergyFullNotificationService::ScheduleEnergyFullNotification();
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  const auto& sent = notifications->scheduled[0];
  // 12:20 UTC plus 7 hours is 19:20 local.
  EXPECT_EQ(sent.fire_local_ticks, At(12, 20) + 7 * 3600 * TimeSpan::kTicksPerSecond) << "4 steps of 300 s";
  EXPECT_EQ(sent.channel, "energy_restore");
  EXPECT_EQ(sent.title, "Energy is full");
  EXPECT_TRUE(sent.auto_cancel);
  // The id is stored because a later call, or a later run of the game, needs it to cancel this
  // reminder.
  EXPECT_EQ(preferences->GetInt(EnergyFullNotificationService::kPreferencesKey, -1), sent.id);

  EnergyFullNotificationService::ScheduleEnergyFullNotification();
  // The second call cancels the stored id before it sends, and the recorder drops cancelled
  // entries, so one is left.
  EXPECT_EQ(notifications->scheduled.size(), 1u) << "at most one is pending";
  EXPECT_EQ(notifications->channels, std::vector<std::string>{"energy_restore"})
      << "the channel once a process";

  energy->current_energy = 10;
  EnergyFullNotificationService::ScheduleEnergyFullNotification();
  EXPECT_TRUE(notifications->scheduled.empty()) << "full energy cancels the earlier one";
  EXPECT_FALSE(preferences->HasKey(EnergyFullNotificationService::kPreferencesKey));
}

TEST_F(Reminders, FullTimes) {
  // The energy would have been full at 12:20 and the recon at 18:00, so at 23:00 both times are
  // past. Energy moves to 23:00:01, while recon gives no time at all.
  clock->Set(At(23, 0));
  EXPECT_EQ(EnergyFullNotificationService::GetFullEnergyUtc(energy)->ticks, At(23, 0, 1))
      << "a full time already past is now plus one second";
  EXPECT_FALSE(EnergyFullNotificationService::GetFullEnergyUtc(std::nullopt));
  EnergyRefillState no_period = *energy;
  no_period.refill_period_seconds = 0;
  EXPECT_FALSE(EnergyFullNotificationService::GetFullEnergyUtc(no_period));
  EXPECT_FALSE(ReconFullNotificationService::GetFullReconUtc(recon)) << "recon end already past";
  clock->Set(At(12, 5));
  EXPECT_EQ(ReconFullNotificationService::GetFullReconUtc(recon)->ticks, At(18, 0));
  recon->is_full = true;
  EXPECT_FALSE(ReconFullNotificationService::GetFullReconUtc(recon));
}

TEST_F(Reminders, ReconLockedDoesNothingAndCancelWithoutAnIdDoesNothing) {
  // An id as an earlier run would have left it. With recon locked, scheduling returns before it
  // cancels, so both the id and its key survive even though the recon is full.
  preferences->SetInt(ReconFullNotificationService::kPreferencesKey, 3);
  recon->unlocked = false;
  recon->is_full = true;
  ReconFullNotificationService::ScheduleReconFullNotification();
  EXPECT_TRUE(notifications->cancelled.empty());
  EXPECT_TRUE(preferences->HasKey(ReconFullNotificationService::kPreferencesKey));

  // No energy id was ever stored, so there is nothing to cancel; the recon id is still there for
  // the next call.
  EnergyFullNotificationService::CancelEnergyFullNotification();
  EXPECT_TRUE(notifications->cancelled.empty());
  ReconFullNotificationService::CancelReconFullNotification();
  EXPECT_EQ(notifications->cancelled, std::vector<int>{3}) << "an id stored by an earlier run is cancelled";
}

// The game's own save manager and wallet, with no source set: what the player finds on the device.
class RemindersOfTheSave : public ::testing::Test {
 protected:
  RemindersOfTheSave() {
    UtcTimers::Install(&timers);
    // MetaRules::Current() is shared by the whole process, so the destructor puts this copy back.
    saved_rules = MetaRules::Current();
    MetaRules::Current().energy = {.maxEnergy = 30, .energyRestorePerTick = 2, .timeRestoreEnergy = 300};
    ReconRules& recon = MetaRules::Current().recon;
    recon.smallRewards = {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(1))};
    recon.bigRewards = {std::make_shared<GameResource>(EResourceType::Exp, BigNumber(1))};
    recon.maxTimeReward = 3600;
    testing::Platform(engine).SetNotifications(notifications);
    testing::Platform(engine).SetPreferences(preferences);
    EnergyFullNotificationService::Reset();
    ReconFullNotificationService::Reset();
    manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    // Saving goes through this writer, which drops the text, so pausing and quitting leave no file
    // behind.
    manager->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    data->ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(10));
    // Without this the recon counts as locked and no recon reminder would be scheduled.
    data->TutorialData->UnlockFeature({EFeatureUnlock::Recon});
    manager->SetData(data);
  }
  ~RemindersOfTheSave() override {
    // The nodes go first, while the timers and the test's rules are still in place. The timers are
    // a member of this fixture, so the global pointer to them is cleared before they are
    // destroyed.
    engine.DestroyAll();
    UtcTimers::Install(nullptr);
    MetaRules::Current() = saved_rules;
  }
  // The recorder erases cancelled entries, so a match here means the reminder has not been
  // withdrawn.
  bool Pending(const char* channel) const {
    return std::any_of(notifications->scheduled.begin(), notifications->scheduled.end(),
                       [channel](const auto& sent) { return sent.channel == channel; });
  }

  FakeTimers timers;
  MetaRules saved_rules;
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(At(12, 0));
  ember::Engine engine{{.seed = 1, .utc = clock}};
  std::shared_ptr<testing::RecordedNotifications> notifications =
      std::make_shared<testing::RecordedNotifications>();
  std::shared_ptr<ember::platform::MemoryPreferences> preferences =
      std::make_shared<ember::platform::MemoryPreferences>();
  UserDataManager* manager = nullptr;
};

TEST_F(RemindersOfTheSave, PuttingTheGameAwayLeavesBothAndComingBackWithdrawsThem) {
  manager->OnApplicationPause(true);
  ASSERT_TRUE(Pending(EnergyFullNotificationService::kChannelId));
  ASSERT_TRUE(Pending(ReconFullNotificationService::kChannelId));
  const auto& energy = *std::find_if(notifications->scheduled.begin(), notifications->scheduled.end(),
                                     [](const auto& sent) { return sent.channel == "energy_restore"; });
  // 30 less 10 leaves 20, which is 10 ticks or 3000 s, so 12:50 UTC. This fixture sets no offset
  // of its own, so the expected time goes through ToLocalTime as well.
  EXPECT_EQ(energy.fire_local_ticks, DateTime::FromParts(2024, 5, 1, 12, 50, 0).ToLocalTime().ticks)
      << "20 missing at 2 a tick of 300 s";

  manager->OnApplicationFocus(true);
  EXPECT_TRUE(notifications->scheduled.empty());

  manager->OnApplicationQuit();
  EXPECT_EQ(notifications->scheduled.size(), 2u) << "the quit leaves them too";
}

TEST_F(RemindersOfTheSave, AFullMeterWithdrawsTheEnergyReminder) {
  manager->OnApplicationPause(true);
  ASSERT_TRUE(Pending(EnergyFullNotificationService::kChannelId));
  // Filling the meter withdraws the reminder at once, without waiting for a focus or another
  // pause.
  manager->GetUserData()->ResourceData->SetEnergyToMax();
  EXPECT_FALSE(Pending(EnergyFullNotificationService::kChannelId));
  EXPECT_TRUE(Pending(ReconFullNotificationService::kChannelId));

  // Back to 10 of 30 and paused again, so that there is a new reminder for the grant to withdraw.
  manager->GetUserData()->ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(10));
  manager->OnApplicationPause(true);
  ASSERT_TRUE(Pending(EnergyFullNotificationService::kChannelId));
  // 10 and 40 pass the maximum of 30, so the meter counts as full without landing exactly on it.
  manager->GetUserData()->ResourceData->HandleAddResourceEnergy(BigNumber(40));
  EXPECT_FALSE(Pending(EnergyFullNotificationService::kChannelId)) << "a grant past the maximum";
}

}  // namespace
}  // namespace emberwall
