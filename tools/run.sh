#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)"
if [ -x build/bin/VelkorM ]; then
    exec build/bin/VelkorM "$@"
else
    echo "Built the libraries. The program VelkorM is not part of this build yet, so there is nothing to start."
fi
