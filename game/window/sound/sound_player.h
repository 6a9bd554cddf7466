#pragma once

#include "engine/window_services.h"

namespace velmora::window {

// The cue sounds of the game and the menu item that switches them off and on.
class SoundPlayer {
 public:
  // The menu item's caption while sound is on, as the program starts.
  static constexpr const char* kStartCaption = "E&liminer le son";
  // winmm's sndPlaySoundA, or a stand-in that records the calls.
  using PlayFunction = int(__stdcall*)(const char* file, unsigned flags);

  SoundPlayer();
  explicit SoundPlayer(PlayFunction play) : play_(play) {}

  // Plays `file` (a WAV path) when sound is on; Synchronous returns once the sound has ended.
  // A missing file plays the system's default sound.
  void Play(const char* file, SoundMode mode) const;
  // Switches sound off or on and returns the menu item's new caption.
  const char* Toggle();
  bool on() const { return soundOn_; }

 private:
  PlayFunction play_;
  bool soundOn_ = true;
};

}  // namespace velmora::window
