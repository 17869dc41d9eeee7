#!/usr/bin/env bash
# End-to-end tests of the real grafdoc binary in a real terminal (tmux at 80x25).
# Usage: run.sh path/to/grafdoc
set -u
BIN=$(realpath "$1")
export TERM=${TERM:-xterm-256color}
[ "$TERM" = dumb ] && export TERM=xterm-256color
SOCK="grafdoc-e2e-$$"
T() { tmux -L "$SOCK" "$@"; }
trap 'T kill-server 2>/dev/null' EXIT
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
failures=0
# A session that outlives the test sessions keeps the server up between them.
T new-session -d -s keep -x 80 -y 25 "sleep 600"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts grafdoc with the given arguments in a fresh 80x25 session; afterwards the pane shows
# the exit code and the terminal's input modes.
start() {
    T kill-session -t e2e 2>/dev/null
    T new-session -d -s e2e -x 80 -y 25 \
        "trap '' INT; sleep 0.3; $BIN $*; echo \"EXIT=\$?\"; stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo; sleep 600"
}

screen() { T capture-pane -p -t e2e 2>/dev/null; }

# Waits until the screen shows the text (up to 5 seconds).
wait_for() {
    for _ in $(seq 1 100); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    return 1
}

expect() {  # expect NAME TEXT
    wait_for "$2" || { fail "$1: screen never showed '$2'"; screen | sed 's/^/    | /'; }
}

# 1. Start screen: title bar, menu, prompt on the last row, colours.
start
expect start "Help topic?"
row1=$(screen | sed -n 1p)
[ "$row1" = "                                 GRAFDOC  V 3.5" ] || fail "title row is '$row1'"
row25=$(screen | sed -n 25p)
[ "$row25" = "Help topic?" ] || fail "row 25 is '$row25'"
colours=$(T capture-pane -p -e -t e2e | sed -n '1p;2p')
# tmux reports colours as separate codes: 34 blue text, 47 light grey, 97 bright white, 44 blue.
title_sgr=$(echo "$colours" | sed -n 1p)
body_sgr=$(echo "$colours" | sed -n 2p)
[[ "$title_sgr" == *$'\e[34m'* && "$title_sgr" == *$'\e[47m'* ]] || fail "title bar is not blue on light grey"
[[ "$body_sgr" == *$'\e[97m'* && "$body_sgr" == *$'\e[44m'* ]] || fail "body is not bright white on blue"

# 2. A topic with a page break; Esc at the break ends with exit code 0 and a sane terminal.
T send-keys -t e2e 'ove' Enter
expect overview "-- more --"
screen | grep -q '^Overview:' || fail "overview title not shown"
T send-keys -t e2e Escape
expect esc-at-break "EXIT=0"
screen | grep -q 'icanon echo' || fail "terminal not sane after Esc: $(screen | grep -A1 EXIT=)"

# 3. Arrow keys and Home/End reach the line editor as tmux sends them.
start
expect editor "Help topic?"
T send-keys -t e2e 'cons' Home Insert 'i' End Enter
expect editor-home "ICONS:"
expect continue "Hit any key"
T send-keys -t e2e Escape
expect editor-exit "EXIT=0"

# 4. One-shot mode: an unknown word is reported and the program ends.
start XYZ
expect one-shot "EXIT=0"
# The lines printed after the program scrolled the message up; look in the history too.
T capture-pane -p -S -30 -t e2e | grep -q '^XYZ is not a valid help topic\.' || fail "one-shot message missing"

# 5. A signal gives the terminal back.
start
expect signal "Help topic?"
# Only this session's grafdoc: the child of the pane's shell.
pkill -TERM -P "$(T display -p -t e2e '#{pane_pid}')" -x grafdoc
expect signal-exit "EXIT="
screen | grep -q 'icanon echo' || fail "terminal not sane after SIGTERM"

