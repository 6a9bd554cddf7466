#!/usr/bin/env bash
# Packs one set of files with zendrix-pack, Info-ZIP `zip -9` and `7z a -tzip -mx=9` in one run
# and prints each result's size and time.
#
#   compare-zip-tools.sh ZENDRIX_PACK [FOLDER]
#
# Without FOLDER the set is made from this checkout: its C++ sources and texts, and the Windows
# programs of build/win32 (a few MB of text and binaries). The zendrix-pack figure includes its
# stub (STUB, else the zendrix.exe beside ZENDRIX_PACK, else build/win32's), whose size is
# printed apart.
set -euo pipefail

pack=$(realpath "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $# -ge 2 ]; then
  set_dir=$(realpath "$2")
else
  set_dir="$work/set"
  mkdir -p "$set_dir/src" "$set_dir/bin"
  (cd "$root" && git ls-files '*.cpp' '*.h' '*.md' '*.txt' '*.cmake' | tar -cf - -T -) | tar -xf - -C "$set_dir/src"
  find "$root/build/win32" -name '*.exe' -size +10k -exec cp {} "$set_dir/bin/" \; 2>/dev/null || true
fi
[ -f "$set_dir/setup.inf" ] || printf '[Version]\r\nSignature="$Chicago$"\r\n[DefaultInstall]\r\n' >"$set_dir/setup.inf"

stub=${STUB:-$(dirname "$pack")/zendrix.exe}
[ -f "$stub" ] || stub="$root/build/win32/installer/front/zendrix.exe"
stub_size=$(stat -c %s "$stub")

timed() {  # timed LABEL OUTPUT COMMAND...: runs the command, prints size and seconds
  local label=$1 output=$2 t0 t1
  shift 2
  t0=$(date +%s.%N)
  "$@" >/dev/null
  t1=$(date +%s.%N)
  printf '%-28s %12d bytes %8.2f s\n' "$label" "$(stat -c %s "$output")" "$(echo "$t1 - $t0" | bc)"
}

files=$(find "$set_dir" -type f | wc -l)
bytes=$(find "$set_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "set: $files files, $bytes bytes (stub for zendrix-pack: $stub_size bytes)"
timed "zendrix-pack (level 9)" "$work/SETUP.EXE" \
  "$pack" create --quiet --stub "$stub" --inf setup.inf "$work/SETUP.EXE" "$set_dir"
printf '%-28s %12d bytes\n' "  without the stub" "$(( $(stat -c %s "$work/SETUP.EXE") - stub_size ))"
timed "zip -9" "$work/set.zip" bash -c "cd '$set_dir' && zip -q -r -9 '$work/set.zip' ."
timed "7z a -tzip -mx=9" "$work/set7.zip" bash -c "cd '$set_dir' && 7z a -tzip -mx=9 '$work/set7.zip' . >/dev/null"
# The compressed data alone, without headers, directories and extra fields.
echo "compressed data: zendrix-pack $("$pack" list "$work/SETUP.EXE" | awk '$1 == "deflated" || $1 == "stored" { s += $3 } END { print s }')," \
     "zip -9 $(unzip -v "$work/set.zip" | tail -n 1 | awk '{ print $2 }')"
