#include "glob_match.h"

namespace zendrix::pack {
namespace {

// Whether the class opening at pattern[at] ("[") holds `c`; `end` receives the index after "]".
// A "[" without its "]" is an ordinary character, as fnmatch has it.
bool ClassHolds(std::string_view pattern, std::size_t at, char c, std::size_t& end) {
  std::size_t i = at + 1;
  const bool negated = i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^');
  if (negated) ++i;
  bool held = false;
  for (bool first = true; i < pattern.size() && (first || pattern[i] != ']'); first = false) {
    if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
      held = held || (pattern[i] <= c && c <= pattern[i + 2]);
      i += 3;
    } else {
      held = held || pattern[i] == c;
      ++i;
    }
  }
  if (i >= pattern.size()) {
    end = at + 1;
    return c == '[';
  }
  end = i + 1;
  return held != negated;
}

}  // namespace

bool GlobMatches(std::string_view pattern, std::string_view name) {
  // Backtracking to the last star suffices: each star may only grow the run it matches.
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    std::size_t next = 0;
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
      continue;
    }
    if (p < pattern.size() &&
        (pattern[p] == '?' || (pattern[p] == '[' ? ClassHolds(pattern, p, name[n], next)
                                                  : pattern[p] == name[n]))) {
      p = pattern[p] == '[' ? next : p + 1;
      ++n;
      continue;
    }
    if (starP == std::string_view::npos) return false;
    p = starP + 1;
    n = ++starN;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace zendrix::pack
