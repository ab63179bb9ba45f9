#!/usr/bin/env bash
# Installs the real game, starts it in a window, sends it keys and clicks and ends it. It needs an X server of its own.
# Usage: smoke.sh BUILD_FOLDER
set -euo pipefail
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/errors" >&2
    exit 1
}

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
cd /
XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy "$scratch/installed/bin/duzizoza" 2>"$scratch/errors" &
game=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^DuzizOza$') || fail "no window appeared"
xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window is not 1280 x 720"

# Past the splash; into the quit question and out again; then start the game in a window of another shape.
xdotool windowmove "$window" 0 0 windowfocus --sync "$window" sleep 6 \
    key Escape sleep 2 key Escape sleep 2 \
    windowsize --sync "$window" 900 700 mousemove 450 400 click 1 sleep 3 key d w

rm -f "$scratch/data/duzizoza/saveData.json"
kill -TERM "$game" || fail "the game ended by itself"
wait "$game" || fail "the game ended with status $?"
game=
[[ -s $scratch/data/duzizoza/saveData.json ]] || fail "the exit wrote no save"
