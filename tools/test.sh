#!/bin/sh
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with the fuzz targets) and runs every
# test (which replays every fuzz corpus), then fuzzes the readers of outside
# input: about 5 minutes for all targets together, divided among them
# (VELKOR_FUZZ_SECONDS sets that total).
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DVELKOR_SANITIZE=ON -DVELKOR_FUZZ=ON -DBUILD_TESTING=ON
cmake --build build-test --parallel "$(nproc)"
# The tests of the credential store talk to a Secret Service on a private
# session bus; everything else is unaffected by it.
if command -v dbus-run-session >/dev/null 2>&1; then
    dbus-run-session -- sh tools/with-secret-service.sh \
        ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
else
    ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
fi
sh tools/run-fuzzers.sh build-test "${VELKOR_FUZZ_SECONDS:-300}"
