#!/usr/bin/env bash
# Builds the builder's tests (and the program they interrupt) with ASan and UBSan and runs them:
# `list` and `test` read packages byte by byte, damaged ones included.
#
#   run-sanitized-tests.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-/tmp/zendrix-pack-sanitized}
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -g -O1"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zendrix_pack_tests >/dev/null
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure \
        -R '^(Interruption|PackageBytes|PackageRoundTrip|RefusedInput|Windows1252)\.'
