#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests: optimised, and again under the sanitizers.
# With --quick it leaves out the sanitizers and the slow tests.
set -euo pipefail
cd "$(dirname "$0")"

case "$*" in
"") presets=(default sanitize) filter=() ;;
--quick) presets=(default) filter=(--label-exclude slow) ;;
*) echo "usage: test.sh [--quick]" >&2 && exit 2 ;;
esac

scripts/install-packages.sh packages.txt packages-dev.txt
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror

for preset in "${presets[@]}"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "${filter[@]}"
done
