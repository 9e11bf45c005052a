#!/usr/bin/env bash
# Writes the desktop entry from its template for one program, and with "register" makes it the
# current user's handler of the web login's callback scheme, so that the link the browser is sent to
# at the end of a web login reaches the game (xdg-open runs "PROGRAM --open-url LINK").
# Usage: install-entry.sh TEMPLATE ENTRY PROGRAM [register]
set -euo pipefail
template=$1 entry=$2 program=$3 register=${4:-}
scheme=x-scheme-handler/kwq123

case $program in
  /*) ;;
  *) echo "install-entry.sh: the program needs a full path, got $program" >&2; exit 2 ;;
esac
if [[ $program == *$'\n'* ]]; then
  echo "install-entry.sh: a program path with a line break cannot go in a desktop entry" >&2; exit 2
fi
# Exec quoting (freedesktop desktop entries): inside double quotes, \ " ` $ take a backslash, and the
# file's string escapes then double every backslash; a literal % is written %%.
quoted=$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
quoted="\"$quoted\""

mkdir -p "$(dirname "$entry")"
tmp=$(mktemp "$entry.XXXXXX")
while IFS= read -r line || [ -n "$line" ]; do
  printf '%s\n' "${line//@KQ_DESKTOP_EXEC@/"$quoted"}"
done <"$template" >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$entry"

[ "$register" = register ] || exit 0
apps=$(dirname "$entry")
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$apps"
else
  echo "install-entry.sh: update-desktop-database (desktop-file-utils) is missing: the scheme handler is not in the desktop's cache" >&2
fi
if command -v xdg-mime >/dev/null; then
  xdg-mime default "$(basename "$entry")" "$scheme"
  echo "The web login's links (kwq123:) now open $program"
else
  echo "install-entry.sh: xdg-mime (xdg-utils) is missing: the web login's links reach no program; the in-app form still works" >&2
fi
