// zendrix-pack extract [-p PASSWORD] PACKAGE FOLDER: runs the installer's own start-up and
// extraction walk natively, reading PACKAGE (a built SETUP.EXE, or a bare package) into FOLDER.
#pragma once

namespace zendrix {

// argv[0] is the word "extract", the arguments follow. Answers the process exit code: 0 when
// every entry was extracted and checked, 1 when the package was refused or the walk failed,
// 2 for a usage error.
int RunExtractCommand(int argc, char** argv);

}  // namespace zendrix
