#include "read_commands.h"

#include <cstdio>

#include "command_line.h"

#include "pack_error.h"
#include "package_readback.h"
#include "path_text.h"
#include "windows1252.h"
#include "zip_records.h"

namespace zendrix::pack {
namespace {

const char* YesNo(std::uint8_t flag) { return flag != 0 ? "yes" : "no"; }

void ShowText(std::ostream& out, const char* label, const std::string& text) {
  out << label << " (" << text.size() << " bytes):";
  if (text.empty()) {
    out << " none\n";
    return;
  }
  out << "\n" << Windows1252ToUtf8(text) << "\n";
}

}  // namespace

int RunListCommand(const std::vector<std::string>& args, std::ostream& out) {
  CLI::App app("list");
  std::vector<std::string> paths;
  app.add_option("package", paths);
  ParseCommandLine(app, args);
  if (paths.size() != 1) throw UsageError("list takes one package");
  JoinedVolumes volumes(PathFromUtf8(paths.front()));
  const PackageContents contents = ReadPackageContents(volumes);
  const PackageHeader& header = contents.header;
  out << "Package at offset " << contents.packageOffset << " (the stub's size)\n"
      << "Title: " << Windows1252ToUtf8(contents.texts.title) << "\n"
      << "INF file: " << Windows1252ToUtf8(contents.texts.infName) << "\n"
      << "Wait for user: " << YesNo(header.waitForUser) << "\n"
      << "Administrator only: " << YesNo(header.adminOnly) << "\n"
      << "Hide Info button: " << YesNo(header.hideInfoButton) << "\n"
      << "Advanced INF entry point: " << YesNo(header.useAdvpack) << "\n"
      << "Volumes: " << volumes.Count() << (header.multiVolume != 0 ? " (split)" : "") << "\n"
      << "Total size: " << header.totalSize << "\n"
      << "ZIP stream at: " << contents.zipStart << "\n";
  ShowText(out, "Licence note", contents.texts.note);
  ShowText(out, "Message", contents.texts.message);
  ShowText(out, "Licence", contents.texts.licence);
  out << "Method        Size      Packed  CRC       Date       Time      Enc  Name\n";
  const std::vector<NamedEntry> entries = WalkLocalEntries(volumes, contents.zipStart);
  for (const NamedEntry& entry : entries) {
    const LocalHeader& r = entry.header;
    char line[160];
    std::snprintf(line, sizeof line, "%-8s %10u %10u  %08X  %04u-%02u-%02u %02u:%02u:%02u  %-3s  ",
                  r.method == kMethodDeflated ? "deflated" : r.method == kMethodStored ? "stored" : "other",
                  static_cast<unsigned>(r.uncompressedSize), static_cast<unsigned>(r.compressedSize),
                  static_cast<unsigned>(r.crc), 1980u + (r.dosDate >> 9),
                  (r.dosDate >> 5) & 15u, r.dosDate & 31u, r.dosTime >> 11u, (r.dosTime >> 5) & 63u,
                  (r.dosTime & 31u) * 2,
                  (r.flags & kEncryptedFlag) != 0 ? "yes" : "no");
    out << line << Windows1252ToUtf8(entry.name) << "\n";
  }
  out << entries.size() << " entries\n";
  return 0;
}

}  // namespace zendrix::pack
