/*
 * Writes a starting INF for `create`. RunInfCommand parses the options and picks OUTPUT, which
 * defaults to setup.inf inside the --files folder, or in the current folder when there is none. It
 * refuses to replace an existing OUTPUT without --force. Every name passes through InfText into
 * Windows-1252 and CheckInfName. The file list comes from the folder's top level, or is the
 * program alone. InfTemplateText produces the text, which is written as raw bytes, and a closing
 * line shows the `create` command that packages the INF.
 */
#include "inf_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "command_line.h"
#include "inf_template.h"
#include "input_files.h"
#include "pack_error.h"
#include "path_text.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// Converts the name to one line of at most 255 Windows-1252 bytes, then throws PackError if it
// cannot stand in an INF line; `what` names the option or path in either error.
std::string InfText(const std::string& utf8, const std::string& what) {
  const std::string name = ToWindows1252(utf8, what, LineEnds::kOneLine, {255, "name"});
  CheckInfName(what, name);
  return name;
}

// The files directly inside `folder` but the INF itself, in name order; the package keeps its
// files at its top level, so sub-folders are reported and passed over.
std::vector<std::string> TopLevelFiles(const std::filesystem::path& folder, const std::string& infName,
                                       std::ostream& err) {
  std::error_code error;
  std::vector<std::string> files;
  // The error_code forms, including is_directory below, end the loop on any failure, so the single
  // throw after it reports the error.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = PathToUtf8(it->path().filename());
    if (it->is_directory(error)) {
      err << "zendrix-pack inf: warning: the sub-folder " << name << " is left out: the installer's "
          << "clean-up leaves sub-folders behind, so a package keeps its files at its top level\n";
    } else if (const std::string file = InfText(name, PathToUtf8(it->path())); FoldCase(file) != FoldCase(infName)) {
      files.push_back(file);
    }
  }
  if (error) throw PackError("--files: cannot read the folder " + PathToUtf8(folder) + ": " + error.message());
  // Sorted by byte value, so the same folder gives the same INF whatever order the directory
  // answers in.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int RunInfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("inf");
  std::string name, program, folder, output;
  bool force = false;
  InfTemplate inf;
  app.add_option("--name", name);
  app.add_option("--program", program);
  app.add_option("--files", folder);
  app.add_flag("--advpack", inf.advpack);
  app.add_flag("--force", force);
  app.add_option("output", output);
  ParseCommandLine(app, args);
  if (name.empty() || program.empty()) throw UsageError("inf needs --name and --program");

  const std::filesystem::path outputPath =
      !output.empty() ? PathFromUtf8(output)
                      : (folder.empty() ? std::filesystem::path() : PathFromUtf8(folder)) / "setup.inf";
  if (!force && std::filesystem::exists(outputPath)) {
    throw PackError(PathToUtf8(outputPath) + " exists: give another OUTPUT, or --force to replace it");
  }
  inf.name = InfText(name, "--name");
  inf.program = InfText(program, "--program");
  inf.infName = InfText(PathToUtf8(outputPath.filename()), "OUTPUT");
  if (!folder.empty()) {
    inf.files = TopLevelFiles(PathFromUtf8(folder), inf.infName, err);
    // Compared without case, so --program velmora.exe finds VELMORA.EXE, and the folder's own
    // spelling then replaces the one given.
    const auto found = std::find_if(inf.files.begin(), inf.files.end(), [&](const std::string& file) {
      return FoldCase(file) == FoldCase(inf.program);
    });
    if (found == inf.files.end()) {
      throw PackError("--program: " + program + " is not a file of " + folder +
                      " (the Start-menu entry starts a file the INF installs); give the name of "
                      "one of its files");
    }
    inf.program = *found;
  } else {
    inf.files = {inf.program};
  }
  const std::string text = InfTemplateText(inf);
  // Binary mode writes the CR LF ends InfTemplateText produced unchanged.
  std::ofstream file(outputPath, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  // Tested after close, so a failed flush is caught as well as a failed write.
  if (!file) throw PackError("cannot write " + PathToUtf8(outputPath));
  out << "wrote " << PathToUtf8(outputPath) << " (" << inf.files.size() << " file(s)"
      << (folder.empty() ? ": list the others in [SourceDisksFiles] and [ProgramFiles]" : "")
      << "); package it with:\n  zendrix-pack create --strict" << (inf.advpack ? " --advpack" : "")
      << " --inf " << Windows1252ToUtf8(inf.infName) << " SETUP.EXE "
      << (folder.empty() ? "FOLDER" : folder) << "\n";
  return 0;
}

}  // namespace zendrix::pack
