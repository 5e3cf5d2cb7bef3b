#!/bin/sh
# Installs the Debian 12 packages the build and the tests need, when some are
# missing, and the virtual display (xvfb, xauth) the program runs on
# headless. Run as root.
set -eu

PACKAGES="cmake ninja-build g++ clang lld libclang-rt-14-dev ccache pkg-config
qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
libqt5svg5-dev qt5keychain-dev qttranslations5-l10n
dbus dbus-x11 gnome-keyring openssl python3 desktop-file-utils
fonts-dejavu-core fonts-wqy-zenhei
xvfb xauth"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
