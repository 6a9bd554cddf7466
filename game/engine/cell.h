#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Indices of the ten template pictures. The colour index the rules use is this index: 0 to 6 are
// the seven colours, 7 the joker.
enum Template : std::int8_t {
  kRed = 0, kOrange, kYellow, kGreen, kCyan, kBlue, kMagenta, kJoker, kFlame, kBlockerPicture
};
constexpr std::int8_t kNoPicture = -1;
constexpr int kColourCount = 7;

// What a cell holds for the rules. The enumerators of the colours and the joker equal their
// template index, so a template's tag is Tag(template).
enum class Tag : std::uint8_t {
  Red, Orange, Yellow, Green, Cyan, Blue, Magenta, Joker, Empty, Blocker, Vanishing
};

// The tag as the text the cell carries: each colour owns one decimal digit and the joker the units,
// so the weights of up to nine cells add up without carries.
constexpr std::string_view TagText(Tag tag) {
  constexpr std::string_view texts[] = {"10000000", "1000000", "100000", "10000", "1000", "100",
                                        "10",       "1",       "0",      "voll",  "peng"};
  return texts[static_cast<int>(tag)];
}

// The weight detection sums: the leading decimal number of the tag text, 0 when it has none.
constexpr std::int32_t TagWeight(Tag tag) {
  std::int32_t value = 0;
  for (char c : TagText(tag)) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

constexpr Tag TemplateTag(int templateIndex) { return static_cast<Tag>(templateIndex); }

constexpr Rgb kInitialFieldColour{230, 255, 230};

struct Cell {
  std::int8_t picture = kNoPicture;  // template index shown, or kNoPicture
  Tag tag = Tag::Empty;
  bool draggable = false;
  bool enabled = true;
  Rgb background = kInitialFieldColour;

  bool IsFree() const { return tag == Tag::Empty; }
  bool HasPicture() const { return picture != kNoPicture; }
};

}  // namespace velmora
