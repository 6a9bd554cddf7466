#include "tail_check.h"

#include "package_header.h"
#include "scoped.h"
#include "zip_format.h"

namespace zendrix {
namespace {

// Lowest first: the first end record whose comment reaches the end of the file wins.
bool HasEndRecordReachingTheEnd(const std::uint8_t* tail, std::uint32_t n, std::uint32_t size) {
  const std::uint32_t signature = EndRecordSignature();
  for (std::uint32_t i = 0; i + kEndRecordSize <= n; ++i) {
    if (ReadLe32(tail + i) != signature) continue;
    const std::uint32_t comment = ReadLe16(tail + i + kEndRecordCommentLengthField);
    if (size <= size - n + i + kEndRecordSize + comment) return true;
  }
  return false;
}

}  // namespace

bool VerifyPackageTail(Package& package) {
  const std::uint32_t size = package.Size();
  const std::uint32_t n = size < kTailWindow ? size : kTailWindow;
  if (n <= kEndRecordSize) return false;

  std::uint8_t last[4];
  if (package.ReadAt(size - 4, last, 4) != 4) return false;
  if (last[0] == kPackageTrailer[0] && last[1] == kPackageTrailer[1] &&
      last[2] == kPackageTrailer[2]) {
    return true;
  }

  const ScopedBuffer tail(n);
  return tail.Get() != nullptr && package.ReadAt(size - n, tail.Get(), static_cast<std::int32_t>(n)) == static_cast<std::int32_t>(n) &&
         HasEndRecordReachingTheEnd(tail.Get(), n, size);
}

}  // namespace zendrix
