#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (60): the
# application-file and settings readers, then the sizing of whatever the application reader accepts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo ./scripts/build.sh \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSORVANTIS_FUZZ=ON -DSORVANTIS_TESTS=OFF -DSORVANTIS_BENCHMARKS=OFF -DSORVANTIS_GUI=OFF
# Numbers at the ends of a single and of what the application reader accepts, which edits of
# single digits seldom reach; the sizing fuzzer starts from them.
printf '"%s"\n' 3.4e38 -3.4e38 1e38 1e15 1e9 1e-38 1e-45 -1e-45 100000 9000 -9000 0 -0 -1 nan inf \
  '#TRUE#' '#FALSE#' >build-fuzz/size.dict
# Every target runs even after one has crashed, so one run reports them all; a crash is kept as
# build-fuzz/<target>-crash-<hash>.
failed=()
for target in appfile settings size; do
  work=build-fuzz/corpus-$target
  mkdir -p "$work"
  echo "Fuzzing $target for $seconds s"
  dict=()
  [ -f "build-fuzz/$target.dict" ] && dict=(-dict="build-fuzz/$target.dict")
  build-fuzz/bin/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="build-fuzz/$target-" "$work" "fuzz/corpus/$target" || failed+=("$target")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
