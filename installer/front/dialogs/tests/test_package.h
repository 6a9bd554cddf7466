#pragma once

// Builds installer packages for the tests: the stub's own bytes, the header with its texts,
// stored ZIP entries (enciphered when a password is given) and the trailer.

#include <cstdint>
#include <string>
#include <vector>

#include "package_header.h"

namespace zendrix::testing {

struct TestEntry {
  std::string name;
  std::string data;
};

struct TestPackage {
  PackageHeader header;  // the text lengths and TotalSize are filled in from what follows
  std::string title;
  std::string infName;
  std::string note;
  std::string message;  // empty: the package stores none
  std::string licence;  // empty: the package stores none
  std::vector<TestEntry> entries;
  std::string password;  // not empty: every entry is enciphered with it
};

using Bytes = std::vector<std::uint8_t>;

Bytes BuildPackage(const Bytes& stub, TestPackage package);

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  WriteFileBytes(path, bytes.data(), bytes.size());
}

}  // namespace zendrix::testing
