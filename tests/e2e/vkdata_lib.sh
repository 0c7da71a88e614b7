# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the end-to-end scripts of vkdata share. Called as the other end-to-end scripts are
# (bash test_x.sh <vkedit> <vkdemo> <vklayout>), they run the vkdata built next to vkedit, and need
# no terminal. A script sources this file with its arguments and has VKDATA and VKDEMO, a scratch
# folder WORK removed at the end, fail, which stops it with a message, and demo_files_in.
set -u
TEST_NAME=$(basename "$0" .sh)
VKDATA=$(realpath "$(dirname "$1")")/vkdata
VKDEMO=$(realpath "$2")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/$TEST_NAME.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL [$TEST_NAME]: $*" >&2; exit 1; }
[ -x "$VKDATA" ] || fail "no vkdata next to $1"
# The demo files (DEMO.OB, VK.MAP, DEMO.MD) written into the folder $1.
demo_files_in() { "$VKDEMO" "$1" >/dev/null || fail "vkdemo failed"; }
