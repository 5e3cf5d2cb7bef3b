#!/bin/sh
# Installs what is missing, builds the program and starts it.
#
#   sh tools/run.sh [--demo | --no-demo] [program arguments, e.g. -l]
#
# --demo stores demo mode as the interface the program starts with
# (tools/demo-mode.sh on), --no-demo the serial adapter again; the choice
# stays for later starts.
set -eu
cd "$(dirname "$0")/.."
demo=
for arg do
    shift
    case "$arg" in
        --demo) demo=on ;;
        --no-demo) demo=off ;;
        *) set -- "$@" "$arg" ;;
    esac
done
sh tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)"
if [ -x build/bin/VelkorM ]; then
    if [ -n "$demo" ]; then
        sh tools/demo-mode.sh "$demo"
    fi
    exec build/bin/VelkorM "$@"
else
    echo "Built the libraries. The program VelkorM is not part of this build yet, so there is nothing to start."
fi
