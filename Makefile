# The everyday commands. The build itself is described in CMakeLists.txt and CMakePresets.json.
#
#   make                      an optimised tree in build/
#   make test                 build and run every test (PRESET=sanitize or clang for those builds)
#   make run [P=prog.p]       build, then compile and run an example, or the program P
#   make install PREFIX=dir   build, then install into dir; the tree may be moved afterwards
#   make format               lay the C++ sources out as CI expects them
#   make tidy                 build with the tests, then run the checks of .clang-tidy on the C++
#   make bench                KORVEX against its peers on the same work, in build-bench/

PRESET ?= default
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)

BUILD_PACKAGES := g++ cmake ninja-build $(if $(filter clang,$(PRESET)),clang)
TEST_PACKAGES := libgtest-dev libgmock-dev libgmp-dev libmpfr-dev
BENCH_PACKAGES := libbenchmark-dev libgmp-dev libmpfr-dev libmpfi-dev libflint-arb-dev fp-compiler
BENCH_DIR := build-bench
BUILD_DIR := build$(if $(filter-out default,$(PRESET)),-$(PRESET))
SOURCES = $(shell git ls-files '*.cpp' '*.h' ':!:*/o_msg1.h')

# $(call build,<further packages>,<CMake options>)
define build
@cmake/need-packages $(BUILD_PACKAGES) $(1)
@cmake --preset $(PRESET) --log-level=WARNING -DKORVEX_WERROR=$(WERROR) $(2) >/dev/null
@cmake --build --preset $(PRESET)
endef

.PHONY: all test run install bench format check-format tidy clean

all:
	$(call build)

test:
	$(call build,$(TEST_PACKAGES),-DKORVEX_TESTS=ON)
	ctest --preset $(PRESET) -j $(JOBS)

run: all
	@cmake/run-program build $(or $(P),examples/hilbert.p)

install: all
	@test -n "$(PREFIX)" || { echo "usage: make install PREFIX=<directory>" >&2; exit 2; }
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" >/dev/null

# Optimised like the default build, in a tree of its own, so that no other build needs the peers.
bench:
	@cmake/need-packages $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@cmake -S . -B $(BENCH_DIR) -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
	  -DKORVEX_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR)
	@bench/run $(BENCH_DIR)

format:
	@cmake/need-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@cmake/need-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

# The bench sources are left out: they are compiled only in build-bench/.
tidy:
	$(call build,$(TEST_PACKAGES) clang-tidy,-DKORVEX_TESTS=ON)
	@git ls-files '*.cpp' ':!:bench/*' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null

clean:
	rm -rf build build-*
