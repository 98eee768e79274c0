#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it on its blank image, or on the save file
# named on the command line (scripts/run.sh FILE), which is named from the caller's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/main/tanager" "$@"
fi
echo "No display found: starting the editor on a virtual X display (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$root/build/main/tanager" "$@"
