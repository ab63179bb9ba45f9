#!/usr/bin/env bash
# A clone that was moved or copied after it was configured configures its build folders anew, and their links lead into
# it rather than into the old place. Usage: moved-clone.sh SOURCE_FOLDER
set -euo pipefail
source=$(realpath "$1")
scratch=$(realpath "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

configure() {
    local preset
    for preset in default sanitize; do
        (cd "$1" && scripts/configure.sh "$preset") >/dev/null 2>errors || fail "$1: $preset: $(tail -n 3 errors)"
    done
}

mkdir first
for entry in "$source"/*; do
    [[ $(basename "$entry") == build* ]] || cp -r "$entry" first/
done
configure first
mv first moved
cp -r moved copied
for clone in moved copied; do
    configure $clone
    [[ $(readlink $clone/build-sanitize/resources) == $scratch/$clone/build/resources ]] ||
        fail "$clone: the sanitizer build borrows $(readlink $clone/build-sanitize/resources)"
    [[ $(readlink $clone/build/rooms/platform/platform) == $scratch/$clone/src/platform ]] ||
        fail "$clone: a room links to $(readlink $clone/build/rooms/platform/platform)"
done
