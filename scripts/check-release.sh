#!/usr/bin/env bash
# Checks a release archive: each architecture's animator.exe, of the right
# machine type, needing no DLL beyond Windows' own and naming its maker and
# version, its icon at every size Windows asks for, with the sample
# animations beside it, and the user guide, the licence and the notices, all
# with Windows line ends.
set -euo pipefail
zip=$(realpath "$1")
listing=$(cmake -E tar tf "$zip")
fail() { echo "release archive $zip: $*" >&2; exit 1; }
top=$(basename "$zip" .zip)
for path in "$top/x86_64/animator.exe" "$top/i686/animator.exe" "$top/user-guide.txt" "$top/LICENSE.txt" \
  "$top/NOTICES.txt" "$top/x86_64/Blue Fox wave.faf" "$top/i686/Blue Fox wave.faf"; do
  grep -qxF "$path" <<<"$listing" || fail "no $path"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
for arch in x86_64 i686; do
  exe=$work/$top/$arch/animator.exe
  case $arch in
    x86_64) want="file format pei-x86-64" tool=x86_64-w64-mingw32-objdump ;;
    i686) want="file format pei-i386" tool=i686-w64-mingw32-objdump ;;
  esac
  "$tool" -f "$exe" | grep -q "$want" || fail "$arch/animator.exe is not $want"
  dlls=$("$tool" -p "$exe" | sed -n -E 's/^\s*DLL Name: (.*)$/\1/p' | tr 'A-Z' 'a-z' | sort -u)
  for dll in $dlls; do
    case $dll in
      kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | uxtheme.dll | winmm.dll | msvcrt.dll | advapi32.dll | shell32.dll | ole32.dll | psapi.dll) ;;
      *) fail "$arch/animator.exe needs $dll beside it" ;;
    esac
  done
done
for text in user-guide.txt LICENSE.txt NOTICES.txt; do
  # Every line ends in CR LF.
  awk '!/\r$/ { bad = 1 } END { exit bad }' "$work/$top/$text" || fail "$text does not have Windows line ends"
done
version=$(sed -n -E 's/^screen-name-animator-([0-9.]+)-windows$/\1/p' <<<"$top")
for arch in x86_64 i686; do
  info=$(strings -el "$work/$top/$arch/animator.exe" | paste -sd'|')
  for field in "CompanyName|Vornel" "ProductName|Vornel Screen Name Animator" "FileDescription|Vornel Screen Name Animator" \
    "FileVersion|$version.0" "LegalCopyright|Copyright"; do
    grep -qF "$field" <<<"$info" || fail "$arch/animator.exe's version resource lacks ${field%%|*} \"${field#*|}\""
  done
done
# The icon holds an image for each size Windows asks for at 100 to 250 %
# scaling and Explorer's largest (a width of 0 in the icon's directory is 256).
for arch in x86_64 i686; do
  sizes=$("${arch}-w64-mingw32-windres" -J coff -O rc -i "$work/$top/$arch/animator.exe" 2>/dev/null |
    sed -n '/RT_GROUP_ICON/,/^END/p' | sed -n -E 's/^ *"\\([0-7]+)\\([0-7]+)\\.*/\1/p' |
    while read -r octal; do size=$((8#$octal)); echo $((size == 0 ? 256 : size)); done | sort -n | paste -sd' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256" ] || fail "$arch/animator.exe's icon has images of ${sizes:-no} sizes, not 16 20 24 32 40 48 64 256"
done
# Both programs load on Windows XP: nothing imported that came later.
bash "$(dirname "$0")/check-imports.sh" "$work/$top/x86_64/animator.exe" "$work/$top/i686/animator.exe" >/dev/null ||
  fail "a program imports what Windows XP lacks (see above)"
echo "release archive ok: $zip ($(du -k "$zip" | cut -f1) KB)"
