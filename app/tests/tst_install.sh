#!/bin/sh
# Installs the build into a temporary prefix, moves the installed tree (its
# run paths are relative, so it must still work), checks what was installed
# and starts the installed program offscreen with its own empty settings.
#
#   sh tst_install.sh <build folder> <library file names...>
set -eu
build=$1
shift
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || {
    cat "$work/install.log"; fail "cmake --install"; }
mv "$work/staged" "$work/moved"
prefix=$work/moved

program=$prefix/bin/VelkorM
[ -x "$program" ] || fail "no program at bin/VelkorM"
libs=$(find "$prefix" -name '*.so*' -type f)
for name in "$@"; do
    [ -f "$prefix/lib/velkorm/$name" ] || fail "$name is not in lib/velkorm"
done
for desktop in "$prefix"/share/applications/velkorm.desktop; do
    [ -f "$desktop" ] || fail "no desktop entry"
    grep -qx 'Exec=VelkorM' "$desktop" || fail "the desktop entry does not start VelkorM"
    grep -qx 'Icon=velkorm' "$desktop" || fail "the desktop entry names no icon"
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate"
    fi
done
for icon in scalable/apps/velkorm.svg 16x16/apps/velkorm.png 48x48/apps/velkorm.png 128x128/apps/velkorm.png; do
    [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

# Nothing may be found in the build tree: every library of ours resolves to
# the moved prefix, and none is missing.
for file in "$program" $libs; do
    out=$(ldd "$file") || fail "ldd $file"
    if echo "$out" | grep -q 'not found'; then
        echo "$out"; fail "$file: a library is not found"
    fi
    if echo "$out" | grep -F "$build" >/dev/null; then
        echo "$out"; fail "$file: a library resolves to the build tree"
    fi
done
# Run paths are relative (no absolute folder of the machine it was built on).
for file in "$program" $libs; do
    if readelf -d "$file" | grep -E 'R(UN)?PATH' | grep -v 'ORIGIN' >/dev/null; then
        readelf -d "$file" | grep -E 'R(UN)?PATH'; fail "$file: an absolute run path"
    fi
done

# Start it with nothing of the user's: its own home, settings and runtime
# folder, offscreen. It must load all its libraries from the prefix and keep
# running; a missing library, resource or crash ends it early.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
    "$program" >"$work/program.log" 2>&1 &
pid=$!
loaded=
for _ in $(seq 1 120); do
    kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the installed program ended at start"; }
    maps=$(cat "/proc/$pid/maps" 2>/dev/null || true)
    loaded=yes
    for name in "$@"; do
        echo "$maps" | grep -F "$prefix/lib/velkorm/$name" >/dev/null || loaded=
    done
    [ -n "$loaded" ] && break
    sleep 0.5
done
[ -n "$loaded" ] || fail "the program did not load its libraries from the prefix"
# It keeps running once its window is up.
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the installed program ended"; }
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "PASS: installed, moved and started from $prefix"
