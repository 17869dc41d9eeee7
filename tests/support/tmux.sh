#!/usr/bin/env bash
# The tests' one tmux harness: sessions of a chosen size on a private tmux server, their
# screens, typed keys, and waits for a text on the screen.
#
# Sourced by shell tests (set TMUX_SOCKET first); C++ tests call it as a command:
#   tmux.sh SOCKET FUNCTION ARGUMENTS...   e.g.  tmux.sh s1 tmux_screen main

tmux_cmd() { tmux -L "$TMUX_SOCKET" "$@"; }

# tmux_session NAME COLS ROWS DIR COMMAND: a fresh session running COMMAND in DIR.
tmux_session() {
    tmux_cmd kill-session -t "$1" 2>/dev/null
    tmux_cmd -f /dev/null new-session -d -s "$1" -x "$2" -y "$3" -c "$4" "$5"
}

tmux_screen() { tmux_cmd capture-pane -p -t "$1" 2>/dev/null; }
tmux_type() { tmux_cmd send-keys -t "$1" -l "$2"; }    # tmux_type NAME TEXT: the text as typed
tmux_keys() { local s=$1; shift; tmux_cmd send-keys -t "$s" "$@"; }  # key names: Enter, C-c, Up
tmux_stop() { tmux_cmd kill-server 2>/dev/null; }

# tmux_wait NAME TEXT [TRIES]: until the screen holds TEXT, polled every 0.05 s (default 100
# tries); fails when it never does.
tmux_wait() {
    for _ in $(seq 1 "${3:-100}"); do
        tmux_screen "$1" | grep -qF -- "$2" && return 0
        sleep 0.05
    done
    return 1
}

# tmux_wait_line NAME LINE [TRIES]: the same for a whole line of the screen.
tmux_wait_line() {
    for _ in $(seq 1 "${3:-100}"); do
        tmux_screen "$1" | grep -qx -- "$2" && return 0
        sleep 0.05
    done
    return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    TMUX_SOCKET=$1
    shift
    "$@"
fi
