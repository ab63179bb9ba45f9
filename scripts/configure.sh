#!/usr/bin/env bash
# Configures the build folder of a preset, passing on any further flags to CMake. A folder that was moved or copied with
# the clone still names its old place, which CMake refuses and from which ninja keeps re-running CMake, and its links
# lead into the old clone, so it is configured anew. With --unless-configured, a folder already configured here is left
# as it is.
# Usage: configure.sh [--unless-configured] PRESET [CMAKE_FLAG...]
set -euo pipefail
cd "$(dirname "$0")/.."

unless=0
[[ $1 != --unless-configured ]] || { unless=1 && shift; }
preset=$1
folder=$PWD/build
[[ $preset == default ]] || folder+=-$preset

# A folder left by a build as another user, such as root, stops ninja half-way with a bare "Permission denied".
if [[ -d $folder ]]; then
    blocker=$(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null)
    if [[ -n $blocker ]]; then
        echo "$folder cannot be written by $(id -un): $blocker belongs to $(stat -c %U "$blocker"). Mend it with:" >&2
        echo "    sudo chown -R $(id -un): '$folder'" >&2
        exit 1
    fi
fi

cache=$folder/CMakeCache.txt
fresh=()
[[ ! -f $cache || $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache") -ef $folder ]] || fresh=(--fresh)
((unless)) && [[ -f $folder/build.ninja && ${#fresh[@]} -eq 0 ]] || cmake --preset "$preset" "${fresh[@]}" "${@:2}"
