#!/usr/bin/env bash
# Whatever file is missing or damaged, the programs say so in one line and the save stays as it was.
# Usage: damaged-files.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
save=$(realpath "$(dirname "$0")/../fuzz/save/seed-under-way")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# They look for their resources beside themselves.
cp "$build/duzizoza" "$build/duzizoza-drive" .
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The real game, until it has said something or ended.
window() {
    ./duzizoza --documents documents 2>errors &
    local game=$! waited=0
    while [[ ! -s errors ]] && kill -0 $game 2>/dev/null && ((waited++ < 600)); do sleep 0.05; done
    sleep 0.3
    kill $game 2>/dev/null || true
    wait $game
}

# For what only a level reads.
level() {
    ./duzizoza-drive --documents documents --level "$1" --input shots --frames "${2:-300}" 2>errors
}
printf '%s shot shot.png\n' 100 300 >shots

# A file size limit of nothing stops root too. The local services' ledger has a line of its own.
readOnly() {
    (trap '' XFSZ && ulimit -f 0 && exec ./duzizoza-drive --documents documents --input <(echo '9 app suspend')) 2>&1 |
        grep -v ledgers/ >errors
}

# check FILE missing|junk|cut|empty|whole RUN...
check() {
    local file=resources/$1 status=0
    rm -rf resources documents errors
    cp -rs "$(realpath "$build/resources")" resources
    install -D -m 644 "$save" documents/saveData.json
    [[ $3 != level ]] || level "$4"
    cp documents/saveData.json before
    [[ $2 == whole ]] || rm "$file"
    case $2 in
    junk) echo 'junk {' >"$file" ;;
    cut) head -c 300 "$build/$file" >"$file" ;;
    empty) : >"$file" ;;
    esac
    "${@:3}" || status=$?

    # Entering a level is itself noted in the save; the checksum covers what has been won.
    local problem=
    ((status <= 1)) || problem="status $status"
    [[ $(wc -l <errors) == 1 ]] && grep -qF "$(basename "$1")" errors || problem="not one line that names it"
    [[ $3 == level ]] || cmp -s before documents/saveData.json || problem="the save has changed"
    grep -qF "$(grep -o '"v":"[0-9a-f]*"' before)" documents/saveData.json || problem="progress has changed"
    [[ -z $problem ]] || { echo "FAILED: $*: $problem" && head -5 errors && exit 1; } >&2
}

for damage in missing junk; do
    check settings.json $damage window
    check texts/translations.json $damage window
    check audio/music/theme.ogg $damage window
    check map/w1-l2.json $damage level 1-2
    check map/tilesets/junkyard.png $damage level 1-2
    check images/duzizoza-sheet.atlas $damage level 1-2
    check texts/dialogue/JunkyardIntro.txt $damage level 1-0 900
done
check saveDataTemplate.json cut window
check images/TitleScreen.png missing window
check images/TitleScreen.png cut window
check images/ui-sprites.atlas empty level 1-2
check images/enemies-sheet.png missing level 1-2
check images/backgrounds/JunkyardBackground01.png missing level 1-2
check audio/sfx/jump.ogg cut level 1-2
check saveData.json whole readOnly
