/*
 * Runs a SoundPlayer through a table of plays and toggles, checking after each step whether sound
 * is on. At the end it checks which files reached the player's play function, and with which
 * flags. Toggle returns the button's new caption. Plays made while sound is off never reach the
 * function.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sound_player.h"

namespace velmora::window {
namespace {

// Filled by RecordPlay in call order. It outlives a single test, so the test clears it before use.
std::vector<std::pair<std::string, unsigned>> played;

// Logs the file and flags of each play the player passes on, and returns 1 for every call.
int __stdcall RecordPlay(const char* file, unsigned flags) {
  played.emplace_back(file, flags);
  return 1;
}

TEST(SoundPlayer, PlaysOnlyWhileOnWithTheModesFlagsAndTogglesTheCaptions) {
  // Each step: toggle (caption expected) or play a file (played only while on).
  struct Step {
    bool toggle;
    const char* fileOrCaption;
    SoundMode mode;
    bool onAfter;
  };
  const Step steps[] = {
      {false, "sounds\\sound1.wav", SoundMode::Asynchronous, true},
      {false, "sounds\\sound5.wav", SoundMode::Synchronous, true},
      {true, "&Son", {}, false},
      {false, "sounds\\sound3.wav", SoundMode::Asynchronous, false},
      {false, "sounds\\sound7.wav", SoundMode::Synchronous, false},
      {true, "&Eliminer le son", {}, true},
      {false, "sounds\\sound7.wav", SoundMode::Synchronous, true},
      {true, "&Son", {}, false},
  };
  played.clear();
  SoundPlayer player(&RecordPlay);
  EXPECT_TRUE(player.on());
  EXPECT_STREQ(SoundPlayer::kStartCaption, "E&liminer le son");
  for (const Step& step : steps) {
    if (step.toggle) {
      EXPECT_STREQ(player.Toggle(), step.fileOrCaption);
    } else {
      player.Play(step.fileOrCaption, step.mode);
    }
    EXPECT_EQ(player.on(), step.onAfter) << step.fileOrCaption;
  }
  // Asynchronous arrives as flag 1 and Synchronous as 0. Sound3 and the first sound7 are absent
  // because they came while sound was off.
  const std::vector<std::pair<std::string, unsigned>> expected{
      {"sounds\\sound1.wav", 1}, {"sounds\\sound5.wav", 0}, {"sounds\\sound7.wav", 0}};
  EXPECT_EQ(played, expected);
}

}  // namespace
}  // namespace velmora::window
