#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and starts the game.
# Arguments go to the game (for example --headless --frames 120 --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KQ_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"
exec "$build/app/kq123" --bundle "$build/bundle" "$@"
