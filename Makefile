# SPDX-License-Identifier: MIT
# Thin wrapper around CMake and Ninja.
BUILD      ?= build
TEST_BUILD ?= build-test
GEN        := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX     ?= /usr/local
DEMO        = $(BUILD)/demo

.PHONY: all build deps test-deps lint-deps run demo test install install-files package bench lint clean

all: build

# One line naming the Debian packages to install when something is missing, not a CMake trace:
# deps for the build, test-deps for the tests, lint-deps for the lint gate (check-deps.sh's
# argument: none, test, lint).
deps test-deps lint-deps:
	$(eval missing := $(shell sh tools/check-deps.sh $(patsubst deps,,$(@:-deps=))))
	$(if $(missing),$(error $(missing)))
	@:

# The Release build carries the hardening flags of a Debian package (dpkg-buildflags, hardening=+all).
build: deps
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DVKEDIT_TESTS=OFF -DVKEDIT_HARDEN=ON \
		-DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build $(BUILD) -j $(JOBS)

# The demo files are written only where they are missing, so changes made to them are kept;
# `make demo` writes them afresh.
run: build
	rm -rf $(DEMO).new && mkdir -p $(DEMO) $(DEMO).new
	$(BUILD)/vkdemo $(DEMO).new >/dev/null
	for f in $(DEMO).new/*; do [ -e "$(DEMO)/$${f##*/}" ] || mv "$$f" $(DEMO)/; done
	rm -rf $(DEMO).new
	cd $(DEMO) && ../vkedit

demo: build
	mkdir -p $(DEMO)
	$(BUILD)/vkdemo $(DEMO)

# `make test TEST=regex` builds as always, then runs only the tests whose names match (ctest -R);
# the fuzz smoke run belongs to the whole gate and is left out then.
TEST ?=
test: test-deps
	cmake -S . -B $(TEST_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	$(if $(TEST),,$(MAKE) --no-print-directory fuzz-smoke)
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) $(if $(TEST),-R '$(TEST)')

bench: build
	bash bench/run.sh $(BUILD)

# `make install` honours PREFIX and DESTDIR; install-files installs what is already built.
install: build
	$(MAKE) --no-print-directory install-files

install-files:
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of what `make install` installs, under /usr, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

# The lint gate (tools/lint.sh): shellcheck, mandoc, clang-tidy, cppcheck, lintian and
# hardening-check; fails on any finding. clang-tidy and cppcheck read the compile database of
# $(LINT_BUILD), configured (not built) with clang++ and every target, the fuzzers too; lintian
# and hardening-check look at the package of `make package`.
LINT_BUILD ?= build-lint
lint: lint-deps package
	cmake -S . -B $(LINT_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DVKEDIT_TESTS=ON -DVKEDIT_FUZZ=ON >/dev/null
	bash tools/lint.sh $(LINT_BUILD) $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD) $(LINT_BUILD)

# Fuzzing (clang and libFuzzer) and the long random-key soak. `make test` runs each fuzz target
# for a few seconds from the seeds alone; `make fuzz` runs them for FUZZ_SECONDS each and keeps
# the corpus it grows in $(FUZZ_BUILD)/corpus; crash files land in $(FUZZ_BUILD)/artifacts.
# FUZZ_TARGETS names the targets, each fuzz/fuzz_<name>.cpp, seeded from fuzz/corpus/<name>/ when
# it exists: every such file unless set (fuzz/CMakeLists.txt builds every one).
FUZZ_TARGETS ?= $(patsubst fuzz/fuzz_%.cpp,%,$(sort $(wildcard fuzz/fuzz_*.cpp)))
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 300
# `make fuzz` runs FUZZ_JOBS fuzzing processes per target (libFuzzer's fork mode, one corpus):
# six, or as many as the machine has processors when it has fewer.
FUZZ_JOBS    ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ "$$n" -gt 6 ] && n=6; echo $$n)
SOAK_RUNS    ?= 2000
FUZZ_FLAGS    = -timeout=30 -max_len=60001 -print_final_stats=1 \
                -artifact_prefix=$(abspath $(FUZZ_BUILD))/artifacts/
# $(call run_fuzz,target,corpus folder,seconds[,more flags])
run_fuzz = mkdir -p $(2) $(FUZZ_BUILD)/artifacts && \
	$(FUZZ_BUILD)/fuzz_$(1) $(FUZZ_FLAGS) $(4) -max_total_time=$(3) $(2) $(wildcard fuzz/corpus/$(1))

.PHONY: fuzz fuzz-build fuzz-smoke soak

# Sanitizers stay on; -O2 inlines the small accessors the editors call for every character drawn.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) $(GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g -O2" -DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=OFF -DVKEDIT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

fuzz: fuzz-build
	$(foreach t,$(FUZZ_TARGETS),\
		$(call run_fuzz,$(t),$(FUZZ_BUILD)/corpus/$(t),$(FUZZ_SECONDS),-fork=$(FUZZ_JOBS)) &&) true

fuzz-smoke: fuzz-build
	rm -rf $(FUZZ_BUILD)/smoke
	$(foreach t,$(FUZZ_TARGETS),$(call run_fuzz,$(t),$(FUZZ_BUILD)/smoke/$(t),5) &&) true

soak:
	cmake -S . -B $(TEST_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVKEDIT_SANITIZE=ON -DVKEDIT_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target unit_tests
	cd $(TEST_BUILD) && VKEDIT_SOAK_RUNS=$(SOAK_RUNS) ASAN_OPTIONS=detect_leaks=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest -R '^Soak' --output-on-failure -j $(JOBS) --timeout 7200
