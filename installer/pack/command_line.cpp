#include "command_line.h"

#include <algorithm>
#include <fstream>

#include "pack_error.h"
#include "path_text.h"

namespace zendrix::pack {

void ParseCommandLine(CLI::App& app, const std::vector<std::string>& args) {
  // Unknown options are collected rather than refused, so that the message can name them.
  app.allow_extras();
  // An option given twice keeps its last value, as the builder has always read it.
  for (CLI::Option* option : app.get_options()) {
    if (option->get_items_expected_max() <= 1 && option->get_multi_option_policy() == CLI::MultiOptionPolicy::Throw) {
      option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
  }
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 pops from the back
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    throw;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  // CLI11 keeps the "--" it met among the extras.
  const std::vector<std::string> extras = app.remaining();
  const auto extra = std::find_if(extras.begin(), extras.end(), [](const std::string& w) { return w != "--"; });
  if (extra != extras.end()) {
    const std::string& word = *extra;
    throw UsageError((word.size() > 1 && word[0] == '-' ? "unknown option " : "unexpected argument ") +
                     word);
  }
}

std::vector<std::string> ReadLines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ExpandResponseFiles(const std::vector<std::string>& args) {
  std::vector<std::string> expanded;
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (arg >= optionsEnd || arg->size() < 2 || (*arg)[0] != '@') {
      expanded.push_back(*arg);
      continue;
    }
    const std::string name = arg->substr(1);
    std::ifstream in(PathFromUtf8(name), std::ios::binary);
    if (!in) throw UsageError("cannot read the response file " + name);
    const std::vector<std::string> lines = ReadLines(in);
    if (in.bad()) throw UsageError("cannot read the response file " + name);
    expanded.insert(expanded.end(), lines.begin(), lines.end());
  }
  return expanded;
}

}  // namespace zendrix::pack
