#include "sound_player.h"

#include <windows.h>
#include <mmsystem.h>

namespace velmora::window {

SoundPlayer::SoundPlayer() : play_(&sndPlaySoundA) {}

void SoundPlayer::Play(const char* file, SoundMode mode) const {
  // The flags are SoundMode's values: 0 waits for the end, 1 (SND_ASYNC) returns at once.
  if (soundOn_) play_(file, static_cast<unsigned>(mode));
}

const char* SoundPlayer::Toggle() {
  soundOn_ = !soundOn_;
  // Switched back on, the mnemonic moves to the E: the caption differs from the start caption.
  return soundOn_ ? "&Eliminer le son" : "&Son";
}

}  // namespace velmora::window
