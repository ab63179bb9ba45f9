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

# The real game, for a file that it cannot start without: it must end by itself (else status 2).
stops() {
    local status=0
    timeout 30 ./duzizoza --documents documents 2>errors || status=$?
    ((status != 124)) || return 2
    return $status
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

# Pictures made by hand: one that declares 65535 x 65535 in 69 bytes, one of 1 x 1, one of 0 x 0, and two of 2 x 2 with
# chunks that are whole but damaged inside: a compressed stream cut short, and a row filter that PNG does not have. Blank
# ones of two cells of the vertical magnet beam (134 x 480), and of the first row of the obstacles' tileset (468 x 26).
declare -A pictures=(
    [huge]=iVBORw0KGgoAAAANSUhEUgAA//8AAP//CAYAAAC2BdlQAAAADElEQVR4nGNgoAwAAABAAAG3NHzvAAAAAElFTkSuQmCC
    [tiny]=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=
    [none]=iVBORw0KGgoAAAANSUhEUgAAAAAAAAAACAYAAAA7i3wSAAAACElEQVR4nAMAAAAAAUgGidIAAAAASUVORK5CYII=
    [unfinished]=iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAACElEQVR42mP4z8DwH05faZkAAAAASUVORK5CYII=
    [unfiltered]=iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR42mP/z8DwH4QZYAwASEgIAIZQ0qYAAAAASUVORK5CYII=
    [twoCells]=iVBORw0KGgoAAAANSUhEUgAAAIYAAAHgAQAAAABI2CjPAAAAH0lEQVR42u3BMQEAAADCoPVPbQwfoAAAAAAAAAAAeBohwAABA8T5CAAAAABJRU5ErkJggg==
    [firstRow]=iVBORw0KGgoAAAANSUhEUgAAAdQAAAAaAQAAAAAmyZCxAAAAFUlEQVR42mNgGAWjYBSMglEwChAAAAYYAAHeScXDAAAAAElFTkSuQmCC
)
# A sound made by hand, of 92 bytes, that declares 4294967295 samples a second and one sample.
declare -A sounds=(
    [fast]=T2dnUwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAF2b3JiaXMAAAAAAf////8AAAAAAAAAAAAAAAAAAE9nZ1MABAEAAAAAAAAAAAAAAAAAAAAAAAAAAQYFdm9yYmk=
)
# Speeches that cannot be said: in Latin-1, of four lines, and of a character that no font has.
declare -A speeches=(
    [latin1]='[startText]\nen: CAF\xc9\n'
    [fourLines]='[startText]\nen: ONE | TWO | THREE | FOUR\n'
    [snowman]='[startText]\nen: \xe2\x98\x83\n'
)

# What the line must say for some kinds of damage: a file past the limit for its kind is not read at all, brackets
# nested too deep are refused as they open, and a text saved in another encoding than UTF-8 is named so.
declare -A said=([oversized]="holds more than" [deep]="more than 32 deep" [utf16]="it is in UTF-16: save it as UTF-8"
    [latin1]="is \"É\" in Windows-1252: save it as UTF-8" [lostRow]="GearItem01" [twice]="GearItem01")
deepBrackets() { head -c $((1024 * 1024)) /dev/zero | tr '\0' '['; }

# [quiet=1] check FILE missing|junk|cut|empty|fifo|oversized|deep|huge|tiny|none|unfinished|unfiltered|twoCells|firstRow|
#     fast|latin1|fourLines|snowman|blank|utf16|lostRow|twice|whole RUN...
# Quietly, the file serves as it is and nothing is said.
check() {
    local file=resources/$1 status=0
    rm -rf resources documents errors
    cp -rs "$(realpath "$build/resources")" resources
    install -D -m 644 "$save" documents/saveData.json
    [[ $3 != level ]] || level "$4"
    cp documents/saveData.json before
    [[ $2 == whole ]] || rm -f "$file"
    case $2 in
    junk) echo 'junk {' >"$file" ;;
    cut) head -c 300 "$build/$file" >"$file" ;;
    empty) : >"$file" ;;
    fifo) mkfifo "$file" ;;
    oversized) truncate -s $((16 * 1024 * 1024 + 1)) "$file" ;;
    deep) deepBrackets >"$file" ;;
    huge | tiny | none | unfinished | unfiltered | twoCells | firstRow) base64 -d <<<"${pictures[$2]}" >"$file" ;;
    fast) base64 -d <<<"${sounds[$2]}" >"$file" ;;
    latin1 | fourLines | snowman) printf '%b' "${speeches[$2]}" >"$file" ;;
    utf16) iconv -f UTF-8 -t UTF-16 "$build/$file" >"$file" ;;
    blank) sed -E 's/^(frame [^ ]+) [0-9]+ [0-9]+ [0-9]+ [0-9]+/\1 0 0 0 0/' "$build/$file" >"$file" ;;
    lostRow) sed '/^frame GearItem01 /d' "$build/$file" >"$file" ;;
    twice) sed -E 's/^(frame GearItem01 .*)$/\1\n\1/' "$build/$file" >"$file" ;;
    esac
    "${@:3}" || status=$?

    # Entering a level is itself noted in the save; the checksum covers what has been won.
    local problem=
    ((status <= 1)) || problem="status $status"
    if [[ -n ${quiet-} ]]; then
        [[ ! -s errors ]] || problem="something was said"
    else
        [[ $(wc -l <errors) == 1 ]] && grep -qF "$(basename "$1")" errors || problem="not one line that names it"
    fi
    [[ -z ${said[$2]-} ]] || grep -qF "${said[$2]}" errors || problem="it does not say \"${said[$2]}\""
    [[ $3 == level ]] || cmp -s before documents/saveData.json || problem="the save has changed"
    grep -qF "$(grep -o '"v":"[0-9a-f]*"' before)" documents/saveData.json || problem="progress has changed"
    [[ -z $problem ]] || { echo "FAILED: $*: $problem" && head -5 errors && exit 1; } >&2
}

