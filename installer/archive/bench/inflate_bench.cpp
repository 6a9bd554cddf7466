// Decoding speed of the installer's inflater against zlib, both with 32 KiB reads, 32 KiB
// writes and the CRC of the output; and CRC-32 against zlib's crc32. Built twice: with the
// decoder as the stub compiles it and as the library is compiled.
//   zendrix_inflate_bench                    prints the timing table
//   zendrix_inflate_bench --streams DIR      writes every deflated stream of the table to DIR
//   zendrix_inflate_bench --decode here|zlib FILE TIMES
//                                            decodes one stream TIMES times and prints its CRC;
//                                            for instruction counts, where timing means nothing
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "crc32.h"
#include "deflate_test_support.h"
#include "inflate.h"
#include "memory_streams.h"
#include "pe_sections.h"
#include "sample_data.h"

namespace zendrix::test {
namespace {

using Clock = std::chrono::steady_clock;

// Copies each 32 KiB block to a preallocated buffer, as both decoders get the same sink.
class CopySink final : public ByteSink {
 public:
  explicit CopySink(Bytes& target) : target_(target) {}
  std::int32_t Write(const std::uint8_t* data, std::int32_t count) override {
    std::memcpy(target_.data() + pos_, data, static_cast<std::size_t>(count));
    pos_ += static_cast<std::size_t>(count);
    return count;
  }

