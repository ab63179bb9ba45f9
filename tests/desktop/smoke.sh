#!/usr/bin/env bash
# Installs the real game, starts it in a window, plays it from the splash into the opening scene with real keys and
# clicks, and ends it. It needs an X server of its own.
# Usage: smoke.sh BUILD_FOLDER
set -euo pipefail
scratch=$(mktemp -d)
game=
second=
trap 'for pid in $game $second; do kill -KILL "$pid" 2>/dev/null; done; rm -rf "$scratch"' EXIT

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

# until_shown SCREEN XDOTOOL_COMMAND...: repeats the command until the game has counted a visit to the screen. A busy
# machine then only takes longer, so every command must be harmless when it comes too early or too often.
until_shown() {
    local deadline=$((SECONDS + 120))
    until grep -qs "\"$1\"" "$scratch/data/duzizoza/ledgers/screen-visits.json"; do
        ((SECONDS < deadline)) || fail "'${*:2}' did not lead to $1"
        xdotool "${@:2}" sleep 1
    done
}

# A second game on the same save is refused. Started with no terminal, as from a menu, it shows why in a box of its
# own as well as in its line, and ends once the box is closed.
XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy setsid --wait "$scratch/installed/bin/duzizoza" \
    </dev/null >/dev/null 2>"$scratch/second" &
second=$!
box=
deadline=$((SECONDS + 60))
until [[ -n $box ]]; do
    ((SECONDS < deadline)) || fail "the refused second game showed no box"
    sleep 0.5
    # The box names itself in UTF-8 only, which xdotool's search does not read.
    for id in $(xwininfo -root -tree | awk '/"DuzizOza"/ { print $1 }'); do
        ((id == window)) || box=$id
    done
done
xdotool windowfocus --sync "$box" key --window "$box" Return
timeout 30 tail --pid="$second" -f /dev/null || fail "the second game did not end once its box was closed"
wait "$second" && fail "the refused second game ended with status 0"
second=
grep -q "another game is playing on the save" "$scratch/second" || fail "the second game's line is missing"

xdotool windowmove "$window" 0 0 windowfocus --sync "$window"
until_shown CloseGameOverlay key Escape
# In a window of this shape the click is on the question's NO, and on the title it starts the game.
xdotool windowsize --sync "$window" 900 700
until_shown Level_w1-l0 mousemove 562 371 click 1

rm -f "$scratch/data/duzizoza/saveData.json"
kill -TERM "$game" || fail "the game ended by itself"
wait "$game" || fail "the game ended with status $?"
game=
[[ -s $scratch/data/duzizoza/saveData.json ]] || fail "the exit wrote no save"
[[ ! -s $scratch/errors ]] || fail "the game complained"
