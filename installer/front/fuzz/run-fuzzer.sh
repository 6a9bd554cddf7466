#!/usr/bin/env bash
# run-fuzzer.sh SECONDS: builds the package fuzzer with clang, ASan and UBSan, makes its seed
# corpus and runs it for SECONDS. Exits non-zero on a finding; the input that caused it is left
# in the build folder's artifacts/.
set -euo pipefail
seconds=${1:?usage: run-fuzzer.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
build=${ZENDRIX_FRONT_FUZZ_BUILD:-/tmp/zendrix-front-fuzz}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target zendrix_package_fuzzer zendrix_package_fuzz_seeds >/dev/null

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$build/artifacts"
"$build/zendrix_package_fuzz_seeds" "$corpus"

echo "fuzzing the package start-up and walk for $seconds s"
status=0
if ! "$build/zendrix_package_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/package-" \
    "$corpus" 2>"$build/package.log"; then
  echo "FINDING: see $build/package.log and $build/artifacts/"
  tail -n 30 "$build/package.log"
  status=1
fi
grep -E '^stat::number_of_executed_units' "$build/package.log" || true
exit $status
