#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built normally, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

scripts/build.sh build-asan -DTANAGER_SANITIZE=ON -DTANAGER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

if command -v clang++ >/dev/null; then
  scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTANAGER_FUZZ=ON -DTANAGER_QT=OFF -DTANAGER_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
  # Each target starts from the real files that fit it, copied into a corpus folder of its own (the
  # fuzzer adds to its corpus).
  declare -A seeds=([fuzz_monster_crypt]="tests/fixtures/monsters/plain tests/fixtures/monsters/stored")
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    for seed in ${seeds[$name]:-}; do cp "$seed"/* "$corpus"/; done
    echo "fuzzing $name for 20 s"
    "$target" "$corpus" -max_total_time=20 -print_final_stats=0 >"$target.log" 2>&1 || { cat "$target.log"; exit 1; }
  done
fi
