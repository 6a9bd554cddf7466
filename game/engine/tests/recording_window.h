#pragma once

#include <functional>
#include <string>
#include <vector>

#include "window_services.h"

namespace velmora::testing {

// A window that writes every service call into a log, in order, as short text lines:
// "sound <file> async|sync", "tree", "score <text>", "flash r,g,b", "frame", "timer on|off",
// "cell <i>", "panels hidden", "start shown|hidden", "start focus", "offer <score>".
class RecordingWindow : public WindowServices {
 public:
  std::vector<std::string> log;
  std::int16_t tenthPlace = 0;
  bool soundOn = true;
  // Runs inside RedrawTree, as the real window runs its pending events there.
  std::function<void()> onRedrawTree;
  // Runs before any call is logged, with the line about to be logged.
  std::function<void(const std::string&)> onEvent;

  void PlaySoundFile(const char* file, SoundMode mode) override;
  void RedrawTree() override;
  void ShowScore(const std::string& text) override { Record("score " + text); }
  void SetFlashColour(Rgb colour) override;
  void DrawWindowFrame() override { Record("frame"); }
  void SetTimerEnabled(bool enabled) override { Record(enabled ? "timer on" : "timer off"); }
  void CellChanged(int index) override { Record("cell " + std::to_string(index)); }
  void HidePanels() override { Record("panels hidden"); }
  void SetStartButtonVisible(bool visible) override {
    Record(visible ? "start shown" : "start hidden");
  }
  void FocusStartButton() override { Record("start focus"); }
  std::int16_t TenthPlaceScore() override { return tenthPlace; }
  void OfferHighScore(const std::string& scoreText) override { Record("offer " + scoreText); }

  // The log without "cell" lines, which most tests do not care about.
  std::vector<std::string> Calls() const;
  // How many lines equal `line`.
  int Count(const std::string& line) const;

 private:
  void Record(const std::string& line);
};

}  // namespace velmora::testing
