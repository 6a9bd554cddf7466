#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora::window {

// The high score windows of the game: the list (Form2), the name prompt (Form3) and the reset
// question (Form4). They are created hidden with the main window and only hidden when dismissed.
class ScoreWindows {
 public:
  // Plays a sound file without waiting, when the player has sound switched on.
  using PlaySoundAsync = std::function<void(const char* file)>;

  virtual ~ScoreWindows() = default;

  // Creates the three windows hidden, owned by `mainWindow` (none: unowned); each draws its
  // one-pixel frame. Null when creation fails.
  static std::unique_ptr<ScoreWindows> Load(HINSTANCE instance, HWND mainWindow,
                                            PlaySoundAsync playSound);

  // Reads the tenth place's score from the high score file (start-up only).
  virtual std::int16_t ReadTenthPlaceScore() = 0;
  // "Indiquer &score": plays the list sound and shows the list.
  virtual void ShowList() = 0;
  // "&Renouveler score": asks whether the list should be emptied.
  virtual void AskReset() = 0;
  // The game ended with a score above the tenth place: asks for the player's name.
  virtual void OfferEntry(const std::string& scoreText) = 0;
};

}  // namespace velmora::window
