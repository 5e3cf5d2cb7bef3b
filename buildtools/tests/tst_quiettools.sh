#!/bin/sh
# The build's tools print nothing when all is well, also without a desktop
# session (no XDG_RUNTIME_DIR, no display), as the build runs them: a
# warning in the build log is then always worth reading.
#
#   sh tst_quiettools.sh <svgrender> <svg> <tarvopresetc> <preset.json> <lsan suppressions>
set -eu
svgrender=$1
svg=$2
presetc=$3
preset=$4
suppressions=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

quiet() {
    what=$1
    shift
    env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
        "$@" >"$work/out" 2>&1 || { cat "$work/out"; fail "$what failed"; }
    if [ -s "$work/out" ]; then
        cat "$work/out"
        fail "$what printed the above"
    fi
}

quiet "the picture renderer" "$svgrender" "$svg" "$work/picture.png" 250 140
[ -s "$work/picture.png" ] || fail "the picture renderer wrote no picture"
quiet "the preset tool" "$presetc" "$preset" "$work/picture.png" "$work/preset.tqpre"
[ -s "$work/preset.tqpre" ] || fail "the preset tool wrote no preset"
echo "PASS: both tools ran without a word"
