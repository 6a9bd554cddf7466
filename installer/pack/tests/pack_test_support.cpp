#include "pack_test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <sys/wait.h>

#include "pack_tool.h"

namespace zendrix::pack::test {

std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

void WriteStub(const std::filesystem::path& path) {
  std::string stub(kStubSize, '\0');
  for (std::size_t i = 0; i < stub.size(); ++i) stub[i] = "stub bytes "[i % 11];
  // Just enough of a PE image for tools that find the package from the stub's headers: one
  // section whose raw data ends at the stub's end.
  const auto put32 = [&stub](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) stub[at + i] = static_cast<char>(value >> (8 * i));
  };
  stub.replace(0, 2, "MZ");
  put32(0x3C, 0x40);
  stub.replace(0x40, 4, std::string("PE\0\0", 4));
  put32(0x40 + 4, 0x00010000);  // machine 0, one section
  put32(0x40 + 20, 0);          // no optional header
  put32(0x58 + 16, static_cast<std::uint32_t>(kStubSize) - 0x200);  // raw data size
  put32(0x58 + 20, 0x200);                                          // raw data offset
  WriteFile(path, stub);
}

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 generator(seed);
  Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  return bytes;
}

ToolRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunPackTool(args, out, err);
  return {status, out.str(), err.str()};
}

ToolRun CreatePackage(const ScratchFolder& folder, const std::vector<std::string>& options,
                      const std::filesystem::path& output, const std::filesystem::path& input) {
  std::vector<std::string> args = {"create", "--stub", (folder / "zendrix.exe").string(), "--inf",
                                   "setup.inf"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {output.string(), input.string()});
  return RunTool(args);
}

ToolRun RunShell(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "", "popen failed"};
  std::string output;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;) output.append(buffer, got);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ""};
}

}  // namespace zendrix::pack::test
