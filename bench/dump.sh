#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dump, undump and merge against export of every table of the same file, side by side in one
# run: each should take at most three times what the exports take. By hand:
# bash bench/dump.sh [build dir].
set -u
. "$(dirname "$0")/data_lib.sh"
start_data_bench "${1:-build}" vkdata-dump-bench
# ms per run of "$@", best of ROUNDS.
best_ms() {
    local best='' t0 t1 d i
    for ((i = 0; i < ROUNDS; i++)); do
        t0=$(now); "$@" >/dev/null 2>&1; t1=$(now)
        d=$(( (t1 - t0) / 1000 ))
        if [ -z "$best" ] || [ "$d" -lt "$best" ]; then best=$d; fi
    done
    awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}
row() {
    local ratio
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { print a / b }')
    printf '%-38s %10s ms %10s ms %6.2fx\n' "$1" "$2" "$3" "$ratio"
}
# The tables of each kind, read once, outside the timing; export_all FILE TABLE... exports each.
tables_of() { "$VKDATA" tables | awk -v kind="$1" 'NR > 1 && $2 == kind { print $1 }'; }
mapfile -t SCENARIO_TABLES < <(tables_of scenario)
mapfile -t MAPDATA_TABLES < <(tables_of mapdata)
export_all() {
    local file=$1 t
    shift
    for t in "$@"; do "$VKDATA" export "$file" "$t"; done
}

"$VKDATA" dump DEMO.OB >DEMO.txt
cp DEMO.OB OURS.OB
cp DEMO.OB THEIRS.OB
"$VKDATA" set OURS.OB weapons 7 attack=80 >/dev/null 2>&1
"$VKDATA" set OURS.OB subunits 3 name=Neuname >/dev/null 2>&1
"$VKDATA" set THEIRS.OB weapons 9 cost=12 >/dev/null 2>&1
"$VKDATA" set THEIRS.OB hqs 4 commander=6 >/dev/null 2>&1
"$VKDATA" dump DEMO.MD >MD.txt

echo "== dump, undump and merge against export of every table of the file (best of $ROUNDS) =="
printf '%-38s %13s %13s %7s\n' "" "command" "exports" "ratio"
scenario=$(best_ms export_all DEMO.OB "${SCENARIO_TABLES[@]}")
row "dump of a scenario file" "$(best_ms "$VKDATA" dump DEMO.OB)" "$scenario"
row "undump of its dump" "$(best_ms "$VKDATA" undump DEMO.txt -o BACK.OB)" "$scenario"
row "merge of three scenario files" "$(best_ms "$VKDATA" merge DEMO.OB OURS.OB THEIRS.OB -o MERGED.OB)" \
    "$scenario"
mapdata=$(best_ms export_all DEMO.MD "${MAPDATA_TABLES[@]}")
row "dump of a map data file" "$(best_ms "$VKDATA" dump DEMO.MD)" "$mapdata"
row "undump of its dump" "$(best_ms "$VKDATA" undump MD.txt -o BACK.MD)" "$mapdata"
if ! cmp -s DEMO.OB BACK.OB || ! cmp -s DEMO.MD BACK.MD; then
    echo "bench: undump gave other bytes" >&2
    exit 1
fi
