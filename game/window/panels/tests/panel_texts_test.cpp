#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_texts.h"

namespace velmora::window {
namespace {

// Splits at CR LF; a lone CR or LF fails the test.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines{""};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else {
      EXPECT_TRUE(text[i] != '\r' && text[i] != '\n') << "lone line break at byte " << i;
      lines.back() += text[i];
    }
  }
  return lines;
}

bool Blank(const std::string& line) {
  return !line.empty() && line.find_first_not_of(' ') == std::string::npos;
}

// Printable ASCII and the Windows-1252 letters of French. A UTF-8 source compiled without the
// code page conversion shows up as 0xC3 lead bytes, which are not among them.
void ExpectFrenchWindows1252(const std::string& text) {
  const std::string frenchLetters = "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xC0\xC9";
  for (unsigned char c : text) {
    const bool ok = (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' ||
                    frenchLetters.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_TRUE(ok) << "byte " << static_cast<int>(c);
  }
}

TEST(PanelTexts, RulesOpenBlankThenTenParagraphsWithTheTreeParagraphLastAfterABlankLine) {
  const std::string rules = kRulesText;
  ExpectFrenchWindows1252(rules);
  EXPECT_NE(rules.find("d\xE9pla\xE7" "ant"), std::string::npos);
  EXPECT_GT(rules.size(), 1800u);
  EXPECT_LT(rules.size(), 2400u);

  const auto lines = Lines(rules);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_TRUE(Blank(lines[0]));
  EXPECT_TRUE(Blank(lines[10]));
  EXPECT_EQ(lines[1].rfind(
                "     Le but du jeu est d'atteindre le plus grand nombre de points possible.", 0),
            0u);
  for (std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    EXPECT_EQ(lines[i].find_first_not_of(' '), 5u) << "paragraph line " << i;
  }
  EXPECT_NE(lines[11].find("arbre"), std::string::npos);
  const std::string ending = "Beaucoup de plaisir!";
  EXPECT_EQ(rules.substr(rules.size() - ending.size()), ending);
}

TEST(PanelTexts, InformationLinesFollowTheirLayout) {
  const std::string information = kInformationText;
  ExpectFrenchWindows1252(information);
  const auto lines = Lines(information);
  // B a blank line (spaces only), T any text line, other letters name the fixed lines below.
  const std::string layout = "BBBBVNYTTBJBBBBBBBBBBBTTT";
  ASSERT_EQ(lines.size(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    SCOPED_TRACE(i);
    switch (layout[i]) {
      case 'B': EXPECT_TRUE(Blank(lines[i])); break;
      case 'T': EXPECT_FALSE(lines[i].empty() || Blank(lines[i])); break;
      case 'V': EXPECT_EQ(lines[i], "VELMORA"); break;
      case 'N': EXPECT_EQ(lines[i], "version 1.01"); break;
      case 'Y': EXPECT_EQ(lines[i], "8.99"); break;
      case 'J': EXPECT_EQ(lines[i], "jeu damier strat\xE9gique"); break;
    }
  }
}

}  // namespace
}  // namespace velmora::window
