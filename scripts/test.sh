#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole test
# suite. Tests that need a display start their own virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_TESTS=ON
cd build
ctest --output-on-failure -j"$(nproc)"
