// make_package_seeds DIR: writes a seed corpus for the package fuzzer: packages with texts,
// stored, deflated, encrypted, folder and descriptor entries, the same packages signed behind a
// PE image, and a bare ZIP stream.
#include <cstdio>
#include <fstream>
#include <string>

#include "deflate_test_support.h"
#include "sample_data.h"
#include "test_packages.h"

int main(int argc, char** argv) {
  using namespace zendrix::test;
  if (argc != 2) {
    std::fputs("usage: make_package_seeds DIR\n", stderr);
    return 2;
  }
  using Sizes = TestEntry::Sizes;
  const Bytes text = MakeSample(SampleKind::kText, 3000, 1);
  const std::vector<std::vector<TestEntry>> zips = {
      {{"a.txt", TextBytes("hello"), 0}, {"sub/b.txt", text}},
      {{"folder/", {}, 0}, {"folder/c.bin", MakeSample(SampleKind::kRecords, 2000, 2)}},
      {{"pipe.txt", text, 8, Sizes::kOnlyInDescriptor}, {"s.bin", text, 0, Sizes::kOnlyInDescriptor}},
      {{"secret.txt", text, 8, Sizes::kInHeader, "fuzz"}, {"more.txt", text, 0, Sizes::kInHeader, "fuzz"}},
  };
  int index = 0;
  auto write = [&](const Bytes& bytes) {
    const std::string path = std::string(argv[1]) + "/seed" + std::to_string(index++);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  for (const auto& entries : zips) {
    TestPackage package;
    package.title = "Seed";
    package.infName = "setup.inf";
    package.note = "note";
    package.message = "message";
    package.licence = "licence";
    package.zip = ZipEntries(entries);
    const Bytes bytes = PackageBytes(package);
    write(bytes);
    write(package.zip);
    // Signed: behind a PE image, padded to 8 bytes and followed by a certificate table.
    write(SignedImage(bytes, (8 - (512 + bytes.size()) % 8) % 8));
  }
  return 0;
}
