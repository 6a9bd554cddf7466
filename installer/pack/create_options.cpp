/*
 * Turns the create command's words into CreateOptions. CLI11 binds each option to a raw string or
 * straight to a field. After parsing, the strings are converted and checked here: paths from
 * UTF-8, sizes with k or m suffixes, and moments as epoch seconds or ISO-like dates. The first
 * positional word is the output; the rest, followed by the lines of a --files-from list, are the
 * inputs.
 */
#include "create_options.h"

#include <charconv>
#include <fstream>

#include "command_line.h"
#include "pack_error.h"
#include "path_text.h"

namespace zendrix::pack {
namespace {

// Reads leading decimal digits, then an optional k or m suffix that multiplies `unit` by 1024 or
// 1048576. For example, "10m" with unit 1 gives 10485760. A sign, an empty text or a leading
// letter is refused as not a number.
std::uint64_t ParseNumber(const std::string& option, const std::string& text, std::uint64_t unit) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  const std::string suffix(rest, end);
  if (error != std::errc() || rest == text.data()) throw UsageError(option + ": not a number: " + text);
  if (suffix == "k" || suffix == "K") {
    unit *= 1024;
  } else if (suffix == "m" || suffix == "M") {
    unit *= 1024 * 1024;
  } else if (!suffix.empty()) {
    throw UsageError(option + ": unknown size suffix in " + text + " (k for KiB, m for MiB, either case)");
  }
  return value * unit;
}

[[noreturn]] void RefuseMoment(const std::string& source, const std::string& text) {
  throw UsageError(source + ": neither seconds since 1970 nor a date such as 2026-01-31T12:00:00: " +
                   text);
}

// The number written with exactly `count` digits at `at`, or -1.
int Digits(const std::string& text, std::size_t at, std::size_t count) {
  // Returns -1 for a short text or any non-digit, and that -1 then fails the range check in
  // ParseMoment.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The paths of a --files-from list, one a line (blank lines skipped); "-" reads `in`.
std::vector<std::string> ReadFileList(const std::string& source, std::istream& in) {
  std::ifstream file;
  // For "-" no file is opened, and the list comes from `in`, which RunCreateCommand passes as
  // standard input.
  if (source != "-") {
    file.open(PathFromUtf8(source), std::ios::binary);
    if (!file) throw PackError("--files-from: cannot open " + source);
  }
  std::istream& list = source == "-" ? in : file;
  std::vector<std::string> paths = ReadLines(list);
  // bad() marks a read failure; reaching the end of the list is the normal stop.
  if (list.bad()) throw PackError("--files-from: cannot read " + source);
  return paths;
}

}  // namespace

std::time_t ParseMoment(const std::string& source, const std::string& text) {
  // Texts shorter than a date, or without '-' at index 4, are taken as whole seconds; for example,
  // "1769860800" has '8' there. A leading sign is accepted, and any trailing character is refused.
  if (text.size() < 10 || text[4] != '-') {
    long long seconds = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || rest != end || text.empty()) RefuseMoment(source, text);
    return static_cast<std::time_t>(seconds);
  }
  // YYYY-MM-DD, then THH:MM and :SS if given, then Z if given.
  const std::string layout = "0000-00-00T00:00:00";
  std::size_t length = 10;
  // The length picks the form: 10 for a date, 16 with T and HH:MM, 19 with :SS. For example,
  // "2026-01-31T12:00Z" has 17 characters and no seconds, so the length is 16 and the Z makes it
  // UTC.
  if (text.size() >= 16 && text[10] == 'T') length = text.size() >= 19 && text[16] == ':' ? 19 : 16;
  const bool utc = text.size() == length + 1 && text.back() == 'Z';
  if (text.size() != length + (utc ? 1 : 0)) RefuseMoment(source, text);
  for (std::size_t i = 0; i < length; ++i) {
    // Only separator positions are compared here. Digit positions are left to Digits, whose -1
    // fails the ranges below: a year of "abcd" gives tm_year -1901.
    if (layout[i] != '0' && text[i] != layout[i]) RefuseMoment(source, text);
  }
  std::tm moment{};
  moment.tm_year = Digits(text, 0, 4) - 1900;
  moment.tm_mon = Digits(text, 5, 2) - 1;
  moment.tm_mday = Digits(text, 8, 2);
  moment.tm_hour = length > 10 ? Digits(text, 11, 2) : 0;
  moment.tm_min = length > 10 ? Digits(text, 14, 2) : 0;
  moment.tm_sec = length > 16 ? Digits(text, 17, 2) : 0;
  // -1 lets mktime decide whether daylight saving applies at a local moment.
  moment.tm_isdst = -1;
  // Year 0000 fails too, since tm_year -1900 is below -1899.
  if (moment.tm_year < -1899 || moment.tm_mon < 0 || moment.tm_mon > 11 || moment.tm_mday < 1 ||
      moment.tm_mday > 31 || moment.tm_hour < 0 || moment.tm_hour > 23 || moment.tm_min < 0 ||
      moment.tm_min > 59 || moment.tm_sec < 0 || moment.tm_sec > 59) {
    RefuseMoment(source, text);
  }
#ifdef _WIN32
  // A final Z converts the fields as UTC; otherwise mktime reads them in the local time zone.
  return utc ? _mkgmtime(&moment) : std::mktime(&moment);
#else
  return utc ? timegm(&moment) : std::mktime(&moment);
#endif
}

