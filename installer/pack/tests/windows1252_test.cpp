// UTF-8 to Windows-1252: the bytes the stub shows, and refusals that point at the place.
#include <gtest/gtest.h>

#include <string>

#include "pack_error.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// A 1000-byte limit that no case reaches, so only conversion and the refusals other than length
// are exercised with it.
constexpr TextLimit kWide{1000, "message"};

TEST(Windows1252, ConvertsCharactersAndLineEnds) {
  struct Case {
    const char* utf8;
    LineEnds lineEnds;
    std::string expected;
  };
  // The cases show the BOM dropped, LF, CR LF and a lone CR each becoming CR LF under kCrLf, two
  // LFs staying two breaks, and empty input giving empty output.
  const Case cases[] = {
      {"Installer", LineEnds::kOneLine, "Installer"},
      {"été à Noël", LineEnds::kOneLine, "\xE9t\xE9 \xE0 No\xEBl"},
      // The 0x80-0x9F block, where Windows-1252 differs from Latin-1.
      {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ", LineEnds::kOneLine,
       "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99"
       "\x9A\x9B\x9C\x9E\x9F"},
      {"\xC2\xA0\xC3\xBF", LineEnds::kOneLine, "\xA0\xFF"},
      {"\xEF\xBB\xBFsans BOM", LineEnds::kOneLine, "sans BOM"},
      {"un\ndeux\r\ntrois\rquatre\n", LineEnds::kCrLf, "un\r\ndeux\r\ntrois\r\nquatre\r\n"},
      {"\n\n", LineEnds::kCrLf, "\r\n\r\n"},
      {"", LineEnds::kCrLf, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToWindows1252(c.utf8, "t.txt", c.lineEnds, kWide), c.expected);
  }
}

TEST(Windows1252, RefusesWithFileLineAndColumn) {
  struct Case {
    std::string utf8;
    LineEnds lineEnds;
    std::size_t limit;
    const char* message;
  };
  const Case cases[] = {
      {"ligne\nMagyar ő", LineEnds::kCrLf, 1000, "t.txt, line 2, column 8: U+0151 has no Windows-1252 form"},
      {"a\r\nb\r\n\xE2\x82", LineEnds::kCrLf, 1000, "t.txt, line 3, column 1: not valid UTF-8"},
      {"\xC0\xAF", LineEnds::kCrLf, 1000, "t.txt, line 1, column 1: not valid UTF-8"},      // overlong "/"
      {"ab\xED\xA0\x80", LineEnds::kCrLf, 1000, "t.txt, line 1, column 3: not valid UTF-8"},  // surrogate
      {"\xC2\x81", LineEnds::kCrLf, 1000, "t.txt, line 1, column 1: U+0081 has no Windows-1252 form"},
      {"emoji 😀", LineEnds::kCrLf, 1000, "t.txt, line 1, column 7: U+1F600 has no Windows-1252 form"},
      {std::string("a\0b", 3), LineEnds::kCrLf, 1000, "t.txt, line 1, column 2: a NUL character"},
      {"titre\nsuite", LineEnds::kOneLine, 1000, "t.txt, line 1, column 6: a line break"},
      // Five bytes fit; the sixth (the second byte of a CR LF pair counts) does not.
      {"abcd\nef", LineEnds::kCrLf, 5, "t.txt, line 1, column 5: the message goes beyond the 5 bytes"},
      {"ééééé€x", LineEnds::kOneLine, 5, "t.txt, line 1, column 6: the message goes beyond the 5 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      ToWindows1252(c.utf8, "t.txt", c.lineEnds, {c.limit, "message"});
      // This line is reached only when no PackError was thrown; an exception of another type
      // escapes the catch and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const PackError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(Windows1252, EveryAssignedByteSurvivesTheWayBack) {
  int assigned = 0;
  // Byte 0 is left out, since NUL is refused.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    const std::string utf8 = Windows1252ToUtf8(text);
    if (utf8 == "\xEF\xBF\xBD") continue;  // unassigned: shown as U+FFFD
    // CR and LF are skipped, because kOneLine refuses line breaks.
    if (byte == '\r' || byte == '\n') continue;
    ++assigned;
    EXPECT_EQ(ToWindows1252(utf8, "t", LineEnds::kOneLine, kWide), text) << byte;
  }
  // Of the 255 bytes tried, the 5 unassigned ones and CR and LF are skipped, leaving 248 that must
  // convert back to themselves.
  EXPECT_EQ(assigned, 255 - 5 - 2);
}

}  // namespace
}  // namespace zendrix::pack
