#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmarks: `make bench` runs this after building; by hand: bash bench/run.sh [build dir].
# Scripted-key CPU per step in every editor (vkbench), then the real program in a private tmux
# server of 80 x 25: start-up time, idle CPU at the menu and in an editor, bytes sent to the
# terminal per step and for a burst of keys, CPU per step and peak memory; then the 11000-key map
# data walk against tmux+cat and the direct program, with its system calls per key (walk.sh; with
# BEFORE=<an older vkedit> beside that one), and vkdata against plain readers (vkdata.sh). Every
# wait has a deadline; the whole run takes about two minutes.
set -u
. "$(dirname "$0")/tmux_lib.sh"

use_build "${1:-}" vkedit vkdemo vkbench

SESSION=bench
IDLE_SECONDS=${IDLE_SECONDS:-10}
start_bench_folder vkbench
now() { date +%s.%N; }
# utime + stime of a process, in clock ticks; and its time on a CPU in nanoseconds (schedstat),
# for figures finer than a tick.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
kib() { awk -v k="$1" '$1 == k ":" { print $2 }' "/proc/$2/status"; }
TICK=$(getconf CLK_TCK)

echo "== CPU per step key, scripted keys: typed one by one, and typed ahead =="
"$VKBENCH" 20000 || die "vkbench failed"
echo

echo "== Start-up =="
"$VKBENCH" startup "$VKEDIT" 20 || die "start-up timing failed"
echo

mkdir -p "$WORK/run"
"$VKDEMO" "$WORK/run" >/dev/null || die "vkdemo failed"
tm new-session -d -s "$SESSION" -x 80 -y 25 "cd '$WORK/run' && exec '$VKEDIT'" || die "tmux did not start"
wait_text "Choose File to edit (enter 'q' to quit):"
tm send-keys -t "$SESSION" -l "DEMO.OB"
tm send-keys -t "$SESSION" Enter
wait_text "Select Editing Option"
PID=$(tm display -p -t "$SESSION" '#{pane_pid}')
[ -r "/proc/$PID/stat" ] || die "no vkedit process"

echo "== Idle CPU over $IDLE_SECONDS s (utime + stime, clock tick $((1000 / TICK)) ms) =="
idle() {
    local before after ns_before ns_after
    before=$(cpu_ticks "$PID")
    ns_before=$(cpu_ns "$PID")
    sleep "$IDLE_SECONDS"
    after=$(cpu_ticks "$PID")
    ns_after=$(cpu_ns "$PID")
    printf '%-28s %d ticks (%d us on a CPU)\n' "$1" $((after - before)) $(((ns_after - ns_before) / 1000))
}
idle "at the menu"
tm send-keys -t "$SESSION" a
wait_at 0 0 "Valdremarkton Weapon Editor"
idle "in the weapon editor"
echo

echo "== Bytes sent to the terminal (tmux pipe-pane) =="
STEPS=20
capture_start
for n in $(seq 2 $((STEPS + 1))); do
    tm send-keys -t "$SESSION" Right
    wait_at 2 25 "$(printf '%6d' "$n")"
done
bytes=$(capture_stop)
printf '%-44s %8d bytes in all, %6.0f per step\n' "weapon editor, $STEPS Right steps" "$bytes" \
    "$(echo "$bytes / $STEPS" | bc -l)"
tm send-keys -t "$SESSION" Escape
wait_text "Select Editing Option"
capture_start
tm send-keys -t "$SESSION" a
wait_at 2 25 "     1"
bytes=$(capture_stop)
printf '%-44s %8d bytes\n' "weapon editor opened from the menu" "$bytes"
echo

echo "== CPU per step through the real program =="
# 2000 Right steps from weapon 1 wrap at 98 and end on weapon 2000 mod 98 + 1 = 41.
mapfile -t rights < <(yes Right | head -n 2000)
before=$(cpu_ns "$PID")
start=$(now)
tm send-keys -t "$SESSION" "${rights[@]}"
wait_at 2 25 "    41"
end=$(now)
after=$(cpu_ns "$PID")
per_step=$(echo "($after - $before) / 1000 / 2000" | bc -l | xargs printf '%.1f')
echo "weapon editor, 2000 Right steps: $per_step us CPU per step," \
    "$(echo "($end - $start) * 1000" | bc -l | xargs printf '%.0f') ms from send to the last screen"
tm send-keys -t "$SESSION" Escape
wait_text "Select Editing Option"
echo

echo "== The map data editor: bytes sent for a burst of keys =="
tm send-keys -t "$SESSION" o
wait_at 1 0 "?"
tm send-keys -t "$SESSION" -l "DEMO.MD"
tm send-keys -t "$SESSION" Enter
wait_at 0 0 "Valdremarkton Map Data Editor"
# Keys that come faster than the screen is drawn: frames in between are left out.
capture_start
tm send-keys -t "$SESSION" -l "$(printf 'x%.0s' $(seq 1 1000))"
wait_at 2 14 "        1000"
bytes=$(capture_stop)
printf 'a burst of 1000 x presses (next X, no writes): %d bytes sent in all, %.1f per key\n' "$bytes" \
    "$(echo "$bytes / 1000" | bc -l)"
capture_start
tm send-keys -t "$SESSION" x
wait_at 2 14 "        1001"
printf 'one x press alone: %d bytes\n' "$(capture_stop)"
echo

echo "== Peak memory (VmHWM) =="
echo "after all of the above: $(kib VmHWM "$PID") KiB resident at most, $(kib VmRSS "$PID") KiB now"
tm send-keys -t "$SESSION" q
wait_text "Select Editing Option"
tm send-keys -t "$SESSION" q

echo
bash "$(dirname "$0")/walk.sh" "$BUILD" || exit 1
echo
bash "$(dirname "$0")/map_view.sh" "$BUILD"
bash "$(dirname "$0")/vkdata.sh" "$BUILD"
bash "$(dirname "$0")/dump.sh" "$BUILD"
echo && bash "$(dirname "$0")/hardening.sh" "$BUILD"