CreateOptions ParseCreateOptions(const std::vector<std::string>& args, std::istream& in) {
  CreateOptions options;
  CLI::App app("create");
  // Options that need converting are read as strings first; an empty string afterwards means the
  // option was not given.
  std::string stub, note, message, licence, mtime, level, volumeSize, filesFrom;
  std::vector<std::string> positional;
  app.add_option("--stub", stub);
  app.add_option("--title", options.title);
  app.add_option("--inf", options.infName);
  app.add_option("--note", note);
  app.add_option("--message", message);
  app.add_option("--licence", licence);
  app.add_option("--password,-p", options.password);
  app.add_option("--mtime", mtime);
  app.add_option("--level", level);
  app.add_option("--volume-size", volumeSize);
  app.add_option("--files-from", filesFrom);
  app.add_option("--exclude", options.excludes)->allow_extra_args(false);  // one pattern each
  app.add_flag("--unattended", options.unattended);
  app.add_flag("--admin-only", options.adminOnly);
  app.add_flag("--hide-info", options.hideInfoButton);
  app.add_flag("--advpack", options.useAdvpack);
  app.add_flag("--short-trailer", options.shortTrailer);
  app.add_flag("--quiet", options.quiet);
  app.add_flag("--strict", options.strict);
  app.add_flag("--wrap-licence", options.wrapLicence);
  // CLI11 collects every word not taken by an option here, the output first.
  app.add_option("files", positional);
  ParseCommandLine(app, args);

  options.stub = PathFromUtf8(stub);
  options.noteFile = PathFromUtf8(note);
  options.messageFile = PathFromUtf8(message);
  options.licenceFile = PathFromUtf8(licence);
  if (!mtime.empty()) options.newestTime = ParseMoment("--mtime", mtime);
  if (!level.empty()) {
    // Unit 1 reuses the size parser, so "1k" becomes 1024 and is refused as above 9.
    const std::uint64_t value = ParseNumber("--level", level, 1);
    if (value > 9) throw UsageError("--level: 0 to 9, not " + level);
    options.level = static_cast<int>(value);
  }
  if (!volumeSize.empty()) {
    options.volumeSize = ParseNumber("--volume-size", volumeSize, 1);
    // Zero is refused because 0 in CreateOptions means an unsplit package.
    if (options.volumeSize == 0) throw UsageError("--volume-size: a volume holds at least one byte");
  }
  if (positional.empty()) throw UsageError("create needs an output and at least one input");
  options.output = PathFromUtf8(positional.front());
  for (auto input = positional.begin() + 1; input != positional.end(); ++input) {
    options.inputs.push_back(PathFromUtf8(*input));
  }
  // List entries are appended after the positional inputs, keeping the order given.
  if (!filesFrom.empty()) {
    for (const std::string& line : ReadFileList(filesFrom, in)) options.inputs.push_back(PathFromUtf8(line));
  }
  // This is checked only after the list is read, so a --files-from list alone can supply every
  // input.
  if (options.inputs.empty()) throw UsageError("create needs an output and at least one input");
  if (options.infName.empty()) throw UsageError("create needs --inf: the installer runs that INF file");
  return options;
}

}  // namespace zendrix::pack
