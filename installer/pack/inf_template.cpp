/*
 * Builds the starting INF that `zendrix-pack inf` writes, and checks the names that go into it.
 * InfTemplateText assembles the text from an InfTemplate with "\n" line ends, choosing between the
 * classic [DefaultInstall] and advpack's DefaultInstall2 pair plus [DefaultInstallX]. It turns
 * every line end into CR LF only at the end. CheckInfName is the gate the names must pass first,
 * since most of them appear unquoted in INF keys and values.
 */
#include "inf_template.h"

#include "entry_name.h"
#include "pack_error.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

constexpr char kUninstallKey[] = "HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The text with every "\n" made CR LF.
std::string CrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Each '\n' gets a '\r' before it, so "a\nb" becomes "a\r\nb"; the template is therefore
    // composed with "\n" alone.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Every line ends in "\n", the last one included; an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

void CheckInfName(const std::string& what, const std::string& name) {
  if (name.empty()) throw PackError(what + ": the name is empty");
  for (const char c : name) {
    // Separators and the characters INF lines use as syntax, beside those Windows forbids.
    if (IsForbiddenCharacter(c) || std::string("\\/%;,[]=").find(c) != std::string::npos) {
      throw PackError(what + ": " + Windows1252ToUtf8(name) + " holds '" + std::string(1, c) +
                      "', which Windows forbids in file names or which INF files use as syntax; "
                      "choose a name without it");
    }
  }
  // The empty check above guarantees back() has a character to read.
  if (name.back() == '.' || name.back() == ' ') {
    throw PackError(what + ": " + Windows1252ToUtf8(name) +
                    " ends in a dot or a space, which Windows drops from file names; choose a "
                    "name without it");
  }
}

