# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The command line: --help and --version without a terminal, wrong words refused with status 2
# and one line on stderr; a FILE opens straight to the menu, one that cannot be opened lands on
# the file prompt with the notice, "--" lets a file named "-x" be opened; the farewell in white.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
cd "$WORK/run" || fail "no work folder"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$VKEDIT")/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build"
# The files of the folder, less those the test itself writes.
user_files() { folder_files "$WORK/run" stderr stderr.cli stdout status 'stty.*' run.sh; }
demo_files=$(user_files)

# words | status | first line on stdout | first line on stderr
while IFS='|' read -r words status out err; do
    # shellcheck disable=SC2086
    "$VKEDIT" $words </dev/null >stdout 2>stderr.cli
    got=$?
    expect_eq "$got" "$status" "exit status of 'vkedit $words'"
    expect_eq "$(head -n 1 stdout)" "${out/VERSION/$version}" "first line on stdout of 'vkedit $words'"
    expect_eq "$(head -n 1 stderr.cli)" "$err" "first line on stderr of 'vkedit $words'"
    [ "$(wc -l <stderr.cli)" -le 1 ] || fail "more than one line on stderr for 'vkedit $words'"
done <<'TABLE'
--help|0|Usage: vkedit [OPTION]... [FILE]|
-h|0|Usage: vkedit [OPTION]... [FILE]|
--version|0|vkedit VERSION|
-R --version|0|vkedit VERSION|
-x|2||vkedit: unknown option '-x'; try 'vkedit --help'
--frobnicate DEMO.OB|2||vkedit: unknown option '--frobnicate'; try 'vkedit --help'
DEMO.OB VK.MAP|2||vkedit: only one FILE may be given, 'VK.MAP' is a second one; try 'vkedit --help'
DEMO.OB|1||vkedit: no terminal: run it in a terminal (standard input and output must be a terminal)
TABLE
"$VKEDIT" --help | grep -qF "man vkedit" || fail "--help does not say where to read more"

# A FILE on the command line: straight to the menu, no title, no prompt.
start_vkedit_with DEMO.OB
wait_for "Select Editing Option"
line0=$(row 0)
expect_eq "${line0:0:43}" "Valdremarkton Editor          Editing File:" "menu header"
expect_eq "${line0:45}" "DEMO.OB" "file name at column 45"
screen_text | grep -qF "ORV VALDREMARKTON" && fail "the title screen was shown"
keys a
wait_row 0 "Valdremarkton Weapon Editor"
keys Escape
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"
wait_for "Thanks for using VKEDIT!"
# The farewell in white (colour 15), on the normal screen.
screen_escapes | grep -F "Thanks for using VKEDIT!" | grep -qF $'\e[97mThanks for using VKEDIT!' ||
    fail "the farewell is not white: $(screen_escapes | grep -F "Thanks" | cat -v)"
expect_terminal_given_back

# A FILE that cannot be opened: the file prompt, and the notice a typed name gets.
for bad in NOPE.OB "$WORK/run" /dev/null; do
    start_vkedit_with "$bad"
    wait_for "Choose File to edit (enter 'q' to quit):"
    wait_row 22 "?"
    expect_eq "$(row 3)" "ORV VALDREMARKTON SCENARIO EDITOR" "title row 3 for $bad"
    case "$(row 23)" in
    "The file could not be opened: No such file or directory." | \
        "Not opened: the name is not a regular file"*) ;;
    *) fail "no notice for $bad: $(row 23)" ;;
    esac
    screen_escapes | sed -n 24p | grep -qF $'\e[95m' || fail "the notice for $bad is not light magenta"
    type_text "DEMO.OB"
    keys Enter
    wait_for "Select Editing Option"
    wait_at 0 45 "DEMO.OB"
    keys q
    expect_eq "$(wait_exit)" 0 "exit status after $bad"
done
[ -e "$WORK/run/NOPE.OB" ] && fail "the missing file was created"

# "--" ends the options: a file named "-x".
cp DEMO.OB ./-x
start_vkedit_with -- -x
wait_for "Select Editing Option"
wait_at 0 45 "-x"
expect_eq "$(row 23)" "" "no notice for a good file"
keys q
expect_eq "$(wait_exit)" 0 "exit status with -- -x"

# None of it created a file.
rm -f ./-x
expect_eq "$(user_files)" "$demo_files" "files in the folder at the end"
pass
