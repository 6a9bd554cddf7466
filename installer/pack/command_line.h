// The command lines of the builder's commands, read by CLI11: `--opt value` and `--opt=value`,
// `--` before arguments that start with a dash, `-h`/`--help` anywhere before `--`.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include <CLI.hpp>

namespace zendrix::pack {

// Parses `args` (the words after the command's name) with the options added to `app`. Throws CLI::CallForHelp for -h/--help and
// UsageError for an unknown option, a missing value or any other refusal of CLI11.
void ParseCommandLine(CLI::App& app, const std::vector<std::string>& args);

// `@FILE` words replaced by the lines of FILE, one argument per line (blank lines skipped, CR
// LF line ends accepted); words after `--` stay as they are. Throws UsageError for a file that
// cannot be read.
// The non-blank lines of `in`, CR LF line ends accepted: the form of response files and lists.
std::vector<std::string> ReadLines(std::istream& in);

std::vector<std::string> ExpandResponseFiles(const std::vector<std::string>& args);

}  // namespace zendrix::pack