for damage in missing junk fifo oversized; do
    check settings.json $damage window
    check texts/translations.json $damage window
    check audio/music/theme.ogg $damage window
    check map/w1-l2.json $damage level 1-2
    check map/tilesets/junkyard.png $damage level 1-2 300 LevelSelectScene
    check images/duzizoza-sheet.atlas $damage level 1-2 300 LevelSelectScene
    check texts/dialogue/JunkyardIntro.txt $damage level 1-0 900 LevelSelectScene
    check images/menu-title.png $damage stops
    check map/level-select.json $damage stops
done
for file in settings.json texts/translations.json saveDataTemplate.json; do
    check $file deep window
    check $file utf16 window
done
# Without its translations the game goes on in English, and without its settings on those that it was built with; each
# says so.
check texts/translations.json junk menu
check settings.json junk menu
check settings.json missing menu
check map/w1-l2.json deep level 1-2 300 LevelSelectScene
check saveDataTemplate.json cut window
check images/TitleScreen.png missing window
check images/TitleScreen.png cut window
check images/ui-sprites.atlas empty level 1-2
# An atlas whose frames have no pixels refuses the level that would show nothing of the hero or of a speech.
check images/duzizoza-sheet.atlas blank level 1-2 300 LevelSelectScene
check images/ui-sprites.atlas blank level 1-0 900 LevelSelectScene
# So does one that lost the row of a frame that the level shows, the gear's first, or lists a frame twice.
check images/item-sheet.atlas lostRow level 1-1 300 LevelSelectScene
check images/item-sheet.atlas twice level 1-1 300 LevelSelectScene
check images/enemies-sheet.png missing level 1-2
check images/backgrounds/JunkyardBackground01.png missing level 1-2
# A level with a picture that cannot be drawn is refused, as one with a faulty map is, also when the damage shows only
# as the picture is first drawn. Outside a level the screen goes on without a picture damaged past its header and tells
# it in an alert, and one refused from its header ends the game with its line, as a missing one does.
for damage in cut huge tiny; do
    check map/tilesets/junkyard.png $damage level 1-2 300 LevelSelectScene
