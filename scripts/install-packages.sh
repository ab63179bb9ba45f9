#!/usr/bin/env bash
# Installs the Debian packages that are missing, of those in the given lists.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; see $* for what the build needs." >&2
    exit 0
fi

missing=()
for package in $(cat "$@"); do
    status=$(dpkg-query --show --showformat=' ${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == *" installed"* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

# Says what an administrator has to do when this user cannot install the packages, and why, where that is known.
cannot_install() {
    if (($#)); then
        echo "$1, so these packages cannot be installed: ${missing[*]}" >&2
    else
        echo "These packages cannot be installed: ${missing[*]}" >&2
    fi
    echo "Ask an administrator to run:" >&2
    echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || cannot_install "This user is not root and there is no sudo"
    # sudo asks for a password on the terminal unless it remembers one. Without a terminal it cannot be used, and it
    # answers a user who may not use it at all just as it answers one who has to give a password, so no reason is given.
    if ! sudo -n true 2>/dev/null; then
        [[ -t 0 ]] || cannot_install
        echo "Installing ${missing[*]} needs sudo"
        sudo -v || cannot_install "sudo refused"
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
