#!/usr/bin/env bash
# Checks the two programs from outside, as a shell sees them. Usage: programs.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# A game with no terminal would also show what ends it in a box on the desktop, and wait for it to be closed.
export SDL_VIDEODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses CULPRIT PROGRAM FLAG...: status 1, and one line that names the culprit.
refuses() {
    local culprit=$1 status=0
    "$build/$2" "${@:3}" 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 ]] && grep -qF -- "$culprit" errors || fail "${*:2}: $(cat errors)"
}

refuses --fast duzizoza --fast
refuses toaster duzizoza --documents save --device toaster
refuses -3 duzizoza-drive --frames -3
refuses 9-9 duzizoza-drive --level 9-9
refuses absent duzizoza-drive --input absent
refuses absent duzizoza-drive --resources absent
refuses absent/trace duzizoza-drive --trace absent/trace
refuses absent.json duzizoza-drive --draw-map absent --out map.png
refuses errors/save duzizoza-drive --documents errors/save
ln -s nowhere dangling
refuses "it is a link to nowhere, which is missing" duzizoza-drive --documents dangling
ln -s dangling chained && ln -s loop loop
refuses "it is a link to nowhere, which is missing" duzizoza-drive --documents chained
refuses "loop for documents: Too many levels of symbolic links" duzizoza-drive --documents loop
(unset HOME && export XDG_DATA_HOME=relative && refuses "XDG_DATA_HOME is ignored" duzizoza)
# Without its resources, a game copied anywhere names the folder beside it, and an installed one the folder where they
# are installed.
mkdir -p loose installed/bin
here=$(pwd -P)
cp "$build/duzizoza" loose/ && cp "$build/duzizoza" installed/bin/
build=$here refuses "$here/loose/resources is missing" loose/duzizoza --documents save
build=$here refuses "$here/installed/share/duzizoza/resources is missing" installed/bin/duzizoza --documents save

printf '%s\n' '200 key d down' '230 key w down' '240 key w up' '260 touch 1 began 90 300' '270 touch 1 ended 90 300' >input
for run in first second; do
    "$build/duzizoza-drive" --level 1-2 --seed 5 --input input --sprites --trace $run --documents $run-documents
done
cmp first second || fail "the same seed and input gave two traces"
[[ $(wc -l <first) == 570 ]] || fail "the run did not end 300 frames after the last line"
[[ -s first-documents/saveData.json ]] || fail "the exit wrote no save"
