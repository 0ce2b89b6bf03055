#!/usr/bin/env bash
# Drives the built program by its access keys as a person would, in the X session that
# scripts/with-x-session makes, and reads the simulated register file that it writes.
#   with-x-session end_to_end.sh PROGRAM OUTPUT_DIR
set -uo pipefail

program=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# shellcheck source=../../scripts/checks.sh
. "$(dirname "$0")/../../scripts/checks.sh"

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

register=$work/register
byte() { od -An -tu1 -N1 "$register" | tr -d ' '; }
register_is() { [ "$(byte)" = "$1" ]; }
# Writes the register in place, as another program watching the LEDs would.
poke() { printf "\\x$(printf %02x "$1")" | dd of="$register" conv=notrunc status=none; }

# --- a session on a register file that held 0xFF ---
printf '\xff' >"$register"
"$program" --port=file:"$register" 2>"$work/stderr" &
app=$!
pids+=("$app")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavolent$' | head -n 1)
check "the main window is shown" test -n "$window"
check "the register is 0 once the window is up" register_is 0
board=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tavolent: puerto simulado$' | head -n 1)
check "the LED board is shown for a simulated port" test -n "$board"

fixed_size() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q 'minimum size: 265 by 73' <<<"$hints" && grep -q 'maximum size: 265 by 73' <<<"$hints"
}
no_minimize_or_maximize() { # Motif: functions 0x08 and 0x10, decorations 0x20 and 0x40
    local functions decorations
    IFS=', ' read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | cut -d= -f2)
    [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ]
}
check "the window cannot be resized from 265x73" fixed_size
check "the window has no minimize or maximize box" no_minimize_or_maximize
check "the main window keeps the focus beside the board" \
    test "$(xdotool getactivewindow)" = "$window"

xdotool key alt+3
check "Alt+3 lights D3" wait_until 5 register_is 8
poke 48 # 0x30, from outside
xdotool key alt+0
check "Alt+0 flips D0 of the value changed from outside" wait_until 5 register_is 49

# Sample the register through a running light; a screenshot a second into it shows the board.
xdotool key alt+d
start=$(date +%s%N)
samples=()
shot_taken=0
while [ $(($(date +%s%N) - start)) -lt 3000000000 ]; do
    samples+=("$(($(date +%s%N) - start)) $(byte)")
    if [ "$shot_taken" = 0 ] && [ $(($(date +%s%N) - start)) -gt 1000000000 ]; then
        import -window root "$out/running-light.png" &
        shot_taken=1
    fi
    sleep 0.005
done
wait_until 5 test -s "$out/running-light.png"
sequence=$(printf '%s\n' "${samples[@]}" | awk '$2 != last { print; last = $2 }' | \
    awk '!($2 == 49 && NR == 1)')
values=$(awk '{ printf "%s ", $2 }' <<<"$sequence")
check "Alt+D writes 1 2 4 ... 128 0 in order (saw: $values)" \
    test "$values" = "1 2 4 8 16 32 64 128 0 "
# From the first write to the last, eight steps of 250 ms; sampling is coarse, so be lenient.
span=$(awk 'NR == 1 { first = $1 } { last = $1 } END { printf "%d", (last - first) / 1000000 }' \
    <<<"$sequence")
check "the light takes about 2 s from D0 to all off (${span} ms)" \
    test "$span" -ge 1850 -a "$span" -le 2150

xdotool key alt+5
check "Alt+5 lights D5" wait_until 5 register_is 32
import -window root "$out/tavolent.png"
xdotool key alt+F4
wait_until 10 bash -c "! kill -0 $app 2>/dev/null"
wait "$app"
check "closing the window ends the program with status 0" test $? -eq 0
check "closing the window leaves the LEDs as they were" register_is 32
check "nothing was said on stderr" test ! -s "$work/stderr"
[ -s "$work/stderr" ] && cat "$work/stderr"

# --- a port that does not exist: an error box, then exit status 1, and no main window ---
"$program" --port=/dev/parport97 2>"$work/stderr" &
app=$!
pids+=("$app")
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavolent$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$box")"
check "a port error shows a box, not the main window" test "$WIDTH" != 265 -o "$HEIGHT" != 73
import -window root "$out/port-error.png"
xdotool windowactivate --sync "$box" key Return
wait "$app"
check "dismissing the box ends the program with status 1" test $? -eq 1
check "the error is on stderr too" grep -q '/dev/parport97: no such device' "$work/stderr"

# --- a bad option: a message and status 2, nothing shown ---
"$program" --port=lpt1 2>"$work/stderr"
check "a bad port choice exits with status 2" test $? -eq 2
check "and says why" grep -q "'lpt1' is not a port choice" "$work/stderr"

finish
