/*
 * Fills a buffer from RtlGenRandom on Windows and from getrandom elsewhere, and throws PackError
 * when the source fails.
 */
#include "system_random.h"

#include "pack_error.h"

#ifdef _WIN32
#include <windows.h>
#include <ntsecapi.h>  // RtlGenRandom, exported by advapi32 as SystemFunction036
#else
#include <sys/random.h>

#include <cerrno>
#endif

namespace zendrix::pack {

void SystemRandomBytes(std::uint8_t* buffer, std::size_t count) {
#ifdef _WIN32
  if (!RtlGenRandom(buffer, static_cast<ULONG>(count))) {
    throw PackError("the system random source failed");
  }
#else
  // getrandom may return fewer bytes than asked, so the loop advances through the buffer until
  // count reaches zero; EINTR repeats the same call.
  while (count > 0) {
    const ssize_t got = getrandom(buffer, count, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw PackError("the system random source failed");
    }
    buffer += got;
    count -= static_cast<std::size_t>(got);
  }
#endif
}

}  // namespace zendrix::pack
