#!/usr/bin/env bash
# Installs with apt-get those of the given Debian packages that are missing.
# A package of another architecture ("wine32:i386") adds that architecture first.
set -euo pipefail
missing=()
for package in "$@"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  for package in "${missing[@]}"; do
    case $package in
      *:*)
        arch=${package##*:}
        dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
        ;;
    esac
  done
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
