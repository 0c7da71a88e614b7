# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the vkdata benchmarks share: the build's vkdata and vkdemo, a scratch folder of the demo
# files as the working folder (removed at the end), ROUNDS, and a clock in nanoseconds. A script
# sources this file and calls start_data_bench with the build folder and a name for its folder.

now() { date +%s%N; }

start_data_bench() {
    BUILD=$(realpath "${1:-build}")
    VKDATA=$BUILD/vkdata
    VKDEMO=$BUILD/vkdemo
    local p
    for p in "$VKDATA" "$VKDEMO"; do
        [ -x "$p" ] || { echo "bench: $p is missing; build first (make build)" >&2; exit 1; }
    done
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$2.XXXXXX")
    trap 'rm -rf "$WORK"' EXIT
    "$VKDEMO" "$WORK" >/dev/null || exit 1
    cd "$WORK" || exit 1
    ROUNDS=${ROUNDS:-20}
}
