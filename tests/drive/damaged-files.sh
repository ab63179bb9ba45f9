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

# STATUS [SCENE]: with a scene, the driver must have played on to the end and be there (else status 2).
goneOn() {
    [[ -z ${2-} ]] && return "$1"
    [[ $1 == 0 ]] && tail -n 1 trace | grep -qF "\"scene\":\"lib.scenes.$2\"" || return 2
}

# For what only a level reads: LEVEL [FRAMES [SCENE]].
level() {
    ./duzizoza-drive --documents documents --level "$1" --input shots --frames "${2:-300}" --trace trace 2>errors
    goneOn $? "${3-}"
}
printf '%s shot shot.png\n' 100 300 >shots

# For the pictures of the splash and the title, which are decoded when first drawn.
menu() {
    ./duzizoza-drive --documents documents --input shots --frames 300 --trace trace 2>errors
    goneOn $? MainMenuScene
}

# A file size limit of nothing stops root too. The local services' ledger has a line of its own.
readOnly() {
    (trap '' XFSZ && ulimit -f 0 && exec ./duzizoza-drive --documents documents --input <(echo '9 app suspend')) 2>&1 |
        grep -v ledgers/ >errors
}

# Pictures made by hand: one that declares 65535 x 65535 in 69 bytes, and one of 1 x 1.
declare -A pictures=(
    [huge]=iVBORw0KGgoAAAANSUhEUgAA//8AAP//CAYAAAC2BdlQAAAADElEQVR4nGNgoAwAAABAAAG3NHzvAAAAAElFTkSuQmCC
    [tiny]=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=
)

# check FILE missing|junk|cut|empty|huge|tiny|whole RUN...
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
    huge | tiny) base64 -d <<<"${pictures[$2]}" >"$file" ;;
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
# A level with a picture that cannot be drawn is refused, as one with a faulty map is, also when the damage shows only
# as the picture is first drawn. Outside a level the screen goes on without a picture damaged past its header, and one
# refused from its header ends the game with its line, as a missing one does.
for damage in cut huge tiny; do
    check map/tilesets/junkyard.png $damage level 1-2 300 LevelSelectScene
done
check images/ui-sprites.png cut level 1-2 300 LevelSelectScene
check images/switch.png tiny level 2-1 300 LevelSelectScene
check images/TitleScreen.png cut menu
check images/TitleScreen.png huge window
check audio/sfx/jump.ogg cut level 1-2
check saveData.json whole readOnly
