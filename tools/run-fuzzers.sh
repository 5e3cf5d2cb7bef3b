#!/bin/sh
# run-fuzzers.sh <build dir> <seconds> [<name>...]: fuzzes the targets listed
# in <build dir>/fuzzers.txt (a build with VELKOR_FUZZ) for <seconds> in all,
# the time divided evenly among them (at least one second each); with names,
# only those targets, sharing the time. Each starts from a copy of its seed
# corpus. Any crash, leak or sanitizer report fails the run; the input is
# kept in <build dir>/fuzz-artifacts/ to be committed into the corpus.
set -eu
build=$1
seconds=$2
shift 2
list="$build/fuzzers.txt"
[ -s "$list" ] || { echo "no fuzz targets listed in $list"; exit 0; }
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
supp="$(cd "$(dirname "$0")/.." && pwd)/testsupport/lsan.supp"

selected=$(mktemp)
trap 'rm -f "$selected"' EXIT
while read -r binary corpus unwind; do
    [ -n "$binary" ] || continue
    name=$(basename "$binary")
    if [ $# -gt 0 ]; then
        wanted=no
        for only in "$@"; do
            [ "$only" = "$name" ] && wanted=yes
        done
        [ $wanted = yes ] || continue
    fi
    echo "$binary $corpus ${unwind:-fast}" >>"$selected"
done <"$list"
count=$(grep -c . "$selected" || true)
[ "$count" -gt 0 ] || { echo "no fuzz target matches $*"; exit 1; }
share=$((seconds / count))
[ "$share" -ge 1 ] || share=1
echo "Fuzzing $count targets for ${seconds}s in all, ${share}s each"

status=0
while read -r binary corpus unwind; do
    name=$(basename "$binary")
    fast=1
    [ "$unwind" = full ] && fast=0
    work=$(mktemp -d)
    cp -r "$corpus"/. "$work"/
    echo "Fuzzing $name for ${share}s"
    if ! ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=$fast LSAN_OPTIONS="suppressions=$supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
        "$binary" -max_total_time="$share" -max_len=65536 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/$name-" -print_final_stats=0 "$work" >"$artifacts/$name.log" 2>&1; then
        echo "FAILED: $name (see $artifacts/$name.log)"
        tail -n 40 "$artifacts/$name.log"
        status=1
    else
        grep -E '^(#[0-9]+.*DONE|Done [0-9]+ runs)' "$artifacts/$name.log" | tail -n 1 || true
    fi
    rm -rf "$work"
done <"$selected"
exit $status
