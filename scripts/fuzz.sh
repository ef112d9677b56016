#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo ./scripts/build.sh \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSORVANTIS_FUZZ=ON -DSORVANTIS_TESTS=OFF -DSORVANTIS_BENCHMARKS=OFF -DSORVANTIS_GUI=OFF
for target in appfile settings; do
  work=build-fuzz/corpus-$target
  mkdir -p "$work"
  echo "Fuzzing the $target reader for $seconds s"
  build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$work" "fuzz/corpus/$target"
done
