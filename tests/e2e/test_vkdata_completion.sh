# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The bash completion of vkdata, sourced into a plain bash with COMP_WORDS and COMP_CWORD set as
# readline sets them: without the bash-completion package (nothing but bash), and with it where it
# is installed. Each command offers its own options only; the word after -o or --output is passed
# over when operands are counted; set and --where offer field names with "="; the tables offered
# are those of the FILE's kind. Called as the other end-to-end scripts: <vkedit> <vkdemo> <vklayout>.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
BIN=$(dirname "$VKDATA")
COMPLETION=$(realpath "$(dirname "$0")/../../data/completion/vkdata")
BASH_COMPLETION=/usr/share/bash-completion/bash_completion
demo_files_in "$WORK"
cd "$WORK" || exit 1

# The words offered for the line (the cursor at its end), one a line, sorted. Readline splits the
# line at blanks and makes "=" a word of its own ("attack=5" is attack, =, 5).
offered() {
    local mode=$1 line=$2
    PATH="$BIN:$PATH" MODE=$mode COMPLETION=$COMPLETION BASH_COMPLETION=$BASH_COMPLETION \
        bash --norc --noprofile -c '
        set -u
        if [ "$MODE" = with ]; then . "$BASH_COMPLETION" || exit 3; fi
        . "$COMPLETION" || exit 3
        line=$1
        read -ra blank_words <<<"$line"
        [ "${line% }" != "$line" ] && blank_words+=("")
        COMP_WORDS=()
        for w in "${blank_words[@]}"; do
            if [[ $w == *=* ]]; then
                while [[ $w == *=* ]]; do
                    [ -n "${w%%=*}" ] && COMP_WORDS+=("${w%%=*}")
                    COMP_WORDS+=("=")
                    w=${w#*=}
                done
                [ -n "$w" ] && COMP_WORDS+=("$w")
            else
                COMP_WORDS+=("$w")
            fi
        done
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$line
        COMP_POINT=${#line}
        _vkdata
        printf "%s\n" "${COMPREPLY[@]}"
    ' _ "$line" 2>"$WORK/stderr" | sort
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "$mode: completing '$line' failed: $(cat "$WORK/stderr")"
    [ -s "$WORK/stderr" ] && fail "$mode: completing '$line' wrote to stderr: $(cat "$WORK/stderr")"
    return 0
}

# expect MODE LINE WORD...: exactly these words are offered.
expect() {
    local mode=$1 line=$2 got want
    shift 2
    got=$(offered "$mode" "$line")
    want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    [ "$got" = "$want" ] || fail "$mode: '$line' offers [${got//$'\n'/ }], expected [${want//$'\n'/ }]"
}
# has MODE LINE WORD...: these words are among those offered; lacks: none of them is.
has() {
    local mode=$1 line=$2 got w
    shift 2
    got=$(offered "$mode" "$line")
    for w in "$@"; do
        grep -qxF -- "$w" <<<"$got" || fail "$mode: '$line' does not offer $w: [${got//$'\n'/ }]"
    done
}
lacks() {
    local mode=$1 line=$2 got w
    shift 2
    got=$(offered "$mode" "$line")
    for w in "$@"; do grep -qxF -- "$w" <<<"$got" && fail "$mode: '$line' offers $w: [${got//$'\n'/ }]"; done
    return 0
}

SCENARIO_TABLES="weapons aircraft airunits subunits divisions corps counters hqs commanders cities factories
pools scenario"
# shellcheck disable=SC2086
cases() {
    local m=$1
    expect "$m" "vkdata " tables export import set diff check refs where find dump undump merge render \
        --help --version
    expect "$m" "vkdata ex" export
    # Each command's own options.
    expect "$m" "vkdata export -" --json -o --output -d --delimiter --kind -h --help
    lacks "$m" "vkdata export DEMO.OB weapons --" --dry-run --force --backup
    has "$m" "vkdata import DEMO.OB weapons -" -n --dry-run --json -d --delimiter --force -B --backup \
        --verbose --quiet --kind
    lacks "$m" "vkdata import DEMO.OB weapons -" -o --output --where
    has "$m" "vkdata set DEMO.OB weapons all -" -n --dry-run --where -B --backup --force --verbose --quiet
    has "$m" "vkdata merge BASE OURS THEIRS --" --prefer --name --output --dry-run --backup
    has "$m" "vkdata render VK.MAP --" --plane --scale --scenario --output
    expect "$m" "vkdata find DEMO.OB --" --kind --help
    # The tables of the FILE's kind, the word after -o or --output passed over.
    expect "$m" "vkdata export DEMO.OB " $SCENARIO_TABLES
    expect "$m" "vkdata export VK2.MAP " terrain
    expect "$m" "vkdata export r2.md " mapdata
    expect "$m" "vkdata export --kind terrain COPY " terrain
    expect "$m" "vkdata export -o out.csv DEMO.MD " mapdata
    expect "$m" "vkdata export --output out.csv VK.MAP " terrain
    expect "$m" "vkdata export --output out.csv DEMO.OB w" weapons
    expect "$m" "vkdata set DEMO.OB wea" weapons
    expect "$m" "vkdata diff DEMO.OB COPY.OB c" corps counters commanders cities
    expect "$m" "vkdata find DEMO.OB Panzer h" hqs
    # Field names with "=" for set and --where; after a whole assignment the next field.
    expect "$m" "vkdata set DEMO.OB weapons 3 at" attack=
    expect "$m" "vkdata set DEMO.OB weapons 3 attack=5 def" defense=
    expect "$m" "vkdata set DEMO.MD mapdata 0,0 su" supply=
    expect "$m" "vkdata set DEMO.OB weapons all --where na" name=
    expect "$m" "vkdata set DEMO.OB weapons al" all
    # Values of options.
    expect "$m" "vkdata export DEMO.OB weapons --kind " scenario terrain mapdata
    expect "$m" "vkdata export DEMO.OB weapons --kind=te" terrain
    expect "$m" "vkdata merge BASE OURS THEIRS --prefer " ours theirs
    expect "$m" "vkdata render DEMO.MD --plane " supply control unknown1 hq unknown2
    # File names: the operand FILE, and the word after -o.
    expect "$m" "vkdata export DE" DEMO.OB DEMO.MD
    expect "$m" "vkdata export DEMO.OB weapons -o DEMO.M" DEMO.MD
    expect "$m" "vkdata check V" VK.MAP
}

cases without
if [ -r "$BASH_COMPLETION" ]; then
    cases with
else
    echo "bash-completion is not installed: the completion was tried without it only"
fi
echo PASS
