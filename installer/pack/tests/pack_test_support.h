// Scratch folders, files and in-process runs of the builder for its tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform_files.h"

namespace zendrix::pack::test {

using Bytes = std::vector<std::uint8_t>;

// The size of the real stub: the tests' stand-in has it, so offsets match the installer's.
inline constexpr std::size_t kStubSize = 35328;

using zendrix::test::ScratchFolder;

// Names of everything directly inside `folder`, sorted.
std::vector<std::string> Listing(const std::filesystem::path& folder);

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);
Bytes AsBytes(const std::string& text);

// A stand-in stub of kStubSize bytes holding no package magic and no ZIP signature.
void WriteStub(const std::filesystem::path& path);

// Incompressible bytes, repeatable from the seed.
Bytes RandomBytes(std::size_t size, std::uint32_t seed);

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};
ToolRun RunTool(const std::vector<std::string>& args);

// `create` with the stand-in stub of `folder` (written by WriteStub as folder/zendrix.exe) and
// the INF setup.inf: `options`, then OUTPUT and INPUT.
ToolRun CreatePackage(const ScratchFolder& folder, const std::vector<std::string>& options,
                      const std::filesystem::path& output, const std::filesystem::path& input);

// Runs a shell command; answers its exit status and its output and errors together.
ToolRun RunShell(const std::string& command);

// Signs `file` in place with osslsigncode and a certificate made for the purpose beside it, and
// verifies the signature against that certificate; answers the tools' status and output.
ToolRun SignWithTestCertificate(const std::filesystem::path& file);

}  // namespace zendrix::pack::test
