#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vkdata against a plain process that only reads the same files, side by side in one run:
# export of every table, diff of two scenario files (against cmp), check of 1000 files in one
# call (against cat of the same files); and set over all 1199 sub-units with --where against the
# export of that table.
#
#   bash bench/vkdata.sh [build dir]                       the build's vkdata
#   VKDATA_BEFORE=<vkdata> bash bench/vkdata.sh [build dir] and another vkdata (an older build)
#                                                          beside it, with its own ratios
#
# Each figure is the best of ROUNDS rounds (20; 5 for the 1000 files); each round runs every
# contestant once, one after the other.
set -u
. "$(dirname "$0")/data_lib.sh"
BEFORE_PROGRAM=
if [ -n "${VKDATA_BEFORE:-}" ]; then
    [ -x "$VKDATA_BEFORE" ] || { echo "bench: VKDATA_BEFORE=$VKDATA_BEFORE is not a program" >&2; exit 1; }
    BEFORE_PROGRAM=$(realpath "$VKDATA_BEFORE")
fi
start_data_bench "${1:-build}" vkdata-bench
NAMES=(vkdata)
RATIOS=(ratio)
PROGRAMS=("$VKDATA")
if [ -n "$BEFORE_PROGRAM" ]; then
    NAMES=(before now)
    RATIOS=(before now)
    PROGRAMS=("$BEFORE_PROGRAM" "$VKDATA")
fi

# µs of one run of "$@"; the command $SETUP, when one is named, runs untimed first.
time_us() {
    local t0 t1
    if [ -n "${SETUP:-}" ]; then "$SETUP"; fi
    t0=$(now)
    "$@" >/dev/null 2>&1
    t1=$(now)
    echo $(((t1 - t0) / 1000))
}
ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }'; }

# One row: the command $2 run with each vkdata as its first word, against the plain command $3
# (a function or program with its words); the best of ROUNDS rounds of each.
race() {
    local label=$1 command=$2 i p t
    shift 2
    local best=() plain=''
    for ((i = 0; i < ROUNDS; i++)); do
        for p in "${!PROGRAMS[@]}"; do
            t=$(time_us "$command" "${PROGRAMS[$p]}")
            if [ -z "${best[$p]:-}" ] || [ "$t" -lt "${best[$p]}" ]; then best[p]=$t; fi
        done
        t=$(time_us "$@")
        if [ -z "$plain" ] || [ "$t" -lt "$plain" ]; then plain=$t; fi
    done
    printf '%-36s' "$label"
    for p in "${!PROGRAMS[@]}"; do printf ' %9s ms' "$(ms "${best[$p]}")"; done
    printf ' %9s ms' "$(ms "$plain")"
    for p in "${!PROGRAMS[@]}"; do printf ' %7s' "$(ratio "${best[$p]}" "$plain")"; done
    printf '\n'
}

echo "== vkdata against a plain reader of the same files (best of $ROUNDS) =="
printf '%-36s' ""
for n in "${NAMES[@]}"; do printf ' %12s' "$n"; done
printf ' %12s' plain
for n in "${RATIOS[@]}"; do printf ' %7s' "$n"; done
printf '\n'
# The table names are read once, outside the timing.
mapfile -t TABLES < <("$VKDATA" tables | awk 'NR > 1 && $2 == "scenario" { print $1 }')
[ "${#TABLES[@]}" -eq 13 ] || { echo "bench: ${#TABLES[@]} scenario tables, not 13" >&2; exit 1; }
export_all() {
    local t
    for t in "${TABLES[@]}"; do "$1" export DEMO.OB "$t"; done
}
read_all() {
    local t
    for t in "${TABLES[@]}"; do cat DEMO.OB; done
}
race "export of the 13 tables" export_all read_all
export_mapdata() { "$1" export DEMO.MD mapdata; }
race "export mapdata (11000 rows)" export_mapdata cat DEMO.MD
cp DEMO.OB B.OB
"$VKDATA" set B.OB weapons 5 attack=7 >/dev/null 2>&1
# Every sub-unit selected, each name and experience looked at, nearly every quantity written, into
# a fresh copy each time; against this build's export of the table.
fresh_copy() { cp DEMO.OB S.OB; }
set_all() { "$1" set S.OB subunits all --where 'name~/' --where 'experience>=0' 'quantity*=1.1'; }
SETUP=fresh_copy race "set all --where / export, subunits" set_all "$VKDATA" export DEMO.OB subunits
diff_two() { "$1" diff DEMO.OB B.OB; }
race "diff of two scenario files" diff_two cmp DEMO.OB B.OB
mkdir many
for i in $(seq 1 1000); do cp DEMO.OB "many/F$i.OB"; done
ROUNDS=5
check_many() { "$1" check many/*.OB; }
race "check of 1000 files, one call" check_many cat many/*.OB
