#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it on its blank image.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/main/tanager "$@"
fi
echo "No display found: starting the editor on a virtual X display (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1600x1000x24" build/main/tanager "$@"
