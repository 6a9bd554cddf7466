#!/usr/bin/env bash
# run-fuzzers.sh SECONDS: builds the fuzz targets with clang, ASan and UBSan, makes a seed
# corpus, and runs each target for SECONDS. Exits non-zero when a target finds a fault; the
# input that caused it is left in the build folder's artifacts/.
set -euo pipefail
seconds=${1:?usage: run-fuzzers.sh SECONDS}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENDRIX_FUZZ_BUILD:-/tmp/zendrix-archive-fuzz}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DZENDRIX_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" \
  --target zendrix_inflate_fuzzer zendrix_decrypt_inflate_fuzzer zendrix_fuzz_seeds >/dev/null

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$corpus/inflate" "$corpus/decrypt_inflate" "$build/artifacts"
"$build/fuzz/zendrix_fuzz_seeds" "$corpus/inflate" "$corpus/decrypt_inflate"

status=0
for target in inflate decrypt_inflate; do
  echo "fuzzing $target for $seconds s"
  if ! "$build/fuzz/zendrix_${target}_fuzzer" -max_total_time="$seconds" -max_len=65536 \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$corpus/$target" 2>"$build/$target.log"; then
    echo "FINDING in $target: see $build/$target.log and $build/artifacts/"
    tail -n 30 "$build/$target.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units' "$build/$target.log" || true
done
exit $status
