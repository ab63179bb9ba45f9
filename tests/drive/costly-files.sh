#!/usr/bin/env bash
# No file within its size limit costs the driver more than 256 MiB beyond what the game's own files cost it, or more
# than two seconds of processor time beyond theirs (ten times theirs, where that is more: a slower machine takes longer
# for both), however the file is made; and each is played, or refused by name where its row says so. One row for each
# way of making a file costly. Processor time, unlike the clock, does not grow while other programs keep every core busy.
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
readonly overhead=${2:-1}
readonly mostMebibytes=$((256 * overhead)) mostSeconds=$((2 * overhead)) mostSecondsOfARun=$((60 * overhead))

# The measure of one run: peak mebibytes, processor seconds, the scene it ended in and the peak mebibytes of address
# space; nothing for a run that ends badly or takes more than a minute of processor time. Its exit status is left in
# the file status, its stderr in errors and its figures in figures. With "limit" set, the run may hold that many
# kibibytes of address space. A run that takes ten minutes by the clock hangs.
# START is a level; "route:W-L" for that level played by its recorded route, whatever FRAMES says; "menu" for the
# splash and the title; "trophies" for the title and the trophy list opened from it; or "window" for the game's start
# to its first frame in a window, with its sound.
measure() {
    local start=$1 frames=$2
    echo "$frames key a up" >input
    case $start in
        menu) set -- --draw ;;
        trophies) printf '200 touch 1 began 520 290\n201 touch 1 ended 520 290\n' | cat - input >route && set -- --draw ;;
        window) set -- --window ;;
        route:*) start=${start#route:} && cp "$routes/w${start/-/-l}.input" route && set -- --draw --level "$start" ;;
        *) set -- --draw --level "$start" ;;
    esac
    [[ -f route ]] || cp input route
    (ulimit -t $mostSecondsOfARun && { [[ -z ${limit-} ]] || ulimit -v "$limit"; } &&
        exec timeout 600 ./duzizoza-measure --documents documents --input route "$@") 2>errors >figures &&
        echo 0 >status || echo $? >status
    rm route
    awk '{ figure[$1] = $2 } END { if ("scene" in figure) print figure["peak_mib"], figure["cpu_s"], figure["scene"],
        figure["peak_virtual_mib"] }' figures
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
    sed -E 's/"height":[0-9]+,"name":"ground"([^}]*)"width":[0-9]+/"height":1000,"name":"ground","properties":{"fitByScale":"true"}\1"width":16384/'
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
# Walls far wider and deeper than the map, their tops in its last row, below the ground, where the hero neither starts
# nor stands.
hugeObjects() {
    local map objects extra='"name":"extra","objects":['
    map=$(cat)
    objects=$(printf '{"name":"floor","type":"sprite","x":-4.5e8,"y":840,"width":9e8,"height":9e8},%.0s' $(seq 16000))
    printf '%s' "${map/"$extra"/$extra$objects}"
}
# The first object of a kind made ten million pixels long, which reaches far beyond its map.
longObject() { sed -E "s/(\"subType\":\"$1\"[^}]*}[^{}]*\"width\":)[0-9.]+/\11e7/"; }
longLaser() { longObject laser; }
longRetractingSpikes() { longObject retractingSpikes; }
longConveyor() { longObject conveyor; }
# copies KIND COUNT X WIDTH: the first object of a kind, and COUNT copies of it beside it, each at X and WIDTH pixels
# long, which on the maps below reaches as far beyond them as an object may.
copies() {
    local map object long made= i
    map=$(cat)
    object=$(grep -o -m 1 "{[^{}]*{[^{}]*\"subType\":\"$1\"[^{}]*}[^{}]*}" <<<"$map" | head -1)
    long=$(sed -E "s/\"width\":[0-9.]+/\"width\":$4/; s/\"x\":[0-9.]+/\"x\":$3/" <<<"$object")
    for ((i = 1; i <= $2; ++i)); do
        made+=,$(sed -E "s/\"id\":[0-9]+/\"id\":$((100000 + i))/; s/\"name\":\"([^\"]*)\"/\"name\":\"\1-$i\"/" <<<"$long")
    done
    printf '%s' "${map/"$object"/$long$made}"
}
longestLaser() { copies laser 0 -5000 19000; }
longestRetractingSpikes() { copies retractingSpikes 0 -7000 18000; }
longestConveyor() { copies conveyor 0 -7000 18000; }
manyLongLasers() { copies laser 1000 -5000 19000; }
manyLongConveyors() { copies conveyor 1000 -7000 18000; }
# As many as the pieces that a map's objects may make together allow, with what the rest of the map makes.
longLasersToTheBound() { copies laser 19 -5000 19000; }
longConveyorsToTheBound() { copies conveyor 20 -7000 18000; }

