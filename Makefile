# The two commands of the README: `make run` and `make test`. Each installs what is missing,
# builds, and then starts the program or runs every test.

BUILD := build
SANITIZED_BUILD := build-sanitized
JOBS := $(shell nproc)

PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev

.PHONY: run test setup build build-sanitized

run: build
	$(BUILD)/src/headless/tavolent-headless --port=sim reset toggle 0 read toggle 3 read right read

test: build build-sanitized
	ctest --test-dir $(BUILD) --output-on-failure --timeout 120 -j $(JOBS)
	ctest --test-dir $(SANITIZED_BUILD) --output-on-failure --timeout 300 -j $(JOBS)

setup:
	@scripts/install-packages $(PACKAGES)

build: setup
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

build-sanitized: setup
	@[ -f $(SANITIZED_BUILD)/build.ninja ] || \
		cmake -S . -B $(SANITIZED_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVOLENT_SANITIZE=ON
	cmake --build $(SANITIZED_BUILD) -j $(JOBS)
