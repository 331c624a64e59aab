# The everyday commands. The build itself is described in CMakeLists.txt and CMakePresets.json.
#
#   make                      an optimised tree in build/
#   make test                 build and run every test (PRESET=sanitize or clang for those builds)
#   make run [P=prog.p]       build, then compile and run an example, or the program P
#   make format               lay the C++ sources out as CI expects them

PRESET ?= default
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)

BUILD_PACKAGES := g++ cmake ninja-build $(if $(filter clang,$(PRESET)),clang)
TEST_PACKAGES := libgtest-dev libgmock-dev libgmp-dev libmpfr-dev
SOURCES = $(shell git ls-files '*.cpp' '*.h' ':!:*/o_msg1.h')

# $(call build,<further packages>,<CMake options>)
define build
@cmake/need-packages $(BUILD_PACKAGES) $(1)
@cmake --preset $(PRESET) --log-level=WARNING -DKORVEX_WERROR=$(WERROR) $(2) >/dev/null
@cmake --build --preset $(PRESET)
endef

.PHONY: all test run format check-format clean

all:
	$(call build)

test:
	$(call build,$(TEST_PACKAGES),-DKORVEX_TESTS=ON)
	ctest --preset $(PRESET) -j $(JOBS)

run: all
	@cmake/run-program build $(or $(P),examples/brackets.p)

format:
	@cmake/need-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@cmake/need-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-*
