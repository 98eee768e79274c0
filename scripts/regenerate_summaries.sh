#!/usr/bin/env bash
# Rewrites tests/cli/expected/: what `tanager-cli box FILE N` and `box FILE N --json` print for each box
# of the real save, which the command-line tests hold every later build to, byte for byte. Run it only
# after a deliberate change of that output, with a build that has the change, and commit the result.
# Usage: scripts/regenerate_summaries.sh [BUILD_FOLDER] (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build}/cli/tanager-cli
save=tests/fixtures/saves/platinum/rocs_Pokemon_Platinum.sav
expected=tests/cli/expected
for box in $(seq 1 18); do "$cli" box "$save" "$box" --json; done >"$expected/rocs_boxes.json"
for box in $(seq 1 18); do "$cli" box "$save" "$box"; done >"$expected/rocs_boxes.txt"
echo "rewrote $expected/rocs_boxes.json and $expected/rocs_boxes.txt"
