#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Built by root, a clone that is someone else's would keep a build folder that its owner can neither rebuild nor remove.
owner=$(stat -c %U "$root")
if ((EUID == 0)) && [[ $owner != root ]]; then
    echo "Run ./play.sh as $owner, without sudo: it asks for sudo itself when a package is missing." >&2
    exit 1
fi

"$root/scripts/install-packages.sh" packages.txt
"$root/scripts/configure.sh" --unless-configured default -DDZ_BUILD_TESTS=OFF -DDZ_WARNINGS_AS_ERRORS=OFF
cmake --build "$root/build" --target duzizoza resources
exec "$root/build/duzizoza" "$@"
