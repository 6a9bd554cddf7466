/*
 * Positions the package then reads, answering 0 for offsets a signed 32-bit seek cannot reach.
 */
#include "package_source.h"

namespace zendrix {

std::int32_t Package::ReadAt(std::uint32_t offset, std::uint8_t* bytes, std::int32_t count) {
  if (offset > 0x7FFFFFFFu || Seek(static_cast<std::int32_t>(offset)) < 0) return 0;
  return Read(bytes, count);
}

}  // namespace zendrix
