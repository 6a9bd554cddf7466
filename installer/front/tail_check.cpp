#include "tail_check.h"

#include "package_header.h"
#include "pe_image_size.h"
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

// The check on the file as if it ended at `end`.
bool TailIsSound(Package& package, std::uint32_t end) {
  const std::uint32_t n = end < kTailWindow ? end : kTailWindow;
  if (n <= kEndRecordSize) return false;

  std::uint8_t last[4];
  if (package.ReadAt(end - 4, last, 4) != 4) return false;
  if (last[0] == kPackageTrailer[0] && last[1] == kPackageTrailer[1] &&
      last[2] == kPackageTrailer[2]) {
    return true;
  }

  const ScopedBuffer tail(n);
  return tail.Get() != nullptr &&
         package.ReadAt(end - n, tail.Get(), static_cast<std::int32_t>(n)) ==
             static_cast<std::int32_t>(n) &&
         HasEndRecordReachingTheEnd(tail.Get(), n, end);
}

}  // namespace

bool VerifyPackageTail(Package& package, std::uint32_t packageOffset) {
  const std::uint32_t table = CertificateTableStart(package);
  if (table == 0 || table < packageOffset) return TailIsSound(package, package.Size());
  // Signing pads the package with up to 7 zero bytes so that the table starts 8-byte aligned.
  for (std::uint32_t end = table;; --end) {
    if (TailIsSound(package, end)) return true;
    std::uint8_t padding = 1;
    if (table - end == 7 || package.ReadAt(end - 1, &padding, 1) != 1 || padding != 0) return false;
  }
}

}  // namespace zendrix
