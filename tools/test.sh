#!/bin/sh
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with the fuzz targets) and runs every
# test (which replays every fuzz corpus), then fuzzes the readers of outside
# input: about 5 minutes for all targets together, divided among them
# (VELKOR_FUZZ_SECONDS sets that total). At the end it prints how long each
# phase took, so a change can see what it costs.
set -eu
cd "$(dirname "$0")/.."

phases=""
phase_started=$(date +%s)
# phase_done <name>: notes the time since the last phase ended.
phase_done() {
    now=$(date +%s)
    took=$((now - phase_started))
    phases="$phases$(printf '%-10s %3d:%02d' "$1" $((took / 60)) $((took % 60)))
"
    phase_started=$now
}
all_started=$phase_started
report() {
    status=$?
    total=$(($(date +%s) - all_started))
    printf '\nPhases (%s cores):\n%s%-10s %3d:%02d\n' "$(nproc)" "$phases" "total" $((total / 60)) $((total % 60))
    exit $status
}
trap report EXIT

sh tools/install-deps.sh
phase_done install

# Unoptimised: the optimiser spends minutes on the forms' generated set-up
# code (a page's file compiles four to six times faster without it), while
# the tests' computing is mostly Qt's own, which comes optimised anyway.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" \
    -DVELKOR_SANITIZE=ON -DVELKOR_FUZZ=ON -DBUILD_TESTING=ON -DVELKOR_LLD=ON
cmake --build build-test --parallel "$(nproc)"
phase_done build

# Most tests spend their time waiting for a simulated controller, a timer or
# a pseudo-terminal rather than computing, so more of them run at once than
# there are cores: on 2 cores this takes the tests from about 28 to about 9
# minutes. VELKOR_TEST_JOBS overrides the number.
test_jobs=${VELKOR_TEST_JOBS:-$(($(nproc) + 4))}
# The tests of the credential store talk to a Secret Service on a private
# session bus; everything else is unaffected by it.
if command -v dbus-run-session >/dev/null 2>&1; then
    dbus-run-session -- sh tools/with-secret-service.sh \
        ctest --test-dir build-test --output-on-failure --parallel "$test_jobs"
else
    ctest --test-dir build-test --output-on-failure --parallel "$test_jobs"
fi
phase_done tests

sh tools/run-fuzzers.sh build-test "${VELKOR_FUZZ_SECONDS:-300}"
phase_done fuzz
