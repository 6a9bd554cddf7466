/*
 * Implements the list command. It opens a package through JoinedVolumes, reads its header and
 * texts with ReadPackageContents, walks its local ZIP entry headers with WalkLocalEntries, and
 * prints the result either as aligned text or as one JSON object. ReadPackageContents must run
 * first: it finds the ZIP start and, for a split package, joins the further volumes before the
 * walk reads across them. Texts and entry names are kept in Windows-1252 and converted to UTF-8
 * only for printing.
 */
#include "read_commands.h"

#include <cstdio>

#include "command_line.h"
#include "json_text.h"

#include "pack_error.h"
#include "package_readback.h"
#include "path_text.h"
#include "windows1252.h"
#include "zip_records.h"

namespace zendrix::pack {
namespace {

// Any nonzero flag byte counts as yes.
const char* YesNo(std::uint8_t flag) { return flag != 0 ? "yes" : "no"; }

void ShowText(std::ostream& out, const char* label, const std::string& text) {
  out << label << " (" << text.size() << " bytes):";
  if (text.empty()) {
    out << " none\n";
    return;
  }
  out << "\n" << Windows1252ToUtf8(text) << "\n";
}

const char* MethodName(const LocalHeader& r) {
  // Any method value other than these two is shown as "other".
  return r.method == kMethodDeflated ? "deflated" : r.method == kMethodStored ? "stored" : "other";
}

// The entry's DOS date and time as YYYY-MM-DD, `separator`, HH:MM:SS.
std::string DateTime(const LocalHeader& r, char separator) {
  char text[32];
  // A DOS date holds the years since 1980 in bits 15 to 9, the month in 8 to 5 and the day in 4 to
  // 0. A DOS time holds the hours in 15 to 11, the minutes in 10 to 5 and halved seconds in 4 to
  // 0. For example, dosTime 0x6A4F gives 13, 18 and 15*2, which prints as "13:18:30".
  std::snprintf(text, sizeof text, "%04u-%02u-%02u%c%02u:%02u:%02u", 1980u + (r.dosDate >> 9),
                (r.dosDate >> 5) & 15u, r.dosDate & 31u, separator, r.dosTime >> 11u,
                (r.dosTime >> 5) & 63u, (r.dosTime & 31u) * 2);
  return text;
}

void ListText(std::ostream& out, std::size_t volumeCount, const PackageContents& contents,
              const std::vector<NamedEntry>& entries) {
  const PackageHeader& header = contents.header;
  out << "Package at offset " << contents.packageOffset << " (the stub's size)\n"
      << "Title: " << Windows1252ToUtf8(contents.texts.title) << "\n"
      << "INF file: " << Windows1252ToUtf8(contents.texts.infName) << "\n"
      << "Wait for user: " << YesNo(header.waitForUser) << "\n"
      << "Administrator only: " << YesNo(header.adminOnly) << "\n"
      << "Hide Info button: " << YesNo(header.hideInfoButton) << "\n"
      << "Advanced INF entry point: " << YesNo(header.useAdvpack) << "\n"
      << "Volumes: " << volumeCount << (header.multiVolume != 0 ? " (split)" : "") << "\n"
      << "Total size: " << header.totalSize << "\n"
      << "ZIP stream at: " << contents.zipStart << "\n";
  ShowText(out, "Licence note", contents.texts.note);
  ShowText(out, "Message", contents.texts.message);
  ShowText(out, "Licence", contents.texts.licence);
  out << "Method        Size      Packed  CRC       Date       Time      Enc  Name\n";
  for (const NamedEntry& entry : entries) {
    const LocalHeader& r = entry.header;
    char line[160];
    // The sizes and CRC are cast to unsigned to match %u and %X. The name is added after the
    // buffer, so a long name is never cut at 160 bytes.
    std::snprintf(line, sizeof line, "%-8s %10u %10u  %08X  %s  %-3s  ", MethodName(r),
                  static_cast<unsigned>(r.uncompressedSize), static_cast<unsigned>(r.compressedSize),
                  static_cast<unsigned>(r.crc), DateTime(r, ' ').c_str(),
                  (r.flags & kEncryptedFlag) != 0 ? "yes" : "no");
    out << line << Windows1252ToUtf8(entry.name) << "\n";
  }
  out << entries.size() << " entries\n";
}

// One object; the field names are kept from release to release, since scripts read them.
void ListJson(std::ostream& out, const std::string& path, std::size_t volumeCount,
              const PackageContents& contents, const std::vector<NamedEntry>& entries) {
  const PackageHeader& header = contents.header;
  // Each stored text is converted to UTF-8 first and then escaped as a JSON string.
  const auto text = [](const std::string& windows1252) { return JsonString(Windows1252ToUtf8(windows1252)); };
  out << "{\"package\": " << JsonString(path) << ", \"offset\": " << contents.packageOffset
      << ", \"title\": " << text(contents.texts.title) << ", \"inf\": " << text(contents.texts.infName)
      << ", \"flags\": {\"wait_for_user\": " << JsonBool(header.waitForUser != 0)
      << ", \"admin_only\": " << JsonBool(header.adminOnly != 0)
      << ", \"hide_info\": " << JsonBool(header.hideInfoButton != 0)
      << ", \"advpack\": " << JsonBool(header.useAdvpack != 0)
      << ", \"split\": " << JsonBool(header.multiVolume != 0) << "}, \"volumes\": " << volumeCount
      << ", \"total_size\": " << header.totalSize << ", \"zip_start\": " << contents.zipStart
      << ", \"note\": " << text(contents.texts.note) << ", \"message\": " << text(contents.texts.message)
      << ", \"licence\": " << text(contents.texts.licence) << ", \"entries\": [";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LocalHeader& r = entries[i].header;
    // Every entry after the first is preceded by a comma.
    out << (i == 0 ? "" : ", ") << "{\"name\": " << text(entries[i].name)
        << ", \"size\": " << r.uncompressedSize << ", \"packed\": " << r.compressedSize
        << ", \"method\": \"" << MethodName(r) << "\", \"crc32\": " << r.crc
        << ", \"time\": \"" << DateTime(r, 'T') << "\", \"encrypted\": "
        << JsonBool((r.flags & kEncryptedFlag) != 0) << "}";
  }
  out << "]}\n";
}

}  // namespace

// Takes exactly one package path, in UTF-8 like every argument. --json chooses the JSON form.
// Failures are thrown as PackError or UsageError for the dispatcher; a normal return is 0.
int RunListCommand(const std::vector<std::string>& args, std::ostream& out) {
  CLI::App app("list");
  std::vector<std::string> paths;
  bool json = false;
  app.add_flag("--json", json);
  app.add_option("package", paths);
  ParseCommandLine(app, args);
  if (paths.size() != 1) throw UsageError("list takes one package");
  // The JSON "package" field repeats this argument as given.
  JoinedVolumes volumes(PathFromUtf8(paths.front()));
  const PackageContents contents = ReadPackageContents(volumes);
  // Must follow ReadPackageContents, which gives zipStart and joins a split package's volumes.
  const std::vector<NamedEntry> entries = WalkLocalEntries(volumes, contents.zipStart);
  if (json) {
    ListJson(out, paths.front(), volumes.Count(), contents, entries);
  } else {
    ListText(out, volumes.Count(), contents, entries);
  }
  return 0;
}

}  // namespace zendrix::pack
