#pragma once

#include <cstdint>
#include <string>

#include "cell.h"

namespace velmora {

// Flags of PlaySoundFile: asynchronous returns at once, synchronous when the sound has ended.
enum class SoundMode : std::uint8_t { Synchronous = 0, Asynchronous = 1 };

namespace sounds {
inline constexpr const char* kNewCells = "sounds\\sound2.wav";  // also a game start
inline constexpr const char* kBand = "sounds\\sound3.wav";
inline constexpr const char* kSquare = "sounds\\sound4.wav";
inline constexpr const char* kBlocker = "sounds\\sound5.wav";
inline constexpr const char* kGameOver = "sounds\\sound7.wav";
}  // namespace sounds

inline constexpr Rgb kFlashColour{240, 240, 70};
inline constexpr Rgb kAfterFlashColour{0, 127, 0};

// Everything the engine asks of the window. The engine reports; the window shows.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual void PlaySoundFile(const char* file, SoundMode mode) = 0;
  // May process the window's pending events once before drawing, so another engine handler can
  // run inside this call.
  virtual void RedrawTree() = 0;
  virtual void ShowScore(const std::string& text) = 0;
  // Background of the window and of the title label.
  virtual void SetFlashColour(Rgb colour) = 0;
  virtual void DrawWindowFrame() = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  // A cell's picture, tag, draggable or enabled state changed.
  virtual void CellChanged(int index) = 0;
  // Hides the rules and the information panels.
  virtual void HidePanels() = 0;
  virtual void SetStartButtonVisible(bool visible) = 0;
  virtual void FocusStartButton() = 0;
  // The score of the tenth place of the high score list, read at start-up.
  virtual std::int16_t TenthPlaceScore() = 0;
  // Writes the score into the list's spare row and shows the name prompt, not modal.
  virtual void OfferHighScore(const std::string& scoreText) = 0;
};

}  // namespace velmora
