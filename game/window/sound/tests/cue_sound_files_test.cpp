/*
 * Checks the seven WAV files built into VELMORA_SOUNDS_DIR against kCues. For each cue it reads
 * the whole file and asserts its size from SampleCount. It then checks every field of the 44-byte
 * PCM header, the length limits, near-silent first and last samples and a strong peak, and keeps
 * the sample data. At the end the kept data are compared pair by pair, so no two files may be
 * identical.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cue_sounds.h"

namespace velmora::sounds {
namespace {

// Reads size bytes starting at at as a little-endian number, from the highest byte down, shifting
// left each time: the bytes 0x10 then 0x27 give 0x2710.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

std::int16_t SampleAt(const std::string& bytes, std::size_t index) {
  // Samples start after the 44-byte header, two bytes each; the int16_t cast turns values from
  // 0x8000 up into negative samples.
  return static_cast<std::int16_t>(Little(bytes, 44 + 2 * index, 2));
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(CueSoundFiles, SevenDistinctShortPcmWavesOfTheirCuesLengthsStartingAndEndingSilent) {
  std::vector<std::string> datas;
  for (std::size_t i = 0; i < kCues.size(); ++i) {
    const std::string name = "sound" + std::to_string(i + 1) + ".wav";
    SCOPED_TRACE(name);
    const std::string wav = ReadFile(std::string(VELMORA_SOUNDS_DIR) + "/" + name);
    const auto samples = static_cast<std::uint32_t>(SampleCount(kCues[i]));
    // For cue 7, 0.95 s × 22050 + 0.5 = 20948 samples, so the file must be 44 + 2 × 20948 = 41940
    // bytes; ASSERT stops this cue before a short file is read past its end.
    ASSERT_EQ(wav.size(), 44 + 2 * samples);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size counts everything after its own first 8 bytes.
    EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    const std::uint32_t format[] = {Little(wav, 16, 4), Little(wav, 20, 2), Little(wav, 22, 2),
                                    Little(wav, 24, 4), Little(wav, 28, 4), Little(wav, 32, 2),
                                    Little(wav, 34, 2)};
    // In header order: fmt chunk size 16, format 1 (PCM), 1 channel, the sample rate, bytes per
    // second, block align 2 and 16 bits per sample.
    const std::uint32_t pcmMono16[] = {16, 1, 1, kSampleRate, 2 * kSampleRate, 2, 16};
    EXPECT_TRUE(std::equal(std::begin(format), std::end(format), std::begin(pcmMono16)));
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Little(wav, 40, 4), 2 * samples);

    // The two cues that hold the game stay under a second; none is longer than one.
    EXPECT_LT(samples, (i == 4 || i == 6) ? 0.97 * kSampleRate : 1.0 * kSampleRate);
    // No click at either end, a clearly audible peak in between.
    EXPECT_LT(std::abs(SampleAt(wav, 0)), 200);
    // samples - 1 is the last sample; 200 out of a 16-bit range is close to silence at both ends.
    EXPECT_LT(std::abs(SampleAt(wav, samples - 1)), 200);
    int peak = 0;
    for (std::uint32_t s = 0; s < samples; ++s) peak = std::max(peak, std::abs(SampleAt(wav, s)));
    // Render scales each cue so its loudest sample is 0.55 of full scale, about 0.55 × 32767 ≈
    // 18022, which clears this bound.
    EXPECT_GT(peak, 12000);
    datas.push_back(wav.substr(44));
  }
  // Seven files give 21 pairs; a match is reported by the two sound numbers.
  for (std::size_t a = 0; a < datas.size(); ++a) {
    for (std::size_t b = a + 1; b < datas.size(); ++b) EXPECT_NE(datas[a], datas[b]) << a + 1 << " " << b + 1;
  }
}

}  // namespace
}  // namespace velmora::sounds
