#!/usr/bin/env bash
# Prints, for `tavolent --port=sim` and for a bare Qt window beside it, the time from process
# start to the first window shown, the CPU time and the peak memory (medians of five runs). A
# second reference, the bare window with eleven captioned buttons, shows what drawing text costs.
# Run inside scripts/with-x-session:
#   with-x-session bench/startup.sh BUILD_DIR
set -euo pipefail

build=$1

# One run: prints "SHOWN_MS CPU_MS PEAK_KIB".
measure() {
    local title=$1
    shift
    local start pid shown
    start=$(date +%s%N)
    "$@" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do :; done
    shown=$((($(date +%s%N) - start) / 1000000))
    sleep 1 # let the board and everything else settle before reading the totals
    local cpu peak
    cpu=$(awk '{ printf "%d", $1 / 1000000 }' "/proc/$pid/schedstat") # run time in ns
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$shown $cpu $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
    local name=$1
    shift
    local runs=()
    for _ in 1 2 3 4 5; do runs+=("$(measure "$@")"); done
    local shown cpu peak
    shown=$(printf '%s\n' "${runs[@]}" | cut -d' ' -f1 | median)
    cpu=$(printf '%s\n' "${runs[@]}" | cut -d' ' -f2 | median)
    peak=$(printf '%s\n' "${runs[@]}" | cut -d' ' -f3 | median)
    printf '%-23s shown after %4d ms, CPU %4d ms, peak memory %6d KiB\n' "$name:" "$shown" "$cpu" \
        "$peak"
    echo "$cpu $peak" >"$results/$name"
}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
report "bare Qt window" '^Bare Qt window$' "$build/bench/bench_bare_window"
report "Qt window, 11 buttons" '^Bare Qt window$' "$build/bench/bench_bare_window" --buttons
report "tavolent --port=sim" '^Tavolent$' "$build/src/ui/tavolent" --port=sim

ratio() { # ratio REFERENCE
    local ref_cpu ref_peak cpu peak
    read -r ref_cpu ref_peak <"$results/$1"
    read -r cpu peak <"$results/tavolent --port=sim"
    awk -v c="$cpu" -v rc="$ref_cpu" -v p="$peak" -v rp="$ref_peak" -v name="$1" 'BEGIN {
        printf "tavolent against the %s: CPU %.2f, peak memory %.2f\n", name, c / rc, p / rp }'
}
ratio "bare Qt window"
ratio "Qt window, 11 buttons"
echo "goal: at most 1.10 each, to the bare Qt window"
