#include "read_commands.h"

#include <algorithm>
#include <vector>

#include "central_directory.h"
#include "command_line.h"
#include "entry_data.h"
#include "entry_name.h"
#include "input_files.h"
#include "pack_error.h"
#include "package_readback.h"
#include "path_text.h"
#include "tail_check.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

class CountingSink final : public ByteSink {
 public:
  std::int32_t Write(const std::uint8_t*, std::int32_t count) override {
    written += static_cast<std::uint64_t>(count);
    return count;
  }
  std::uint64_t written = 0;
};

// Decodes one entry as the stub would; answers what is wrong with it, or an empty text.
std::string CheckEntry(JoinedVolumes& volumes, const NamedEntry& entry, const std::string& password) {
  const LocalHeader& record = entry.header;
  if (!IsSafeEntryName(entry.name.data(), entry.name.size())) return "a name the installer refuses";
  if (!entry.sized) return "its sizes are in no data descriptor, so its end cannot be found";
  volumes.Seek(static_cast<std::int32_t>(record.DataStart()));
  ByteSource& source = volumes;
  auto remaining = static_cast<std::int32_t>(record.compressedSize);
  ZipKeys keys;
  ZipKeys* cipher = nullptr;
  if ((record.flags & kEncryptedFlag) != 0) {
    if (password.empty()) return "encrypted, and no --password was given";
    std::uint8_t block[2 * kEncryptionHeaderSize];
    if (remaining < kEncryptionHeaderSize ||
        source.Read(block + kEncryptionHeaderSize, kEncryptionHeaderSize) != kEncryptionHeaderSize) {
      return "cut short inside its encryption header";
    }
    if (!CheckPassword(block, password.c_str(), {record.flags, record.DosDateAndTime(), record.crc}, keys)) {
      return "wrong password";
    }
    cipher = &keys;
    remaining -= kEncryptionHeaderSize;
  }
  CountingSink sink;
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  switch (DecodeEntryData(source, inflater, record.method, remaining, cipher, output)) {
    case DecodeResult::kOk: break;
    case DecodeResult::kTruncated: return "cut short inside its data";
    case DecodeResult::kCorrupt: return "invalid Deflate data";
    case DecodeResult::kUnknownMethod:
      return "compression method " + std::to_string(record.method) + ", which the installer cannot decode";
  }
  if ((crc ^ 0xFFFFFFFFu) != record.crc) return "CRC differs";
  if (sink.written != record.uncompressedSize) {
    return std::to_string(sink.written) + " bytes decoded, the header says " + std::to_string(record.uncompressedSize);
  }
  return {};
}

}  // namespace

int RunTestCommand(const std::vector<std::string>& args, std::ostream& out) {
  CLI::App app("test");
  std::string password;
  std::vector<std::string> paths;
  app.add_option("--password,-p", password);
  app.add_option("package", paths);
  ParseCommandLine(app, args);
  if (paths.size() != 1) throw UsageError("test takes one package");
  const std::string& path = paths.front();
  password = PasswordBytes(password);
  JoinedVolumes volumes(PathFromUtf8(path));
  const PackageContents contents = ReadPackageContents(volumes);
  if (contents.header.multiVolume != 0 && volumes.Size() != contents.header.totalSize) {
    out << "FAULT: the volumes hold " << volumes.Size() << " bytes, the header says "
        << contents.header.totalSize << "\n";
    return 1;
  }
  if (contents.header.multiVolume == 0 && !VerifyPackageTail(volumes)) {
    out << "FAULT: the package ends in neither its trailer nor a ZIP end record; the installer "
           "would call it corrupt\n";
    return 1;
  }
  const std::vector<NamedEntry> entries = WalkLocalEntries(volumes, contents.zipStart);
  int faults = 0;
  if (const auto directory = ReadCentralDirectory(volumes)) {
    for (const std::string& difference : CompareWithWalk(*directory, entries)) {
      out << "  FAULT  " << difference << "\n";
      ++faults;
    }
  }
  const std::string inf = FoldCase(contents.texts.infName);
  if (std::none_of(entries.begin(), entries.end(),
                   [&](const NamedEntry& entry) { return FoldCase(entry.name) == inf; })) {
    out << "  FAULT  the INF file " << Windows1252ToUtf8(contents.texts.infName)
        << " is no entry of the package\n";
    ++faults;
  }
  for (const NamedEntry& entry : entries) {
    const std::string fault = CheckEntry(volumes, entry, password);
    const std::string name = Windows1252ToUtf8(entry.name);
    if (fault.empty()) {
      out << "  OK     " << name << "\n";
    } else {
      out << "  FAULT  " << name << ": " << fault << "\n";
      ++faults;
    }
  }
  if (entries.empty()) {
    out << "FAULT: the package holds no entry\n";
    return 1;
  }
  if (faults != 0) {
    out << faults << (faults == 1 ? " fault" : " faults") << " in " << entries.size() << " entries\n";
    return 1;
  }
  out << "No errors in " << entries.size() << " entries\n";
  return 0;
}

}  // namespace zendrix::pack
