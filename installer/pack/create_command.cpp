#include "create_command.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "create_options.h"
#include "entry_writer.h"
#include "input_files.h"
#include "pack_error.h"
#include "package_header.h"
#include "package_texts.h"
#include "path_text.h"
#include "staged_file.h"
#include "text_scramble.h"
#include "volume_split.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

std::filesystem::path StubPath(const CreateOptions& options) {
  return options.stub.empty() ? PathFromUtf8(ZENDRIX_DEFAULT_STUB) : options.stub;
}

void CopyStub(const std::filesystem::path& stub, StagedFile& out) {
  std::ifstream in(stub, std::ios::binary);
  if (!in) throw PackError("cannot open the stub " + PathToUtf8(stub) + " (see --stub)");
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.Write(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw PackError("cannot read the stub " + PathToUtf8(stub));
  if (out.Position() == 0) throw PackError("the stub " + PathToUtf8(stub) + " is empty");
}

PackageHeader MakeHeader(const CreateOptions& options, const PackageTexts& texts) {
  PackageHeader header;
  header.waitForUser = options.unattended ? 0 : 1;
  header.titleLength = static_cast<std::uint8_t>(texts.title.size());
  header.infNameLength = static_cast<std::uint8_t>(texts.infName.size());
  header.adminOnly = options.adminOnly ? 1 : 0;
  header.noteLength = static_cast<std::uint8_t>(texts.note.size());
  header.messageLength = static_cast<std::int32_t>(texts.message.size());
  header.licenceLength = static_cast<std::int32_t>(texts.licence.size());
  header.hideInfoButton = options.hideInfoButton ? 1 : 0;
  header.useAdvpack = options.useAdvpack ? 1 : 0;
  return header;  // MultiVolume and TotalSize are known at the end
}

// Writes the header at `offset`, appending it when that is the end of the file.
void WriteHeader(StagedFile& out, std::uint64_t offset, const PackageHeader& header) {
  std::uint8_t bytes[kPackageHeaderSize];
  EncodePackageHeader(header, bytes);
  if (offset == out.Position()) {
    out.Write(bytes, sizeof bytes);
  } else {
    out.WriteAt(offset, bytes, sizeof bytes);
  }
}

void WriteText(StagedFile& out, std::string text, bool scrambled) {
  if (scrambled) ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  out.Write(text.data(), text.size());
}

void CheckPackageSize(const StagedFile& out, const std::string& after) {
  if (out.Position() > kLargestPackage) {
    throw PackError("the package grows beyond 2 GiB with " + after +
                    ": the installer cannot seek that far");
  }
}

const char* MethodName(const ZipEntryRecord& entry) {
  return entry.method == kMethodDeflated ? "deflated" : "stored";
}

int Percent(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 100 : static_cast<int>(part * 100 / whole);
}

// The number of volume files, refusing a split the stub could not read back.
std::uint64_t CheckedVolumeCount(std::uint64_t total, std::uint64_t volumeSize, std::uint64_t zipStart) {
  const std::uint64_t volumes = VolumeCount(total, volumeSize);
  // The stub reads the header and the texts from its own file before it joins anything.
  if (volumes > 1 && volumeSize < zipStart) {
    throw PackError("--volume-size: the first volume must hold the stub, the header and the texts, "
                    "that is at least " + std::to_string(zipStart) + " bytes");
  }
  if (volumes > kMostVolumes) {
    throw PackError("--volume-size: the package would need " + std::to_string(volumes) +
                    " volumes; the installer joins at most " + std::to_string(kMostVolumes));
  }
  return volumes;
}

void PrintSummary(std::ostream& out, const std::vector<ZipEntryRecord>& entries,
                  std::uint64_t total, std::uint64_t volumes, double seconds) {
  std::uint64_t bytesIn = 0, bytesPacked = 0;
  for (const ZipEntryRecord& entry : entries) {
    bytesIn += entry.size;
    bytesPacked += entry.compressedSize;
  }
  char summary[256];
  std::snprintf(summary, sizeof summary,
                "%zu files, %llu bytes in, %llu bytes packed (%d%%), package %llu bytes in %llu "
                "volume(s), %.2f s\n",
                entries.size(), static_cast<unsigned long long>(bytesIn),
                static_cast<unsigned long long>(bytesPacked), Percent(bytesPacked, bytesIn),
                static_cast<unsigned long long>(total), static_cast<unsigned long long>(volumes),
                seconds);
  out << summary;
}

}  // namespace

int RunCreateCommand(const std::vector<std::string>& args, std::ostream& out) {
  const auto started = std::chrono::steady_clock::now();
  const CreateOptions options = ParseCreateOptions(args);
  const std::vector<InputFile> files = CollectInputFiles(options.inputs, options.output);
  if (files.size() > 0xFFFF) throw PackError("more than 65535 files: a ZIP without ZIP64 cannot list them");
  const PackageTexts texts = LoadPackageTexts(options, files);
  const CompressionSettings compression{options.level, PasswordBytes(options.password)};
  if (options.volumeSize != 0) VolumeName(options.output, 0);  // refuse a bad name before the work

  StagedFile package(options.output);
  CopyStub(StubPath(options), package);
  const std::uint64_t packageOffset = package.Position();
  PackageHeader header = MakeHeader(options, texts);
  WriteHeader(package, packageOffset, header);
  WriteText(package, texts.title, false);
  WriteText(package, texts.infName, false);
  WriteText(package, texts.note, true);
  WriteText(package, texts.message, true);
  WriteText(package, texts.licence, true);
  CheckPackageSize(package, "its texts");
  const std::uint64_t zipStart = package.Position();

  std::vector<ZipEntryRecord> entries;
  for (const InputFile& file : files) {
    entries.push_back(WriteEntry(package, file, compression));
    CheckPackageSize(package, PathToUtf8(file.path));
    const ZipEntryRecord& entry = entries.back();
    if (!options.quiet) {
      out << "  " << MethodName(entry) << " " << Percent(entry.compressedSize, entry.size) << "%  "
          << Windows1252ToUtf8(entry.name) << "\n";
    }
  }
  if (options.shortTrailer) {
    package.Write(kPackageTrailer, sizeof kPackageTrailer);
  } else {
    const auto directory = EncodeCentralDirectory(entries, static_cast<std::uint32_t>(package.Position()));
    package.Write(directory.data(), directory.size());
  }
  CheckPackageSize(package, "its central directory");

  const std::uint64_t total = package.Position();
  const std::uint64_t volumes = CheckedVolumeCount(total, options.volumeSize, zipStart);
  header.multiVolume = volumes > 1 ? 1 : 0;
  header.totalSize = static_cast<std::uint32_t>(total);
  WriteHeader(package, packageOffset, header);
  if (volumes > 1) {
    package.Close();
    CommitVolumes(package, options.output, options.volumeSize);
  } else {
    package.Commit();
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  PrintSummary(out, entries, total, volumes, seconds);
  return 0;
}

}  // namespace zendrix::pack