# Four thousand of the first object of a kind (or as many as copiesMade says), all where it lies, so that each meets
# all the others: enough that a cost of their square is seconds, while their own cost stays within the limit. Each has
# a name of its own, as the objects of a map must.
copiesMade=4000
copiesOf() {
    local map object copy
    map=$(cat)
    object=$(grep -o "{\"height\":[^{}]*\"properties\":{[^{}]*\"subType\":\"$1\"[^{}]*}[^{}]*}" <<<"$map" | head -1)
    copy=$(sed -E 's/"id":[0-9]+,//' <<<"$object")
    printf '%s' "${map/"$object"/$object,$(yes "$copy" | head -n $((copiesMade - 1)) |
        awk '{ sub(/"name":"[^"]*/, "&-" NR); print }' | paste -sd,)}"
}
copiedTube() { copiesOf tube; }
copiedCameraChange() { copiesOf cameraChange; }
copiedFactoryMovingPlatform() { copiesOf factoryMovingPlatform; }
copiedAlarmBot() { copiesOf alarmBot; }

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
# mostTime SECONDS: the most processor time that a costly file may take where the game's own take SECONDS.
mostTime() { awk -v s="$1" -v m=$mostSeconds 'BEGIN { print s + (10 * s > m ? 10 * s : m) }'; }

