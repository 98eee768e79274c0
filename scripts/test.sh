#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built normally (and again as
# an unprivileged user when run as root, so the tests of what only root may do are not skipped), once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

# Root may write a read-only file and open any folder, so a few tests skip themselves as root. The
# suite runs once more as a user of no privilege, who reads the sources and the build but writes only
# the test log and the system's temporary folder.
if [ "$(id -u)" -eq 0 ]; then
  user=tanager-test
  id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  # Every folder above the work tree must let the user pass; one that does not (a home folder) lets
  # others pass for the run, and gets its mode back after it.
  granted=()
  folder=$(pwd)
  while [ "$folder" != / ]; do
    if ! setpriv --reuid="$user" --regid="$user" --clear-groups test -x "$folder"; then
      granted+=("$(stat -c %a "$folder") $folder")
      chmod o+x "$folder"
    fi
    folder=$(dirname "$folder")
  done
  # What the suite writes into the build folder: its log, the screenshots the first pass made, and the
  # list of installed files `cmake --install` keeps there.
  shopt -s nullglob
  written=(build/Testing build/*.png build/install_manifest*.txt)
  shopt -u nullglob
  chown -R "$user" "${written[@]}"
  status=0
  setpriv --reuid="$user" --regid="$user" --clear-groups env HOME=/tmp \
    ctest --test-dir build --output-on-failure --parallel "$jobs" || status=$?
  chown -R root "${written[@]}"
  for entry in "${granted[@]}"; do chmod "${entry%% *}" "${entry#* }"; done
  [ "$status" -eq 0 ] || exit "$status"
fi

scripts/build.sh build-asan -DTANAGER_SANITIZE=ON -DTANAGER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

if command -v clang++ >/dev/null; then
  scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTANAGER_FUZZ=ON -DTANAGER_QT=OFF -DTANAGER_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fsanitize-coverage-ignorelist=$(pwd)/fuzz/coverage_ignore.txt"
  # Each target starts from the real files that fit it, copied into a corpus folder of its own in the
  # build folder, which keeps what the fuzzer adds for the next run. A save is 512 KB, so the targets
  # that read saves take inputs up to a little more.
  fixtures=tests/fixtures
  declare -A seeds=(
    [fuzz_image]="$fixtures/saves/platinum $fixtures/saves/other"
    [fuzz_cli_reports]="$fixtures/saves/platinum $fixtures/saves/other"
    [fuzz_monster_crypt]="$fixtures/monsters/plain $fixtures/monsters/stored"
    [fuzz_monster_summary]="$fixtures/monsters/stored $fixtures/monsters/plain"
    [fuzz_game_text]="$fixtures/monsters/plain $fixtures/gifts/pgt"
    [fuzz_gbk]="$fixtures/README.md"
    [fuzz_adapter_answers]="$fixtures/saves/platinum"
  )
  declare -A options=(
    [fuzz_image]="-max_len=600000"
    [fuzz_cli_reports]="-max_len=600000 -max_total_time=60"
    [fuzz_gbk]="-max_len=1024"
  )
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    for seed in ${seeds[$name]:-}; do
      if [ -d "$seed" ]; then cp "$seed"/* "$corpus"/; else cp "$seed" "$corpus"/; fi
    done
    # A runtime error that UndefinedBehaviorSanitizer finds is a failure, as AddressSanitizer's are.
    # shellcheck disable=SC2086
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$target" "$corpus" -max_total_time=20 ${options[$name]:-} \
      -print_final_stats=1 >"$target.log" 2>&1 || { cat "$target.log"; exit 1; }
    echo "$name: $(grep -o 'number_of_executed_units: [0-9]*' "$target.log" | grep -o '[0-9]*') runs," \
      "$(grep -o 'average_exec_per_sec: *[0-9]*' "$target.log" | grep -o '[0-9]*$') a second"
  done
fi
