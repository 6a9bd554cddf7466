#include "dos_time.h"

namespace zendrix::pack {

DosDateTime ToDosDateTime(std::time_t moment) {
  // The builder is single-threaded, so the shared result of localtime is safe here.
  const std::tm* local = std::localtime(&moment);
  if (local == nullptr || local->tm_year < 80) return {(0 << 9) | (1 << 5) | 1, 0};
  if (local->tm_year > 207) return {(127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29};
  return {static_cast<std::uint16_t>((local->tm_year - 80) << 9 | (local->tm_mon + 1) << 5 |
                                     local->tm_mday),
          static_cast<std::uint16_t>(local->tm_hour << 11 | local->tm_min << 5 |
                                     local->tm_sec / 2)};
}

}  // namespace zendrix::pack
