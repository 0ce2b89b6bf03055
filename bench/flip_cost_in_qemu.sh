#!/usr/bin/env bash
# Prints the cost of one flip through ppdev and through direct port access, measured inside an
# emulated machine on the kernel's own parallel-port drivers: emulated figures, not a real PC's.
#   flip_cost_in_qemu.sh WORK_DIR KERNEL_CACHE BENCH_FLIP_COST_STATIC
set -euo pipefail

hardware=$(cd "$(dirname "$0")/../tests/port/hardware" && pwd)
work=$1
kernel=$2
program=$3
mkdir -p "$work"
"$hardware/fetch-kernel.sh" "$kernel"
cat >"$work/guest.sh" <<GUEST
echo
for port in /dev/parport0 io; do /bin/$(basename "$program") \$port; done
GUEST
"$hardware/run-guest.sh" "$kernel" "$work" "$work/guest.sh" "$program"
grep -a ' per flip' "$work/console.log" | tr -d '\r' | sed 's/^/emulated (QEMU, TCG) /'
