// Temporary: no list, no prompt, threshold 0. Replaced by the high score windows.
#include "score_windows.h"

namespace velmora::window {
namespace {
class NoScoreWindows final : public ScoreWindows {
 public:
  std::int16_t ReadTenthPlaceScore() override { return 0; }
  void ShowList() override {}
  void AskReset() override {}
  void OfferEntry(const std::string&) override {}
};
}  // namespace

std::unique_ptr<ScoreWindows> ScoreWindows::Load(HINSTANCE, HWND, PlaySoundAsync) {
  return std::make_unique<NoScoreWindows>();
}
}  // namespace velmora::window