# cost FILE MAKER START FRAMES OUTCOME: the file made by MAKER, played from START for so many frames, where OUTCOME is
# "played", or "refused" for a file that must be refused by name. A FILE in documents/ is the player's, the rest are
# resources. A level is played when the run ends in it, and refused when the run ends on the world map. A file that the
# game reads before its first frame and refuses there costs nothing: the run stops with status 1 and one line that
# names it, before it has started. A crash, a kill by a limit or a timeout is no refusal.
cost() {
    local file=resources/$1 baked=$build/resources/$1 name=${1#documents/} isLevel=
    [[ $1 == documents/* ]] && file=$1 baked=/dev/null
    [[ $3 == menu || $3 == trophies || $3 == window ]] || isLevel=1
    [[ -n ${usual[$3 $4]-} ]] || { fresh && usual[$3 $4]=$(measure "$3" "$4"); }
    read -r mebibytes seconds _ <<<"${usual[$3 $4]}"
    [[ -n $mebibytes ]] || { echo "FAILED: $3 $4: no figures with the game's own files" && head -5 errors && exit 1; } >&2
    # The resources are links to the build's own: the file is made anew, never written through its link.
    makeFile() { fresh && mkdir -p "$(dirname "$file")" && rm -f "$file" && "$2" <"$baked" >"$file"; }
    makeFile "$@"
    read -r peak took scene _ <<<"$(measure "$3" "$4")"
    local named=
    grep -qF "$name" errors && named=1
    if [[ $5 == refused && -z $peak && -n $named && $(<status) == 1 && $(wc -l <errors) == 1 ]] &&
        ! grep -q '^started_at ' figures; then
        echo "$1 $2: refused at start"
        return
    fi
    [[ -n $peak ]] || { echo "FAILED: $*: no figures" && head -5 errors && exit 1; } >&2
    local problem=
    if [[ $5 == refused ]]; then
        [[ -n $named ]] || problem="nothing names $name"
        [[ -z $isLevel || $scene == lib.scenes.LevelSelectScene ]] || problem="${problem:+$problem, }it ended in $scene"
    else
        [[ -z $named ]] || problem="$(grep -F -m 1 "$name" errors)"
        [[ -z $isLevel || $scene == lib.scenes.Game ]] || problem="${problem:+$problem, }it ended in $scene"
    fi
    if above "$peak" "$((${mebibytes%.*} + mostMebibytes))"; then problem="${problem:+$problem, }$peak MiB against $mebibytes"; fi
    # A run's processor time varies by half from one run to the next, more while other programs keep every core busy:
    # a file over the bound is measured once more, with the game's own files again, and the lesser of each is taken.
    local again
    if above "$took" "$(mostTime "$seconds")"; then
        fresh && read -r _ again _ <<<"$(measure "$3" "$4")"
        [[ -z $again ]] || ! above "$seconds" "$again" || seconds=$again
        makeFile "$@" && read -r _ again _ <<<"$(measure "$3" "$4")"
        [[ -z $again ]] || ! above "$took" "$again" || took=$again
    fi
    if above "$took" "$(mostTime "$seconds")"; then
        problem="${problem:+$problem, }$took s against $seconds"
    fi
    echo "$1 $2: $5, $peak MiB, $took s of processor time; usually $mebibytes MiB, $seconds s"
    [[ -z $problem ]] || { echo "FAILED: $*: $problem" && exit 1; } >&2
}

# grows FILE MAKER LEVEL FRAMES: the level with four times copiesMade of an object, as many as a map may nearly hold,
# costs at most twelve times the processor time beyond the game's own files that it costs with copiesMade (or two
# seconds, where that is more): four times is the cost of their number, sixteen that of their square. Work that
# outgrows the processor's caches costs up to twice as much a copy (the alarm bots' 16,000 seven to eight times their
# 4,000, though each is walked once a frame), and a run's processor time varies by half from one run to the next, hence
# the room; each count is measured three times and the least taken. The sanitizers' cost is not that of the game, and
# they leave it out.
grows() {
    ((overhead == 1)) || return 0
    local file=resources/$1 maker=$2 start=$3 frames=$4 usually fewer more
    # leastOfThree COPIES: the least processor time of three runs, with the game's own file where COPIES is 0. A run
    # that gives no figures or does not end in the level fails the row.
    leastOfThree() {
        local least= took scene
        for _ in 1 2 3; do
            fresh
            if (($1)); then rm -f "$file" && copiesMade=$1 "$maker" <"$build/$file" >"$file"; fi
            read -r _ took scene _ <<<"$(measure "$start" "$frames")"
            [[ -n $took && $scene == lib.scenes.Game ]] || {
                echo "FAILED: $file $maker $start $frames with $1 copies: no figures, or it ended in ${scene:-nothing}"
                head -5 errors
                exit 1
            } >&2
            [[ -n $least ]] && ! above "$least" "$took" || least=$took
        done
        echo "$least"
    }
    usually=$(leastOfThree 0)
    fewer=$(leastOfThree "$copiesMade")
    more=$(leastOfThree $((4 * copiesMade)))
    echo "$file $maker: $((4 * copiesMade)) copies took $more s of processor time, $copiesMade took $fewer s;" \
        "usually $usually s"
    ! above "$(awk -v m="$more" -v u="$usually" 'BEGIN { print m - u }')" \
        "$(awk -v f="$fewer" -v u="$usually" -v s="$mostSeconds" 'BEGIN { b = 12 * (f - u); print (b > s ? b : s) }')" ||
        { echo "FAILED: $file $maker: more than twelve times the cost of a quarter as many" && exit 1; } >&2
}

# starved FILE MAKER LEVEL FRAMES: the level with the file made by MAKER, under a limit on memory halfway between what
# the level holds with the game's own files and with this one, so that memory runs out as the level is built. It must
# say so by the file's name and go back to the world map. The sanitizers reserve far more address space than they use,
# and cannot run under a limit.
starved() {
    ((overhead == 1)) || return 0
    local file=resources/$1 usually costly
    fresh && read -r _ _ _ usually <<<"$(measure "$3" "$4")"
    fresh && rm -f "$file" && "$2" <"$build/resources/$1" >"$file" && read -r _ _ _ costly <<<"$(measure "$3" "$4")"
    local limit scene
    limit=$(awk -v a="$usually" -v b="$costly" 'BEGIN { printf "%d", (a + b) / 2 * 1024 }')
    fresh && rm -f "$file" && "$2" <"$build/resources/$1" >"$file" && read -r _ _ scene _ <<<"$(limit=$limit measure "$3" "$4")"
    echo "$1 $2 in $limit KiB of address space, where it takes $costly MiB and the level usually $usually: ended in $scene"
    grep -qF "$1: there is not enough memory" errors && [[ $scene == lib.scenes.LevelSelectScene ]] ||
        { echo "FAILED: $*: no line that memory ran out, or not back on the world map" && head -5 errors && exit 1; } >&2
}
cost map/w1-l2.json wideLayerOfLargeTiles 1-2 300 refused
cost map/w1-l2.json fittedLayer 1-2 300 played
cost map/w1-l2.json tenthLayers 1-2 300 played
cost map/w1-l2.json hugeObjects 1-2 300 played
starved map/w1-l2.json hugeObjects 1-2 300
cost map/w2-l3.json longLaser 2-3 300 refused
cost map/w2-l3.json longestLaser 2-3 300 played
cost map/w2-l1.json longRetractingSpikes 2-1 300 refused
cost map/w2-l1.json longestRetractingSpikes 2-1 300 played
cost map/w2-l1.json longConveyor 2-1 300 refused
cost map/w2-l1.json longestConveyor 2-1 300 played
cost map/w2-l3.json manyLongLasers 2-3 300 refused
cost map/w2-l1.json manyLongConveyors 2-1 300 refused
cost map/w2-l3.json longLasersToTheBound 2-3 300 played
cost map/w2-l1.json longConveyorsToTheBound 2-1 300 played
starved map/w2-l1.json longConveyorsToTheBound 2-1 300

# Many copies of one object cost their number, not its square.
cost map/w1-l1.json copiedTube 1-1 300 played
cost map/w1-l6.json copiedCameraChange 1-6 300 played
cost map/w2-l2.json copiedFactoryMovingPlatform 2-2 300 played
cost map/w2-l3.json copiedAlarmBot 2-3 300 played
grows map/w1-l1.json copiedTube 1-1 300
grows map/w1-l6.json copiedCameraChange 1-6 300
grows map/w2-l2.json copiedFactoryMovingPlatform 2-2 300
grows map/w2-l3.json copiedAlarmBot 2-3 300

cost images/enemies-sheet.atlas wholeSheetFrames route:1-1 0 played
cost audio/sfx/confirm.ogg longSilence window 1 refused
cost audio/sfx/confirm.ogg understatedSilence window 1 refused
cost texts/dialogue/JunkyardIntro.txt hugePageOfAMissingCharacter 1-0 300 refused
cost documents/ledgers/achievement-percents.json manyAchievements trophies 400 played

# A label is drawn in the language of the save, which here is Spanish.
fresh && timeout 60 ./duzizoza-measure --documents documents >/dev/null
save=$scratch/spanish.json
sed 's/"language":"en"/"language":"es"/' documents/saveData.json >"$save"
unset 'usual[menu 300]'
cost texts/translations.json hugeTranslation menu 300 refused
