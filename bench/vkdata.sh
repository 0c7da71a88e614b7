#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vkdata against a plain process that only reads the same files, side by side in one run:
# export of every table, diff of two scenario files (against cmp), check of 1000 files in one
# call (against cat of the same files); and set over all 1199 sub-units with --where against the
# export of that table. By hand: bash bench/vkdata.sh [build dir].
set -u
BUILD=$(realpath "${1:-build}")
VKDATA=$BUILD/vkdata
VKDEMO=$BUILD/vkdemo
for p in "$VKDATA" "$VKDEMO"; do
    [ -x "$p" ] || { echo "bench: $p is missing; build first (make build)" >&2; exit 1; }
done
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vkdata-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
"$VKDEMO" "$WORK" >/dev/null || exit 1
cd "$WORK" || exit 1
ROUNDS=${ROUNDS:-20}
now() { date +%s%N; }
# ms per run of "$@", best of ROUNDS; the command $BEFORE, when one is named, runs untimed before
# each run.
best_ms() {
    local best='' t0 t1 d i
    for ((i = 0; i < ROUNDS; i++)); do
        if [ -n "${BEFORE:-}" ]; then "$BEFORE"; fi
        t0=$(now); "$@" >/dev/null 2>&1; t1=$(now)
        d=$(( (t1 - t0) / 1000 ))
        if [ -z "$best" ] || [ "$d" -lt "$best" ]; then best=$d; fi
    done
    awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}
row() {
    local ratio
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { print a / b }')
    printf '%-34s %10s ms %10s ms %6.1fx\n' "$1" "$2" "$3" "$ratio"
}

echo "== vkdata against a plain reader of the same files (best of $ROUNDS) =="
printf '%-34s %13s %13s %7s\n' "" "vkdata" "plain" "ratio"
scenario_tables() { "$VKDATA" tables | awk 'NR > 1 && $2 == "scenario" { print $1 }'; }
export_all() { for t in $(scenario_tables); do "$VKDATA" export DEMO.OB "$t"; done; }
read_all() { for t in $(scenario_tables); do cat DEMO.OB; done; }
row "export of the 13 tables" "$(best_ms export_all)" "$(best_ms read_all)"
row "export mapdata (11000 rows)" "$(best_ms "$VKDATA" export DEMO.MD mapdata)" "$(best_ms cat DEMO.MD)"
cp DEMO.OB B.OB
"$VKDATA" set B.OB weapons 5 attack=7 >/dev/null 2>&1
# Every sub-unit selected, each name and experience looked at, nearly every quantity written, into
# a fresh copy each time.
fresh_copy() { cp DEMO.OB S.OB; }
row "set all --where / export, subunits" \
    "$(BEFORE=fresh_copy best_ms "$VKDATA" set S.OB subunits all --where 'name~/' --where 'experience>=0' \
        'quantity*=1.1')" \
    "$(best_ms "$VKDATA" export DEMO.OB subunits)"
row "diff of two scenario files" "$(best_ms "$VKDATA" diff DEMO.OB B.OB)" "$(best_ms cmp DEMO.OB B.OB)"
mkdir many
for i in $(seq 1 1000); do cp DEMO.OB "many/F$i.OB"; done
ROUNDS=5
row "check of 1000 files, one call" "$(best_ms "$VKDATA" check many/*.OB)" "$(best_ms cat many/*.OB)"
