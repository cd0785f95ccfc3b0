#!/usr/bin/env bash
# Installs what is missing, builds Orvo and starts the widget.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVO_BUILD_TESTS=OFF
exec build/program/planet "$@"
