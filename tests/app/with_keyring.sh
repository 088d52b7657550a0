#!/usr/bin/env bash
# Runs a test in a D-Bus session of its own with an unlocked keyring (gnome-keyring's Secret Service) kept in a
# throw-away home folder, so that no user's keyring is touched.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c \
    'printf "gi-test\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' _ "$@"
