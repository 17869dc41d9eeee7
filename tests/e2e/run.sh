#!/usr/bin/env bash
# End-to-end tests of the real grafdoc and col2curv binaries in a real terminal (tmux, 80x25
# unless a case says otherwise).
# Usage: run.sh path/to/grafdoc [path/to/col2curv]
set -u
BIN=$(realpath "$1")
C2C=$(realpath "${2:-$(dirname "$BIN")/col2curv}")
export TERM=${TERM:-xterm-256color}
[ "$TERM" = dumb ] && export TERM=xterm-256color
TMUX_SOCKET="grafdoc-e2e-$$"
. "$(dirname "$0")/../support/tmux.sh"
T() { tmux_cmd "$@"; }
trap 'T kill-server 2>/dev/null' EXIT
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
failures=0
# A session that outlives the test sessions keeps the server up between them.
T new-session -d -s keep -x 80 -y 25 "sleep 600"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts grafdoc with the given arguments in a fresh session (80x25, or COLS x ROWS from the
# environment); afterwards the pane shows the exit code and the terminal's input modes.
start() {
    T kill-session -t e2e 2>/dev/null
    T new-session -d -s e2e -x "${COLS:-80}" -y "${ROWS:-25}" \
        "trap '' INT; ulimit -c 0; sleep 0.3; $BIN $*; echo \"EXIT=\$?\"; stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo; sleep 600"
}

screen() { tmux_screen e2e; }

# Waits until the screen shows the text (up to 5 seconds).
wait_for() { tmux_wait e2e "$1" 100; }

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
wait_for 'icanon echo' || fail "terminal not sane after Esc: $(screen | grep -A1 EXIT=)"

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
wait_for 'icanon echo' || fail "terminal not sane after SIGTERM"

# 6. Ctrl-C too.
start
expect ctrl-c "Help topic?"
T send-keys -t e2e C-c
expect ctrl-c-exit "EXIT="
wait_for 'icanon echo' || fail "terminal not sane after Ctrl-C"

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

# ---------------------------------------------------------------------------------------------
# Job control, background runs, signals, sizes and plain output, in an interactive bash.

WORK=$(mktemp -d)
trap 'T kill-server 2>/dev/null; rm -rf "$WORK"' EXIT
cat >"$WORK/rc" <<'RC'
PS1='sh>'
HISTFILE=/dev/null
ulimit -c 0
# m STATUS TAG: the exit status and the terminal's input modes on one line, after a tag that
# tells this report from earlier ones still on the screen.
m() { echo "$2:EXIT=$1 MODES=$(stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' ')"; }
RC
{ for k in $(seq 1 200); do echo "$k $((2 * k)) $((3 * k))"; done; } >"$WORK/t.txt"

# An interactive bash (job control on) in session "sh", COLS x ROWS, in the scratch directory.
shell_session() {  # shell_session COLS ROWS
    T kill-session -t sh 2>/dev/null
    T new-session -d -s sh -x "$1" -y "$2" -c "$WORK" "bash --rcfile $WORK/rc -i"
    sh_prompt || fail "the shell never started"
}
sh_screen() { tmux_screen sh; }
sh_type() { tmux_type sh "$1"; }
sh_keys() { tmux_keys sh "$@"; }
sh_run() { sh_type "$1"; sh_keys Enter; }
# Waits until the screen shows TEXT (up to 20 seconds: CI runs this beside other tests).
sh_wait() { tmux_wait sh "$1" 400; }
sh_expect() {  # sh_expect NAME TEXT
    sh_wait "$2" || { fail "$1: screen never showed '$2'"; sh_screen | sed 's/^/    | /'; }
}
sh_row() { sh_screen | sed -n "${1}p"; }
# Runs the command until it succeeds (up to 20 seconds): a frame may still be arriving.
eventually() {
    for _ in $(seq 1 400); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
sh_row_is() { [ "$(sh_row "$1")" = "$2" ]; }
sh_cursor_is() { [ "$(T display -p -t sh '#{cursor_x},#{cursor_y}')" = "$1" ]; }
# Waits for the shell's prompt on a line of its own: the shell is ready for a command.
sh_prompt() { tmux_wait_line sh 'sh>' 400; }
sh_expect_prompt() {  # sh_expect_prompt NAME
    sh_prompt || { fail "$1: no shell prompt"; sh_screen | sed 's/^/    | /'; }
}
# Waits until the screen stops changing (two captures 0.2 s apart are equal).
sh_settle() {
    local before after
    before=$(sh_screen)
    for _ in $(seq 1 100); do
        sleep 0.2
        after=$(sh_screen)
        [ "$after" = "$before" ] && return 0
        before=$after
    done
}
# The last background colour set before TEXT on its line is the terminal's default.
default_colours_before() {
    local line prefix last
    line=$(T capture-pane -p -e -t sh | grep -F -- "$1" | tail -1)
    prefix=${line%%"$1"*}
    last=$(grep -o $'\e\[4[0-9]m' <<<"$prefix" | tail -1)
    [ -z "$last" ] || [ "$last" = $'\e[49m' ]
}

# After Ctrl-Z the shell gets the terminal exactly as it was: colours, autowrap, cursor, modes.
check_stopped() {  # check_stopped NAME
    sh_expect "$1-stopped" "Stopped"
    sh_prompt || fail "$1: no prompt after Stopped"
    default_colours_before "Stopped" || fail "$1: the Stopped line is drawn in the viewer's colours"
    [ "$(T display -p -t sh '#{cursor_flag}')" = 1 ] || fail "$1: cursor hidden after Ctrl-Z"
    sh_run "printf '%100s\\n' '' | tr ' ' y; m 0 $1"
    sh_expect "$1-modes" "$1:EXIT=0 MODES="
    sh_screen | grep -q "$1:EXIT=0 MODES=icanon echo" || fail "$1: terminal not in its normal mode after Ctrl-Z"
    # Autowrap on: the 100 characters take a full row and 20 more on the next one.
    sh_screen | grep -qx 'yyyyyyyyyyyyyyyyyyyy' || fail "$1: autowrap still off after Ctrl-Z"
}

# 9. Ctrl-Z and fg at the prompt: the typed line and the cursor are kept, the screen redrawn.
shell_session 80 25
sh_run "$BIN"
sh_expect tstp-prompt "Help topic?"
sh_type "ico"
sh_expect tstp-typed "Help topic? ico"
sh_keys C-z
check_stopped tstp-prompt
sh_run "fg"
sh_expect tstp-fg "GRAFDOC  V 3.5"
eventually sh_row_is 25 "Help topic? ico" || fail "after fg the prompt row is '$(sh_row 25)'"
eventually sh_cursor_is "15,24" || fail "after fg the cursor is not after 'ico'"
sh_type "ns"
sh_keys Enter
sh_expect tstp-keys "ICONS:"
sh_expect tstp-continue "Hit any key to continue..."
sh_keys Escape
sh_expect_prompt tstp-end
sh_run 'm $? tstp-exit'
sh_expect tstp-exit "tstp-exit:EXIT=0 MODES=icanon echo"

# 10. Ctrl-Z and fg at "-- more --" and at "Hit any key to continue...": the next key continues.
shell_session 80 25
sh_run "$BIN"
sh_expect tstp-more-menu "Help topic?"
sh_type "ove"
sh_keys Enter
sh_expect tstp-more "-- more --"
sh_keys C-z
check_stopped tstp-more
sh_run "fg"
sh_expect tstp-more-fg "GRAFDOC  V 3.5"
sh_expect tstp-more-redrawn "-- more --"
sh_keys Space
sh_expect tstp-more-next "Hit any key to continue..."
sh_keys C-z
sh_expect tstp-hit-stopped "Stopped"
sh_run "fg"
sh_expect tstp-hit-fg "GRAFDOC  V 3.5"
sh_keys Space
sh_expect tstp-hit-menu "Help topic?"
sh_keys Escape
sh_expect_prompt tstp-more-end
sh_run 'm $? tstp-more-exit'
sh_expect tstp-more-exit "tstp-more-exit:EXIT=0 MODES=icanon echo"

# 11. Every signal leaves the shell on a fresh line below the window, in default colours, even
# from a wait in the middle of the screen (LINES: "Hit any key" on row 20).
for sig in INT:2 TERM:15 HUP:1 QUIT:3; do
    name=${sig%%:*}
    number=${sig##*:}
    start
    expect "sig-$name" "Help topic?"
    T send-keys -t e2e 'lin' Enter
    expect "sig-$name-page" "Hit any key to continue..."
    if [ "$name" = INT ]; then
        T send-keys -t e2e C-c
    else
        pid=$(grafdoc_pid)
        [ -n "$pid" ] && kill -"$name" "$pid"
    fi
    expect "sig-$name-exit" "EXIT=$((128 + number))"
    sane_after "SIG$name"
    # "Hit any key" is on the window's row 20: five window rows lie below it.
    row=$(screen | grep -n 'EXIT=' | cut -d: -f1)
    hit=$(screen | grep -n 'Hit any key' | cut -d: -f1)
    [ $(( ${row:-0} - ${hit:-99} )) -ge 6 ] || fail "SIG$name: the shell went on inside the window (row $row, 'Hit any key' on $hit)"
    colours_given_back || fail "SIG$name: colours not reset"
done

# 12. 80x24: the window's rows 2-25, on every screen alike; the title bar never shows.
COLS=80 ROWS=24 start
expect small-menu "Help topic?"
[ "$(screen | sed -n 24p)" = "Help topic?" ] || fail "80x24: the prompt is not on the last row"
T send-keys -t e2e 'dat' Enter
expect small-data "-- more --"
screen_differs() { [ "$(screen)" != "$1" ]; }
page_waits() { screen | grep -q -e "-- more --" -e "Hit any key"; }
for page in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
    screen | grep -q "GRAFDOC  V 3.5" && { fail "80x24: the view moved to show the title bar on page $page"; break; }
    screen | grep -q -- "-- more --" || break
    before=$(screen)
    T send-keys -t e2e Space
    eventually screen_differs "$before" || { fail "80x24: Space did not turn page $page"; break; }
    eventually page_waits || { fail "80x24: page $page never settled"; break; }
done
screen | grep -q "Hit any key" || fail "80x24: DATA FORMAT did not reach its end"
T send-keys -t e2e Escape
expect small-exit "EXIT=0"

# 13. Narrower than 80 columns: a notice that fits, nothing left of a wider one; down to 1x1.
start
expect narrow-start "Help topic?"
T resize-window -t e2e -x 60 -y 25
wait_for "lines are cut" || fail "60 columns: no notice"
row1=$(screen | sed -n 1p)
[ "$row1" = " Narrower than 80 columns: lines are cut" ] || fail "60 columns: top row is '$row1'"
T resize-window -t e2e -x 70 -y 25
wait_for "widen it" || fail "70 columns: no notice"
row1=$(screen | sed -n 1p)
[ "$row1" = " Terminal narrower than 80 columns: widen it to see whole lines" ] || fail "70 columns: top row is '$row1'"
for size in 1x1 2x1 1x2 10x3 80x25; do
    T resize-window -t e2e -x "${size%x*}" -y "${size#*x}"
    sleep 0.2
done
wait_for "Help topic?" || fail "the viewer did not come back at 80x25 after tiny sizes"
T send-keys -t e2e 'ico' Enter
expect narrow-alive "ICONS:"
T send-keys -t e2e Escape
expect narrow-exit "EXIT=0"

# 14. A UTF-8 character is one character of the line: one cell, one of twenty places, one
# Backspace.
start
expect utf8 "Help topic?"
T send-keys -t e2e -l "é"
T send-keys -t e2e BSpace
T send-keys -t e2e -l "ico"
T send-keys -t e2e Enter
expect utf8-backspace "ICONS:"
T send-keys -t e2e Space
expect utf8-menu "Help topic?"
T send-keys -t e2e -l "xxxxxxxxxxxxxxxxxxxé€zz"
wait_for "Help topic? xxxxxxxxxxxxxxxxxxx?" || fail "UTF-8: the line is not 19 x and one ?: '$(screen | sed -n 25p)'"
[ "$(screen | sed -n 25p)" = "Help topic? xxxxxxxxxxxxxxxxxxx?" ] || fail "UTF-8: the line took more than twenty places: '$(screen | sed -n 25p)'"
T send-keys -t e2e Enter
expect utf8-invalid "xxxxxxxxxxxxxxxxxxx? is not a valid help topic."
T send-keys -t e2e Escape
expect utf8-exit "EXIT=0"

# 15. TERM=dumb: plain text, as into a file, and no wait for keys.
T kill-session -t e2e 2>/dev/null
T new-session -d -s e2e -x 80 -y 25 "TERM=dumb $BIN ico; echo \"EXIT=\$?\"; sleep 600"
expect dumb "EXIT=0"
T capture-pane -p -e -t e2e | grep -q $'\e' && fail "TERM=dumb: escape codes on the screen"
[ "$(screen | sed -n 1p)" = "ICONS:" ] || fail "TERM=dumb: first row is '$(screen | sed -n 1p)'"

# 16. Output redirected, a terminal on standard input: nothing waits for keys nobody was asked for.
shell_session 80 25
sh_run "$BIN graf > g.txt; m \$? redirect-graf"
sh_expect redirect-graf "redirect-graf:EXIT=0 MODES=icanon echo"
grep -q "^Graf sub-topic?" "$WORK/g.txt" || fail "grafdoc graf > g.txt: no sub-topic question in the file"
sh_run "$BIN printers > p.txt; m \$? redirect-printers"
sh_expect redirect-printers "redirect-printers:EXIT=0 MODES=icanon echo"
sh_run "$BIN graf | cat > /dev/null; m \$? pipe"
sh_wait "pipe:EXIT=0 MODES=icanon echo" || fail "grafdoc graf | cat did not finish at once"

# 17. col2curv: the option menu appears where the keys come from, with standard output redirected.
sh_run "clear; mkfifo in.fifo; (yes '1 2 3' > in.fifo &)"
sh_run "$C2C in.fifo out.dat > run.log"
sh_expect c2c-progress "col2curv: pass 1 of 2"
sh_keys x
sh_expect c2c-menu "C = Continue"
sh_keys c
sh_expect c2c-continue "Continuing program execution..."
grep -q "Enter option\|Continuing" "$WORK/run.log" && fail "the option menu went into the redirected output"

# 18. Ctrl-Z during the run: the progress line goes, the terminal is normal; fg: the keys work.
sh_keys C-z
sh_expect c2c-stopped "Stopped"
sh_screen | grep -q "col2curv: pass" && fail "the progress line stayed after Ctrl-Z"
sh_run "clear; m 0 c2c-stopped-modes"
sh_expect c2c-stopped-modes "c2c-stopped-modes:EXIT=0 MODES=icanon echo"
sh_run "fg"
sh_expect c2c-fg-progress "col2curv: pass 1 of 2"
sh_keys x
sh_expect c2c-fg-menu "C = Continue"
sh_keys h
sh_expect_prompt c2c-halt
sh_run 'm $? c2c-halt-modes'
sh_expect c2c-halt-modes "c2c-halt-modes:EXIT=1 MODES=icanon echo"

# 19. In the background: no stop, no progress line, no change of mode; fg: the key menu works.
sh_run "clear; (yes '1 2 3' > in.fifo &); $C2C in.fifo out.dat > run.log &"
sh_run "sleep 2; m 0 c2c-bg-modes"
sh_expect c2c-bg-modes "c2c-bg-modes:EXIT=0 MODES=icanon echo"
sh_screen | grep -q "col2curv: pass" && fail "a background run drew its progress line"
sh_screen | grep -q "Stopped" && fail "a background run was stopped"
sh_run "fg"
sh_expect c2c-bg-fg "col2curv: pass 1 of 2"
sh_keys x
sh_expect c2c-bg-menu "C = Continue"
sh_keys c
sh_expect c2c-bg-continue "Continuing program execution..."
sh_keys C-c
sh_expect_prompt c2c-bg-int
sh_run 'm $? c2c-bg-int-modes'
sh_expect c2c-bg-int-modes "c2c-bg-int-modes:EXIT=130 MODES=icanon echo"
sh_screen | grep -q "col2curv: pass" && fail "the progress line stayed after Ctrl-C with output redirected"

# A whole background run writes the same bytes as one in the foreground.
sh_run "clear; $C2C t.txt fg.dat; $C2C t.txt bg.dat & wait \$!; echo BACKGROUND=\$?"
sh_expect c2c-bg-done "BACKGROUND=0"
cmp -s "$WORK/fg.dat" "$WORK/bg.dat" || fail "a background run wrote other bytes than a foreground one"
[ -s "$WORK/bg.dat" ] || fail "a background run wrote nothing"

# 20. The progress line at 30 columns, then 12: cut to the width, never wrapped, nothing stale.
shell_session 30 25
sh_run "clear; (yes '1 2 3' > in.fifo &); $C2C in.fifo out.dat > run.log"
sh_expect narrow-progress "col2curv: pass 1 of 2"
T resize-window -t sh -x 12 -y 25
sh_expect narrow-cut "col2curv: p"
sleep 1  # a few redraws at the new width
[ "$(sh_screen | grep -c 'col2curv')" = 1 ] || { fail "the progress line was drawn more than once"; sh_screen | sed 's/^/    | /'; }
sh_screen | grep -q 'of 2' && fail "the progress line wrapped at 12 columns"
sh_keys C-c
sh_expect_prompt narrow-int
sh_screen | grep -q "col2curv: p" && fail "the progress line stayed after Ctrl-C at 12 columns"

if [ "$failures" -ne 0 ]; then
    echo "$failures end-to-end check(s) failed"
    exit 1
fi
echo "all end-to-end checks passed"
