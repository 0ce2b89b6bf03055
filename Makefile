# The two commands of the README: `make run` and `make test`. Each installs what is missing,
# builds, and then starts the program or runs every test.

BUILD := build
SANITIZED_BUILD := build-sanitized
JOBS := $(shell nproc)

# To build; for the window's end-to-end test, an X server, a window manager that honours the
# window's hints (it needs a session bus), a keyboard driver, xprop and a screenshot tool; to
# build the Debian package (dpkg-shlibdeps needs file) and check what it installs; to boot the
# kernel's parallel-port drivers in an emulated PC.
PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev qt6-base-dev fonts-dejavu-core \
	xvfb xfwm4 dbus-daemon xdotool x11-utils imagemagick \
	dpkg-dev file desktop-file-utils groff-base man-db \
	qemu-system-x86 busybox-static cpio

# For the Windows form: a cross compiler, GoogleTest's sources, and Wine to run what it builds,
# 32-bit like the Inpout32.dll that users have.
WINDOWS_BUILD := build-windows
WINDOWS_PACKAGES := g++-mingw-w64-i686 googletest wine wine64 wine32:i386

.PHONY: run test test-windows bench package setup setup-windows build build-sanitized

run: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tavolent
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "There is no display to show the window on (DISPLAY is not set)." >&2; \
		echo "On a machine without one, run it under a virtual X server: xvfb-run make run" >&2; \
		exit 1; \
	fi
	$(BUILD)/src/ui/tavolent

test: build build-sanitized
	ctest --test-dir $(BUILD) --output-on-failure --timeout 120 -j $(JOBS)
	ctest --test-dir $(SANITIZED_BUILD) --output-on-failure --timeout 300 -j $(JOBS)

# The port routines and the LED logic cross-built for Windows, run under Wine against a stand-in
# Inpout32.dll of our own.
test-windows: setup-windows $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	scripts/with-wine $(CURDIR)/$(WINDOWS_BUILD)/wine \
		ctest --test-dir $(WINDOWS_BUILD) --output-on-failure --timeout 120 -j $(JOBS)

setup-windows:
	@scripts/install-packages cmake ninja-build $(WINDOWS_PACKAGES)

$(WINDOWS_BUILD)/build.ninja: | setup-windows
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
		-DTAVOLENT_WINDOW=OFF

# Figures, not pass or fail: the running lights' step timing, the window's start-up cost, and
# what a flip costs on the kernel's parallel-port drivers in an emulated machine.
bench: build
	$(BUILD)/bench/bench_step_timing
	scripts/with-x-session bench/startup.sh $(BUILD)
	bench/flip_cost_in_qemu.sh $(BUILD)/bench/qemu $(BUILD)/kernel $(BUILD)/bench/bench_flip_cost

# Leaves the Debian package in the build tree.
package: build
	cmake --build $(BUILD) --target package

setup:
	@scripts/install-packages $(PACKAGES)

# Once configured, ninja configures again by itself when a CMakeLists.txt changes.
$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(SANITIZED_BUILD)/build.ninja: | setup
	cmake -S . -B $(SANITIZED_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVOLENT_SANITIZE=ON

build-sanitized: setup $(SANITIZED_BUILD)/build.ninja
	cmake --build $(SANITIZED_BUILD) -j $(JOBS)
