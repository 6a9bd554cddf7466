/*
 * Measures a Windows-1252 licence's lines in the columns an edit control gives them, and breaks
 * over-long lines at spaces. Lines are split only on CR LF. Width counts each byte as one column
 * and moves a tab to the next multiple of 8. LicenceWidthWarning counts the lines wider than
 * kLicenceFieldCharacters, either as given or, when wrapping, after WrapLicence, so that only
 * unbreakable words still count. WrapLicence keeps cutting a line until the rest fits or has no
 * space left to cut at.
 */
#include "licence_width.h"

#include <algorithm>
#include <vector>

namespace zendrix::pack {
namespace {

constexpr std::size_t kTabWidth = 8;  // the edit control's default tab stops, in characters

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A lone CR or LF stays inside a line and counts as a column. A text ending in CR LF yields a
  // last, empty line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The columns `line` takes, a tab reaching the next tab stop.
std::size_t Width(const std::string& line) {
  std::size_t width = 0;
  // For "ab\tc", "ab" makes 2, the tab moves to (2/8+1)*8 = 8, and "c" makes 9.
  for (const char c : line) width = c == '\t' ? (width / kTabWidth + 1) * kTabWidth : width + 1;
  return width;
}

// The widest line `line` leaves, wrapped or not.
std::size_t WidestPart(const std::string& line, bool wrapping) {
  if (!wrapping) return Width(line);
  std::size_t widest = 0;
  for (const std::string& part : SplitLines(WrapLicence(line))) widest = std::max(widest, Width(part));
  return widest;
}

}  // namespace

std::string LicenceWidthWarning(const std::string& licence, bool wrapping) {
  std::size_t wide = 0;
  std::size_t firstLine = 0, firstWidth = 0;
  const std::vector<std::string> lines = SplitLines(licence);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t width = WidestPart(lines[i], wrapping);
    if (width <= kLicenceFieldCharacters) continue;
    // Only the first wide line is reported by number and width; the others are only counted.
    if (wide++ == 0) firstLine = i + 1, firstWidth = width;
  }
  if (wide == 0) return {};
  const std::string field = std::to_string(kLicenceFieldCharacters);
  return std::to_string(wide) + " licence line(s) are wider than the installer's licence field, " +
         "which shows about " + field + " characters and does not wrap (line " +
         std::to_string(firstLine) + " has " + std::to_string(firstWidth) +
         (wrapping ? " in one word" : "") + "): the user must scroll sideways to read them; " +
         (wrapping ? "shorten the words longer than " + field + " characters"
                   : "break the lines at " + field + " characters or pass --wrap-licence");
}

std::string WrapLicence(const std::string& licence) {
  std::string out;
  const std::vector<std::string> lines = SplitLines(licence);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 0) out += "\r\n";
    std::string rest = lines[i];
    while (Width(rest) > kLicenceFieldCharacters) {
      // The last space after a word that keeps the line within the field, else the first.
      std::size_t cut = std::string::npos;
      // The search starts at 1, so at-1 is always valid. A space right after another space is
      // skipped, so a run of spaces is cut at its first.
      for (std::size_t at = rest.find(' ', 1); at != std::string::npos; at = rest.find(' ', at + 1)) {
        if (rest[at - 1] == ' ') continue;
        const bool fits = Width(rest.substr(0, at)) <= kLicenceFieldCharacters;
        // When even the first space does not fit, it becomes the cut anyway. The line then breaks
        // after its first word, which keeps a line of its own.
        if (fits || cut == std::string::npos) cut = at;
        if (!fits) break;
      }
      if (cut == std::string::npos) break;  // one word: it keeps its line
      // Spaces after the cut are dropped so the next line starts with a word. Trailing spaces
      // leave an empty rest and no extra line break.
      const std::size_t next = rest.find_first_not_of(' ', cut);
      out += rest.substr(0, cut);
      rest = next == std::string::npos ? std::string() : rest.substr(next);
      if (!rest.empty()) out += "\r\n";
    }
    out += rest;
  }
  return out;
}

}  // namespace zendrix::pack
