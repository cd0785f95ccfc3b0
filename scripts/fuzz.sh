#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into build-fuzz/ and runs each from its seeds.
#   scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 30)
#   scripts/fuzz.sh --runs N      each target for N inputs
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time="${1:-30}")
if [ "${1:-}" = "--runs" ]; then limit=(-runs="$2"); fi

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORVO_FUZZ=ON -DORVO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
cd build-fuzz/fuzz
for target in ini_text number_text settings_read; do
    echo "fuzz_$target:"
    # A finding stops the run with its input saved here, and fails the script.
    ./fuzz_"$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$PWD/finding-$target-" \
        "corpus/$target" 2>&1 | grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" || true
    if ls "finding-$target-"* >/dev/null 2>&1; then
        echo "fuzz_$target found an input that fails: $(ls "$PWD/finding-$target-"*)" >&2
        exit 1
    fi
done
