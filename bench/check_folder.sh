#!/usr/bin/env bash
# Times `tanager-cli check` over a folder of 1000 copies of the real save, in a RAM-backed folder so the
# disk is not what is measured: the wall time and the CPU time of all its threads (user and system).
# Usage: bench/check_folder.sh [BUILD_FOLDER] (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
folder=$(mktemp -d /dev/shm/tanager-check.XXXXXX)
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 1000); do cp tests/fixtures/saves/platinum/rocs_Pokemon_Platinum.sav "$folder/save$i.sav"; done
TIMEFORMAT='%R %U %S'
for run in 1 2 3 4 5; do
  times=$({ time "$build/cli/tanager-cli" check "$folder"/*.sav >/dev/null; } 2>&1)
  read -r real user system <<<"$times"
  awk -v r="$run" -v real="$real" -v user="$user" -v sys="$system" 'BEGIN {
    printf "check of 1000 saves, run %d: %.3f s wall, %.3f s CPU (user %.3f, system %.3f)\n", r, real, user + sys, user, sys
  }'
done
