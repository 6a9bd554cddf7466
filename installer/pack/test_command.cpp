/*
 * Implements `test`. It opens the package as JoinedVolumes and checks it as a whole (a signed
 * split package, the volume total, the tail), then walks the entries and decodes each one into a
 * counting sink. A package-wide fault ends the run early through TestReport::PackageFault, while
 * entry faults and central-directory differences are collected and the run goes on. TestReport
 * keeps every verdict in order, prints it as text lines or as one JSON object, and answers 0 only
 * when no fault was recorded.
 */
#include "read_commands.h"

#include <algorithm>
#include <vector>

#include "central_directory.h"
#include "command_line.h"
#include "entry_data.h"
#include "entry_name.h"
#include "input_files.h"
#include "json_text.h"
#include "pack_error.h"
#include "package_readback.h"
#include "path_text.h"
#include "pe_image_size.h"
#include "tail_check.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// Throws away the decoded bytes and only counts them, so an entry's length can be compared with
// its header without holding its data.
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
  // The checks return at the first fault, so each entry gets one verdict.
  if (!IsSafeEntryName(entry.name.data(), entry.name.size())) return "a name the installer refuses";
  if (!entry.sized) return "its sizes are in no data descriptor, so its end cannot be found";
  // Seek places the joined volumes at the entry's data, and the same object is then read as the
  // ByteSource the decoder takes.
  volumes.Seek(static_cast<std::int32_t>(record.DataStart()));
  ByteSource& source = volumes;
  auto remaining = static_cast<std::int32_t>(record.compressedSize);
  ZipKeys keys;
  ZipKeys* cipher = nullptr;
  if ((record.flags & kEncryptedFlag) != 0) {
    if (password.empty()) return "encrypted, and no --password was given";
    // The read fills only the second half of block, and CheckPassword is handed the whole array.
    std::uint8_t block[2 * kEncryptionHeaderSize];
    if (remaining < kEncryptionHeaderSize ||
        source.Read(block + kEncryptionHeaderSize, kEncryptionHeaderSize) != kEncryptionHeaderSize) {
      return "cut short inside its encryption header";
    }
    // CheckPassword fills keys, which then decrypt the rest of the data; the encryption header is
    // taken off remaining so the decoder reads only the bytes after it.
    if (!CheckPassword(block, password.c_str(), {record.flags, record.DosDateAndTime(), record.crc}, keys)) {
      return "wrong password";
    }
    cipher = &keys;
    remaining -= kEncryptionHeaderSize;
  }
  CountingSink sink;
  // The CRC starts at all ones and is inverted after decoding, as ZIP's CRC-32 is defined.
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
  // The CRC is compared before the size, so an entry wrong in both is reported as "CRC differs".
  if ((crc ^ 0xFFFFFFFFu) != record.crc) return "CRC differs";
  if (sink.written != record.uncompressedSize) {
    return std::to_string(sink.written) + " bytes decoded, the header says " + std::to_string(record.uncompressedSize);
  }
  return {};
}

// The verdicts in the order they are found, shown as lines or as one JSON object at the end.
class TestReport {
 public:
  // A fault of the whole package: nothing after it is checked.
  void PackageFault(const std::string& fault) {
    // whole_ forces exit status 1 and suppresses the summary line.
    lines_.push_back("FAULT: " + fault + "\n");
    faults_.push_back(fault);
    whole_ = true;
  }
  // counted_ counts entry faults and central-directory differences alike.
  void Fault(const std::string& fault) {
    lines_.push_back("  FAULT  " + fault + "\n");
    faults_.push_back(fault);
    ++counted_;
  }
  void Entry(const std::string& name, const std::string& fault) {
    entries_.push_back({name, fault});
    if (fault.empty()) {
      lines_.push_back("  OK     " + name + "\n");
    } else {
      Fault(name + ": " + fault);
    }
  }
  // Prints the report; answers the exit status.
  int Finish(std::ostream& out, bool json, const std::string& path) const {
    // ok needs both no package fault and no counted fault; both kinds can be present at once when
    // faults come before "the package holds no entry".
    const bool ok = !whole_ && counted_ == 0;
    if (json) {
      // The JSON names every checked entry, with a null fault when it passed, and lists all
      // faults, package-wide ones included, in the order they were found.
      out << "{\"package\": " << JsonString(path) << ", \"ok\": " << JsonBool(ok) << ", \"entries\": [";
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        out << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(entries_[i].name)
            << ", \"ok\": " << JsonBool(entries_[i].fault.empty()) << ", \"fault\": "
            << (entries_[i].fault.empty() ? "null" : JsonString(entries_[i].fault)) << "}";
      }
      out << "], \"faults\": [";
      for (std::size_t i = 0; i < faults_.size(); ++i) out << (i == 0 ? "" : ", ") << JsonString(faults_[i]);
      out << "]}\n";
      return ok ? 0 : 1;
    }
    for (const std::string& line : lines_) out << line;
    // A package fault suppresses the summary even when counted faults came before it, as with a
    // missing INF followed by "the package holds no entry".
    if (counted_ != 0 && !whole_) {
      out << counted_ << (counted_ == 1 ? " fault" : " faults") << " in " << entries_.size() << " entries\n";
    } else if (ok) {
      out << "No errors in " << entries_.size() << " entries\n";
    }
    return ok ? 0 : 1;
  }

 private:
  struct Verdict {
    std::string name, fault;
  };
  std::vector<std::string> lines_, faults_;
  std::vector<Verdict> entries_;
  std::size_t counted_ = 0;
  bool whole_ = false;
};

}  // namespace

