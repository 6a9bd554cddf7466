// What `create` knows of an INF file: the sections it declares, and the install sections the
// installer's entry point has the system's INF installer run.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace zendrix::pack {

// The names of the sections `text` declares ("[Name]" at the start of a line, comments after
// ';' ignored), folded by FoldCase, as INF installers compare them without case. A text that starts with
// the UTF-16 little-endian byte-order mark is read as such; a UTF-8 one is passed over.
std::set<std::string> InfSectionNames(const std::string& text);

struct InstallSection {
  const char* name;
  const char* runBy;  // who runs it, and when
};

// The sections the stub names on the INF installer's command line, in the order they run:
// DefaultInstall for the classic entry point; DefaultInstall2 (".ntx86" appended by the stub
// on NT-family systems, since advpack takes the name as given) and DefaultInstallX for advpack.
std::vector<InstallSection> SectionsTheInstallerRuns(bool advpack);

}  // namespace zendrix::pack
