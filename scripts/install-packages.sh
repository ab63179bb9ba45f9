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

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
