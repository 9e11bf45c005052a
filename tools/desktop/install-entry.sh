#!/usr/bin/env bash
# Writes the desktop entry from its template for one program, and with "register" makes it the
# current user's handler of the web login's callback scheme, so that the link the browser is sent to
# at the end of a web login reaches the game (xdg-open runs "PROGRAM --open-url LINK"). With
# "hidden" the entry stays out of the application menu (a build tree's, only a link handler).
# Usage: install-entry.sh TEMPLATE ENTRY PROGRAM [register] [hidden]
set -euo pipefail
template=$1 entry=$2 program=$3 register=${4:-} hidden=${5:-}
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
[ "$hidden" != hidden ] || echo "NoDisplay=true" >>"$tmp"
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
  id=$(basename "$entry")
  xdg-mime default "$id" "$scheme"
  # The desktop finds an id in the first folder of its search path that holds one: say which
  # program the links reach, which is this one only where that folder is this entry's.
  found=
  IFS=: read -ra data_dirs <<<"${XDG_DATA_HOME:-$HOME/.local/share}:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
  for dir in "${data_dirs[@]}"; do
    if [ -f "$dir/applications/$id" ]; then found=$dir/applications/$id; break; fi
  done
  if [ "$found" -ef "$entry" ]; then
    echo "The web login's links (kwq123:) now open $program"
  elif [ -n "$found" ]; then
    echo "The web login's links (kwq123:) open the program that $found names: the desktop finds that" \
         "entry first. They open $program only where $(dirname "$apps") comes before it on the desktop's" \
         "search path (XDG_DATA_HOME, then XDG_DATA_DIRS)"
  else
    echo "The web login's links (kwq123:) reach no program: the desktop does not look in $(dirname "$apps");" \
         "add it to XDG_DATA_DIRS for them to open $program"
  fi
else
  echo "install-entry.sh: xdg-mime (xdg-utils) is missing: the web login's links reach no program; the in-app form still works" >&2
fi
