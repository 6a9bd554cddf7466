#!/usr/bin/env bash
# run.sh SECONDS [BUILD_DIR]: builds the sanitized tree (clang, ASan, UBSan) once, runs every
# unit test in it, then runs each libFuzzer target for SECONDS, two at a time, from seed corpora
# made here. Exits non-zero on a failed test or a finding; a finding's input is left in the build
# folder's artifacts/.
set -euo pipefail
seconds=${1:?usage: run.sh SECONDS [BUILD_DIR]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-/tmp/zendrix-sanitized}
jobs=$(nproc)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null

status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" </dev/null || status=1

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$corpus/inflate" "$corpus/decrypt_inflate" "$corpus/package" "$build/artifacts"
"$build/archive-fuzz/zendrix_fuzz_seeds" "$corpus/inflate" "$corpus/decrypt_inflate"
"$build/front-fuzz/zendrix_package_fuzz_seeds" "$corpus/package"

declare -A fuzzers=(
  [inflate]="$build/archive-fuzz/zendrix_inflate_fuzzer"
  [decrypt_inflate]="$build/archive-fuzz/zendrix_decrypt_inflate_fuzzer"
  [package]="$build/front-fuzz/zendrix_package_fuzzer"
)
fuzz() {
  local name=$1
  "${fuzzers[$name]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus/$name" \
    2>"$build/$name.log"
}
report() {
  local name=$1 rc=$2
  if [ "$rc" -ne 0 ]; then
    echo "FINDING in $name: see $build/$name.log and $build/artifacts/"
    tail -n 30 "$build/$name.log"
    status=1
  fi
  echo "fuzzed $name for $seconds s: $(grep -Eo 'number_of_executed_units: *[0-9]+' "$build/$name.log" || echo 'no stats')"
}
# Two at a time: one per core of the machines this runs on.
names=(inflate decrypt_inflate package)
for ((i = 0; i < ${#names[@]}; i += 2)); do
  pids=()
  for name in "${names[@]:i:2}"; do fuzz "$name" & pids+=("$!:$name"); done
  for entry in "${pids[@]}"; do
    rc=0; wait "${entry%%:*}" || rc=$?
    report "${entry#*:}" "$rc"
  done
done
exit $status
