// Writes sound1.wav .. sound7.wav, the game's cue sounds, into the folder named on the command line.
// Built and run on the build machine at build time, so the repository holds no binary sound.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cue_sounds.h"

namespace {

using velmora::sounds::Cue;
using velmora::sounds::kSampleRate;
using velmora::sounds::Note;

constexpr double kPi = 3.14159265358979323846;
constexpr double kAttackS = 0.005;  // a sudden start or end of a wave clicks
constexpr double kPeak = 0.55;      // of full scale: clear, never harsh

double Frequency(int semitone) { return 440.0 * std::pow(2.0, semitone / 12.0); }

// A plucked tone: a few harmonics under an envelope that rises briefly, decays and reaches zero at
// the note's end.
double NoteSample(const Note& note, double t) {
  const double local = t - note.startS;
  if (local < 0 || local >= note.lengthS) return 0;
  const double attack = std::min(1.0, local / kAttackS);
  const double decay = std::exp(-4.0 * local / note.lengthS);
  const double release = std::min(1.0, (note.lengthS - local) / kAttackS);
  const double phase = 2 * kPi * Frequency(note.semitone) * local;
  const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
  return attack * decay * release * tone;
}

std::vector<double> Render(const Cue& cue) {
  std::vector<double> samples(static_cast<std::size_t>(velmora::sounds::SampleCount(cue)));
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    for (const Note& note : cue.notes) samples[i] += NoteSample(note, t);
    loudest = std::max(loudest, std::abs(samples[i]));
  }
  for (double& s : samples) s *= kPeak / loudest;
  return samples;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The canonical 44-byte header of a PCM WAV file: RIFF, a 16-byte fmt chunk, one data chunk.
std::string WaveFile(const std::vector<double>& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string out = "RIFF";
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * kBytesPerSample, 4);
  PutLittleEndian(out, kBytesPerSample, 2);
  PutLittleEndian(out, 8 * kBytesPerSample, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (double s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(s * 32767));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_cue_sounds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (std::size_t i = 0; i < velmora::sounds::kCues.size(); ++i) {
    const auto path = folder / ("sound" + std::to_string(i + 1) + ".wav");
    const std::string bytes = WaveFile(Render(velmora::sounds::kCues[i]));
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
      std::fprintf(stderr, "make_cue_sounds: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
