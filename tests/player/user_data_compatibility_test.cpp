/*
 * Turns whole players into save text and back and holds the text to the byte. Most tests give Read
 * a short text with one peculiarity and look at the player that comes out; others start from a
 * player with each section filled, write it, and compare with sample files. Reading has three
 * outcomes: a player, possibly marked as changed because something was repaired; no player for an
 * empty text; or an exception that names the place. A change of the written form has to keep the
 * older sample loading as the same player.
 */
#include "player/user_data_compatibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/data/json.h"
#include "foundation/time_manager_utc.h"
#include "player/meta_rules.h"
#include "player/save_fixture.h"
#include "player/user_data.h"
#include "player/user_resource_data.h"

namespace emberwall {
namespace {

using testing::EverySectionFilled;
using testing::UseSmallCampaign;

// A clock that stands still one hour into the given UTC day. Loading may look at the date, and a
// real clock would make the saved bytes differ from one run to the next.
std::shared_ptr<ember::ManualUtcClock> ClockOnDay(int day) {
  return std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(day).ticks +
                                                 3600 * TimeSpan::kTicksPerSecond);
}

// Members are built from top to bottom and destroyed in reverse, so the small campaign is in place
// before the engine starts and outlasts it.
struct SaveTest : ::testing::Test {
  UseSmallCampaign campaign;
  ember::Engine engine{{.seed = 1, .utc = ClockOnDay(20'402)}};
};

// The file name is used in error messages and opens nothing. The refusal test below looks for it
// in them.
UserDataDeserializeResult Read(std::string_view text) {
  return UserDataCompatibility::DeserializeWithResult(text, "userdata.json");
}

// Opened as binary so that the bytes can be compared exactly. A file that cannot be opened gives
// an empty text here, not an error, which then reads as no player.
std::string ReadSaveFile(const std::string& name) {
  std::ifstream file(std::string(EMBERWALL_TEST_SAVES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// every_section.json is the same player as builds wrote it before observable values were written whole; it
// stays as it was, the proof that such saves still load. The current form's sample is beside it.
constexpr const char* kSample = "every_section_observable_form.json";

// Checks three things in turn: writing, reading and writing gives the same text; the text equals
// the stored sample; and the sample itself survives a reading. The second catches a change that
// the round trip would hide, such as a key renamed in both directions.
TEST_F(SaveTest, EverySectionSurvivesWriteReadWriteByteForByte) {
  std::string written = UserDataCompatibility::Serialize(*EverySectionFilled());
  // The sample is written before it is read back below, so in a run with this variable set the
  // comparison with it cannot fail. It says something again in the next run without it.
  if (std::getenv("EMBERWALL_REWRITE_SAVES")) {
    // After a deliberate change of the form: writes the sample anew.
    std::ofstream(std::string(EMBERWALL_TEST_SAVES) + "/" + kSample, std::ios::binary) << written;
  }
  UserDataDeserializeResult read = Read(written);
  ASSERT_TRUE(read.Data);
  // Changed must stay false for a file just written. If it did not, loading an intact save would
  // count as a repair.
  EXPECT_FALSE(read.Changed) << "a file of this build needs no repair";
  EXPECT_EQ(UserDataCompatibility::Serialize(*read.Data), written);
  // The shipped sample is what this build writes: a change of the form shows here first.
  std::string sample = ReadSaveFile(kSample);
  EXPECT_EQ(written, sample);
  EXPECT_EQ(UserDataCompatibility::Serialize(*Read(sample).Data), sample);
  EXPECT_EQ(written.find('\n'), std::string::npos) << "one line";
}

TEST_F(SaveTest, ASaveOfEarlierBuildsLoadsAsTheSamePlayer) {
  UserDataDeserializeResult read = Read(ReadSaveFile("every_section.json"));
  ASSERT_TRUE(read.Data);
  EXPECT_FALSE(read.Changed) << "plain observable values are no damage";
  // Compared with the newer sample and not with its own text: the old plain values are read, and
  // the same player is then written in the current form.
  EXPECT_EQ(UserDataCompatibility::Serialize(*read.Data), ReadSaveFile(kSample));
}

// Keeps the members in the order of the text, so comparing with a list checks the order along with
// the names.
std::vector<std::string> KeysOf(const ember::Json& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.AsObject()) keys.push_back(member.first);
  return keys;
}

TEST_F(SaveTest, ObservablesAreWrittenWholeAndItemsCarryTheirStackKey) {
  auto data = EverySectionFilled();
  // One setting gets an observer and its neighbour gets none, so HasObservers must come out true
  // for one and false for the other. The subscription has to precede Serialize, which records the
  // state at that moment.
  data->SettingData->soundFxSetting.Subscribe(ember::Lifetime::Static(), [](bool) {});
  ember::Json json = ember::ParseJson(UserDataCompatibility::Serialize(*data), "userdata.json");
  const ember::Json& settings = *json.Find("SettingData");
  const ember::Json& music = *settings.Find("musicSetting");
  EXPECT_EQ(KeysOf(music),
            (std::vector<std::string>{"EqualityComparer", "CurrentValue", "HasObservers", "IsCompleted",
                                      "IsDisposed", "IsCompletedOrDisposed", "Value"}));
  // The comparer is written as an object holding its type name and nothing else.
  EXPECT_EQ(KeysOf(*music.Find("EqualityComparer")), (std::vector<std::string>{"$type"}));
  // False is the telling value here, since a new player's music is on. Value and CurrentValue
  // repeat the same state and must agree.
  EXPECT_FALSE(music.Find("Value")->AsBool());
  EXPECT_FALSE(music.Find("CurrentValue")->AsBool());
  EXPECT_FALSE(music.Find("HasObservers")->AsBool());
  EXPECT_TRUE(settings.Find("soundFxSetting")->Find("HasObservers")->AsBool());

  // The positions used below, 0 for gold and 3 for the essence, are those of the filled sample; a
  // reordering there would move them.
  const ember::Json& items = *json.Find("ResourceData")->Find("gameResources");
  const ember::Json& gold = items.AsArray()[0];
  EXPECT_EQ(KeysOf(gold), (std::vector<std::string>{"ResourceType", "Amount", "StackKey"}));
  EXPECT_EQ(gold.Find("StackKey")->AsString(), "RES:Gold");
  // The amount is an observable too, so the number itself lies one level deeper, under Value.
  EXPECT_EQ(ember::WriteJsonText(*gold.Find("Amount")->Find("Value")), R"({"v":1.5,"m":2})");
  const ember::Json& essence = items.AsArray()[3];
  EXPECT_EQ(KeysOf(essence),
            (std::vector<std::string>{"$type", "ElementType", "ResourceType", "Amount", "StackKey"}))
      << "the class's own members before its base's";
  // The element is stored as its number, 3, while the stack key spells it out as Ice. Both come
  // from the same field.
  EXPECT_EQ(essence.Find("ElementType")->Find("Value")->AsInt(), 3);
  EXPECT_EQ(essence.Find("StackKey")->AsString(), "ESSENCE:Ice");
}

TEST_F(SaveTest, AnObservableIsReadFromItsValueAlone) {
  // Each member tries another mismatch: CurrentValue contradicts Value, one observable has no
  // Value at all, one spells it in lower case, and the essence has a StackKey that does not fit
  // its element. The last resource uses the old plain form beside them.
  auto read = Read(
      R"({"Version":1,"SettingData":{"musicSetting":{"EqualityComparer":{"$type":"Unheard, Of"},)"
      R"("CurrentValue":true,"HasObservers":true,"Value":false},"vibrationSetting":{"IsDisposed":true},)"
      R"("languageSetting":{"value":2}},"ResourceData":{"gameResources":[{"$type":"GameResourceEssence, GameScripts",)"
      R"("ElementType":{"Value":4},"ResourceType":{"Value":21},"Amount":{"Value":{"v":6.0,"m":0}},)"
      R"("StackKey":"RES:None"},{"ResourceType":1,"Amount":{"v":2.0,"m":0}}]}})");
  ASSERT_TRUE(read.Data);
  const UserSettingData& settings = *read.Data->SettingData;
  EXPECT_FALSE(settings.musicSetting.Value()) << "\"Value\" holds it; the other members are ignored";
  EXPECT_TRUE(settings.vibrationSetting.Value()) << "an observable without \"Value\" keeps the default";
  EXPECT_EQ(settings.languageSetting.Value(), ELanguage::Japanese) << "keys match ignoring case";
  const GameResourceList& items = read.Data->ResourceData->gameResources;
  // Looked up by kind, so the check does not rely on where the loaded list puts the item.
  auto essence = std::find_if(items.begin(), items.end(), [](const GameResourcePtr& item) {
    return item->IsType(EResourceType::Essence);
  });
  ASSERT_NE(essence, items.end());
  auto* typed = dynamic_cast<const GameResourceEssence*>(essence->get());
  ASSERT_TRUE(typed);
  // The element's 4 decides. The key is worked out from it when asked for, so the RES:None in the
  // text has no effect.
  EXPECT_EQ(typed->ElementType.Value(), EssenceElementType::Dark);
  EXPECT_EQ(typed->StackKey(), "ESSENCE:Dark") << "the written key is not read back";
  EXPECT_EQ(read.Data->ResourceData->GetGameResource(EResourceType::Gold)->GetAmount(), BigNumber(2))
      << "a plain value in the same file";
}

TEST_F(SaveTest, TicksAndTheirTextSurviveExactly) {
  auto data = EverySectionFilled();
  // The largest 64-bit value cannot be held by a double, which would round it up to 2^63. It
  // survives only if the number is read and written as an integer from end to end.
  data->TimeOutData->lastLoginUtcTicks.Set(INT64_MAX);
  auto read = Read(UserDataCompatibility::Serialize(*data)).Data;
  EXPECT_EQ(read->TimeOutData->lastLoginUtcTicks.Value(), INT64_MAX);
  EXPECT_EQ(read->LastModifiedUtc, 1'767'225'600);
}

// With no sections in the text, loading has to build them, and it reports that as a change. The
// new campaign has one chapter, number 0, with its sub-chapter 1 open to play.
TEST_F(SaveTest, AFileOfOnlyAVersionIsACompleteNewPlayer) {
  UserDataDeserializeResult read = Read(R"({"Version":0})");
  ASSERT_TRUE(read.Data);
  EXPECT_TRUE(read.Changed);
  EXPECT_EQ(read.Data->Version, 1);
  const UserCampaignData& campaign = *read.Data->CampaignData;
  ASSERT_EQ(campaign.UserChapterDataList.size(), 1u);
  EXPECT_EQ(campaign.ChapterId->Value(), 0);
  EXPECT_EQ(campaign.GetSubCampaignChapterData(0, 1)->status, EObjectStatus::Unlocked);
  EXPECT_TRUE(read.Data->SettingData->musicSetting.Value());
  // A version below zero is lifted to the current one just like 0, and is not refused.
  EXPECT_EQ(Read(R"({"Version":-4})").Data->Version, 1);
}

// Null is tolerated where an object belongs: a section is built anew, a list entry is removed. The
// relay list goes from three entries to one, and the surviving pack keeps its count of 2.
TEST_F(SaveTest, ANullSectionIsMadeAfreshAndNullListEntriesAreDropped) {
  auto read = Read(
      R"({"Version":1,"CampaignData":null,"RelayPackData":{"packs":[null,{"id":"a","claimCount":2},null]},)"
      R"("PrivilegePackData":{"packs":[null]}})");
  ASSERT_TRUE(read.Data);
  EXPECT_TRUE(read.Changed);
  ASSERT_TRUE(read.Data->CampaignData);
  EXPECT_TRUE(read.Data->CampaignData->HasUnlockedChapter(0));
  ASSERT_EQ(read.Data->RelayPackData->packs.size(), 1u);
  EXPECT_EQ(read.Data->RelayPackData->GetClaimCount("a"), 2);
  EXPECT_TRUE(read.Data->PrivilegePackData->packs.empty());
}

// Chapter 1 is left out of the list on purpose of the count: two entries would suggest chapter 1
// as the newest, but the highest recorded id, 2, is the answer. The selected chapter follows it.
TEST_F(SaveTest, ACampaignWithoutItsNewestChapterTakesTheHighestRecorded) {
  auto read =
      Read(R"({"Version":1,"CampaignData":{"UserChapterDataList":[{"id":0,"status":2,"subChapters":[]},)"
           R"({"id":2,"status":2,"subChapters":[]}]}})");
  EXPECT_EQ(read.Data->CampaignData->ChapterId->Value(), 2);
  EXPECT_EQ(read.Data->CampaignData->SelectedChapter->Value(), 2);
}

TEST_F(SaveTest, ASectionUnderItsKeyInAnotherCaseIsKeptAsRead) {
  // A new player's wallet and settings are what must not be laid over the ones read.
  MetaRules saved = MetaRules::Current();
  // The starting amounts differ from the saved ones, 2000 against 44 gold and 100 against 285
  // gems, so a wallet that was replaced or added to would show in the numbers.
  MetaRules::Current().startingResources = {
      std::make_shared<GameResource>(EResourceType::Gold, BigNumber(2000)),
      std::make_shared<GameResource>(EResourceType::Gem, BigNumber(100))};
  auto read =
      Read(R"({"Version":1,"resourceData":{"gameResources":[{"ResourceType":1,"Amount":{"v":44.0,"m":0}},)"
           R"({"ResourceType":2,"Amount":{"v":285.0,"m":0}}]},"timeoutdata":{"lastLoginUtcTicks":5},)"
           R"("userlogindata":{"firstLoginDayIndex":7,"loginDayIndexList":[7]},)"
           R"("settingdata":{"musicSetting":false}})");
  // The rules are shared with the other tests, so they go back right after the read and before the
  // checks, where a failed assertion could leave the test early.
  MetaRules::Current() = saved;
  UserResourceData& wallet = *read.Data->ResourceData;
  // If the section were missed because of its spelling, a starting wallet would be built, or its
  // gold and gems added as further entries. Two entries mean neither happened.
  EXPECT_EQ(wallet.gameResources.size(), 2u) << "nothing appended";
  EXPECT_EQ(wallet.GetGameResource(EResourceType::Gold)->GetAmount().ToDouble(), 44);
  EXPECT_EQ(wallet.GetGameResource(EResourceType::Gem)->GetAmount().ToDouble(), 285);
  EXPECT_EQ(read.Data->TimeOutData->lastLoginUtcTicks.Value(), 5);
  EXPECT_EQ(read.Data->UserLoginData->firstLoginDayIndex, 7);
  EXPECT_FALSE(read.Data->SettingData->musicSetting.Value());
}

// A type name counts when it is the first key of its object. Here it comes second, so the unknown
// class is passed over like any other unknown key; in first place a wrong type is refused, as the
// next test shows.
TEST_F(SaveTest, UnknownKeysAreIgnoredAndTypeOnlyCountsFirst) {
  auto read =
      Read(R"({"Version":1,"FutureSection":{"x":1},"SettingData":{"musicSetting":false,"$type":"Nope"}})");
  EXPECT_FALSE(read.Data->SettingData->musicSetting.Value());
}

// Damage is never repaired by guessing: reading throws, and the message gives the path down to the
// member or the position in the text. Note the null among the day numbers, which is refused,
// whereas a null among packs is dropped; a number has no object to leave out.
TEST_F(SaveTest, DamagedFilesAreRefusedNamingTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Five thousand open brackets and no end. The reader must refuse such depth with an ordinary
  // error and not use up the stack by following it.
  std::string deep(5000, '[');
  const Case cases[] = {
      {"[]", "Failed at stage 'Parsing JSON'"},
      {R"({"Version":1,"SettingData":{"musicSetting":tr)", "userdata.json: 1:"},
      {R"({"Version":"one"})", "userdata.json: Version: expected an integer"},
      {R"({"Version":1,"SettingData":{"languageSetting":9}})",
       "SettingData.languageSetting: expected the number"},
      {R"({"Version":1,"SettingData":{"languageSetting":{"Value":"Korean"}}})",
       "SettingData.languageSetting.Value: expected the number"},
      {R"({"Version":1,"TimeOutData":{"lastLoginUtcTicks":1.5e400}})", "userdata.json"},
      {R"({"Version":1,"SettingData":{"$type":"UserData"}})", "expected a kind of UserSettingData"},
      {R"({"Version":1,"UserLoginData":{"loginDayIndexList":[1,null]}})",
       "loginDayIndexList[1]: expected an integer"},
      {R"({"Version":1} {})", "userdata.json"},
      {deep, "userdata.json"},
  };
  // A case passes when the expected words occur somewhere in the message, so the rest of the
  // wording is free to change. The texts are cut to 80 characters in the output because of the
  // long one.
  for (const Case& c : cases) {
    try {
      Read(c.text);
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << "\n  for: " << c.text.substr(0, 80);
    }
  }
  EXPECT_FALSE(Read("").Data) << "an empty file is a new player, not a failure";
}

TEST_F(SaveTest, ATextThatIsNoUtf8IsWrittenReadably) {
  auto data = EverySectionFilled();
  // Six bytes: "pass", then 0xFF, which UTF-8 never uses, and 0xC3, which begins a two-byte
  // character that does not follow.
  data->LoginPassData->GetOrCreatePass(std::string("pass\xff\xc3", 6));
  std::string written = UserDataCompatibility::Serialize(*data);
  auto read = Read(written).Data;
  ASSERT_TRUE(read);
  // Each bad byte has become the replacement character, the bytes EF BF BD. The id is therefore
  // not the original one after loading, and the pass is found under the new spelling.
  EXPECT_TRUE(read->LoginPassData->GetPass("pass\xef\xbf\xbd\xef\xbf\xbd"));
}

// The call may be made repeatedly on a live player. Three calls in a row must leave the saved text
// as it was; a section set to null is then made again.
TEST_F(SaveTest, EnsureRuntimeDataKeepsProgressAndRemakesMissingSections) {
  auto data = EverySectionFilled();
  std::string before = UserDataCompatibility::Serialize(*data);
  for (int i = 0; i < 3; ++i) data->EnsureRuntimeData();
  EXPECT_EQ(UserDataCompatibility::Serialize(*data), before);
  data->CampaignData = nullptr;
  data->EnsureRuntimeData();
  ASSERT_TRUE(data->CampaignData);
}

}  // namespace
}  // namespace emberwall
