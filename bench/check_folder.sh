#!/usr/bin/env bash
# Times `tanager-cli check` over a folder of 1000 copies of the real save, in a RAM-backed folder so the
# disk is not what is measured. Usage: bench/check_folder.sh [BUILD_FOLDER] (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
folder=$(mktemp -d /dev/shm/tanager-check.XXXXXX)
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 1000); do cp tests/fixtures/saves/platinum/rocs_Pokemon_Platinum.sav "$folder/save$i.sav"; done
for run in 1 2 3; do
  start=$(date +%s.%N)
  "$build/cli/tanager-cli" check "$folder"/*.sav >/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v r="$run" 'BEGIN { printf "check of 1000 saves, run %d: %.3f s\n", r, e - s }'
done
