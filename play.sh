#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" packages.txt
"$root/scripts/configure.sh" --unless-configured default -DDZ_BUILD_TESTS=OFF -DDZ_WARNINGS_AS_ERRORS=OFF
cmake --build "$root/build" --target duzizoza resources
exec "$root/build/duzizoza" "$@"
