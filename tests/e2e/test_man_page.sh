# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The manual pages pass groff's checks with every warning on, are dated in one form (YYYY-MM-DD)
# and name each other under SEE ALSO; vkedit.1 has every section a reader looks for.
. "$(dirname "$0")/lib.sh" "$@"

SRC=$(realpath "$(dirname "$0")/../..")
pages=(vkedit vkdata vkdemo)
for name in "${pages[@]}"; do [ -f "$SRC/man/$name.1" ] || fail "no manual page $name.1"; done
for page in "$SRC"/man/*.1; do
    name=$(basename "$page" .1)
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$name.1: $warnings"
    th=$(grep -m1 '^\.TH ' "$page")
    [[ $th =~ ^\.TH\ ${name^^}\ 1\ \"?[0-9]{4}-[0-9]{2}-[0-9]{2}\"?\  ]] ||
        fail "$name.1 is not dated YYYY-MM-DD: $th"
    see_also=$(sed -n '/^\.SH "*SEE ALSO"*$/,/^\.SH/p' "$page")
    for other in "${pages[@]}"; do
        [ "$other" = "$name" ] || grep -qx "\.BR $other (1),*" <<<"$see_also" ||
            fail "$name.1 does not name $other(1) under SEE ALSO"
    done
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "THE MENU" KEYS FILES NOTICES "EXIT STATUS" ENVIRONMENT \
    EXAMPLES "CLASSIC KEYS THAT SURPRISE"; do
    grep -qx ".SH \"*$section\"*" "$SRC/man/vkedit.1" || fail "vkedit.1 has no section $section"
done
for word in -R --read-only -B --backup --help --version VK.MAP .MD ESCDELAY TERM LANG 129 130 143 \
    "Find name:"; do
    grep -qF -- "${word//-/\\-}" "$SRC/man/vkedit.1" || fail "vkedit.1 does not mention $word"
done
pass