done
check images/ui-sprites.png cut level 1-2 300 LevelSelectScene
check images/switch.png tiny level 2-1 300 LevelSelectScene
check images/backgrounds/JunkyardBackground01.png none level 1-2 300 LevelSelectScene
for damage in unfinished unfiltered; do
    check images/backgrounds/JunkyardBackground01.png $damage level 1-2 300 LevelSelectScene
done
# A picture too small for the frames of its atlas is named, the atlas is left without frames, and its level is refused.
check images/enemies-sheet.png tiny level 1-2 300 LevelSelectScene
# Whatever a level cannot do without refuses it before play begins: the hero's sheet, the HUD's and a font refused from
# their header, a picture damaged past it that is first drawn a minute into the level, a beam with too few cells to flow.
for damage in huge junk fifo; do
    check images/duzizoza-sheet.png $damage level 1-2 300 LevelSelectScene
    check images/ui-sprites.png $damage level 1-2 300 LevelSelectScene
    check fonts/04B_11_14px.png $damage level 1-2 300 LevelSelectScene
done
for damage in cut unfinished unfiltered; do
    check images/rotating-saw-post.png $damage level 2-7 300 LevelSelectScene
done
check images/magnet-beam-vertical-sheet.png twoCells level 2-4 300 LevelSelectScene
# A speech that cannot be said refuses its level when it is due, in the middle of the opening; one with a character
# that no font has is told at start as well, and the game goes on.
for damage in empty latin1 fourLines utf16; do
    check texts/dialogue/JunkyardIntro.txt $damage level 1-0 900 LevelSelectScene
done
check texts/dialogue/JunkyardIntro.txt snowman window
check texts/dialogue/JunkyardIntro.txt snowman menu
# A tileset's picture needs only the rows of the tiles that are drawn.
quiet=1 check map/tilesets/obstaclestile-sheet.png firstRow level 2-3 300 Game
check images/TitleScreen.png cut menu
check images/TitleScreen.png huge window
check audio/sfx/jump.ogg cut level 1-2
check audio/sfx/jump.ogg fifo level 1-2
check audio/music/junkyard1.ogg fast level 1-2
check images/TitleScreen.png fifo window
# A file that the title, the tally or the world map needs, missing or refused from its header, ends the game at start.
check images/menu-title.png huge stops
check images/backgrounds/Map01.png huge stops
check map/tilesets/world-map.png missing stops
# At 1280 x 720 a picture's variant of twice the pixels is drawn where there is one, and is checked as the plain file is.
check images/duzizoza-sheet@2x.png huge stops
check images/TitleScreen@2x.png junk stops
check saveData.json whole readOnly

# The save in the documents folder. A run that enters a level notes it in the save.
fail() { echo "FAILED: $*" >&2 && head -5 errors >&2 && exit 1; }
fresh() {
    rm -rf resources documents elsewhere errors
    cp -rs "$(realpath "$build/resources")" resources
    mkdir -p documents/ledgers elsewhere
}

# Kept elsewhere through a link, it goes on getting progress there, and the draft a killed game left there goes.
fresh
install -m 644 "$save" elsewhere/saved.json
ln -s ../elsewhere/saved.json documents/saveData.json
sh -c 'exit 0' & wait $!
echo draft >"elsewhere/saved.json.$!.tmp"
level 1-2
[[ -L documents/saveData.json && ! -s errors ]] || fail "linked save: the link was replaced"
cmp -s "$save" elsewhere/saved.json && fail "linked save: the linked file got no progress"
grep -qF "$(grep -o '"v":"[0-9a-f]*"' "$save")" elsewhere/saved.json || fail "linked save: progress has changed"
[[ $(find documents elsewhere -name '*.tmp') == "" ]] || fail "linked save: a draft was left"

# Damaged behind a link, a save or ledger is set aside where it lies, and the new one is written there through the link.
# Both lines name it in full, also where the link climbs out of the folder that the game was started in.
fresh
echo 'junk {' | tee elsewhere/saved.json >elsewhere/visits.json
ln -s "../../$(basename "$scratch")/elsewhere/saved.json" documents/saveData.json
ln -s ../../elsewhere/visits.json documents/ledgers/screen-visits.json
level 1-2 || fail "damaged linked save: the game ended"
grep -q "saveData.json cannot be used" errors && grep -q "screen-visits.json is damaged" errors ||
    fail "damaged linked save: not said"
