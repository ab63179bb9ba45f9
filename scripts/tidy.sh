#!/usr/bin/env bash
# Runs clang-tidy over the program and its tools, or over the sources whose paths match the given patterns, and counts
# the files as it goes, as ninja does: over every source this takes a long while on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/configure.sh default >/dev/null
(($#)) || set -- "^$PWD/(src|tools)/"
# run-clang-tidy picks the files of the compilation database that match any pattern.
total=$(python3 - "$@" <<'PYTHON'
import json, os, re, sys
entries = json.load(open("build/compile_commands.json"))
files = {os.path.normpath(os.path.join(entry["directory"], entry["file"])) for entry in entries}
print(sum(1 for name in files if re.search("|".join(sys.argv[1:]), name)))
PYTHON
)
# It prints a file's command line, which ends in the file, once that file is done. On a terminal the count stays on one
# line, which a finding moves down.
on_terminal=0
[[ ! -t 1 ]] || on_terminal=1
run-clang-tidy -quiet -j "$(nproc)" -p build -extra-arg=-Wno-unknown-warning-option "$@" 2>&1 |
    awk -v total="$total" -v root="$PWD/" -v tty="$on_terminal" '
        /^clang-tidy/ {
            file = $NF
            if (index(file, root) == 1) file = substr(file, length(root) + 1)
            if (tty) { printf "\r[%d/%d] %s\033[K", ++done, total, file; counting = 1 }
            else printf "[%d/%d] %s\n", ++done, total, file
            fflush()
            next
        }
        /warnings? generated\.$/ { next }
        {
            if (counting) { printf "\n"; counting = 0 }
            print
            fflush()
        }
        END { if (counting) printf "\n" }'
