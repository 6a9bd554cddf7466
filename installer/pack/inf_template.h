// The starting INF `zendrix-pack inf` writes: a folder of files into Program Files\NAME, a
// Start-menu entry for one program, and an entry in the system's list of installed programs
// whose uninstall command removes all of it again.
#pragma once

#include <string>
#include <vector>

namespace zendrix::pack {

struct InfTemplate {  // names in Windows-1252, checked by CheckInfName
  std::string name;     // the program folder, the Start-menu entry and the uninstall entry
  std::string program;  // the file the Start-menu entry starts
  std::vector<std::string> files;  // every file copied, the program among them
  std::string infName;  // the INF's own file name in the package
  bool advpack = false;
};

// Throws PackError naming `what` when `name` cannot stand for a file name in an INF line (a
// character Windows forbids in file names, one of INF syntax, or a trailing dot or space).
void CheckInfName(const std::string& what, const std::string& name);

// The INF text, commented, with CR LF line ends.
std::string InfTemplateText(const InfTemplate& inf);

}  // namespace zendrix::pack
