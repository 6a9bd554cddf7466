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

// The names are sorted, so tests can compare a folder's contents with a fixed vector whatever
// order the directory yields.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Parent folders are created first, so a test can write folder/in/setup.inf into a fresh scratch
  // folder.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields empty Bytes, not an error.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

void WriteStub(const std::filesystem::path& path) {
  std::string stub(kStubSize, '\0');
  // The filler repeats the 11 characters of "stub bytes "; the PE fields below overwrite parts of
  // it.
  for (std::size_t i = 0; i < stub.size(); ++i) stub[i] = "stub bytes "[i % 11];
  // Just enough of a PE image for tools that find the package from the stub's headers and for
  // osslsigncode: a PE32 optional header with its 16 data directory entries, and one section
  // whose raw data ends at the stub's end.
  const auto put32 = [&stub](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) stub[at + i] = static_cast<char>(value >> (8 * i));
  };
  // 0x58 is 0x40 plus the 4-byte signature and the 20-byte file header; the 40-byte section header
  // follows the 224-byte optional header at 0x138.
  constexpr std::size_t kOptionalHeader = 0x58, kOptionalHeaderSize = 224;
  constexpr std::size_t kSection = kOptionalHeader + kOptionalHeaderSize;
  stub.replace(0, 2, "MZ");
  // The PE header offset at 0x3C points at the signature placed at 0x40.
  put32(0x3C, 0x40);
  stub.replace(0x40, 4, std::string("PE\0\0", 4));
  put32(0x40 + 4, 0x00010000);            // machine 0, one section
  put32(0x40 + 20, kOptionalHeaderSize);  // no characteristics
  // Zeroes the optional header and the section header, wiping the filler there, before the few
  // fields are set.
  stub.replace(kOptionalHeader, kOptionalHeaderSize + 40, kOptionalHeaderSize + 40, '\0');
  put32(kOptionalHeader, 0x10B);       // PE32
  put32(kOptionalHeader + 60, 0x200);  // size of the headers
  put32(kOptionalHeader + 92, 16);     // data directory entries
  // The raw data starts at 0x200, where the headers end, and runs for kStubSize - 0x200 bytes, so
  // it ends exactly at kStubSize.
  put32(kSection + 16, static_cast<std::uint32_t>(kStubSize) - 0x200);  // raw data size
  put32(kSection + 20, 0x200);                                          // raw data offset
  WriteFile(path, stub);
}

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  // A fixed seed gives the same bytes on each run; only the low 8 bits of each 32-bit draw are
  // kept.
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
  // The stub is looked for at folder/zendrix.exe, the path the fixtures hand WriteStub, and every
  // package names setup.inf as its INF.
  std::vector<std::string> args = {"create", "--stub", (folder / "zendrix.exe").string(), "--inf",
                                   "setup.inf"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {output.string(), input.string()});
  return RunTool(args);
}

ToolRun RunShell(const std::string& command) {
  // stderr is merged into stdout, so the output field holds both, and err stays empty unless popen
  // itself fails.
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "", "popen failed"};
  std::string output;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;) output.append(buffer, got);
  const int status = pclose(pipe);
  // A child ended by a signal, or a failed pclose, gives status -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ""};
}

ToolRun SignWithTestCertificate(const std::filesystem::path& file) {
  const std::string folder = file.parent_path().string();
  const std::string key = folder + "/sign-key.pem", certificate = folder + "/sign-cert.pem";
  const std::string signedFile = file.string() + ".signed";
  // The commands are chained with &&, so the status is that of the first one to fail; openssl's
  // stderr is dropped, while the verify output stays in the result.
  ToolRun run = RunShell("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Zendrix-test"
                         " -keyout " + key + " -out " + certificate + " 2>/dev/null"
                         " && osslsigncode sign -certs " + certificate + " -key " + key +
                         " -in " + file.string() + " -out " + signedFile +
                         " && osslsigncode verify -CAfile " + certificate + " " + signedFile);
  // Only after every step succeeded does the signed copy replace the file.
  if (run.status == 0) std::filesystem::rename(signedFile, file);
  return run;
}

}  // namespace zendrix::pack::test
