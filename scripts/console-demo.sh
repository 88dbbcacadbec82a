#!/usr/bin/env bash
# The quick walk-through, from a fresh Debian 12 machine (as root): builds
# natively and runs the whole program on the simulated desktop and the
# headless toolkit, printing what others see after every frame.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-packages.sh cmake ninja-build g++

cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DANIMATOR_TESTS=OFF >/dev/null
cmake --build build/demo -j "$(nproc)" --target sim-demo
./build/demo/sim/sim-demo
