/*
 * Builds an installer package from the create command's words. It first reads the options and
 * input files, then collects warnings and reports or refuses them before any output exists. It
 * then writes the stub, a package header, its texts, one ZIP entry per file, and either a central
 * directory or the short trailer, all into a StagedFile. The header is written twice at the same
 * offset: first with the lengths known up front, then, once everything else is written, with the
 * total size and the multi-volume flag. After each part the size is checked, so a refusal names
 * what grew the package too far. Finally the package is committed as one file or split into
 * volumes, and a summary with SHA-256 digests goes to `out`.
 */
#include "create_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "create_options.h"
#include "create_warnings.h"
#include "entry_writer.h"
#include "input_files.h"
#include "licence_width.h"
#include "pack_error.h"
#include "package_header.h"
#include "package_texts.h"
#include "path_text.h"
#include "sha256.h"
#include "staged_file.h"
#include "stub_location.h"
#include "text_scramble.h"
#include "volume_split.h"
#include "windows1252.h"
#include "zip_crypto.h"
#include "zip_format.h"

namespace zendrix::pack {
namespace {

// Reads the whole stub into memory. It is copied verbatim to the package's start and also handed
// to CreateWarnings, which checks where its program image ends. An empty stub is refused outright.
std::vector<char> ReadStub(const std::filesystem::path& stub) {
  std::ifstream in(stub, std::ios::binary);
  if (!in) throw PackError("cannot open the stub " + PathToUtf8(stub) + " (see --stub)");
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw PackError("cannot read the stub " + PathToUtf8(stub));
  if (bytes.empty()) throw PackError("the stub " + PathToUtf8(stub) + " is empty");
  return bytes;
}

// The latest time an entry may carry: --mtime, else SOURCE_DATE_EPOCH, else none.
std::optional<std::time_t> NewestEntryTime(const CreateOptions& options) {
  if (options.newestTime) return options.newestTime;
  // SOURCE_DATE_EPOCH counts only when --mtime is absent, and an empty value counts as unset.
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::nullopt;
  const std::string text = epoch;
  // Only plain digits pass here, so a sign or a date form that ParseMoment would take from --mtime
  // is refused for the variable. For example, "1769860800" passes and "2026-01-31" does not.
  if (text.find_first_not_of("0123456789") != std::string::npos) {
    throw PackError("SOURCE_DATE_EPOCH must be seconds since 1970, not " + text);
  }
  return ParseMoment("SOURCE_DATE_EPOCH", text);
}

// Reports the warnings; with --strict they refuse the package before anything is written.
void Warn(const std::vector<std::string>& warnings, bool strict, std::ostream& err) {
  if (warnings.empty()) return;
  // Without --strict, each warning becomes one line on `err` and packing goes on. With it, all
  // warnings are joined into one PackError, thrown before RunCreateCommand opens the output.
  if (!strict) {
    for (const std::string& warning : warnings) err << "zendrix-pack create: warning: " << warning << "\n";
    return;
  }
  std::string refusal = "refused (--strict):";
  for (const std::string& warning : warnings) refusal += "\n  " + warning;
  throw PackError(refusal);
}

// Fills the header from the options and the texts' byte lengths. Title, INF name and note lengths
// go into 8-bit fields; message and licence lengths go into 32-bit ones.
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
  // The first call comes right after the stub, at the end of the file, so it appends. The second
  // comes after everything is written, so it overwrites the same bytes in place.
  if (offset == out.Position()) {
    out.Write(bytes, sizeof bytes);
  } else {
    out.WriteAt(offset, bytes, sizeof bytes);
  }
}

// `text` is taken by value, so scrambling alters only this copy. RunCreateCommand scrambles the
// note, message and licence, but writes the title and INF name as they are.
void WriteText(StagedFile& out, std::string text, bool scrambled) {
  if (scrambled) ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  out.Write(text.data(), text.size());
}

void CheckPackageSize(const StagedFile& out, const std::string& after) {
  // Called after the texts, after each entry and after the directory, so the message names the
  // part that pushed the package past kLargestPackage.
  if (out.Position() > kLargestPackage) {
    throw PackError("the package grows beyond 2 GiB with " + after +
                    ": the installer cannot seek that far");
  }
}

const char* MethodName(const ZipEntryRecord& entry) {
  return entry.method == kMethodDeflated ? "deflated" : "stored";
}

// What packing saved, rounded as zip reports it: "deflated 59%" for a file packed to 41 % of its
// size, "stored 0%" for one kept as it is.
int SavedPercent(std::uint64_t size, std::uint64_t packed) {
  // Rounds half up: a 1000-byte file packed to 410 gives (590 * 100 + 500) / 1000 = 59. An empty
  // file, or one that did not shrink, gives 0, which also keeps the division from seeing zero.
  return size == 0 || packed >= size ? 0 : static_cast<int>(((size - packed) * 100 + size / 2) / size);
}

// The encryption header is no part of the file's data.
int SavedPercent(const ZipEntryRecord& entry) {
  // Example: 100 bytes deflated to 50 and then encrypted make compressedSize 50 plus the header.
  // Subtracting the header gives 50 % saved instead of a smaller figure.
  const std::uint64_t header = (entry.flags & kEncryptedFlag) != 0 ? kEncryptionHeaderSize : 0;
  return SavedPercent(entry.size, entry.compressedSize - header);
}

// The number of volume files, refusing a split the stub could not read back.
std::uint64_t CheckedVolumeCount(std::uint64_t total, std::uint64_t volumeSize, std::uint64_t zipStart) {
  const std::uint64_t volumes = VolumeCount(total, volumeSize);
  // The stub reads the header and the texts from its own file before it joins anything.
  if (volumes > 1 && volumeSize < zipStart) {
    throw PackError("--volume-size: the first volume must hold the stub, the header and the texts, "
                    "that is at least " + std::to_string(zipStart) + " bytes");
  }
  // The count returned here also drives the digest loop at the end of RunCreateCommand, one line
  // per volume file.
  if (volumes > kMostVolumes) {
    throw PackError("--volume-size: the package would need " + std::to_string(volumes) +
                    " volumes; the installer joins at most " + std::to_string(kMostVolumes));
  }
  return volumes;
}

void PrintSummary(std::ostream& out, const std::vector<ZipEntryRecord>& entries,
                  std::uint64_t total, std::uint64_t volumes, double seconds) {
  // bytesPacked sums compressedSize as recorded, so for encrypted entries their encryption headers
  // count as packed bytes here, unlike in the per-entry percentage.
  std::uint64_t bytesIn = 0, bytesPacked = 0;
  for (const ZipEntryRecord& entry : entries) {
    bytesIn += entry.size;
    bytesPacked += entry.compressedSize;
  }
  // snprintf cuts the line at the buffer's size rather than writing past it.
  char summary[256];
  std::snprintf(summary, sizeof summary,
                "%zu files, %llu bytes in, %llu bytes packed (%d%% saved), package %llu bytes in %llu "
                "volume(s), %.2f s\n",
                entries.size(), static_cast<unsigned long long>(bytesIn),
                static_cast<unsigned long long>(bytesPacked), SavedPercent(bytesIn, bytesPacked),
                static_cast<unsigned long long>(total), static_cast<unsigned long long>(volumes),
                seconds);
  out << summary;
}

}  // namespace

int RunCreateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // steady_clock measures only the run's duration for the summary and is unaffected by changes to
  // the wall clock.
  const auto started = std::chrono::steady_clock::now();
  const CreateOptions options = ParseCreateOptions(args, std::cin);
  std::vector<InputFile> files = CollectInputFiles(options.inputs, options.output, options.excludes);
  // The ZIP end record counts entries in 16 bits, so 65535 is the most a package can list.
  if (files.size() > 0xFFFF) throw PackError("more than 65535 files: a ZIP without ZIP64 cannot list them");
  // Entries newer than the given time carry that time, so that a rebuild from a fresh copy of
  // the same files gives the same bytes.
  if (const auto newest = NewestEntryTime(options)) {
    // Example: with --mtime 2026-01-31, a file modified later is dated at that moment, while older
    // files keep their own times.
    for (InputFile& file : files) file.modified = std::min(file.modified, *newest);
  }
  PackageTexts texts = LoadPackageTexts(options, files);
  // The password is converted once here. The warnings and every entry use these bytes, so the
  // length check counts them rather than the UTF-8 text given.
  const CompressionSettings compression{options.level, PasswordBytes(options.password)};
  if (options.volumeSize != 0) VolumeName(options.output, 0);  // refuse a bad name before the work
  const std::vector<char> stub = ReadStub(LocateStub(options.stub));
  std::vector<std::string> warnings =
      CreateWarnings(options, files, texts.inf, stub, compression.password);
  // The width warning sees the licence as given, before the wrapping below, and is told whether
  // wrapping was asked for.
  if (std::string wide = LicenceWidthWarning(texts.licence, options.wrapLicence); !wide.empty()) {
    warnings.push_back(std::move(wide));
  }
  // All warnings, including the width one, are reported or refused together, before the StagedFile
  // below creates anything.
  Warn(warnings, options.strict, err);
  if (options.wrapLicence) texts.licence = WrapLicence(texts.licence);

  // Writes under a temporary name, so nothing appears at `output` until Commit or CommitVolumes.
  StagedFile package(options.output);
  package.Write(stub.data(), stub.size());
  const std::uint64_t packageOffset = package.Position();
  PackageHeader header = MakeHeader(options, texts);
  WriteHeader(package, packageOffset, header);
  WriteText(package, texts.title, false);
  WriteText(package, texts.infName, false);
  WriteText(package, texts.note, true);
  WriteText(package, texts.message, true);
  WriteText(package, texts.licence, true);
  CheckPackageSize(package, "its texts");
  // zipStart marks where the ZIP stream begins. CheckedVolumeCount needs everything before it to
  // fit in the first volume.
  const std::uint64_t zipStart = package.Position();

  std::vector<ZipEntryRecord> entries;
  for (const InputFile& file : files) {
    // WriteEntry may deflate, then rewind and store the file when deflating did not shrink it. The
    // record it returns is what the central directory lists and the progress line reports.
    entries.push_back(WriteEntry(package, file, compression));
    CheckPackageSize(package, PathToUtf8(file.path));
    const ZipEntryRecord& entry = entries.back();
    if (!options.quiet) {
      out << "  " << MethodName(entry) << " " << SavedPercent(entry) << "%  "
          << Windows1252ToUtf8(entry.name) << "\n";
    }
  }
  // The short trailer takes the central directory's place; the entries themselves are written in
  // full either way.
  if (options.shortTrailer) {
    package.Write(kPackageTrailer, sizeof kPackageTrailer);
  } else {
    // The directory begins at the current position, which is passed in as its own offset.
    const auto directory = EncodeCentralDirectory(entries, static_cast<std::uint32_t>(package.Position()));
    package.Write(directory.data(), directory.size());
  }
  CheckPackageSize(package, "its central directory");

  const std::uint64_t total = package.Position();
  const std::uint64_t volumes = CheckedVolumeCount(total, options.volumeSize, zipStart);
  // Only now is the total size known. The header at the same offset is rewritten with it and with
  // the volume flag.
  header.multiVolume = volumes > 1 ? 1 : 0;
  header.totalSize = static_cast<std::uint32_t>(total);
  WriteHeader(package, packageOffset, header);
  // Close ends the writing before CommitVolumes splits the package by --volume-size; an unsplit
  // package is simply committed.
  if (volumes > 1) {
    package.Close();
    CommitVolumes(package, options.output, options.volumeSize);
  } else {
    package.Commit();
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  PrintSummary(out, entries, total, volumes, seconds);
  // Digests of the files as written, in sha256sum's layout after the word, for release notes.
  if (!options.quiet) {
    // One digest per written file: each volume file when split, otherwise the output itself.
    for (unsigned index = 0; index < volumes; ++index) {
      const std::filesystem::path written = volumes > 1 ? VolumeName(options.output, index) : options.output;
      out << "sha256 " << FileSha256(written) << "  " << PathToUtf8(written) << "\n";
    }
  }
  return 0;
}

}  // namespace zendrix::pack
