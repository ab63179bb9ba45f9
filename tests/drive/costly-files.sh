#!/usr/bin/env bash
# No file within its size limit costs the driver more than 256 MiB beyond what the game's own files cost it, or more
# than two seconds beyond their time, however the file is made. One row for each way of making a file costly.
# Usage: costly-files.sh BUILD_FOLDER [OVERHEAD], where a build that costs OVERHEAD times the memory and time, as one
# with sanitizers does, is allowed as many times the mebibytes and seconds.
set -euo pipefail
build=$(realpath "$1")
routes=$(realpath "$(dirname "$0")/../routes")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# It looks for its resources beside itself.
cp "$build/duzizoza-measure" .
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
readonly mostMebibytes=$((256 * ${2:-1})) mostSeconds=$((2 * ${2:-1}))

# The measure of one run: peak mebibytes, then seconds; nothing for a run that ends badly or takes over a minute.
# START is a level; "route:W-L" for that level played by its recorded route, whatever FRAMES says; "menu" for the
# splash and the title; "trophies" for the title and the trophy list opened from it; or "window" for the game's start
# to its first frame in a window, with its sound.
measure() {
    local start=$1 frames=$2 began=$EPOCHREALTIME
    echo "$frames key a up" >input
    case $start in
        menu) set -- --draw ;;
        trophies) printf '200 touch 1 began 520 290\n201 touch 1 ended 520 290\n' | cat - input >route && set -- --draw ;;
        window) set -- --window ;;
        route:*) start=${start#route:} && cp "$routes/w${start/-/-l}.input" route && set -- --draw --level "$start" ;;
        *) set -- --draw --level "$start" ;;
    esac
    [[ -f route ]] || cp input route
    timeout 60 ./duzizoza-measure --documents documents --input route "$@" 2>errors >figures || true
    rm route
    awk -v began="$began" -v ended="$EPOCHREALTIME" '$1 == "peak_mib" { print $2, ended - began }' figures
}

fresh() {
    rm -rf resources documents
    cp -rs "$(realpath "$build/resources")" resources
    mkdir documents
    [[ -z ${save-} ]] || cp "$save" documents/saveData.json
}

# What the game's own files cost, once for each start.
declare -A usual

# Ways of making a file costly, each from the file as it was baked. A map's layers are written with their keys in order.
wideLayer() { sed -E 's/"height":[0-9]+,"name":"ground"([^}]*)"width":[0-9]+/"height":1000,"name":"ground"\1"width":16384/'; }
wideLayerOfLargeTiles() { wideLayer | sed 's/"tilewidth":24}/"tilewidth":48}/g'; }
fittedLayer() {
    sed -E 's/"height":[0-9]+,"name":"ground"([^}]*)"width":[0-9]+/"height":1000,"name":"ground","properties":{"fitByScale":"1"}\1"width":16384/'
}
# Sixteen tile layers, eleven of them the ground filled in, all shown at a tenth of their size.
tenthLayers() {
    local map ground filled copies= i
    map=$(cat)
    ground=$(grep -o '{"data":\[[^]]*\],"height":[0-9]*,"name":"ground"[^}]*}' <<<"$map")
    filled=$(sed -E ':a; s/([[,])0([],])/\1949\2/g; ta' <<<"$ground")
    for i in $(seq 11); do copies+=${filled/'"name":"ground"'/"\"name\":\"ground$i\""},; done
    map=${map/"$ground"/$copies$ground}
    printf '%s' "${map//'"opacity":1,"type":"tilelayer"'/'"opacity":1,"properties":{"scale":"0.1"},"type":"tilelayer"'}"
}
hugeObjects() {
    local map objects extra='"name":"extra","objects":['
    map=$(cat)
    objects=$(printf '{"name":"floor","type":"sprite","x":-4.5e8,"y":-4.5e8,"width":9e8,"height":9e8},%.0s' $(seq 16000))
    printf '%s' "${map/"$extra"/$extra$objects}"
}
# The first object of a kind made ten million pixels long.
longObject() { sed -E "s/(\"subType\":\"$1\"[^}]*}[^{}]*\"width\":)[0-9.]+/\11e7/"; }
longLaser() { longObject laser; }
longRetractingSpikes() { longObject retractingSpikes; }
longConveyor() { longObject conveyor; }

