#pragma once

#include <array>

namespace velmora::sounds {

// The game's seven cue sounds, "sounds\soundN.wav" for N = index + 1. Each is a short tune of
// plucked notes; the blocker (5) and game-over (7) cues hold the game while they play, so they stay
// well under a second.
inline constexpr int kSampleRate = 22050;  // 16-bit mono PCM

struct Note {
  int semitone;   // from A4 (440 Hz)
  double startS;  // from the start of the cue
  double lengthS; // until the note has died away
};

struct Cue {
  double lengthS;
  std::array<Note, 5> notes;  // unused places have length 0
};

inline constexpr std::array<Cue, 7> kCues{{
    // 1, program start: a rising major arpeggio up to the octave.
    {0.80, {{{3, 0.00, 0.35}, {7, 0.12, 0.35}, {10, 0.24, 0.35}, {15, 0.36, 0.44}}}},
    // 2, new cells placed: two soft quick notes up a fourth.
    {0.26, {{{10, 0.00, 0.14}, {15, 0.09, 0.17}}}},
    // 3, a band: a bright rising third.
    {0.38, {{{19, 0.00, 0.20}, {22, 0.10, 0.28}}}},
    // 4, a square: a quick five-note arpeggio ending on a long top note.
    {0.72, {{{3, 0.00, 0.30}, {7, 0.06, 0.30}, {10, 0.12, 0.30}, {15, 0.18, 0.40}, {19, 0.24, 0.48}}}},
    // 5, a blocker appeared: two low notes falling a fifth.
    {0.50, {{{0, 0.00, 0.24}, {-7, 0.18, 0.32}}}},
    // 6, the high score list: a fifth struck together like a small bell.
    {0.60, {{{17, 0.00, 0.60}, {24, 0.00, 0.45}}}},
    // 7, game over: a falling arpeggio to the low tonic.
    {0.95, {{{-2, 0.00, 0.28}, {-5, 0.18, 0.28}, {-9, 0.36, 0.28}, {-14, 0.54, 0.41}}}},
}};

inline constexpr int SampleCount(const Cue& cue) {
  return static_cast<int>(cue.lengthS * kSampleRate + 0.5);
}

}  // namespace velmora::sounds
