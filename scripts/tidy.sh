#!/usr/bin/env bash
# Runs clang-tidy over the program and its tools, or over the sources whose paths match the given patterns.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/configure.sh default >/dev/null
(($#)) || set -- "^$PWD/(src|tools)/"
run-clang-tidy -quiet -j "$(nproc)" -p build -extra-arg=-Wno-unknown-warning-option "$@" 2>&1 |
    sed -E '/^clang-tidy|warnings? generated\.$/d'
