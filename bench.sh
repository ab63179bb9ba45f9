#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and prints what it costs, each figure beside its target.
# It takes about ten minutes, and a busy machine spoils the figures that are read from the clock.
set -euo pipefail
cd "$(dirname "$0")"
(($# == 0)) || { echo "usage: bench.sh" >&2 && exit 2; }

scripts/install-packages.sh packages.txt packages-dev.txt
cmake --preset default >/dev/null
cmake --build --preset default --target duzizoza duzizoza-measure resources
exec bench/figures.sh build
