#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests: optimised, and again under the sanitizers,
# with clang-tidy over the program and its tools in between. With --quick it leaves out the sanitizers, clang-tidy and
# the slow tests.
set -euo pipefail
cd "$(dirname "$0")"

case "$*" in
"") presets=(default sanitize) filter=() tidy=1 ;;
--quick) presets=(default) filter=(--label-exclude slow) tidy=0 ;;
*) echo "usage: test.sh [--quick]" >&2 && exit 2 ;;
esac

scripts/install-packages.sh packages.txt packages-dev.txt
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror

for preset in "${presets[@]}"; do
    scripts/configure.sh "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "${filter[@]}"
    if [[ $preset == default ]] && ((tidy)); then
        echo "clang-tidy over src/ and tools/"
        scripts/tidy.sh
    fi
done
