#!/bin/sh
# with-secret-service.sh <command...>: runs the command with a Secret Service
# (gnome-keyring) of its own, unlocked, on the session bus that
# dbus-run-session gave this script, with its keyrings in a temporary home.
# Without a session bus or gnome-keyring the command runs as it is and the
# tests that need the store use their in-memory stand-in.
set -eu
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v gnome-keyring-daemon >/dev/null 2>&1; then
    keyring_home=$(mktemp -d)
    trap 'rm -rf "$keyring_home"' EXIT
    # The login keyring's password only guards this throw-away keyring.
    if printf 'velkor-test' | HOME="$keyring_home" gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
        export VELKOR_TEST_SECRET_SERVICE=1
    fi
fi
"$@"
