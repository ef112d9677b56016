#!/usr/bin/env bash
# Builds the engine, the sizing command and their tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-sanitize BUILD_TYPE=Debug ./scripts/build.sh -DSORVANTIS_SANITIZE=ON -DSORVANTIS_BENCHMARKS=OFF -DSORVANTIS_GUI=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j2
