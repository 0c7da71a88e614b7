# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The private tmux server the real vkedit runs in, for the end-to-end tests (lib.sh) and the
# benchmarks (bench/tmux_lib.sh) alike. start_tmux_server FOLDER makes FOLDER the scratch folder
# WORK, with the server's socket and settings in it, both removed at the end, and sets the
# environment a session starts from: the UTF-8 locale, and none of the variables that change how
# the program reads the terminal. tm runs a tmux command on that server.

start_tmux_server() {
    WORK=$1
    SOCKET=$WORK/tmux.sock
    trap cleanup EXIT
    trap 'exit 2' INT TERM HUP
    export LC_ALL=C.UTF-8
    unset ESCDELAY LINES COLUMNS
    cat >"$WORK/tmux.conf" <<'CONF'
set -g default-terminal tmux-256color
set -g status off
set -g history-limit 100
CONF
}

cleanup() {
    tmux -S "$SOCKET" kill-server >/dev/null 2>&1
    rm -rf "$WORK"
}

tm() { tmux -S "$SOCKET" -f "$WORK/tmux.conf" "$@"; }
