#!/usr/bin/env bash
# What building the Windows program and running it under Wine on a private
# X desktop needs, for both the demo and the tests (x11-utils: xwininfo,
# which the end-to-end cases use to tell windows from tooltips).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-packages.sh cmake ninja-build g++ \
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32:i386 \
  xvfb openbox xdotool x11-utils imagemagick
