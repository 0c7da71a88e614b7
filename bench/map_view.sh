#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole-map view through the real program in a private tmux server of 80 x 25, on the demo
# files, in the map data editor with the cities and units shown: CPU while it waits for a key,
# CPU per key (2000 cursor keys sent in one go, and 2000 Shift+Right paints), bytes sent to the
# terminal for one step of the cursor inside the window and for one that scrolls it, the system
# calls of a step (strace -c, when strace is there); then the bytes per step in the terrain
# editor's view. By hand: bash bench/map_view.sh [build dir].
set -u
. "$(dirname "$0")/tmux_lib.sh"
use_build "${1:-}" vkedit vkdemo

SESSION=view
start_bench_folder vkbench-view
wait_row() {
    local deadline=$((SECONDS + TIMEOUT))
    until case "$(row "$1")" in "$2"*) true ;; *) false ;; esac; do
        [ $SECONDS -le $deadline ] || die "timed out waiting for row $1 to begin with: $2"
        sleep 0.01
    done
}
# In an editor of a map: the location X 40 Y 50 and the whole-map view opened there.
view_at_40_50() {
    tm send-keys -t "$SESSION" s
    wait_row 23 "?"
    tm send-keys -t "$SESSION" -l "4050"
    tm send-keys -t "$SESSION" Enter
    tm send-keys -t "$SESSION" l
    wait_row 23 "X 40 Y 50  "
}
# The CPU per key of 2000 keys sent at once in the view on X 40 Y 50: $2 and $3 by turns, then a
# Down that shows when all are handled, and Up back; $1 says what the keys are.
cpu_per_key() {
    local keys=() i before after
    for ((i = 0; i < 1000; i++)); do keys+=("$2" "$3"); done
    before=$(cpu_ns "$PID")
    tm send-keys -t "$SESSION" "${keys[@]}" Down
    wait_row 23 "X 40 Y 51  "
    after=$(cpu_ns "$PID")
    printf '%s sent at once: %.1f us CPU per key\n' "$1" "$(echo "($after - $before) / 1000 / 2001" | bc -l)"
    tm send-keys -t "$SESSION" Up
    wait_row 23 "X 40 Y 50  "
}
# The bytes sent for STEPS Right steps from X 40 Y 50, one at a time.
right_steps_bytes() {
    local n bytes
    capture_start
    for n in $(seq 41 $((40 + STEPS))); do
        tm send-keys -t "$SESSION" Right
        wait_row 23 "X $n Y 50  "
    done
    bytes=$(capture_stop)
    printf '%d Right steps inside the window, one at a time: %d bytes, %.0f per step\n' "$STEPS" "$bytes" \
        "$(echo "$bytes / $STEPS" | bc -l)"
}

mkdir -p "$WORK/run"
"$VKDEMO" "$WORK/run" >/dev/null || die "vkdemo failed"
tm new-session -d -s "$SESSION" -x 80 -y 25 "cd '$WORK/run' && exec '$VKEDIT'" || die "tmux did not start"
wait_row 22 "?"
tm send-keys -t "$SESSION" -l "DEMO.OB"
tm send-keys -t "$SESSION" Enter
wait_row 2 "Select Editing Option"
PID=$(tm display -p -t "$SESSION" '#{pane_pid}')
tm send-keys -t "$SESSION" o
wait_row 1 "?"
tm send-keys -t "$SESSION" -l "DEMO.MD"
tm send-keys -t "$SESSION" Enter
wait_row 0 "Valdremarkton Map Data Editor"
# The view on X 40 Y 50: the window scrolls neither way for the first 39 steps right.
view_at_40_50

echo "== Whole-map view: CPU per key (the map data editor, Control, cities and units shown) =="
before=$(cpu_ns "$PID")
sleep "${IDLE_SECONDS:-3}"
after=$(cpu_ns "$PID")
printf 'waiting for a key, %s s: %d us on a CPU\n' "${IDLE_SECONDS:-3}" $(((after - before) / 1000))
cpu_per_key "2000 Right/Left keys" Right Left
# Paints: "=" sets the brush (Allied), then 2000 Shift+Right / Shift+Left, each a write where the
# location is not Allied yet, and a redraw of the model.
tm send-keys -t "$SESSION" =
wait_row 23 "Paint value: ?"
tm send-keys -t "$SESSION" -l "a"
tm send-keys -t "$SESSION" Enter
wait_row 23 "X 40 Y 50  "
cpu_per_key "2000 Shift+Right/Shift+Left paints" S-Right S-Left
echo

echo "== Whole-map view: bytes sent to the terminal =="
STEPS=20
right_steps_bytes
tm send-keys -t "$SESSION" End
wait_row 23 "X 109 Y 50  "
tm send-keys -t "$SESSION" Home
wait_row 23 "X 0 Y 50  "
capture_start
tm send-keys -t "$SESSION" Right
wait_row 23 "X 1 Y 50  "
printf 'one Right step alone: %d bytes\n' "$(capture_stop)"
tm send-keys -t "$SESSION" PageUp
wait_row 23 "X 1 Y 28  "
capture_start
tm send-keys -t "$SESSION" PageUp
wait_row 23 "X 1 Y 6  "
printf 'one PgUp that scrolls the window 22 rows: %d bytes\n' "$(capture_stop)"
echo

if command -v strace >/dev/null; then
    echo "== Whole-map view: system calls per step (strace -c over 200 Right/Left steps) =="
    strace -q -c -p "$PID" -o "$WORK/strace.txt" &
    STRACE=$!
    sleep 0.5
    for _ in $(seq 1 100); do
        tm send-keys -t "$SESSION" Right
        wait_row 23 "X 2 Y 6  "
        tm send-keys -t "$SESSION" Left
        wait_row 23 "X 1 Y 6  "
    done
    kill -INT "$STRACE"
    wait "$STRACE" 2>/dev/null
    awk 'NR > 2 && $NF != "total" && $4 ~ /^[0-9]+$/ && $4 >= 10 {
        printf "  %-12s %6.1f per step\n", $NF, $4 / 200 }' \
        "$WORK/strace.txt"
    echo
fi
tm send-keys -t "$SESSION" Escape
wait_row 0 "Valdremarkton Map Data Editor"
tm send-keys -t "$SESSION" q
wait_row 2 "Select Editing Option"

# The terrain editor's view: its location line holds one value.
echo "== Whole-map view of the terrain editor: bytes sent to the terminal =="
tm send-keys -t "$SESSION" n
wait_row 0 "Valdremarkton Map Terrain Editor"
view_at_40_50
right_steps_bytes
echo
tm send-keys -t "$SESSION" Escape
wait_row 0 "Valdremarkton Map Terrain Editor"
tm send-keys -t "$SESSION" q
wait_row 2 "Select Editing Option"
tm send-keys -t "$SESSION" q
