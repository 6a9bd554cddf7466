/*
 * Prepares and inspects installer test scenarios. InstallingPackage builds a TestPackage around
 * the INF text from InfText. WritePackage first clears what an earlier run of the same scenario
 * left behind, then writes the stub plus that package to disk as SETUP.EXE. After the installer
 * has run, InstalledPayload and RegistryValue read back what it installed, and each answers ""
 * when nothing is there. The stub is the file named by ZENDRIX_STUB when that is set, and the
 * build's own stub otherwise.
 */
#include "scenario_support.h"

#include <windows.h>

#include <cstdlib>

namespace zendrix::testing {
namespace {

std::string WindowsFolder() {
  char folder[MAX_PATH] = "";
  GetWindowsDirectoryA(folder, sizeof folder);
  return folder;
}

// The advanced form adds AdvancedINF=2.5 and splits the work: DefaultInstall2.ntx86 copies the
// payload and writes FirstStep, and DefaultInstallX writes SecondStep. The classic form has only
// DefaultInstall, which does the copy and writes FirstStep. DIRID 10 is the Windows folder, which
// is where InstalledPayload and WritePackage look.
std::string InfText(const std::string& name, InfEntryPoint entryPoint) {
  const std::string key = "Software\\ZendrixTest\\" + name;
  std::string text =
      "[Version]\r\nSignature=\"$Chicago$\"\r\n" +
      std::string(entryPoint == InfEntryPoint::kAdvanced ? "AdvancedINF=2.5\r\n" : "") +
      "\r\n[SourceDisksNames]\r\n1=\"Zendrix test\",,,\r\n"
      "\r\n[SourceDisksFiles]\r\npayload.txt=1\r\n"
      "\r\n[DestinationDirs]\r\nPayloadFiles=10,ZendrixTest\\" + name + "\r\n"
      "\r\n[PayloadFiles]\r\npayload.txt\r\n"
      "\r\n[FirstStepValue]\r\nHKCU," + key + ",FirstStep,,\"done\"\r\n"
      "\r\n[SecondStepValue]\r\nHKCU," + key + ",SecondStep,,\"done\"\r\n";
  if (entryPoint == InfEntryPoint::kAdvanced) {
    text += "\r\n[DefaultInstall2.ntx86]\r\nCopyFiles=PayloadFiles\r\nAddReg=FirstStepValue\r\n"
            "\r\n[DefaultInstallX]\r\nAddReg=SecondStepValue\r\n";
  } else {
    text += "\r\n[DefaultInstall]\r\nCopyFiles=PayloadFiles\r\nAddReg=FirstStepValue\r\n";
  }
  return text;
}

// The stub of this build; ZENDRIX_STUB names another (the wait benchmark's).
const char* StubPath() {
  const char* stub = std::getenv("ZENDRIX_STUB");
  return stub != nullptr ? stub : ZENDRIX_STUB_PATH;
}

}  // namespace

// useAdvpack is 1 only for the advanced entry point, matching the sections InfText writes for it.
TestPackage InstallingPackage(const std::string& name, InfEntryPoint entryPoint) {
  TestPackage package;
  package.header.waitForUser = 0;
  package.header.useAdvpack = entryPoint == InfEntryPoint::kAdvanced ? 1 : 0;
  package.title = "Zendrix test " + name;
  package.infName = "SETUP.INF";
  package.entries = {{"SETUP.INF", InfText(name, entryPoint)}, {"payload.txt", kPayloadText}};
  return package;
}

std::string ScenarioFolder(const std::string& name) {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "zendrix-scenarios\\" + name;
}


std::size_t StubSize() { return ReadFileBytes(StubPath()).size(); }

std::string WritePackage(const std::string& name, const TestPackage& package) {
  const char* stub = StubPath();
  const std::string folder = ScenarioFolder(name);
  // Clears the earlier scenario folder, the installed payload, the work folder and the registry
  // key, so each check sees only what this run did.
  RemoveTree(folder);
  RemoveTree(WindowsFolder() + "\\ZendrixTest\\" + name);
  RemoveTree(WorkFolder());
  RegDeleteKeyA(HKEY_CURRENT_USER, ("Software\\ZendrixTest\\" + name).c_str());
  // CreateDirectoryA makes no intermediate folders, so the shared parent comes first; when a
  // folder already exists the call fails without harm.
  CreateDirectoryA(ScenarioFolder("").c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "\\SETUP.EXE";
  WriteFileBytes(program, BuildPackage(ReadFileBytes(stub), package));
  return program;
}

std::string WorkFolder() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "$Zendrix.Tmp";
}

std::string InstalledPayload(const std::string& name) {
  const std::string path = WindowsFolder() + "\\ZendrixTest\\" + name + "\\payload.txt";
  if (!Exists(path)) return "";
  const Bytes bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::string RegistryValue(const std::string& name, const char* value) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, ("Software\\ZendrixTest\\" + name).c_str(), 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return "";
  }
  // The buffer starts zeroed and the size passed leaves out one byte, so a value of up to 255
  // bytes stays terminated even when it is stored without a terminator.
  char data[256] = "";
  DWORD size = sizeof data - 1;
  const LONG result =
      RegQueryValueExA(key, value, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? std::string(data) : "";
}

// Depth first: it empties each subfolder before removing it and deletes files directly. A missing
// folder only makes the search and RemoveDirectoryA fail, and no error is reported.
void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string entry = found.cFileName;
      if (entry == "." || entry == "..") continue;
      const std::string path = folder + "\\" + entry;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace zendrix::testing
