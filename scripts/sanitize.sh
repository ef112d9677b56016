#!/usr/bin/env bash
# Builds the engine, the sizing command and their tests with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer, float-to-integer overflow included, and runs the tests. A sanitizer
# finding ends the process with status 86, never with the 1 of a file the program refuses, so a
# test that expects a refusal fails on undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-sanitize
export CC=clang CXX=clang++
# Every process of the build and the tests (test discovery, ctest, the command the reference
# checks start) inherits these.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:exitcode=86
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
# A folder configured with another compiler starts afresh: CMake keeps the compiler it first found.
if [ -f "$build_dir/CMakeCache.txt" ] &&
  ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build_dir/CMakeCache.txt"; then
  rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
fi
BUILD_DIR=$build_dir BUILD_TYPE=Debug ./scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ \
  -DSORVANTIS_SANITIZE=ON -DSORVANTIS_BENCHMARKS=OFF -DSORVANTIS_GUI=OFF
ctest --test-dir "$build_dir" --output-on-failure -j2
