# Thin wrapper around CMake and Ninja.
BUILD      ?= build
TEST_BUILD ?= build-test
GEN        := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test install bench clean

all: build

build:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DVKEDIT_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	mkdir -p $(BUILD)/demo
	$(BUILD)/vkdemo $(BUILD)/demo
	cd $(BUILD)/demo && ../vkedit

test:
	cmake -S . -B $(TEST_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/vkbench

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
