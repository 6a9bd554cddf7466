#include "sound_player.h"

#include <windows.h>
#include <mmsystem.h>

namespace velmora::window {

void SoundPlayer::Play(const char* file, SoundMode mode) const {
  if (soundOn_) {
    sndPlaySoundA(file, static_cast<UINT>(mode));
  }
}

const char* SoundPlayer::Toggle() {
  soundOn_ = !soundOn_;
  return soundOn_ ? kStartCaption : "&Son";
}

}  // namespace velmora::window
