# SPDX-License-Identifier: MIT
# The manual pages pass groff's checks with every warning on, and vkedit.1 has every section a
# reader looks for.
. "$(dirname "$0")/lib.sh" "$@"

SRC=$(realpath "$(dirname "$0")/../..")
for page in "$SRC"/man/*.1; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "THE MENU" KEYS FILES NOTICES "EXIT STATUS" ENVIRONMENT \
    EXAMPLES "CLASSIC KEYS THAT SURPRISE"; do
    grep -qx ".SH \"*$section\"*" "$SRC/man/vkedit.1" || fail "vkedit.1 has no section $section"
done
for word in -R --read-only -B --backup --help --version VK.MAP .MD ESCDELAY TERM LANG 129 130 143 \
    "Find name:"; do
    grep -qF -- "$(sed 's/-/\\-/g' <<<"$word")" "$SRC/man/vkedit.1" || fail "vkedit.1 does not mention $word"
done
pass
