#!/usr/bin/env bash
# Installs what is missing, builds the Release tree, registers it for the web login's links (the
# desktop entry in the user's applications folder) and starts the game.
# Arguments go to the game (for example --headless --frames 120 --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KQ_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"
# The web login ends in the browser with a kwq123: link: this tree's program becomes its handler.
bash tools/desktop/install-entry.sh assets-src/desktop/app.kq123.kq123.desktop.in \
    "${XDG_DATA_HOME:-$HOME/.local/share}/applications/app.kq123.kq123.desktop" "$(realpath "$build/app/kq123")" register ||
    echo "play.sh: the web login's links are not registered; sign in with the in-app form" >&2
exec "$build/app/kq123" --bundle "$build/bundle" "$@"
