#!/usr/bin/env bash
# Writes cmake/launch-order.txt, the sections of the functions that run from the launch to the title: first those that
# run without drawing, then those that drawing adds, then those of a window with its sound, each group in the order in
# which the program holds them now. The optimised build lays them out side by side, apart from the rest (see
# cmake/Compiler.cmake). Run it after a default build whenever much of what the launch runs has changed. A function
# that the list lacks is laid out with the rest, and a name that no longer exists is passed over, so a list that has
# aged costs memory, never correctness.
# Usage: launch-order.sh [BUILD_FOLDER]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
program=$build/duzizoza-measure
[[ -x $program ]] || { echo "$program is missing: build the default preset first" >&2 && exit 1; }
scripts/install-packages.sh <(echo python3 valgrind)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# profile NAME FLAG...: every instruction of the program that runs to the title, by its address.
profile() {
    mkdir "$scratch/$1-documents"
    valgrind --quiet --tool=callgrind --dump-instr=yes --compress-strings=no --compress-pos=no \
        --callgrind-out-file="$scratch/$1" "$program" --documents "$scratch/$1-documents" --input bench/title.input \
        "${@:2}" >/dev/null
}
profile unseen
profile drawn --draw
profile windowed --window
nm -n --defined-only "$program" >"$scratch/symbols"

python3 - "$program" "$scratch/symbols" "$scratch/unseen" "$scratch/drawn" "$scratch/windowed" >cmake/launch-order.txt <<'EOF'
import bisect, sys

program, symbols, *profiles = sys.argv[1:]
starts, names = [], []
for line in open(symbols):
    fields = line.split()
    if len(fields) == 3 and fields[1] in "tTwW":
        starts.append(int(fields[0], 16))
        names.append(fields[2])

def functions_run(profile):
    """The functions of the program that a profile saw run, in the order of their addresses."""
    run, inProgram = set(), False
    for line in open(profile):
        if line.startswith("ob="):
            inProgram = line[3:].strip() == program
        elif inProgram and line.startswith("0x"):
            at = bisect.bisect_right(starts, int(line.split()[0], 16)) - 1
            if at >= 0:
                run.add(at)
    return sorted(run)

listed = set()
for profile in profiles:
    for at in functions_run(profile):
        if names[at] not in listed:
            listed.add(names[at])
            print(".text." + names[at])
EOF
echo "cmake/launch-order.txt: $(wc -l <cmake/launch-order.txt) functions"
