#include "info_notice.h"

#include <cstring>

namespace zendrix {
namespace {

// Only the scrambled bytes reach the program file: the plain text is a constant expression.
constexpr ScrambledNotice kStoredNotice =
    ScrambleNotice("Ce logiciel est soumis aux conditions de licence suivantes :\r\n");

}  // namespace

void UnscrambleInfoNotice(char (&notice)[kInfoNoticeLength + 1]) {
  std::memcpy(notice, kStoredNotice.bytes, kInfoNoticeLength);
  notice[kInfoNoticeLength] = '\0';
  UnscrambleText(notice, kInfoNoticeLength);
}

}  // namespace zendrix
