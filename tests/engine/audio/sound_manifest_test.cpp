/*
 * Checks that a sound manifest survives a trip through JSON text and that bad input is refused
 * with a message that points at the cause. Entries come in through Add or Parse and are read back
 * with Sounds, Get or Find; the error tests look for a piece of the message rather than the whole
 * of it.
 */
#include "engine/audio/sound_manifest.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(SoundManifest, RoundTripsThroughJson) {
  SoundManifest manifest;
  manifest.Add({"wave_start", 1.1, false, Bus::kEffects});
  // Needs all its digits to come back equal, so the comparison below fails if ToJson rounds
  // seconds.
  manifest.Add({"battle", 54.857142857142854, true, Bus::kMusic});
  SoundManifest back = SoundManifest::Parse(manifest.ToJson(), "manifest.json");
  EXPECT_EQ(back.Sounds(), manifest.Sounds());
  EXPECT_EQ(back.Sounds()[0].id, "battle");  // kept in id order
  EXPECT_EQ(back.Get("battle").bus, Bus::kMusic);
  EXPECT_THROW(manifest.Add({"battle", 1, false, Bus::kMusic}), std::invalid_argument);
}

TEST(SoundManifest, MissingIdIsAnErrorNamingIt) {
  SoundManifest manifest;
  manifest.Add({"ui_coin_1", 0.3, false, Bus::kEffects});
  // Find answers null for an id it lacks, where Get throws.
  EXPECT_EQ(manifest.Find("ui_coin_9"), nullptr);
  try {
    manifest.Get("ui_coin_9");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("\"ui_coin_9\""), std::string::npos) << e.what();
  }
}

TEST(SoundManifest, BadEntriesNameTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Of two entries with the same id, the later one is named as the place of the error.
  const Case cases[] = {
      {"[1]", "m.json: top: expected an object"},
      {"{\"sounds\": [], \"extra\": 1}", "m.json: top:"},
      {"not json", "m.json: 1:1: expected a value"},
      {R"({"sounds": [{"id": "a", "seconds": 1, "loop": false}]})", "sounds[0]: missing field \"bus\""},
      {R"({"sounds": [{"id": "a", "seconds": 1, "loop": false, "bus": "sfx"}]})",
       "sounds[0]: \"bus\" must be"},
      {R"({"sounds": [{"id": "a", "seconds": 0, "loop": false, "bus": "music"}]})",
       "sounds[0]: \"seconds\" must be a positive number"},
      {R"({"sounds": [{"id": "a", "seconds": 1, "loop": 1, "bus": "music"}]})",
       "\"loop\" must be true or false"},
      {R"({"sounds": [{"id": "a", "seconds": 1, "loop": true, "bus": "music", "gain": 2}]})",
       "sounds[0]: unknown field \"gain\""},
      {R"({"sounds": [{"id": "a", "seconds": 1, "loop": true, "bus": "music"},
                      {"id": "a", "seconds": 2, "loop": true, "bus": "music"}]})",
       "sounds[1]: sound \"a\" is listed twice"},
  };
  for (const Case& c : cases) {
    try {
      // Add refuses a duplicate with invalid_argument, which the handler below would not catch, so
      // Parse has to report it as a runtime_error.
      SoundManifest::Parse(c.json, "m.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ember
