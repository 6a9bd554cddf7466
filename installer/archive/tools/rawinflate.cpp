// rawinflate IN OUT: decodes a raw Deflate file through the installer's decoder, with the same
// 32 KiB reads and writes. Exit status 0 on valid data; otherwise one line on stderr.
#include <cstdio>

#include "crc32.h"
#include "file_system.h"
#include "inflate.h"
#include "native_file_system.h"

int main(int argc, char** argv) {
  using namespace zendrix;
  if (argc != 3) {
    std::fprintf(stderr, "usage: rawinflate IN OUT\n");
    return 2;
  }
  MakeCrcTable();
  NativeFileSystem files;
  FileHandle in = files.OpenForReading(argv[1]);
  if (in == nullptr) {
    std::fprintf(stderr, "rawinflate: cannot open %s\n", argv[1]);
    return 1;
  }
  FileHandle out = files.CreateForWriting(argv[2]);
  if (out == nullptr) {
    std::fprintf(stderr, "rawinflate: cannot create %s\n", argv[2]);
    files.Close(in);
    return 1;
  }
  // The package reader of the installer counts in signed 32 bits, and so does this tool.
  std::FILE* probe = std::fopen(argv[1], "rb");
  long size = -1;
  if (probe != nullptr && std::fseek(probe, 0, SEEK_END) == 0) size = std::ftell(probe);
  if (probe != nullptr) std::fclose(probe);
  if (size < 0 || size > 0x7FFFFFFF) {
    std::fprintf(stderr, "rawinflate: %s is not a file under 2 GiB\n", argv[1]);
    files.Close(in);
    files.Close(out);
    return 1;
  }

  FileSource source(files, in);
  FileSink sink(files, out);
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  const InflateStatus status = inflater.Inflate(source, static_cast<std::int32_t>(size), nullptr, output);
  files.Close(in);
  const bool closed = files.Close(out);
  switch (status) {
    case InflateStatus::kOk: break;
    case InflateStatus::kInvalidData:
      std::fprintf(stderr, "rawinflate: invalid Deflate data in %s\n", argv[1]);
      return 1;
    case InflateStatus::kOutOfMemory:
      std::fprintf(stderr, "rawinflate: out of memory\n");
      return 1;
  }
  if (errorFlag || !closed) {
    std::fprintf(stderr, "rawinflate: could not write all of %s\n", argv[2]);
    return 1;
  }
  return 0;
}
