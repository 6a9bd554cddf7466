/*
 * Appends after the existing terminator and stops one byte short of capacity, so a terminator
 * always fits, even when a piece is cut.
 */
#include "append_texts.h"

namespace zendrix {

bool AppendTexts(char* out, std::size_t capacity, const char* const* pieces, std::size_t count) {
  std::size_t length = 0;
  while (out[length] != '\0') ++length;
  for (std::size_t i = 0; i < count; ++i) {
    for (const char* c = pieces[i]; *c != '\0'; ++c) {
      if (length + 1 >= capacity) {
        out[length] = '\0';
        return false;
      }
      out[length++] = *c;
    }
  }
  out[length] = '\0';
  return true;
}

}  // namespace zendrix
