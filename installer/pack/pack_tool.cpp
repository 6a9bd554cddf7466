/*
 * Dispatches the zendrix-pack command line. After response files are expanded, the first word
 * picks a command from a fixed table and the rest goes to that command's run function. Commands
 * report failure by throwing, and RunPackTool maps each exception to a message and an exit status:
 * 2 with the command's help for a usage error, 1 for any other failure. The file also holds the
 * extract command, which wraps ExtractPackage and keeps a joined copy of a split package from
 * outliving an interruption.
 */
#include "pack_tool.h"

#include <algorithm>

#include "command_line.h"
#include "crc32.h"
#include "create_command.h"
#include "extract_command.h"
#include "help_texts.h"
#include "inf_command.h"
#include "interrupt_cleanup.h"
#include "package_texts.h"
#include "path_text.h"
#include "read_commands.h"
#include "pack_error.h"

namespace zendrix::pack {
namespace {

// One row of the dispatch table: the word that selects the command, its help text and its run
// function.
struct Command {
  const char* name;
  const char* help;
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The stub's own start-up and walk, run natively.
int RunExtract(const std::vector<std::string>& args, std::ostream&, std::ostream&) {
  CLI::App app("extract");
  std::string password;
  std::vector<std::string> paths;
  app.add_option("--password,-p", password);
  app.add_option("paths", paths);
  ParseCommandLine(app, args);
  if (paths.size() != 2) throw UsageError("extract takes a package and a folder");
  // As the installer's dialog passes it on: Windows-1252.
  const std::string passwordBytes = password.empty() ? std::string() : PasswordBytes(password);
  // A split package is joined into FOLDER first; an interruption must not leave that copy there.
  const std::filesystem::path joined = PathFromUtf8(paths[1]) / "Zendrix.pkg";
  std::error_code error;
  // The joined copy is registered for removal only when no file of that name existed before, so an
  // interruption never deletes a file that was already there. An error from exists counts as
  // absent.
  const bool joinedIsOurs = !std::filesystem::exists(joined, error);
  if (joinedIsOurs) RemoveOnInterrupt(joined);
  const std::string why = ExtractPackage(paths[0].c_str(), paths[1].c_str(),
                                         password.empty() ? nullptr : passwordBytes.c_str());
  // Unregistered whether ExtractPackage succeeded or not, before its message is thrown.
  if (joinedIsOurs) KeepOnInterrupt(joined);
  if (!why.empty()) throw PackError(why);
  return 0;
}

// The list and test lambdas capture nothing, so they convert to the function pointer and drop the
// unused error stream.
constexpr Command kCommands[] = {
    {"create", kCreateHelp, RunCreateCommand},
    {"list", kListHelp,
     [](const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
       return RunListCommand(args, out);
     }},
    {"test", kTestHelp,
     [](const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
       return RunTestCommand(args, out);
     }},
    {"extract", kExtractHelp, RunExtract},
    {"inf", kInfHelp, RunInfCommand},
};

}  // namespace

int RunPackTool(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args;
  try {
    args = ExpandResponseFiles(words);
  } catch (const UsageError& error) {
    err << "zendrix-pack: " << error.what() << "\n";
    return 2;
  }
  // --version and help are recognised only as the first word.
  if (!args.empty() && args[0] == "--version") {
    out << "zendrix-pack " ZENDRIX_PACK_VERSION "\n";
    return 0;
  }
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kProgramHelp;
    return args.empty() ? 2 : 0;
  }
  const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& c) { return args[0] == c.name; });
  if (command == std::end(kCommands)) {
    err << "zendrix-pack: unknown command " << args[0] << "\n\n" << kProgramHelp;
    return 2;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // The CRC table is built before any command runs.
  MakeCrcTable();
  try {
    return command->run(rest, out, err);
  } catch (const CLI::CallForHelp&) {
    out << command->help;
    return 0;
  } catch (const UsageError& error) {
    err << "zendrix-pack " << command->name << ": " << error.what() << "\n\n" << command->help;
    return 2;
  } catch (const PackError& error) {
    err << "zendrix-pack " << command->name << ": " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {  // the file system or the memory failed under us
    err << "zendrix-pack " << command->name << ": " << error.what() << "\n";
    return 1;
  }
}

}  // namespace zendrix::pack
