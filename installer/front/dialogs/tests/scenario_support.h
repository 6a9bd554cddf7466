#pragma once

// What the installer scenarios share: a fresh folder per scenario, packages that install a
// payload through a real INF file, and checks of what the run left on the system.

#include <string>

#include "test_package.h"

namespace zendrix::testing {

enum class InfEntryPoint { kAdvanced, kClassic };

inline constexpr char kPayloadText[] = "Velmora payload\r\n";

// A package of the stub under test whose INF copies payload.txt into the Windows folder's
// ZendrixTest\<name> and writes HKCU\Software\ZendrixTest\<name>: FirstStep (and, with the
// advanced entry point, SecondStep from DefaultInstallX).
TestPackage InstallingPackage(const std::string& name, InfEntryPoint entryPoint);

// Builds the package into a fresh folder of its own, as <folder>\SETUP.EXE, after removing what
// an earlier run of the same scenario installed; answers the program's path.
std::string WritePackage(const std::string& name, const TestPackage& package);
std::string ScenarioFolder(const std::string& name);
std::size_t StubSize();

std::string WorkFolder();
void RemoveTree(const std::string& folder);
std::string InstalledPayload(const std::string& name);  // "" when it is not installed
std::string RegistryValue(const std::string& name, const char* value);  // "" when missing
bool Exists(const std::string& path);

}  // namespace zendrix::testing
