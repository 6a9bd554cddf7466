#include "pack_tool.h"

#include <algorithm>

#include "crc32.h"
#include "create_command.h"
#include "extract_command.h"
#include "help_texts.h"
#include "read_commands.h"
#include "pack_error.h"

namespace zendrix::pack {
namespace {

struct Command {
  const char* name;
  const char* help;
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The stub's own start-up and walk, run natively; it takes C-style arguments from its own word on.
int RunExtract(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  std::vector<std::string> words = {"extract"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  out.flush();
  return RunExtractCommand(static_cast<int>(words.size()), argv.data());
}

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
};

bool AsksForHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
}

}  // namespace

int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
  if (AsksForHelp(rest)) {
    out << command->help;
    return 0;
  }
  MakeCrcTable();
  try {
    return command->run(rest, out, err);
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
