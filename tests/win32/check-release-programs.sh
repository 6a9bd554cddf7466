#!/usr/bin/env bash
# Fails when a shipped program carries a link time (two builds of the same sources would then
# differ) or debug sections (a release program needs neither).
#
#   check-release-programs.sh OBJDUMP PROGRAM...
set -euo pipefail

objdump=$1
shift
failed=0
for program in "$@"; do
  # The COFF header's time stamp: the four bytes 8 bytes into the header the MZ header points at.
  pe=$(od -An -tu4 -j 60 -N 4 "$program" | tr -d ' ')
  stamp=$(od -An -tx4 -j $((pe + 8)) -N 4 "$program" | tr -d ' ')
  debug=$("$objdump" -h "$program" | awk '$2 ~ /^\.debug/ { print $2 }' | tr '\n' ' ')
  echo "$(basename "$program"): time stamp $stamp, debug sections: ${debug:-none}"
  [ "$stamp" = 00000000 ] || { echo "    FAIL: the link time is in the file"; failed=1; }
  [ -z "$debug" ] || { echo "    FAIL: debug sections"; failed=1; }
done
exit $failed
