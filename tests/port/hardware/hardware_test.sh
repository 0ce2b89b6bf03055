#!/usr/bin/env bash
# Runs the headless driver on the Linux kernel's own parport, parport_pc and ppdev drivers, on
# QEMU's emulated parallel port at 0x378, and checks both what the guest saw and the trace of
# every write to the port's registers.
#   hardware_test.sh WORK_DIR KERNEL_CACHE HEADLESS_STATIC
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$1
kernel=$2
program=$3
mkdir -p "$work"
# shellcheck source=../../../scripts/checks.sh
. "$here/../../../scripts/checks.sh"

"$here/fetch-kernel.sh" "$kernel" || { echo "FAIL: no kernel to boot"; exit 1; }
"$here/run-guest.sh" "$kernel" "$work" "$here/guest-checks.sh" "$program"
verdict "the guest booted, ran its checks and powered off" $?

while read -r line; do
    case $line in
        PASS:*) verdict "guest: ${line#PASS: }" 0 ;;
        FAIL:*) verdict "guest: ${line#FAIL: }" 1 ;;
        "  "*) echo "$line" ;;
    esac
done < <(tr -d '\r' <"$work/console.log")

# The trace as "MILLISECONDS REGISTER VALUE", registers and values in decimal.
awk -F'[@: ]+' '
    function hex(text, i, n) {
        n = 0
        for (i = 3; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
        return n
    }
    /parallel_ioport_write/ {
        for (i = 1; i <= NF; i++) { if ($i == "addr") a = $(i + 1); if ($i == "val") v = $(i + 1) }
        printf "%.3f %d %d\n", $2 * 1000, hex(a), hex(v)
    }' "$work/trace.log" >"$work/writes"

# segment FROM TO: the data-register writes strictly between two marker bytes
segment() {
    awk -v from="$1" -v to="$2" '$2 == 0 && $3 == from { on = 1; next }
        $2 == 0 && $3 == to && on { exit } on && $2 == 0 { print }' "$work/writes"
}
check_run() { # check_run NAME FROM TO EXPECTED_VALUES
    local values gaps
    values=$(segment "$2" "$3" | awk '{ printf "%s ", $3 }')
    [ "$values" = "$4 " ]
    verdict "$1 writes $4 (trace: $values)" $?
    gaps=$(segment "$2" "$3" | awk 'NR > 1 { printf "%d ", $1 - last } { last = $1 }')
    awk -v gaps="$gaps" 'BEGIN { n = split(gaps, g, " "); if (n != 8) exit 1
        for (i = 1; i <= n; i++) if (g[i] < 200 || g[i] > 300) exit 1 }'
    verdict "$1 steps about 250 ms apart (${gaps}ms)" $?
}
only_data_register() { # only_data_register FROM TO
    awk -v from="$1" -v to="$2" '$2 == 0 && $3 == from { on = 1 } on && $2 != 0 { bad = 1 }
        $2 == 0 && $3 == to && on { exit !(bad == 0) } END { if (!on) exit 1 }' "$work/writes"
}

right="1 2 4 8 16 32 64 128 0"
left="128 64 32 16 8 4 2 1 0"
check_run "ppdev RunRight" 165 90 "$right"
check_run "ppdev RunLeft" 90 195 "$left"
only_data_register 165 195
verdict "ppdev writes no other register of the port while the driver runs" $?
check_run "io RunRight" 166 106 "$right"
check_run "io RunLeft" 106 198 "$left"
only_data_register 166 198
verdict "io writes no other register of the port" $?
check_run "the holder's RunRight, meanwhile" 150 105 "$right"

finish || { echo "The guest's console and the trace are kept in $work"; exit 1; }
