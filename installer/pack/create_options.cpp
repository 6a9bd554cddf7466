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

}  // namespace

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
