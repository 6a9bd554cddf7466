#include <gtest/gtest.h>

#include <string>

#include "entry_name.h"

namespace zendrix {
namespace {

struct NameCase {
  std::string name;
  bool safe;
};

TEST(EntryName, KeepsEveryEntryInsideTheWorkFolder) {
  const NameCase cases[] = {
      {"setup.inf", true},
      {"sub/folder\\file.dll", true},
      {"folder/", true},
      {"folder\\", true},
      {"a..b/.hidden/x.y", true},
      {"console.txt", true},   // a device name only as the whole stem
      {"COM10", true},
      {"", false},
      {"/etc/passwd", false},  // absolute
      {"\\Windows\\win.ini", false},
      {"\\\\server\\share\\x", false},  // UNC
      {"C:\\boot.ini", false},  // drive letter
      {"C:relative", false},
      {"file.txt:stream", false},
      {"../outside", false},
      {"a/../../outside", false},
      {"a\\..\\b", false},
      {"./a", false},
      {"a//b", false},
      {"CON", false},
      {"sub/nul.txt", false},
      {"Lpt1", false},
      {"com9.log", false},
      {"aux/", false},
      {"CONOUT$", false},
      {"trailing.", false},
      {"trailing /x", false},
      {"wild*.txt", false},
      {"what?", false},
      {"pipe|name", false},
      {"quote\"d", false},
      {"angle<", false},
      {std::string("nul\0byte", 8), false},
      {"tab\tname", false},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(IsSafeEntryName(c.name.data(), c.name.size()), c.safe) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace zendrix
