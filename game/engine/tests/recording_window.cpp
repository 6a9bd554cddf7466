/*
 * Turns each window call into a text line through Record. Record hands the line to onEvent first
 * and only then appends it to the log, so a hook sees the game before the line is logged.
 */
#include "recording_window.h"

#include <algorithm>

namespace velmora::testing {

void RecordingWindow::Record(const std::string& line) {
  if (onEvent) onEvent(line);
  log.push_back(line);
}

void RecordingWindow::PlaySoundFile(const char* file, SoundMode mode) {
  // With sound off nothing is logged, so a silent run differs only by its missing sound lines.
  if (!soundOn) return;
  Record(std::string("sound ") + file + (mode == SoundMode::Asynchronous ? " async" : " sync"));
}

void RecordingWindow::RedrawTree() {
  Record("tree");
  if (onRedrawTree) {
    // The hook is moved out and cleared before it is called, so a hook that sets onRedrawTree
    // again does not run twice.
    auto pending = std::move(onRedrawTree);  // the pending events run once
    onRedrawTree = nullptr;
    pending();
  }
}

void RecordingWindow::SetFlashColour(Rgb colour) {
  Record("flash " + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
         std::to_string(colour.b));
}

std::vector<std::string> RecordingWindow::Calls() const {
  std::vector<std::string> calls;
  // rfind with position 0 is a prefix test, so it drops exactly the lines that start with "cell ".
  std::copy_if(log.begin(), log.end(), std::back_inserter(calls),
               [](const std::string& line) { return line.rfind("cell ", 0) != 0; });
  return calls;
}

int RecordingWindow::Count(const std::string& line) const {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace velmora::testing
