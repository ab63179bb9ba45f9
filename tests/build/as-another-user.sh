#!/usr/bin/env bash
# What the scripts say to a user who cannot install or build here: without sudo, without a terminal for its password,
# under sudo in a clone that is someone else's, and in a build folder that root left behind. The commands they give
# must work as pasted. The cases that need two users run only as root. Usage: as-another-user.sh SOURCE_FOLDER
set -euo pipefail
source=$(realpath "$1")
scratch=$(realpath "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command as the unprivileged user when this is root, and as this user otherwise.
as_user() {
    if ((EUID == 0)); then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        "$@"
    fi
}

expect_lines() {
    local output=$1 line
    shift
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$output" || fail "no line \"$line\" in: $output"
    done
}

mkdir -p clone/scripts
cp "$source"/play.sh clone/
cp "$source"/scripts/install-packages.sh "$source"/scripts/configure.sh clone/scripts/
echo libexample-dev >clone/packages.txt

# A system on which nothing is installed, with or without a sudo that wants a password.
mkdir bare bare-sudo
for tool in bash cat dirname stat; do
    ln -s "$(command -v $tool)" bare/$tool
    ln -s "$(command -v $tool)" bare-sudo/$tool
done
printf '#!/bin/sh\nexit 1\n' >bare/dpkg-query
printf '#!/bin/sh\necho "a password is required" >&2\nexit 1\n' >bare-sudo/sudo
cp bare/dpkg-query bare-sudo/
chmod 755 bare/dpkg-query bare-sudo/sudo bare-sudo/dpkg-query

install="apt-get update && apt-get install --no-install-recommends libexample-dev"
output=$(as_user env PATH="$scratch/bare" bash clone/scripts/install-packages.sh packages.txt </dev/null 2>&1) &&
    fail "installed without sudo: $output"
expect_lines "$output" \
    "This user is not root and there is no sudo, so these packages cannot be installed: libexample-dev" \
    "Ask an administrator to run, in a terminal:" "    su -c '$install'"

output=$(as_user env PATH="$scratch/bare-sudo" bash clone/scripts/install-packages.sh packages.txt </dev/null 2>&1) &&
    fail "installed without a terminal: $output"
expect_lines "$output" \
    "sudo needs a terminal to ask for the password, so these packages cannot be installed: libexample-dev" \
    "Run this in a terminal (a user who may not use sudo asks an administrator to):" "    sudo sh -c '$install'"

((EUID == 0)) || exit 0

chown -R nobody:nogroup clone
output=$(PATH="$scratch/bare" bash clone/play.sh 2>&1) && fail "root played in the clone of nobody: $output"
expect_lines "$output" "Run ./play.sh as nobody, without sudo: it asks for sudo itself when a package is missing."

mkdir -p clone/build
chown nobody:nogroup clone/build
touch clone/build/.ninja_log
output=$(as_user bash clone/scripts/configure.sh default 2>&1) && fail "configured a build folder of root's: $output"
expect_lines "$output" \
    "$scratch/clone/build cannot be written by nobody: $scratch/clone/build/.ninja_log belongs to root. Mend it with:" \
    "    sudo chown -R nobody: '$scratch/clone/build'"
