// Writes MNICON, the installer's icon: a green arrow dropping into an open carton, 32 x 32
// pixels in the 16 standard colours, as a one-image .ico file. Run at build time so that the
// repository holds the drawing, not the binary.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 32;

// One character per pixel; '.' is transparent, the others name a colour of kPalette.
constexpr const char* kDrawing[kSide] = {
    ".............kkkkkk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    ".............kllglk.............",
    "........kkkkkkllglkkkkkk........",
    "kkkkkkkk.kllllllggggggk.kkkkkkkk",
    "kyyyyyyyk.klllllgggggk.koooooook",
    ".kyyyyyyyk.kllllggggk.koooooook.",
    "..kyyyyyyyk.klllgggk.koooooook..",
    "...kyyyyyyyk.kllggk.koooooook...",
    "....kkkkkkkkkkklgkkkkkkkkkkk....",
    "....kooooooooookkyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyywwwwwwwyyk....",
    "....koooooooooomyywdddddwyyk....",
    "....koooooooooomyywwwwwwwyyk....",
    "....koooooooooomyywdddddwyyk....",
    "....koooooooooomyywwwwwwwyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....koooooooooomyyyyyyyyyyyk....",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "................................",
};

struct PaletteColour {
  char key;
  std::uint8_t red, green, blue;
};

// The 16 colours every 4-bit display has, in their usual order.
constexpr PaletteColour kPalette[16] = {
    {'k', 0, 0, 0},       {'m', 128, 0, 0},     {'g', 0, 128, 0},     {'o', 128, 128, 0},
    {'n', 0, 0, 128},     {'p', 128, 0, 128},   {'t', 0, 128, 128},   {'s', 192, 192, 192},
    {'d', 128, 128, 128}, {'r', 255, 0, 0},     {'l', 0, 255, 0},     {'y', 255, 255, 0},
    {'b', 0, 0, 255},     {'f', 255, 0, 255},   {'a', 0, 255, 255},   {'w', 255, 255, 255},
};

int ColourIndex(char key) {
  for (int i = 0; i < 16; ++i) {
    if (kPalette[i].key == key) return i;
  }
  return -1;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_mnicon OUTPUT.ico\n");
    return 2;
  }
  constexpr std::uint32_t kColourBytes = kSide * kSide / 2;  // 4 bits a pixel, rows of 16 bytes
  constexpr std::uint32_t kMaskBytes = kSide * kSide / 8;    // 1 bit a pixel, rows of 4 bytes
  constexpr std::uint32_t kImageBytes = 40 + 16 * 4 + kColourBytes + kMaskBytes;

  std::vector<std::uint8_t> ico;
  Put16(ico, 0);  // reserved
  Put16(ico, 1);  // type: icon
  Put16(ico, 1);  // one image
  ico.push_back(kSide);
  ico.push_back(kSide);
  ico.push_back(16);  // colours
  ico.push_back(0);
  Put16(ico, 1);  // planes
  Put16(ico, 4);  // bits per pixel
  Put32(ico, kImageBytes);
  Put32(ico, 6 + 16);  // the image follows this directory

  // The image is a bottom-up DIB whose height counts the colour rows and the mask rows.
  Put32(ico, 40);
  Put32(ico, kSide);
  Put32(ico, 2 * kSide);
  Put16(ico, 1);
  Put16(ico, 4);
  for (int i = 0; i < 6; ++i) Put32(ico, 0);  // no compression; sizes and colour counts implied
  for (const PaletteColour& colour : kPalette) {
    ico.push_back(colour.blue);
    ico.push_back(colour.green);
    ico.push_back(colour.red);
    ico.push_back(0);
  }

  std::vector<std::uint8_t> colours;
  std::vector<std::uint8_t> mask;
  for (int row = kSide - 1; row >= 0; --row) {
    if (std::strlen(kDrawing[row]) != kSide) {
      std::fprintf(stderr, "make_mnicon: row %d is not %d pixels wide\n", row, kSide);
      return 1;
    }
    std::uint8_t maskByte = 0;
    for (int column = 0; column < kSide; ++column) {
      const char key = kDrawing[row][column];
      const bool transparent = key == '.';
      const int index = transparent ? 0 : ColourIndex(key);
      if (index < 0) {
        std::fprintf(stderr, "make_mnicon: unknown colour '%c' in row %d\n", key, row);
        return 1;
      }
      if (column % 2 == 0) {
        colours.push_back(static_cast<std::uint8_t>(index << 4));
      } else {
        colours.back() = static_cast<std::uint8_t>(colours.back() | index);
      }
      maskByte = static_cast<std::uint8_t>(maskByte << 1 | (transparent ? 1 : 0));
      if (column % 8 == 7) {
        mask.push_back(maskByte);
        maskByte = 0;
      }
    }
  }
  ico.insert(ico.end(), colours.begin(), colours.end());
  ico.insert(ico.end(), mask.begin(), mask.end());

  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(ico.data(), 1, ico.size(), file) != ico.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "make_mnicon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
