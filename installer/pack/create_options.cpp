#include "create_options.h"

#include <charconv>
#include <functional>
#include <map>

#include "pack_error.h"
#include "path_text.h"

namespace zendrix::pack {
namespace {

std::uint64_t ParseNumber(const std::string& option, const std::string& text, std::uint64_t unit) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  const std::string suffix(rest, end);
  if (error != std::errc() || rest == text.data()) throw UsageError(option + ": not a number: " + text);
  if (suffix == "k" || suffix == "K") {
    unit *= 1024;
  } else if (suffix == "M") {
    unit *= 1024 * 1024;
  } else if (!suffix.empty()) {
    throw UsageError(option + ": unknown size suffix in " + text);
  }
  return value * unit;
}

[[noreturn]] void RefuseMoment(const std::string& source, const std::string& text) {
  throw UsageError(source + ": neither seconds since 1970 nor a date such as 2026-01-31T12:00:00: " +
                   text);
}

// The number written with exactly `count` digits at `at`, or -1.
int Digits(const std::string& text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::time_t ParseMoment(const std::string& source, const std::string& text) {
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
  if (text.size() >= 16 && text[10] == 'T') length = text.size() >= 19 && text[16] == ':' ? 19 : 16;
  const bool utc = text.size() == length + 1 && text.back() == 'Z';
  if (text.size() != length + (utc ? 1 : 0)) RefuseMoment(source, text);
  for (std::size_t i = 0; i < length; ++i) {
    if (layout[i] != '0' && text[i] != layout[i]) RefuseMoment(source, text);
  }
  std::tm moment{};
  moment.tm_year = Digits(text, 0, 4) - 1900;
  moment.tm_mon = Digits(text, 5, 2) - 1;
  moment.tm_mday = Digits(text, 8, 2);
  moment.tm_hour = length > 10 ? Digits(text, 11, 2) : 0;
  moment.tm_min = length > 10 ? Digits(text, 14, 2) : 0;
  moment.tm_sec = length > 16 ? Digits(text, 17, 2) : 0;
  moment.tm_isdst = -1;
  if (moment.tm_year < -1899 || moment.tm_mon < 0 || moment.tm_mon > 11 || moment.tm_mday < 1 ||
      moment.tm_mday > 31 || moment.tm_hour < 0 || moment.tm_hour > 23 || moment.tm_min < 0 ||
      moment.tm_min > 59 || moment.tm_sec < 0 || moment.tm_sec > 59) {
    RefuseMoment(source, text);
  }
#ifdef _WIN32
  return utc ? _mkgmtime(&moment) : std::mktime(&moment);
#else
  return utc ? timegm(&moment) : std::mktime(&moment);
#endif
}

CreateOptions ParseCreateOptions(const std::vector<std::string>& args) {
  CreateOptions options;
  using Setter = std::function<void(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--stub", [&](const std::string& v) { options.stub = PathFromUtf8(v); }},
      {"--title", [&](const std::string& v) { options.title = v; }},
      {"--inf", [&](const std::string& v) { options.infName = v; }},
      {"--note", [&](const std::string& v) { options.noteFile = PathFromUtf8(v); }},
      {"--message", [&](const std::string& v) { options.messageFile = PathFromUtf8(v); }},
      {"--licence", [&](const std::string& v) { options.licenceFile = PathFromUtf8(v); }},
      {"--password", [&](const std::string& v) { options.password = v; }},
      {"--mtime", [&](const std::string& v) { options.newestTime = ParseMoment("--mtime", v); }},
      {"--level",
       [&](const std::string& v) {
         const std::uint64_t level = ParseNumber("--level", v, 1);
         if (level > 9) throw UsageError("--level: 0 to 9, not " + v);
         options.level = static_cast<int>(level);
       }},
      {"--volume-size",
       [&](const std::string& v) {
         options.volumeSize = ParseNumber("--volume-size", v, 1);
         if (options.volumeSize == 0) throw UsageError("--volume-size: a volume holds at least one byte");
       }},
  };
  const std::map<std::string, bool*> flags = {
      {"--unattended", &options.unattended}, {"--admin-only", &options.adminOnly},
      {"--hide-info", &options.hideInfoButton}, {"--advpack", &options.useAdvpack},
      {"--short-trailer", &options.shortTrailer}, {"--quiet", &options.quiet},
      {"--strict", &options.strict},
  };
  std::vector<std::filesystem::path> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(PathFromUtf8(arg));
    } else if (const auto flag = flags.find(arg); flag != flags.end()) {
      *flag->second = true;
    } else if (const auto setter = valued.find(arg); setter != valued.end()) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      setter->second(args[++i]);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (positional.size() < 2) throw UsageError("create needs an output and at least one input");
  if (options.infName.empty()) throw UsageError("create needs --inf: the installer runs that INF file");
  options.output = positional.front();
  options.inputs.assign(positional.begin() + 1, positional.end());
  return options;
}

}  // namespace zendrix::pack
