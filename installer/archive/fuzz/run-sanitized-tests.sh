#!/usr/bin/env bash
# Builds the archive unit tests and tools with clang, ASan and UBSan (the fuzz configuration)
# and runs them with CTest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENDRIX_FUZZ_BUILD:-/tmp/zendrix-archive-fuzz}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DZENDRIX_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target zendrix_archive_tests rawinflate >/dev/null
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure
