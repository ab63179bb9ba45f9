#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" packages.txt
# A build folder that was moved or copied with the clone still names its old place, which CMake refuses and from which
# ninja keeps re-running CMake, so it is configured anew.
cache=$root/build/CMakeCache.txt
fresh=()
[[ ! -f $cache || $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache") -ef $root/build ]] || fresh=(--fresh)
[[ -f $root/build/build.ninja && ${#fresh[@]} -eq 0 ]] ||
    cmake -S "$root" --preset default "${fresh[@]}" -DDZ_BUILD_TESTS=OFF -DDZ_WARNINGS_AS_ERRORS=OFF
cmake --build "$root/build" --target duzizoza resources
exec "$root/build/duzizoza" "$@"
