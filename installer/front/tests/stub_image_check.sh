#!/usr/bin/env bash
# stub_image_check.sh STUB OFFSET_SOURCE: the stub's package offset constant equals the stub's
# size, and the stub's bytes hold no ZIP local-header or end-record signature, which the tail
# check and the walk would otherwise find in the stub itself.
set -euo pipefail
stub=$1
offset_source=$2
size=$(stat -c %s "$stub")
offset=$(sed -n 's/.*kPackageOffset = \([0-9]*\);.*/\1/p' "$offset_source")
status=0
if [ "$offset" != "$size" ]; then
  echo "package offset $offset, stub size $size"
  status=1
fi
for signature in '\x50\x4b\x03\x04' '\x50\x4b\x05\x06'; do
  if LC_ALL=C grep -q -a -P "$signature" "$stub"; then
    echo "the stub holds the signature $signature"
    status=1
  fi
done
echo "stub size $size bytes"
exit $status
