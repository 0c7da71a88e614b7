# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Without a terminal on standard input or output the program says so on stderr and exits 1,
# leaving the terminal alone.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
cd "$WORK/run" || fail "no work folder"
"$VKEDIT" </dev/null >out 2>err
expect_eq "$?" 1 "exit status with neither a terminal"
grep -q "no terminal" err || fail "no message on stderr: $(cat err)"
[ -s out ] && fail "wrote to stdout: $(cat out)"

# Standard input a terminal, output not: the same, run in the terminal.
cat >"$WORK/run/run.sh" <<RUN
cd "$WORK/run"
stty -a > stty.before
"$VKEDIT" > out2 2> err2
echo \$? > status.tmp
stty -a > stty.after
mv status.tmp status
exec sleep 3600
RUN
tm new-session -d -s "$SESSION" -x 80 -y 25 "bash $WORK/run/run.sh" || fail "tmux did not start"
expect_eq "$(wait_exit)" 1 "exit status with output not a terminal"
grep -q "no terminal" err2 || fail "no message on stderr: $(cat err2)"
[ -s out2 ] && fail "wrote to stdout: $(cat out2)"
cmp -s stty.before stty.after || fail "stty -a differs before and after"
pass
