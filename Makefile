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
	$(MAKE) --no-print-directory fuzz-smoke
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	bash bench/run.sh $(BUILD)

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD)

# Fuzzing (clang and libFuzzer) and the long random-key soak. `make test` runs each fuzz target
# for a few seconds from the seeds alone; `make fuzz` runs them for FUZZ_SECONDS each and keeps
# the corpus it grows in $(FUZZ_BUILD)/corpus; crash files land in $(FUZZ_BUILD)/artifacts.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 300
SOAK_RUNS    ?= 2000
FUZZ_FLAGS    = -timeout=30 -max_len=60001 -print_final_stats=1 -artifact_prefix=$(abspath $(FUZZ_BUILD))/artifacts/
# $(call run_fuzz,target,corpus folder,seconds)
run_fuzz = mkdir -p $(2) $(FUZZ_BUILD)/artifacts && \
	$(FUZZ_BUILD)/fuzz_$(1) $(FUZZ_FLAGS) -max_total_time=$(3) $(2) fuzz/corpus/$(1)

.PHONY: fuzz fuzz-build fuzz-smoke soak

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=OFF -DVKEDIT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_editors fuzz_console fuzz_csv_import fuzz_check_diff

fuzz: fuzz-build
	$(call run_fuzz,editors,$(FUZZ_BUILD)/corpus/editors,$(FUZZ_SECONDS))
	$(call run_fuzz,console,$(FUZZ_BUILD)/corpus/console,$(FUZZ_SECONDS))
	$(call run_fuzz,csv_import,$(FUZZ_BUILD)/corpus/csv_import,$(FUZZ_SECONDS))
	$(call run_fuzz,check_diff,$(FUZZ_BUILD)/corpus/check_diff,$(FUZZ_SECONDS))

fuzz-smoke: fuzz-build
	rm -rf $(FUZZ_BUILD)/smoke
	$(call run_fuzz,editors,$(FUZZ_BUILD)/smoke/editors,5)
	$(call run_fuzz,console,$(FUZZ_BUILD)/smoke/console,5)
	$(call run_fuzz,csv_import,$(FUZZ_BUILD)/smoke/csv_import,5)
	$(call run_fuzz,check_diff,$(FUZZ_BUILD)/smoke/check_diff,5)

soak:
	cmake -S . -B $(TEST_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target unit_tests
	cd $(TEST_BUILD) && VKEDIT_SOAK_RUNS=$(SOAK_RUNS) ASAN_OPTIONS=detect_leaks=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -R '^Soak' --output-on-failure -j $(JOBS) --timeout 7200
