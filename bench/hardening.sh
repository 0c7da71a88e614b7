#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the hardening flags cost (VKEDIT_HARDEN: dpkg-buildflags with hardening=+all, and
# -fcf-protection), side by side in one run: the Release programs are built twice, without and
# with them, in scratch folders under the build folder (bench-plain/, bench-hardened/), and the
# two builds take turns for ROUNDS rounds (default 5) of: vkedit's start-up to the title screen
# (vkbench startup, 20 runs, median), vkdata's start-up (200 runs of --version, mean), and the
# 11000-key map data walk of run.sh in tmux (wall time and CPU per key). The table gives the
# median of the rounds. `make bench` runs it last; by hand: bash bench/hardening.sh [build dir].
set -u
. "$(dirname "$0")/tmux_lib.sh"

use_build "${1:-}"
SRC=$(realpath "$(dirname "$0")/..")
ROUNDS=${ROUNDS:-5}
JOBS=$(nproc 2>/dev/null || echo 2)
WALK_KEYS=11000

GEN=()
command -v ninja >/dev/null && GEN=(-G Ninja)
for flavour in plain hardened; do
    harden=OFF
    [ "$flavour" = hardened ] && harden=ON
    dir=$BUILD/bench-$flavour
    { cmake -S "$SRC" -B "$dir" "${GEN[@]}" -DCMAKE_BUILD_TYPE=Release -DVKEDIT_TESTS=OFF \
        -DVKEDIT_HARDEN=$harden &&
        cmake --build "$dir" -j "$JOBS" --target vkedit vkdata vkdemo vkbench; } \
        >"$BUILD/bench-$flavour.log" 2>&1 ||
        { echo "bench: the $flavour build failed (see $BUILD/bench-$flavour.log)" >&2; exit 1; }
done

SESSION=walk
start_bench_folder vkbench-hardening
now_ns() { date +%s%N; }

# The median of the numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# vkedit's start-up in ms: the median of vkbench's 20 runs.
vkedit_startup() {
    "$1/vkbench" startup "$1/vkedit" 20 | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p'
}
# vkdata's start-up in ms: the mean of 200 runs of vkdata --version.
vkdata_startup() {
    local t0 t1 i
    t0=$(now_ns)
    for ((i = 0; i < 200; i++)); do "$1/vkdata" --version >/dev/null; done
    t1=$(now_ns)
    awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.3f", ns / 200 / 1e6 }'
}
# The map data walk of run.sh through the program in dir $1: prints its wall seconds and the CPU
# microseconds per key.
walk() {
    local pid before after start end keys
    tm kill-server >/dev/null 2>&1
    pid=$(open_walk "$1/vkedit" "$1/vkdemo")
    keys=$(printf 'v%.0s' $(seq 1 $WALK_KEYS))
    before=$(cpu_ns "$pid")
    start=$(now_ns)
    tm send-keys -t "$SESSION" -l "$keys"
    wait_at 6 20 "   103    Allied"
    end=$(now_ns)
    after=$(cpu_ns "$pid")
    tm kill-server >/dev/null 2>&1
    awk -v wall=$((end - start)) -v cpu=$((after - before)) -v n=$WALK_KEYS \
        'BEGIN { printf "%.3f %.2f\n", wall / 1e9, cpu / 1e3 / n }'
}

declare -A samples
for ((r = 1; r <= ROUNDS; r++)); do
    # Taking turns, and the order swapped every round, so neither build always goes first.
    order=(plain hardened)
    [ $((r % 2)) -eq 0 ] && order=(hardened plain)
    for flavour in "${order[@]}"; do
        dir=$BUILD/bench-$flavour
        s=$(vkedit_startup "$dir")
        [ -n "$s" ] || die "vkedit start-up timing failed"
        samples[$flavour.vkedit]+="$s "
        samples[$flavour.vkdata]+="$(vkdata_startup "$dir") "
        read -r wall cpu <<<"$(walk "$dir")"
        samples[$flavour.wall]+="$wall "
        samples[$flavour.cpu]+="$cpu "
    done
done

figure() { tr ' ' '\n' <<<"${samples[$1]}" | grep . | median; }
line() {
    local plain hardened
    plain=$(figure "plain.$2")
    hardened=$(figure "hardened.$2")
    awk -v what="$1" -v p="$plain" -v h="$hardened" \
        'BEGIN { printf "%-44s %10s %10s %+8.1f%%\n", what, p, h, (h - p) / p * 100 }'
}
echo "== The cost of the hardening flags: median of $ROUNDS rounds, the two builds taking turns =="
printf '%-44s %10s %10s %9s\n' "" plain hardened change
line "vkedit start-up to the title screen, ms" vkedit
line "vkdata start-up (--version), ms" vkdata
line "map data walk, $WALK_KEYS v presses, s" wall
line "map data walk, CPU per key, us" cpu