std::string InfTemplateText(const InfTemplate& inf) {
  const std::string& name = inf.name;
  // The copy kept in the system's INF folder adds "-uninstall.inf" to the name, so Velmora gives
  // Velmora-uninstall.inf. [InfCopy] writes it there; the uninstall command, and with advpack also
  // [StartMenuCommand], read it from %17%.
  const std::string copy = name + "-uninstall.inf";
  const std::string first = inf.advpack ? "[DefaultInstall2.ntx86] and [DefaultInstall2]" : "[DefaultInstall]";
  std::string text =
      "; " + name + ": a starting INF written by 'zendrix-pack inf" + (inf.advpack ? " --advpack" : "") +
      "'.\n"
      "; It copies the files below into Program Files\\" + name + ", makes a Start-menu entry for\n"
      "; " + inf.program + " and enters " + name + " in the system's list of installed programs, whose\n"
      "; uninstall command removes the files, the Start-menu entry, the list entry and the folder.\n"
      ";\n"
      "; Package it with every file it copies, all at the package's top level:\n"
      ";   zendrix-pack create --strict" + (inf.advpack ? " --advpack" : "") + " --inf " + inf.infName +
      " SETUP.EXE FOLDER\n"
      ";\n";
  if (inf.advpack) {
    text +=
        "; The installer has advpack run " + first + " (rundll32 advpack.dll,LaunchINFSection:\n"
        "; DefaultInstall2.ntx86 on Windows NT, 2000, XP and later and under Wine, DefaultInstall2\n"
        "; on Windows 95, 98 and Me), then [DefaultInstallX]. advpack makes no Start-menu entries\n"
        "; (it leaves ProfileItems alone), so [DefaultInstallX] has setupapi make it.\n";
  } else {
    text +=
        "; The installer has the system's INF installer run [DefaultInstall] (rundll32\n"
        "; setupapi,InstallHinfSection; rundll.exe setupx on Windows 95, 98 and Me).\n";
  }
  text +=
      ";\n"
      "; The uninstall command runs [DefaultUninstall] from a copy of this INF kept in the system's\n"
      "; INF folder as " + copy + ", through advpack, whose DelDirs removes the program folder\n"
      "; (setupapi cannot remove folders).\n"
      ";\n"
      "; To add or remove a file, edit [SourceDisksFiles] and [ProgramFiles]. This INF names itself\n"
      "; " + inf.infName + " in [SourceDisksFiles] and [InfCopy]: keep that name or change it there too.\n"
      "\n"
      "[Version]\n"
      "Signature=\"$Chicago$\"\n" +
      (inf.advpack ? "AdvancedINF=2.5\n" : "") +
      "\n"
      "[SourceDisksNames]\n"
      "1=\"" + name + "\",,,\n"
      "\n"
      "[SourceDisksFiles]\n" +
      inf.infName + "=1\n";
  // The INF itself is listed first so [InfCopy] can copy it. Every file sits on source disk 1, the
  // only one [SourceDisksNames] defines.
  for (const std::string& file : inf.files) text += file + "=1\n";
  text +=
      "\n"
      "[DestinationDirs]\n"
      "; 16422: Program Files; 17: the system's INF folder; 16407: the Start menu's programs\n"
      "ProgramFiles=16422," + name + "\n"
      "InfCopy=17\n"
      "StartMenuLink=16407\n"
      "\n";
  // Shared by every install section. With advpack the DefaultInstall2 sections get these lines
  // alone, because advpack leaves ProfileItems alone; the classic section adds ProfileItems
  // directly.
  const std::string installLines = Lines({"CopyFiles=ProgramFiles,InfCopy", "AddReg=UninstallEntry"});
  if (inf.advpack) {
    // [DefaultInstallX] runs after a DefaultInstall2 section has copied the INF to %17%, so
    // setupapi can run [StartMenuInstall] from that copy to make the Start-menu entry.
    text +=
        "; Windows NT, 2000, XP and later, and Wine\n"
        "[DefaultInstall2.ntx86]\n" + installLines +
        "\n"
        "; Windows 95, 98 and Me\n"
        "[DefaultInstall2]\n" + installLines +
        "\n"
        "[DefaultInstallX]\n"
        "RunPostSetupCommands=StartMenuCommand\n"
        "\n"
        "[StartMenuCommand]\n"
        "rundll32.exe setupapi.dll,InstallHinfSection StartMenuInstall 128 %17%\\" + copy + "\n"
        "\n"
        "[StartMenuInstall]\n"
        "ProfileItems=StartMenuEntry\n";
  } else {
    text += "[DefaultInstall]\n" + installLines + "ProfileItems=StartMenuEntry\n";
  }
  text +=
      "\n"
      "[DefaultUninstall]\n"
      "DelFiles=ProgramFiles,InfCopy,StartMenuLink\n"
      "DelReg=UninstallKey\n"
      "DelDirs=ProgramFolder\n"
      "\n"
      "[ProgramFiles]\n" +
      Lines(inf.files) +
      "\n"
      "[InfCopy]\n"
      "; the copy's name, then this file's name\n" +
      copy + "," + inf.infName + "\n"
      "\n"
      "[StartMenuEntry]\n"
      "Name=" + name + "\n"
      "CmdLine=16422," + name + "," + inf.program + "\n"
      "WorkingDir=16422," + name + "\n"
      "\n"
      "[StartMenuLink]\n" +
      name + ".lnk\n"
      "\n"
      "[ProgramFolder]\n"
      "%16422%\\" + name + "\n"
      "\n"
      "[UninstallEntry]\n" +
      kUninstallKey + name + ",DisplayName,,\"" + name + "\"\n" +
      kUninstallKey + name + ",UninstallString,,\"rundll32.exe advpack.dll,LaunchINFSection %17%\\" +
      copy + ",DefaultUninstall\"\n"
      "\n"
      "[UninstallKey]\n" +
      kUninstallKey + name + "\n";
  // CR LF conversion comes last, so comment lines and section lines get the same line ends.
  return CrLf(text);
}

}  // namespace zendrix::pack