# 6. Ctrl-C too.
start
expect ctrl-c "Help topic?"
T send-keys -t e2e C-c
expect ctrl-c-exit "EXIT="
screen | grep -q 'icanon echo' || fail "terminal not sane after Ctrl-C"

# The pid of grafdoc in the test session: the child of the pane's shell.
grafdoc_pid() {
    local shell
    shell=$(T display-message -p -t e2e '#{pane_pid}')
    ps -o pid=,comm= --ppid "$shell" | awk '$2 == "grafdoc" { print $1 }'
}

# The line that shows the exit code must be written in the terminal's own
# colours, not the viewer's white on blue: the last background set before it
# is the default one (cells after it may still show the old screen).
colours_given_back() {
    local line prefix last
    line=$(T capture-pane -p -e -t e2e | grep 'EXIT=' | tail -1)
    prefix=${line%%EXIT=*}
    last=$(grep -o $'\e\[4[0-9]m' <<<"$prefix" | tail -1)
    [ -z "$last" ] || [ "$last" = $'\e[49m' ]
}

# Waits for the shell's report of the terminal modes after the exit code.
sane_after() {  # sane_after NAME
    wait_for 'icanon echo' || fail "terminal not sane after $1: $(screen | grep -A1 EXIT=)"
}

# 7. Ctrl-C and SIGTERM while a page waits at its break.
start
expect break-ctrl-c "Help topic?"
T send-keys -t e2e 'ove' Enter
expect break-ctrl-c-page "-- more --"
T send-keys -t e2e C-c
expect break-ctrl-c-exit "EXIT=130"
sane_after "Ctrl-C at a page break"
colours_given_back || fail "colours not reset after Ctrl-C at a page break"

start
expect break-term "Help topic?"
T send-keys -t e2e 'ove' Enter
expect break-term-page "-- more --"
pid=$(grafdoc_pid)
if [ -n "$pid" ]; then
    kill -TERM "$pid"
    expect break-term-exit "EXIT=143"
    sane_after "SIGTERM at a page break"
    colours_given_back || fail "colours not reset after SIGTERM at a page break"
else
    fail "break-term: grafdoc's pid not found"
fi

# 8. A reader that goes away: grafdoc DATA | head -3 ends quietly with exit code 0.
pipe_dir=$(mktemp -d)
{ "$BIN" DATA 2>"$pipe_dir/err" </dev/null; echo $? >"$pipe_dir/rc"; } | head -3 >"$pipe_dir/out"
[ "$(wc -l <"$pipe_dir/out")" -eq 3 ] || fail "pipe: head did not get three lines"
[ "$(sed -n 1p "$pipe_dir/out")" = "Data format:" ] || fail "pipe: first line is '$(sed -n 1p "$pipe_dir/out")'"
[ "$(cat "$pipe_dir/rc")" = 0 ] || fail "pipe: exit code $(cat "$pipe_dir/rc")"
[ ! -s "$pipe_dir/err" ] || fail "pipe: error output: $(head -c 300 "$pipe_dir/err")"
rm -rf "$pipe_dir"

# The same in the terminal: the shell gets a sane terminal back.
pipe_dir=$(mktemp -d)
cat >"$pipe_dir/pipe.sh" <<SCRIPT
"$BIN" DATA | head -3
echo "EXIT=\${PIPESTATUS[0]}"
stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '
echo
sleep 600
SCRIPT
T kill-session -t e2e 2>/dev/null
T new-session -d -s e2e -x 80 -y 25 "bash $pipe_dir/pipe.sh"
expect pipe-tmux "EXIT=0"
sane_after "grafdoc DATA | head -3"
[ "$(screen | sed -n 4p)" = "EXIT=0" ] || { fail "grafdoc DATA | head -3 did not show just its three lines"; screen | sed 's/^/    | /'; }
rm -rf "$pipe_dir"

if [ "$failures" -ne 0 ]; then
    echo "$failures end-to-end check(s) failed"
    exit 1
fi
echo "all end-to-end checks passed"
