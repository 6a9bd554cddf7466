/*
 * Reads the section names an INF text declares and lists the install sections the stub has run, in
 * their running order. `create` compares the two for its warnings about missing sections.
 */
#include "inf_sections.h"

#include <sstream>

#include "input_files.h"

namespace zendrix::pack {
namespace {

std::string Utf16LittleEndianToBytes(const std::string& text) {
  std::string bytes;
  // Starts after the two-byte mark. A unit whose high byte is zero keeps its low byte; any other
  // unit becomes '?'.
  for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
    bytes += text[i + 1] == '\0' ? text[i] : '?';  // section names that matter are ASCII
  }
  return bytes;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

std::set<std::string> InfSectionNames(const std::string& text) {
  const bool utf16 = text.rfind("\xFF\xFE", 0) == 0;
  const bool utf8 = text.rfind("\xEF\xBB\xBF", 0) == 0;
  std::istringstream lines(utf16 ? Utf16LittleEndianToBytes(text) : utf8 ? text.substr(3) : text);
  std::set<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    // A ';' ends the line wherever it stands. getline leaves the CR of a CR LF end in place, but
    // only the text before ']' is kept, so "[Version]\r" still yields Version.
    line = Trimmed(line.substr(0, line.find(';')));
    const auto end = line.find(']');
    if (line.empty() || line[0] != '[' || end == std::string::npos) continue;
    names.insert(FoldCase(Trimmed(line.substr(1, end - 1))));
  }
  return names;
}

std::vector<InstallSection> SectionsTheInstallerRuns(bool advpack) {
  if (!advpack) {
    return {{"DefaultInstall",
             "InstallHinfSection runs it, through setupapi or, on Windows 95, 98 and Me, setupx"}};
  }
  return {{"DefaultInstall2.ntx86", "advpack runs it first on Windows NT, 2000, XP and later and under Wine"},
          {"DefaultInstall2", "advpack runs it first on Windows 95, 98 and Me"},
          {"DefaultInstallX", "advpack runs it second, on every system"}};
}

}  // namespace zendrix::pack
