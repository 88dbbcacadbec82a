#!/usr/bin/env bash
# Generates those of the given locales (such as ja_JP.UTF-8) that the system
# lacks, with Debian's locales package. Each is also listed in
# /etc/locale.gen, so that a later locale-gen keeps it. The Windows checks
# in code page 932 need ja_JP.UTF-8: Wine takes the code page from LANG, and
# file names on the disk from the host's locale of that name.
#
#   bash scripts/ensure-locale.sh LOCALE...
set -euo pipefail
cd "$(dirname "$0")/.."

# "locale -a" spells ja_JP.UTF-8 as ja_JP.utf8.
generated() {
  local charset=${1#*.}
  charset=${charset,,}
  locale -a 2>/dev/null | grep -qxF "${1%%.*}.${charset//-/}"
}

missing=()
for wanted in "$@"; do
  generated "$wanted" || missing+=("$wanted")
done
((${#missing[@]})) || exit 0

bash scripts/ensure-packages.sh locales
for wanted in "${missing[@]}"; do
  charset=${wanted#*.}
  line="$wanted $charset"
  if ! grep -qxF "$line" /etc/locale.gen; then
    # Debian lists every locale there, commented out; one it lacks is added.
    sed -i "s/^#[[:space:]]*${line//./\\.}[[:space:]]*\$/$line/" /etc/locale.gen
    grep -qxF "$line" /etc/locale.gen || echo "$line" >>/etc/locale.gen
  fi
done
locale-gen --keep-existing
for wanted in "${missing[@]}"; do
  generated "$wanted" || { echo "ensure-locale: $wanted is still missing after locale-gen" >&2; exit 1; }
done
