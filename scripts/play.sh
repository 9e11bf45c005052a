#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and starts the game.
# Arguments go to the game (for example --headless --frames 120 --screenshot shot.png); the paths
# among them are the caller's, taken from the folder the script was started in.
# The web login ends in the browser with a kwq123: link. An installed game's desktop entry
# (cmake --install) is left alone: its program hands the link to the game running, this one too.
# Without one, this tree's program becomes the handler under a desktop id of its own, kept out of
# the menu.
set -euo pipefail

# A relative path is made absolute from the caller's folder, before the script moves to the root.
absolute() { case $1 in /*) printf '%s' "$1" ;; *) printf '%s/%s' "$PWD" "$1" ;; esac; }
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --screenshot | --replay | --docs | --bundle)
      args+=("$1")
      [ $# -lt 2 ] || { args+=("$(absolute "$2")"); shift; } ;;
    --screenshots)
      # FIRST:LAST:PATTERN: only the pattern is a path.
      args+=("$1")
      if [ $# -ge 2 ]; then
        case $2 in
          *:*:*) first=${2%%:*} rest=${2#*:}
                 args+=("$first:${rest%%:*}:$(absolute "${rest#*:}")") ;;
          *) args+=("$2") ;;
        esac
        shift
      fi ;;
    *) args+=("$1") ;;
  esac
  shift
done

cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KQ_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"
program=$(realpath "$build/app/kq123")

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
own=$data_home/applications/app.kq123.kq123-build.desktop
installed=
IFS=: read -ra data_dirs <<<"$data_home:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${data_dirs[@]}"; do
  entry=$dir/applications/app.kq123.kq123.desktop
  [ -f "$entry" ] || continue
  # An earlier play.sh wrote this tree's program under the installed id: that one is its own.
  if [ "$dir" = "$data_home" ] && grep -qF "Exec=\"$program\"" "$entry"; then
    rm -f "$entry"
    continue
  fi
  installed=$entry
  break
done
if [ -n "$installed" ]; then
  if [ -f "$own" ]; then
    rm -f "$own"
    update-desktop-database -q "$(dirname "$own")" 2>/dev/null || true
  fi
  echo "play.sh: the installed game ($installed) takes the web login's links and hands them to this one"
else
  bash tools/desktop/install-entry.sh assets-src/desktop/app.kq123.kq123.desktop.in "$own" "$program" register hidden ||
    echo "play.sh: the web login's links are not registered; sign in with the in-app form" >&2
fi
exec "$program" --bundle "$build/bundle" ${args[@]+"${args[@]}"}
