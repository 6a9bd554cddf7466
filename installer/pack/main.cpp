// The zendrix-pack program: its arguments as UTF-8, whatever the platform, then the dispatch.
#include <iostream>
#include <string>
#include <vector>

#include "pack_tool.h"

#ifdef _WIN32
#include <windows.h>

// Wide arguments, so that names outside the ANSI code page reach the builder intact.
int wmain(int argc, wchar_t** argv) {
  // The messages are UTF-8 (accented French texts, file names): the console shows them as such,
  // and gets its own code page back afterwards, since the setting outlives the program.
  const UINT consoleCodePage = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
    arg.resize(arg.size() - 1);  // the terminating zero
    args.push_back(arg);
  }
  const int status = zendrix::pack::RunPackTool(args, std::cout, std::cerr);
  std::cout.flush();
  if (consoleCodePage != 0) SetConsoleOutputCP(consoleCodePage);
  return status;
}
#else
int main(int argc, char** argv) {
  return zendrix::pack::RunPackTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
}
#endif
