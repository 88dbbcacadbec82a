#!/usr/bin/env bash
# Runs a command on a private X desktop (Xvfb with the openbox window manager,
# without which Wine stalls whenever a window hides) with a Wine prefix of
# the project's own (WINEPREFIX, if set, names another), and ends the
# desktop afterwards. Exits non-zero, saying why, when the desktop does not
# come up. Usage: scripts/with-desktop.sh COMMAND [ARG...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib/wine-desktop.sh"

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
desktop_start
trap desktop_stop EXIT
# Interrupted or stopped: the desktop still ends (once the command has).
trap 'exit 130' INT
trap 'exit 143' TERM
"$@"
