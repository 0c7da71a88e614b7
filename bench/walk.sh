#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The map data walk against the terminal's own path, side by side in one run: 11000 presses of v
# in the map data editor, sent through tmux in texts of 1000, until the control plane is all
# Allied; the same keys into `cat > /dev/null` on a raw terminal in tmux; and a direct program
# doing the walk's work (vkbench direct: per key one write and a ~60-byte screen update). Then the
# system calls per key of the walk, from strace -c attached for the walk alone.
#
#   bash bench/walk.sh [build dir]          the build's vkedit
#   BEFORE=<vkedit> bash bench/walk.sh ...  and another vkedit (an older build) beside it
#
# WALK_ROUNDS (default 4) rounds, each running every contestant once, one after the other.
set -u
. "$(dirname "$0")/tmux_lib.sh"

use_build "${1:-}" vkedit vkdemo vkbench
NAMES=(now)
PROGRAMS=("$VKEDIT")
if [ -n "${BEFORE:-}" ]; then
    [ -x "$BEFORE" ] || { echo "bench: BEFORE=$BEFORE is not a program" >&2; exit 1; }
    NAMES=(before now)
    PROGRAMS=("$(realpath "$BEFORE")" "$VKEDIT")
fi
ROUNDS=${WALK_ROUNDS:-4}
KEYS=11000
TEXT=1000
POLL=0.005

SESSION=walk
start_bench_folder vkwalk
now() { date +%s.%N; }
TEXT_KEYS=$(printf 'v%.0s' $(seq 1 $TEXT))
send_walk() {
    local i
    for ((i = 0; i < KEYS / TEXT; i++)); do tm send-keys -t "$SESSION" -l "$TEXT_KEYS"; done
}

# Every control byte of the map data file is Allied.
check_allied() {
    local allied
    allied=$(od -An -v -tu1 -j 11000 -N 11000 "$WORK/run/DEMO.MD" | tr -s ' ' '\n' | grep -c '^103$')
    [ "$allied" = "$KEYS" ] || die "after the walk $allied of $KEYS locations are Allied"
}

# Seconds of the walk through vkedit $1, and its CPU time per key in microseconds.
walk() {
    local start end pid cpu
    pid=$(open_walk "$1" "$VKDEMO")
    cpu=$(cpu_ns "$pid")
    start=$(now)
    send_walk
    wait_at 6 20 "   103    Allied"
    end=$(now)
    cpu=$(( $(cpu_ns "$pid") - cpu ))
    wait_at 2 14 "       10999"
    check_allied
    tm send-keys -t "$SESSION" q
    echo "$(echo "$end - $start" | bc -l) $(echo "$cpu / 1000 / $KEYS" | bc -l)"
}
# Seconds for the same keys to reach cat on a raw terminal, by the bytes it has read.
tmux_cat() {
    local start end pid
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    tm new-session -d -s "$SESSION" -x 80 -y 25 "stty raw -echo && echo ready && exec cat >/dev/null" ||
        die "no tmux"
    wait_at 0 0 "ready"
    pid=$(tm display -p -t "$SESSION" '#{pane_pid}')
    start=$(now)
    send_walk
    until [ "$(awk '$1 == "rchar:" { print $2 }' "/proc/$pid/io")" -ge "$KEYS" ]; do sleep "$POLL"; done
    end=$(now)
    echo "$end - $start" | bc -l
}
# Seconds of vkbench direct in a tmux pane, as it times itself.
direct() {
    rm -f "$WORK/direct.time"
    "$VKDEMO" "$WORK" >/dev/null || die "vkdemo failed"
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    tm new-session -d -s "$SESSION" -x 80 -y 25 \
        "'$VKBENCH' direct '$WORK/DEMO.MD' $KEYS 2>'$WORK/direct.time.new' && mv '$WORK/direct.time.new' \
'$WORK/direct.time'; sleep 60" || die "no tmux"
    local deadline=$((SECONDS + TIMEOUT))
    until [ -s "$WORK/direct.time" ]; do
        [ $SECONDS -le $deadline ] || die "vkbench direct did not finish"
        sleep "$POLL"
    done
    cat "$WORK/direct.time"
}

echo "== Map data walk: $KEYS presses of v in texts of $TEXT, against tmux+cat and the direct program =="
declare -A T CPU
for ((r = 1; r <= ROUNDS; r++)); do
    for i in "${!NAMES[@]}"; do
        n=${NAMES[$i]}
        read -r "T[$n,$r]" "CPU[$n,$r]" < <(walk "${PROGRAMS[$i]}")
    done
    T[cat,$r]=$(tmux_cat)
    T[direct,$r]=$(direct)
done
printf '%-10s' "round"
for n in "${NAMES[@]}" cat direct; do printf '%12s' "$n"; done
for n in "${NAMES[@]}"; do printf '%14s' "$n/cat"; done
for n in "${NAMES[@]}"; do printf '%14s' "$n/direct"; done
for n in "${NAMES[@]}"; do printf '%16s' "$n CPU/key"; done
echo
for ((r = 1; r <= ROUNDS; r++)); do
    printf '%-10s' "$r"
    for n in "${NAMES[@]}" cat direct; do printf '%11.3fs' "${T[$n,$r]}"; done
    for n in "${NAMES[@]}"; do printf '%13.1fx' "$(echo "${T[$n,$r]} / ${T[cat,$r]}" | bc -l)"; done
    for n in "${NAMES[@]}"; do printf '%13.1fx' "$(echo "${T[$n,$r]} / ${T[direct,$r]}" | bc -l)"; done
    for n in "${NAMES[@]}"; do printf '%13.2fus' "${CPU[$n,$r]}"; done
    echo
done
echo

echo "== System calls per key over the walk (strace -c attached for the walk alone) =="
command -v strace >/dev/null || { echo "strace is not installed: no figures"; exit 0; }
for i in "${!NAMES[@]}"; do
    pid=$(open_walk "${PROGRAMS[$i]}" "$VKDEMO")
    strace -c -f -p "$pid" -o "$WORK/strace.txt" 2>/dev/null &
    tracer=$!
    sleep 0.5
    send_walk
    wait_at 6 20 "   103    Allied"
    wait_at 2 14 "       10999"
    sleep 0.2
    kill -INT "$tracer"
    wait "$tracer"
    check_allied
    tm send-keys -t "$SESSION" q
    awk -v keys="$KEYS" -v name="${NAMES[$i]}" '
        $NF == "total" { printf "%-8s %6.2f calls per key (%d in all):", name, $4 / keys, $4 }
        $1 ~ /^[0-9.]+$/ && NF >= 5 && $NF != "total" { calls[$NF] = $4 }
        END { for (c in calls) if (calls[c] >= keys / 100) printf " %s %.2f", c, calls[c] / keys; print "" }
    ' "$WORK/strace.txt"
done
