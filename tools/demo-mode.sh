#!/bin/sh
# Chooses the interface the program starts with, the way the options window
# stores it, in the group SETTINGS of the program's settings file
# (${XDG_CONFIG_HOME:-~/.config}/dorvane/VelkorM.conf); every other setting
# stays as it is.
#
#   sh tools/demo-mode.sh on    demo mode: interface 'd', stored as its code 100
#   sh tools/demo-mode.sh off   the serial adapter: interface 'u', code 117
#
# The program reads the choice when it starts.
set -eu
case "${1:-}" in
    on) code=100 ;;
    off) code=117 ;;
    *) echo "usage: sh tools/demo-mode.sh on|off" >&2; exit 2 ;;
esac
file="${XDG_CONFIG_HOME:-$HOME/.config}/dorvane/VelkorM.conf"
mkdir -p "$(dirname "$file")"
[ -f "$file" ] || : >"$file"
awk -v code="$code" '
    function store() { print "sys_interface=" code; stored = 1 }
    # Blank lines wait, so that a new line goes before the gap to the next group.
    /^[ \t]*$/ { gap = gap "\n"; next }
    /^\[/ {
        if (inGroup && !stored) store()
        inGroup = ($0 == "[SETTINGS]")
        seen = seen || inGroup
    }
    inGroup && /^sys_interface[ \t]*=/ { if (!stored) store(); next }
    { printf "%s", gap; gap = ""; print }
    END {
        if (!stored) {
            if (!seen) { if (NR > 0) print ""; print "[SETTINGS]" }
            store()
        }
        printf "%s", gap
    }
' "$file" >"$file.new"
mv "$file.new" "$file"
