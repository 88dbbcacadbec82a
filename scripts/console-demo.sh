#!/usr/bin/env bash
# The quick walk-through, from a fresh Debian 12 machine (as root): builds
# natively and runs the whole program on the simulated desktop and the
# headless toolkit, printing what others see after every frame.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=lib/wine-desktop.sh
source scripts/lib/wine-desktop.sh

bash scripts/ensure-packages.sh cmake ninja-build g++

echo "==> building the walk-through (preset console-demo)"
cmake --preset console-demo >/dev/null
cmake --build --preset console-demo -j "$(nproc)"
demo=$(built_program build/demo sim-demo)
"$demo"
