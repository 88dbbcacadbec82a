#!/usr/bin/env bash
# The demo, from a fresh Debian 12 machine (as root): installs what is
# missing, builds, and walks through what the program does to the messenger
# on the simulated desktop, printing what others see after every frame.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ libgtest-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DANIMATOR_TESTS=OFF >/dev/null
cmake --build build/demo -j "$(nproc)" --target sim-demo
./build/demo/sim/sim-demo