int RunTestCommand(const std::vector<std::string>& args, std::ostream& out) {
  CLI::App app("test");
  std::string password;
  std::vector<std::string> paths;
  bool json = false;
  app.add_option("--password,-p", password);
  app.add_flag("--json", json);
  app.add_option("package", paths);
  ParseCommandLine(app, args);
  // Exactly one positional package is taken; none or several is a usage error.
  if (paths.size() != 1) throw UsageError("test takes one package");
  const std::string& path = paths.front();
  // The password is turned into the bytes the stub's dialog would pass, so a password the dialog
  // could not take fails here.
  password = PasswordBytes(password);
  TestReport report;
  JoinedVolumes volumes(PathFromUtf8(path));
  // Read before ReadPackageContents joins the further volumes; a nonzero value is taken to mean
  // that the first volume is signed.
  const std::uint32_t signature = CertificateTableStart(volumes);
  const PackageContents contents = ReadPackageContents(volumes);
  if (contents.header.multiVolume != 0 && signature != 0) {
    report.PackageFault("the first volume is signed; the installer would join its certificate table "
                        "into the package (sign single-file packages only)");
    return report.Finish(out, json, path);
  }
  // Only a split package compares sizes; a single-file package is checked by its tail instead.
  if (contents.header.multiVolume != 0 && volumes.Size() != contents.header.totalSize) {
    report.PackageFault("the volumes hold " + std::to_string(volumes.Size()) + " bytes, the header says " +
                        std::to_string(contents.header.totalSize));
    return report.Finish(out, json, path);
  }
  // packageOffset is narrowed to 32 bits for VerifyPackageTail.
  const auto offset = static_cast<std::uint32_t>(contents.packageOffset);
  if (contents.header.multiVolume == 0 && !VerifyPackageTail(volumes, offset)) {
    report.PackageFault("the package ends in neither its trailer nor a ZIP end record; the installer "
                        "would call it corrupt");
    return report.Finish(out, json, path);
  }
  // The walk throws PackError for a header cut short, which ends the command instead of recording
  // a fault.
  const std::vector<NamedEntry> entries = WalkLocalEntries(volumes, contents.zipStart);
  // The central directory is compared only when one is found; its differences are counted faults
  // but do not stop the entry checks.
  if (const auto directory = ReadCentralDirectory(volumes)) {
    for (const std::string& difference : CompareWithWalk(*directory, entries)) {
      report.Fault(difference);
    }
  }
  // The INF is looked up with case folded, as create does.
  const std::string inf = FoldCase(contents.texts.infName);
  if (std::none_of(entries.begin(), entries.end(),
                   [&](const NamedEntry& entry) { return FoldCase(entry.name) == inf; })) {
    report.Fault("the INF file " + Windows1252ToUtf8(contents.texts.infName) + " is no entry of the package");
  }
  // Every entry is decoded, even after earlier faults, so the report names each faulty one.
  for (const NamedEntry& entry : entries) {
    report.Entry(Windows1252ToUtf8(entry.name), CheckEntry(volumes, entry, password));
  }
  // This check comes last, so an empty package still reports the missing INF before it.
  if (entries.empty()) report.PackageFault("the package holds no entry");
  return report.Finish(out, json, path);
}

}  // namespace zendrix::pack