for file in saved visits; do
    grep -qF "kept as $(realpath elsewhere)/$file.json.1.bak" errors || fail "damaged linked $file: not named in full"
done
[[ -L documents/saveData.json && -L documents/ledgers/screen-visits.json ]] || fail "damaged linked save: a link went"
for file in saved visits; do
    [[ $(cat elsewhere/$file.json.1.bak) == 'junk {' ]] || fail "damaged linked $file: not set aside beside it"
    [[ -s elsewhere/$file.json && $(cat elsewhere/$file.json) != 'junk {' ]] || fail "damaged linked $file: not written"
done
[[ $(find documents -name '*.bak') == "" ]] || fail "damaged linked save: something was set aside in the documents"

# What is no file is set aside unread, and a new game begins. Without a terminal, as when started from a menu, the
# terminal's device cannot even be opened.
declare -A kinds=([fifo]=pipe [zero]=device [tty]=device)
for odd in fifo zero tty; do
    fresh
    case $odd in
    fifo) mkfifo documents/saveData.json ;;
    zero) ln -s /dev/zero documents/saveData.json ;;
    tty) ln -s /dev/tty documents/saveData.json ;;
    esac
    setsid -w ./duzizoza-drive --documents documents --level 1-2 --input shots --frames 300 --trace trace 2>errors
    grep -q "saveData.json cannot be used.*it is a ${kinds[$odd]}, not a regular file" errors || fail "$odd save: not said"
    [[ -p documents/saveData.json.1.bak || -L documents/saveData.json.1.bak ]] || fail "$odd save: not set aside"
    [[ -f documents/saveData.json && ! -L documents/saveData.json ]] || fail "$odd save: no new save"
done

# One nested far too deep is set aside too, at next to no cost.
fresh
deepBrackets >documents/saveData.json
level 1-2
grep -q "saveData.json cannot be used.*more than 32 deep" errors || fail "deep save: not said"
[[ -f documents/saveData.json.1.bak && -f documents/saveData.json ]] || fail "deep save: not set aside"

# A second game on the save stops at once in one line that names the folder, and the save stays as the first game has
# it. The lock goes with the first game's process, however that ends.
fresh
install -m 644 "$save" documents/saveData.json
./duzizoza --documents documents 2>/dev/null &
first=$! waited=0
trap 'kill -KILL $first 2>/dev/null || true; rm -rf "$scratch"' EXIT
# Until it has locked the save, or has had time enough to.
until grep -q " $first " /proc/locks || ((waited++ == 200)); do sleep 0.05; done
status=0
level 1-2 || status=$?
((status == 1)) && [[ $(wc -l <errors) == 1 ]] && grep -qF "$(realpath documents)" errors ||
    fail "two games: the second was not refused in one line that names the folder (status $status)"
cmp -s "$save" documents/saveData.json || fail "two games: the save has changed"
kill -KILL $first
wait $first 2>/dev/null || true
trap 'rm -rf "$scratch"' EXIT
level 1-2
[[ ! -s errors ]] || fail "two games: the lock outlived the first game"

# The drafts of games that were killed while saving go; those of a running game, and other files, stay, also those of
# other programs in a ledgers folder that is kept elsewhere and shared.
fresh
install -m 644 "$save" documents/saveData.json
rmdir documents/ledgers
ln -s ../elsewhere documents/ledgers
sh -c 'exit 0' & wait $!
gone=$!
for draft in documents/saveData.json.$gone.tmp documents/ledgers/store.json.$gone.tmp \
    documents/saveData.json.$$.tmp documents/notes.$gone.tmp elsewhere/notes.$gone.tmp; do
    echo draft >"$draft"
done
level 1-2
[[ ! -s errors ]] || fail "drafts: something was said"
[[ ! -e documents/saveData.json.$gone.tmp && ! -e documents/ledgers/store.json.$gone.tmp ]] || fail "drafts: left"
[[ -e documents/saveData.json.$$.tmp && -e documents/notes.$gone.tmp ]] || fail "drafts: too many went"
[[ -e elsewhere/notes.$gone.tmp ]] || fail "drafts: another program's went"
