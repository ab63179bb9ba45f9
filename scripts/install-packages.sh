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

# The install as one command that works as pasted: by whoever may use sudo, and by root, where sudo runs as it is.
# Each half of "apt-get update && apt-get install" needs root, so a sudo before the line alone would not serve.
install_command() {
    local install="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    if command -v sudo >/dev/null; then
        echo "sudo sh -c '$install'"
    else
        echo "su -c '$install'"
    fi
}

# Says why these packages cannot be installed here, and who can run what instead.
cannot_install() {
    echo "$1, so these packages cannot be installed: ${missing[*]}" >&2
    echo "$2" >&2
    echo "    $(install_command)" >&2
    exit 1
}

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null ||
        cannot_install "This user is not root and there is no sudo" "Ask an administrator to run, in a terminal:"
    # sudo asks for a password on the terminal unless it remembers one, and without a terminal it cannot ask. It answers
    # a user who may not use it at all just as it answers one who has to give a password, so both are told.
    if ! sudo -n true 2>/dev/null; then
        [[ -t 0 ]] || cannot_install "sudo needs a terminal to ask for the password" \
            "Run this in a terminal (a user who may not use sudo asks an administrator to):"
        echo "Installing ${missing[*]} needs sudo"
        sudo -v || cannot_install "sudo refused" "Ask an administrator to run, in a terminal:"
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