 private:
  Bytes& target_;
  std::size_t pos_ = 0;
};

std::uint32_t DecodeHere(const Bytes& stream, Bytes& out) {
  MemorySource source(stream.data(), stream.size());
  CopySink sink(out);
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  inflater.Inflate(source, static_cast<std::int32_t>(stream.size()), nullptr, output);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t DecodeZlib(const Bytes& stream, Bytes& out) {
  z_stream z{};
  inflateInit2(&z, -15);
  std::uint8_t in[32768];
  std::uint8_t window[32768];
  std::size_t read = 0;
  std::size_t written = 0;
  uLong crc = crc32(0, nullptr, 0);
  int result = Z_OK;
  while (result == Z_OK) {
    if (z.avail_in == 0) {
      const std::size_t n = std::min<std::size_t>(sizeof in, stream.size() - read);
      std::memcpy(in, stream.data() + read, n);
      read += n;
      z.next_in = in;
      z.avail_in = static_cast<uInt>(n);
    }
    z.next_out = window;
    z.avail_out = sizeof window;
    result = inflate(&z, Z_NO_FLUSH);
    const std::size_t n = sizeof window - z.avail_out;
    crc = crc32(crc, window, static_cast<uInt>(n));
    std::memcpy(out.data() + written, window, n);
    written += n;
  }
  inflateEnd(&z);
  return static_cast<std::uint32_t>(crc);
}

// Seconds per run of the work, repeated for at least 50 ms.
template <typename Work>
double SecondsPerRun(Work work) {
  int repeats = 0;
  const auto start = Clock::now();
  double elapsed = 0;
  do {
    work();
    ++repeats;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < 0.05);
  return elapsed / repeats;
}

// Best times of the two contenders over several rounds that take turns, so that a busy spell
// of the machine slows both rather than one.
template <typename Ours, typename Theirs>
std::pair<double, double> BestSeconds(Ours ours, Theirs theirs) {
  std::pair<double, double> best{1e30, 1e30};
  for (int round = 0; round < 7; ++round) {
    best.first = std::min(best.first, SecondsPerRun(ours));
    best.second = std::min(best.second, SecondsPerRun(theirs));
  }
  return best;
}

void Row(const std::string& name, std::size_t bytes, double ours, double zlib) {
  const double mb = static_cast<double>(bytes) / 1e6;
  std::printf("%-26s %9zu %10.0f %10.0f %7.2f\n", name.c_str(), bytes, mb / ours, mb / zlib,
              zlib / ours);
}

Bytes Concatenated(const std::vector<std::string>& paths, std::size_t limit) {
  Bytes all;
  for (const std::string& path : paths) {
    const Bytes part = ReadWholeFile(path);
    all.insert(all.end(), part.begin(), part.end());
    if (all.size() >= limit) break;
  }
  if (all.size() > limit) all.resize(limit);
  return all;
}

std::vector<std::string> FilesIn(const char* folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.is_regular_file(error)) paths.push_back(item.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

struct Inputs {
  std::vector<std::pair<std::string, Bytes>> data;  // text, binary, dlls, compressed
  const char* textSource;
  const char* binarySource;
};

Inputs Gather() {
  Bytes text = Concatenated(FilesIn("/usr/share/common-licenses"), 1 << 20);
  const char* textSource = "licence texts";
  if (text.size() < 100000) {
    text = MakeSample(SampleKind::kText, 1 << 20, 1);
    textSource = "generated text";
  }
  Bytes binary = Concatenated({"/usr/bin/cmake", "/usr/bin/ctest", "/usr/bin/wine", "/bin/bash"},
                              8 << 20);
  const char* binarySource = "programs in /usr/bin";
  if (binary.size() < 100000) {
    binary = MakeSample(SampleKind::kRecords, 4 << 20, 2);
    binarySource = "generated records";
  }
  // 32-bit Windows DLLs from the Wine and mingw-w64 packages that the test command installs, as
  // shipped: what installers carry most.
  Bytes dlls;
  for (const char* path : {"/usr/lib/i386-linux-gnu/wine/i386-windows/user32.dll",
                           "/usr/lib/i386-linux-gnu/wine/i386-windows/comctl32.dll",
                           "/usr/lib/i386-linux-gnu/wine/i386-windows/kernelbase.dll",
                           "/usr/lib/i386-linux-gnu/wine/i386-windows/ole32.dll",
                           "/usr/lib/gcc/i686-w64-mingw32/12-posix/libstdc++-6.dll"}) {
    const Bytes sections = ShippedSections(ReadWholeFile(path));
    dlls.insert(dlls.end(), sections.begin(), sections.end());
  }
  if (dlls.size() > (8u << 20)) dlls.resize(8u << 20);
  const Bytes compressed = ZlibDeflate(MakeSample(SampleKind::kText, 4 << 20, 3), 9);

  return {{{"text", std::move(text)},
           {"binary", std::move(binary)},
           {"dlls", std::move(dlls)},
           {"compressed", compressed}},
          textSource,
          binarySource};
}

std::string StreamName(const std::string& data, int level) {
  return data + (level == 0 ? " stored" : " level " + std::to_string(level));
}

int Table() {
  const Inputs inputs = Gather();
  const Bytes& binary = inputs.data[1].second;
  std::printf("text: %s, binary: %s, dlls: %zu bytes of Windows DLL sections, compressed: zlib -9 "
              "output of generated text\n",
              inputs.textSource, inputs.binarySource, inputs.data[2].second.size());
#if defined(ZENDRIX_BENCH_STUB_BUILD)
  std::printf("decoder: as the stub compiles it\n");
#else
  std::printf("decoder: as the library is compiled\n");
#endif
  std::printf("%-26s %9s %10s %10s %7s\n", "inflate stream", "bytes", "here MB/s", "zlib MB/s",
              "ratio");
  bool allMatch = true;
  for (const auto& [name, bytes] : inputs.data) {
    const Bytes* const data = &bytes;
    if (data->empty()) continue;  // no DLL found on this machine
    for (const int level : {0, 1, 6, 9}) {
      const Bytes stream = ZlibDeflate(*data, level);
      Bytes out(data->size());
      allMatch = allMatch && DecodeHere(stream, out) == ZlibCrc(*data) && out == *data;
      allMatch = allMatch && DecodeZlib(stream, out) == ZlibCrc(*data);
      const auto [ours, zlib] =
          BestSeconds([&] { DecodeHere(stream, out); }, [&] { DecodeZlib(stream, out); });
      Row(StreamName(name, level), data->size(), ours, zlib);
    }
  }

  std::printf("%-26s %9s %10s %10s %7s\n", "crc-32", "bytes", "here MB/s", "zlib MB/s", "ratio");
  for (const std::size_t size : {std::size_t{1000}, std::size_t{32768}, binary.size()}) {
    std::uint32_t sink = 0;
    const auto [ours, zlib] = BestSeconds(
        [&] {
          std::uint32_t crc = 0xFFFFFFFFu;
          CrcUpdate(binary.data(), static_cast<std::int32_t>(size), crc);
          sink ^= crc;
        },
        [&] {
          sink ^= static_cast<std::uint32_t>(crc32(0, binary.data(), static_cast<uInt>(size)));
        });
    Row("crc " + std::to_string(size) + " bytes", size, ours, zlib);
    if (sink == 0x12345678u) std::printf(" ");  // keeps the results alive
  }
  if (!allMatch) {
    std::printf("MISMATCH: a decoder gave different bytes\n");
    return 1;
  }
  return 0;
}

// File names without spaces: "text-6.deflate" for the text at level 6.
int WriteStreams(const std::string& folder) {
  const Inputs inputs = Gather();
  for (const auto& [name, data] : inputs.data) {
    if (data.empty()) continue;
    for (const int level : {1, 6, 9}) {
      const Bytes stream = ZlibDeflate(data, level);
      const std::string path = folder + "/" + name + "-" + std::to_string(level) + ".deflate";
      std::ofstream file(path, std::ios::binary);
      file.write(reinterpret_cast<const char*>(stream.data()),
                 static_cast<std::streamsize>(stream.size()));
      if (!file) return 1;
      std::printf("%s %zu\n", path.c_str(), data.size());
    }
  }
  return 0;
}

// The decoded size comes from a first zlib pass, which runs also when TIMES is 0, so that a run
// with TIMES 0 holds everything but the decoding under test.
int Decode(const std::string& decoder, const std::string& path, int times) {
  const Bytes stream = ReadWholeFile(path);
  z_stream z{};
  inflateInit2(&z, -15);
  Bytes out(256);
  std::size_t size = 0;
  int result = Z_OK;
  z.next_in = const_cast<std::uint8_t*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  while (result == Z_OK) {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    result = inflate(&z, Z_NO_FLUSH);
    size += out.size() - z.avail_out;
  }
  inflateEnd(&z);
  out.assign(size, 0);
  const bool here = decoder == "here";
  std::uint32_t crc = 0;
  for (int i = 0; i < times; ++i) crc = here ? DecodeHere(stream, out) : DecodeZlib(stream, out);
  std::printf("%s %zu %08x\n", decoder.c_str(), size, static_cast<unsigned>(crc));
  return 0;
}

int Run(int argc, char** argv) {
  MakeCrcTable();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Table();
  if (args.size() == 2 && args[0] == "--streams") return WriteStreams(args[1]);
  if (args.size() == 4 && args[0] == "--decode" && (args[1] == "here" || args[1] == "zlib")) {
    return Decode(args[1], args[2], std::atoi(args[3].c_str()));
  }
  std::fprintf(stderr, "usage: zendrix_inflate_bench [--streams DIR | --decode here|zlib FILE TIMES]\n");
  return 2;
}

}  // namespace
}  // namespace zendrix::test

int main(int argc, char** argv) { return zendrix::test::Run(argc, argv); }
