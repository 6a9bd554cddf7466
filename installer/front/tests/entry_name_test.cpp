/*
 * Runs MakeEntryName and IsSafeEntryName over one table of archive entry names, and requires both
 * to agree on which names are safe. Safe names must come out of MakeEntryName with their "." parts
 * and doubled separators removed, keeping the remaining separators as written.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_name.h"

namespace zendrix {
namespace {

struct NameCase {
  std::string name;
  bool safe;
  // Defaults to the name itself, so only the cases whose made name differs give a third value.
  std::string made = name;  // the name the entry is written under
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
      {"my file.txt", true},
      {"sub dir/a b", true},
      {"./setup.inf", true, "setup.inf"},
      {"docs/./a.txt", true, "docs/a.txt"},
      {"docs//a.txt", true, "docs/a.txt"},
      {".\\docs\\\\a.txt", true, "docs\\a.txt"},
      {"docs/./", true, "docs/"},
      {"docs/.", true, "docs"},
      {"./", false},
      {".", false},
      {"./../x", false},
      {"docs//../x", false},
      {".//C:x", false},
      {"./nul", false},
      {"a/./b. ", false},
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
    // Sized like the input, because MakeEntryName is given no output size and a made name is never
    // expected to be longer than the name.
    std::string made(c.name.size(), '?');
    const std::size_t length = MakeEntryName(c.name.data(), c.name.size(), made.data());
    // A length of 0 is how MakeEntryName refuses a name, so the two functions must refuse exactly
    // the same cases.
    EXPECT_EQ(length != 0, c.safe) << '"' << c.name << '"';
    EXPECT_EQ(IsSafeEntryName(c.name.data(), c.name.size()), c.safe) << '"' << c.name << '"';
    if (c.safe) {
      // Only the first length bytes count: for "docs//a.txt" the length is 10 and the made name is
      // "docs/a.txt".
      EXPECT_EQ(made.substr(0, length), c.made) << '"' << c.name << '"';
    }
  }
}

}  // namespace
}  // namespace zendrix
