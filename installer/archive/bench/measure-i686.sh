#!/usr/bin/env bash
# The decoder's speed on 32-bit x86 against zlib's, on every deflated stream of the benchmark, for
# the decoder as the stub compiles it and as the library is compiled.
#
# Where 32-bit Windows programs run under Wine, it times the win32 benchmark programs there.
# Elsewhere it counts the instructions that the i686 Linux build of the same programs executes
# under qemu-i386 user mode (packages qemu-user, g++-multilib, zlib1g-dev:i386, libgtest-dev:i386):
# one run decodes the stream once, a run that decodes nothing is subtracted, and every count is
# the median of RUNS runs. Both decoders read and write 32 KiB at a time and run the CRC.
#
# Usage: measure-i686.sh [RUNS]      (RUNS defaults to 3; QEMU_CPU picks qemu's processor model)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
runs=${1:-3}
jobs=${JOBS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
targets=(--target zendrix_inflate_bench zendrix_inflate_bench_stub)

wine_runs_32_bit() {
  command -v wine >/dev/null && [ -d /usr/lib/i386-linux-gnu/wine/i386-windows ] || return 1
  local tree=$root/build/win32
  cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" >/dev/null
  cmake --build "$tree" -j "$jobs" "${targets[@]}" >/dev/null
  # The usage message answers 2 when the program runs at all.
  local rc=0
  timeout 120 wine "$tree/installer/archive/bench/zendrix_inflate_bench_stub.exe" --usage \
          >/dev/null 2>&1 || rc=$?
  [ $rc -eq 2 ]
}

if [ -z "${MEASURE_NO_WINE:-}" ] && wine_runs_32_bit 2>/dev/null; then
  echo "measured by time under 32-bit Wine, best of seven rounds per row"
  for program in zendrix_inflate_bench_stub zendrix_inflate_bench; do
    wine "$root/build/win32/installer/archive/bench/$program.exe"
  done
  exit 0
fi

tree=$root/build/i686
# The code generation of the mingw-w64 i686 toolchain: SSE2 arithmetic and no position-independent
# code (Windows programs are not PIC; a PIC base would take one of the seven registers).
flags="-m32 -msse2 -mfpmath=sse -fno-pie"
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-static -no-pie" \
      -DCMAKE_LIBRARY_ARCHITECTURE=i386-linux-gnu -DZLIB_USE_STATIC_LIBS=ON >/dev/null
cmake --build "$tree" -j "$jobs" "${targets[@]}" >/dev/null
bench=$tree/installer/archive/bench
gcc -shared -fPIC -O2 -o "$work/insn.so" "$here/qemu_insn_count.c"
mkdir "$work/streams"
qemu-i386 "$bench/zendrix_inflate_bench" --streams "$work/streams" >"$work/streams.txt"

# count PROGRAM DECODER FILE TIMES: instructions of one run; also checks the CRC against zlib's.
count() {
  local out
  out=$(qemu-i386 -plugin "$work/insn.so" "$bench/$1" --decode "$2" "$3" "$4" 2>&1)
  if [ "$4" -gt 0 ] && [ "$(sed -n 's/^[a-z]* [0-9]* //p' <<<"$out")" != "$reference" ]; then
    echo "MISMATCH: $1 $2 decodes $3 to another CRC" >&2
    exit 1
  fi
  sed -n 's/^instructions //p' <<<"$out"
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
cost() {
  local all=() i
  for ((i = 0; i < runs; i++)); do all+=($(($(count "$1" "$2" "$3" 1) - base))); done
  median "${all[@]}"
}

echo "measured by instruction counts of the i686 Linux build under qemu-i386" \
     "(cpu ${QEMU_CPU:-default}), median of $runs runs;"
echo "instructions per decoded byte, and zlib's count divided by ours"
printf '%-20s %9s %10s %10s %10s %10s %10s\n' "inflate stream" "bytes" "stub" "library" \
       "zlib" "stub ×" "library ×"
while read -r path size; do
  name=$(basename "$path" .deflate)
  reference=$(qemu-i386 "$bench/zendrix_inflate_bench" --decode zlib "$path" 1 | cut -d' ' -f3)
  base=$(count zendrix_inflate_bench zlib "$path" 0)
  stub=$(cost zendrix_inflate_bench_stub here "$path")
  library=$(cost zendrix_inflate_bench here "$path")
  zlib=$(cost zendrix_inflate_bench zlib "$path")
  awk -v n="$name" -v b="$size" -v s="$stub" -v l="$library" -v z="$zlib" 'BEGIN {
    printf "%-20s %9d %10.2f %10.2f %10.2f %10.2f %10.2f\n", n, b, s / b, l / b, z / b, z / s, z / l }'
done <"$work/streams.txt"
