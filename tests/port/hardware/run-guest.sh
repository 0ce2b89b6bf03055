#!/usr/bin/env bash
# Boots Debian's kernel under QEMU on the emulated PC's parallel port at 0x378, with the parport,
# parport_pc and ppdev drivers loaded, runs GUEST_SCRIPT there with PROGRAMS in /bin, and leaves
# the guest's console in WORK_DIR/console.log and every write to the port's registers, with the
# host's time, in WORK_DIR/trace.log.
#   run-guest.sh KERNEL_CACHE WORK_DIR GUEST_SCRIPT PROGRAM...
set -euo pipefail

cache=$1
work=$2
script=$3
shift 3

root=$work/initramfs
rm -rf "$root"
mkdir -p "$root"/{bin,dev,proc,sys,tmp,modules}
cp /bin/busybox "$root/bin/busybox"
cp "$cache"/modules/*.ko "$root/modules/"
cp "$script" "$root/guest.sh"
cp "$@" "$root/bin/"
cat >"$root/init" <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
insmod /modules/parport.ko
# Without an interrupt: handing the claim from one process to another with irq 7 locks up the
# emulated kernel.
insmod /modules/parport_pc.ko io=0x378 irq=none
insmod /modules/ppdev.ko
sh /guest.sh
echo "guest: done"
poweroff -f
INIT
chmod +x "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet) >"$work/initramfs.cpio"

# KVM is there but hangs here, so emulate; a locked guest cannot time itself out.
timeout 180 qemu-system-x86_64 -accel tcg -m 256M -nographic -no-reboot \
    -kernel "$cache/vmlinuz" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 quiet panic=-1" \
    -trace parallel_ioport_write -D "$work/trace.log" -msg timestamp=on \
    </dev/null >"$work/console.log" 2>&1
