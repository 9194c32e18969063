/*
 * Checks how moments are written, read, compared and shown, and the short text, colour and
 * identifier helpers beside them. The fixture's tests run on a clock set to 13:45:30 UTC with a
 * local offset of +7 hours, so their expected values do not depend on the machine.
 */
#include "foundation/time_helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"

namespace emberwall {
namespace {

class TimeHelpers : public ::testing::Test {
 protected:
  TimeHelpers() { DateTime::SetLocalOffsetSeconds(7 * 3600); }
  // The offset is static and outlives the fixture, so it is cleared here for the tests that
  // follow.
  ~TimeHelpers() override { DateTime::SetLocalOffsetSeconds(std::nullopt); }
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(DateTime::FromParts(2024, 5, 1, 13, 45, 30).ticks);
  ember::Engine engine{{.seed = 1, .utc = clock}};
};

TEST_F(TimeHelpers, StampsRoundTripExactlyAndLocalTimesBecomeUtc) {
  DateTime local = DateTime::FromParts(2024, 5, 1, 20, 45, 30, DateTimeKind::Local);
  EXPECT_EQ(TimeHelperUtc::SaveUtcString(local), "2024-05-01T13:45:30.0000000Z");
  EXPECT_EQ(TimeHelper::SaveUtcString(local), "2024-05-01T20:45:30.0000000+07:00");
  // A time of unspecified kind is taken as UTC: its digits stay and Z is added.
  EXPECT_EQ(TimeHelperUtc::SaveUtcString(DateTime::FromParts(2024, 5, 1, 9, 0, 0, DateTimeKind::Unspecified)),
            "2024-05-01T09:00:00.0000000Z");
  // The first tick after zero, the last of year 9999, and one that uses all seven decimals; a tick
  // is 100 ns, so seven decimals lose nothing.
  for (DateTime moment :
       {DateTime{1, DateTimeKind::Utc}, DateTime{3'155'378'975'999'999'999, DateTimeKind::Utc},
        DateTime{638'500'000'001'234'567, DateTimeKind::Utc}}) {
    auto back = DateTime::Parse(moment.ToRoundTrip());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, moment.ticks) << moment.ToRoundTrip();
  }
  EXPECT_EQ(TimeHelperUtc::ParseUtcString("2024-05-01T20:45:30+07:00").ticks,
            DateTime::FromParts(2024, 5, 1, 13, 45, 30).ticks);
}

TEST_F(TimeHelpers, UnreadableStampsAreNow) {
  DateTime now = DateTime::UtcNow();
  EXPECT_EQ(TimeHelperUtc::ParseUtcString("").ticks, now.ticks);
  EXPECT_EQ(TimeHelperUtc::ParseUtcString("last tuesday").ticks, now.ticks);
  // Well formed, but February has no 30th, so it counts as unreadable.
  EXPECT_EQ(TimeHelperUtc::ParseUtcString("2024-02-30").ticks, now.ticks);
  EXPECT_EQ(TimeHelper::ParseUtcString("").ticks, now.ticks);
}

TEST_F(TimeHelpers, DaysCooldownsAndCountdowns) {
  DateTime late = DateTime::FromParts(2024, 5, 1, 23, 59, 0);
  // Two minutes apart but on two dates; the next pair is almost a day apart on one date. The date
  // decides, not the time between.
  EXPECT_TRUE(TimeHelperUtc::IsNewDay(late, DateTime::FromParts(2024, 5, 2, 0, 1, 0)));
  EXPECT_FALSE(TimeHelperUtc::IsNewDay(DateTime::FromParts(2024, 5, 1, 0, 1, 0), late));
  // 13:00:00 plus 2700 s is 13:45:00, 30 s before the clock's now.
  EXPECT_TRUE(
      TimeHelperUtc::IsCooldownOver(DateTime::FromParts(2024, 5, 1, 13, 0, 0), TimeSpan::FromSeconds(2700)));
  EXPECT_FALSE(TimeHelperUtc::IsExpired(DateTime::FromParts(2024, 5, 1, 13, 45, 31)));
  // The expiry moment itself counts as expired.
  EXPECT_TRUE(TimeHelperUtc::IsExpired(DateTime::FromParts(2024, 5, 1, 13, 45, 30)));
  EXPECT_EQ(TimeHelperUtc::Remaining(DateTime::FromParts(2024, 5, 1, 13, 45, 20)).TotalSeconds(), -10);

  // The day part appears from one day up; a negative span loses its sign, and part seconds are
  // cut, so 5.9 gives 05.
  const std::pair<double, const char*> countdowns[] = {{86400, "1d 00:00:00"},
                                                       {59, "00:00:59"},
                                                       {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d 03:04:05"},
                                                       {-(3 * 3600 + 4 * 60 + 5.9), "03:04:05"}};
  for (auto [seconds, text] : countdowns)
    EXPECT_EQ(TimeHelperUtc::FormatCountdown(TimeSpan::FromSeconds(seconds)), text);
  // 20:00 UTC is 03:00 the next day at +7, shown day before month.
  EXPECT_EQ(
      TimeHelperUtc::ToDisplayString(DateTime::FromParts(2024, 5, 1, 20, 0, 0), constants::FULL_DAY_FORMAT),
      "02/05/2024 03:00:00");
}

TEST(TextValidator, ShortMoneyAndTimeTexts) {
  // Tenths are cut, not rounded, and a zero tenth is left out: 1099 has 0 tenths, so it gives 1k.
  const std::pair<int, const char*> money[] = {{999, "999"},   {1050, "1k"},     {1099, "1k"},
                                               {1100, "1,1k"}, {1500, "1,5k"},   {2'345'678, "2,3m"},
                                               {-5, "-5"},     {3'000'000, "3m"}};
  for (auto [amount, text] : money) EXPECT_EQ(TextValidator::GetMoneyValidate(amount), text);
  EXPECT_EQ(TextValidator::GetTimeValidate(3725), "1:2:5");
  EXPECT_EQ(TextValidator::GetTimeValidate(59), "0:0:59");
  EXPECT_EQ(FormatTimeDot(3, 4, 5), "03:04:05");
  EXPECT_EQ(FormatTimeHms(3, 4, 5), "3h 4m 5s");
}

TEST(ColorAndGuid, BytesHexAndNameDerivedIdentifiers) {
  // 0.5 * 255 is 127.5, cut to 127; values outside 0 to 1 are held to 0 and 255.
  EXPECT_EQ(ColorUtils::ToByte(0.5f), 127);
  EXPECT_EQ(ColorUtils::ToByte(2.0f), 255);
  EXPECT_EQ(ColorUtils::ToByte(-1.0f), 0);
  EXPECT_EQ(ColorUtils::GetHexCodeFromRGB(ember::Color::White()), "#FFFFFF");
  // The alpha of 0.1 has no place in the text, which holds red, green and blue.
  EXPECT_EQ(ColorUtils::GetHexCodeFromRGB({1, 0.5f, 0, 0.1f}), "#FF7F00");
  // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72; the first three groups read little-endian.
  EXPECT_EQ(GuidUtils::CreateGuidFromString("abc").ToString(), "98500190-d23c-b04f-d696-3f7d28e17f72");
  EXPECT_EQ(GuidUtils::CreateGuidFromString("BuffSlowGuid"), GuidUtils::CreateGuidFromString("BuffSlowGuid"));
  EXPECT_NE(GuidUtils::CreateGuidFromString("BuffSlowGuid"), GuidUtils::CreateGuidFromString("PoisonSwamp"));
  EXPECT_THROW(GuidUtils::CreateGuidFromString(""), std::invalid_argument);
}

}  // namespace
}  // namespace emberwall