# Four thousand of the first object of a kind, all where it lies, so that each meets all the others: enough that a
# cost of their square is seconds, while their own cost stays within the limit.
copiesOf() {
    local map object copy
    map=$(cat)
    object=$(grep -o "{\"height\":[^{}]*\"properties\":{[^{}]*\"subType\":\"$1\"[^{}]*}[^{}]*}" <<<"$map" | head -1)
    copy=$(sed -E 's/"id":[0-9]+,//' <<<"$object")
    printf '%s' "${map/"$object"/$object,$(yes "$copy" | head -n 3999 | paste -sd,)}"
}
copiedTube() { copiesOf tube; }
copiedCameraChange() { copiesOf cameraChange; }

# The enemies' frames, each the whole of a picture of 4096 x 4096.
wholeSheetFrames() {
    "$build/tests/make-picture" resources/images/whole-sheet.png 4096 4096
    sed -E 's/^sheet .*/sheet whole-sheet.png 4096 4096/; s/^(frame [^ ]+) .*/\1 0 0 4096 4096/'
}

# Sounds of silence, the second with a last page that says it ends after a second.
longSilence() { "$build/tests/make-silence" /dev/stdout 1200; }
understatedSilence() { "$build/tests/make-silence" /dev/stdout 1200 1; }
many() { head -c "$1" /dev/zero | tr '\0' A; }
hugeTranslation() {
    local text
    text=$(cat)
    printf '%s' "${text/TOCA PARA EMPEZAR/$(many 1000000)}"
}
hugePageOfAMissingCharacter() {
    local text
    text=$(cat)
    printf '%s\n' "${text/LAST CHANCE, RUSTY./$(many 1000000)☃}"
}
manyAchievements() { awk 'BEGIN { for (i = 10000; i < 100000; ++i) printf "%s\"k%d\":1", i == 10000 ? "{" : ",", i; print "}" }'; }

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# cost FILE MAKER START FRAMES: the file made by MAKER, played from START for so many frames. A FILE in documents/ is
# the player's, the rest are resources. A file that the game refuses at start, by name, costs nothing.
cost() {
    local file=resources/$1 baked=$build/resources/$1
    [[ $1 == documents/* ]] && file=$1 baked=/dev/null
    [[ -n ${usual[$3 $4]-} ]] || { fresh && usual[$3 $4]=$(measure "$3" "$4"); }
    read -r mebibytes seconds <<<"${usual[$3 $4]}"
    fresh
    mkdir -p "$(dirname "$file")"
    rm -f "$file"
    "$2" <"$baked" >"$file"
    read -r peak took <<<"$(measure "$3" "$4")"
    if [[ -z $peak ]] && grep -q "^duzizoza-measure: .*${1#documents/}" errors; then
        echo "$1 $2: refused at start"
        return
    fi
    [[ -n $peak ]] || { echo "FAILED: $*: no figures" && head -5 errors && exit 1; } >&2
    local problem=
    if above "$peak" "$((${mebibytes%.*} + mostMebibytes))"; then problem="$peak MiB against $mebibytes"; fi
    if above "$took" "$(awk -v s="$seconds" -v m=$mostSeconds 'BEGIN { print s + m }')"; then
        problem="${problem:+$problem, }$took s against $seconds"
    fi
    echo "$1 $2: $peak MiB, $took s; usually $mebibytes MiB, $seconds s"
    [[ -z $problem ]] || { echo "FAILED: $*: $problem" && exit 1; } >&2
}

cost map/w1-l2.json wideLayerOfLargeTiles 1-2 300
cost map/w1-l2.json fittedLayer 1-2 300
cost map/w1-l2.json tenthLayers 1-2 300
cost map/w1-l2.json hugeObjects 1-2 300
cost map/w2-l3.json longLaser 2-3 300
cost map/w2-l1.json longRetractingSpikes 2-1 300
cost map/w2-l1.json longConveyor 2-1 300

# Many copies of one object cost their number, not its square.
cost map/w1-l1.json copiedTube 1-1 300
cost map/w1-l6.json copiedCameraChange 1-6 300

cost images/enemies-sheet.atlas wholeSheetFrames route:1-1 0
cost audio/sfx/confirm.ogg longSilence window 1
cost audio/sfx/confirm.ogg understatedSilence window 1
cost texts/dialogue/JunkyardIntro.txt hugePageOfAMissingCharacter 1-0 300
cost documents/ledgers/achievement-percents.json manyAchievements trophies 400

# A label is drawn in the language of the save, which here is Spanish.
fresh && timeout 60 ./duzizoza-measure --documents documents >/dev/null
save=$scratch/spanish.json
sed 's/"language":"en"/"language":"es"/' documents/saveData.json >"$save"
unset 'usual[menu 300]'
cost texts/translations.json hugeTranslation menu 300
