#!/usr/bin/env bash
# Brings Debian's current kernel and its parallel-port modules into CACHE_DIR, downloading the
# kernel package only once: CACHE_DIR/vmlinuz and CACHE_DIR/modules/{parport,parport_pc,ppdev}.ko.
#   fetch-kernel.sh CACHE_DIR
set -euo pipefail

cache=$1
mkdir -p "$cache"
cd "$cache"
if [ -s vmlinuz ] && [ -s modules/ppdev.ko ]; then
    exit 0
fi

package_name() { apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-/ { print $2; exit }'; }
name=$(package_name)
if [ -z "$name" ] && [ "$(id -u)" -eq 0 ]; then
    apt-get update >/dev/null # the package lists may be empty on a new machine
    name=$(package_name)
fi
if [ -z "$name" ]; then
    echo "fetch-kernel: cannot tell which kernel package linux-image-amd64 stands for" >&2
    exit 1
fi
if ! ls "$name"_*.deb >/dev/null 2>&1; then
    apt-get download "$name" 2>&1 | grep -v -e '^Get:' -e '^Fetched' -e 'unsandboxed' >&2 || true
fi
deb=$(ls "$name"_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    echo "fetch-kernel: could not download $name" >&2
    exit 1
fi

rm -rf extracted modules
mkdir extracted modules
dpkg-deb --fsys-tarfile "$deb" | tar -x -C extracted --wildcards './boot/vmlinuz-*' \
    '*/kernel/drivers/parport/parport.ko' '*/kernel/drivers/parport/parport_pc.ko' \
    '*/kernel/drivers/char/ppdev.ko'
for module in parport parport_pc ppdev; do
    find extracted -name "$module.ko" -exec mv {} modules/ \;
done
mv extracted/boot/vmlinuz-* vmlinuz
rm -rf extracted
