#!/usr/bin/env bash
# Installs the built program into scratch roots, once with `cmake --install` and once from the
# Debian package, and runs what was installed there.
#   install_test.sh BUILD_DIR VERSION
set -uo pipefail

build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../../scripts/checks.sh
. "$(dirname "$0")/../../scripts/checks.sh"

installed_program_works() { # installed_program_works ROOT
    local root=$1
    [ "$("$root/usr/bin/tavolent" --version)" = "tavolent $version" ] &&
        "$root/usr/bin/tavolent" --help | grep -q -- '--port <choice>' &&
        "$root/usr/bin/tavolent" --help | grep -q -- '--list-ports'
}

man_page_renders_cleanly() {
    local warnings
    warnings=$(groff -man -ww -z "$1" 2>&1) && [ -z "$warnings" ] &&
        man -l "$1" 2>/dev/null | grep -q 'no such device'
}

# --- cmake --install ---
root=$work/installed
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1
check "cmake --install succeeds" test $? -eq 0
check "the installed program answers --version and --help" installed_program_works "$root"
check "the desktop entry is valid" \
    desktop-file-validate "$root/usr/share/applications/tavolent.desktop"
check "the icon is installed" test -s "$root/usr/share/icons/hicolor/scalable/apps/tavolent.svg"
check "the man page renders without warnings" \
    man_page_renders_cleanly "$root/usr/share/man/man1/tavolent.1"

# --- the Debian package ---
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1
deb=$(find "$work/package" -maxdepth 1 -name 'tavolent_*.deb' | head -n 1)
check "cpack builds a .deb" test -n "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
check "the package depends on the Qt libraries it links (${depends})" \
    grep -q 'libqt6widgets6' <<<"$depends"
check "the package says what the program does" \
    bash -c "dpkg-deb -f '$deb' Description | grep -q 'parallel port'"
dpkg -x "$deb" "$work/unpacked"
check "the packaged program answers --version and --help" installed_program_works "$work/unpacked"
check "the packaged desktop entry is valid" \
    desktop-file-validate "$work/unpacked/usr/share/applications/tavolent.desktop"

finish
