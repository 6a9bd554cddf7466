// ZIP entries carry MS-DOS times: local time, two-second steps, years 1980 to 2107.
#pragma once

#include <cstdint>
#include <ctime>

namespace zendrix::pack {

struct DosDateTime {
  std::uint16_t date;  // bits 15-9 year - 1980, 8-5 month, 4-0 day
  std::uint16_t time;  // bits 15-11 hour, 10-5 minute, 4-0 second / 2
};

// The local time of `moment` in DOS form; moments outside the DOS range take its nearest end,
// so that an old or a far-future file still packs.
DosDateTime ToDosDateTime(std::time_t moment);

}  // namespace zendrix::pack
