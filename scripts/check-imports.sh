#!/usr/bin/env bash
# Fails when a Windows program imports a function or DLL that Windows XP
# lacks: check-imports.sh [--list FILE] EXE...  (the list defaults to
# scripts/windows-xp-missing-imports.txt). Prints each program's verdict.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
list=$root/scripts/windows-xp-missing-imports.txt
if [ "${1:-}" = --list ]; then
  list=$2
  shift 2
fi
(($#)) || { echo "usage: check-imports.sh [--list FILE] EXE..." >&2; exit 2; }

# The names, and the prefixes ending in "*", without comments.
names=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep -v '^$' | tr 'A-Z' 'a-z')

status=0
for exe in "$@"; do
  # objdump names each DLL, then one line per imported function:
  # "  <vma>  <hint>  <name>".
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '
    /DLL Name:/ { print tolower($3); next }
    /^\tvma:/ { next }
    $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ && NF == 3 { print tolower($3) }' | sort -u)
  [ -n "$imports" ] || { echo "check-imports: $exe: no import table read" >&2; status=1; continue; }
  found=()
  while IFS= read -r name; do
    case $name in
      *\*) while IFS= read -r import; do [[ $import == "${name%\*}"* ]] && found+=("$import"); done <<<"$imports" ;;
      *) grep -qxF "$name" <<<"$imports" && found+=("$name") ;;
    esac
  done <<<"$names"
  if ((${#found[@]})); then
    echo "check-imports: $exe imports what Windows XP lacks: ${found[*]}" >&2
    status=1
  else
    echo "check-imports: $exe loads on Windows XP ($(wc -l <<<"$imports") imports read)"
  fi
done
exit $status
