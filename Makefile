# The front door. Every target installs the packages that it lacks.

JOBS   ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR ?= $(if $(CI),ON,OFF)
SOURCES = $(shell find QORBm2 host interfaces examples tests bench -name '*.h' -o -name '*.cpp')

configure = @tools/require-packages && cmake --preset $(1) -DQORBM2_WARNINGS_AS_ERRORS=$(WERROR) --log-level=WARNING >/dev/null
build     = @cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))
run_tests = @ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all demo test check bench format install clean

all:
	$(call configure,release)
	@ln -sf build/release/compile_commands.json .
	$(call build,release)

demo:
	$(call configure,release)
	$(call build,release,04_cell)
	@build/release/bin/04_cell

test: all
	$(call run_tests,release)

check:
	$(call configure,sanitize)
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,sanitize)
	$(call run_tests,sanitize)

bench:
	$(call configure,release)
	$(call build,release,benchmarks)
	@build/release/bin/benchmarks --benchmark_out=build/bench.json --benchmark_out_format=json

format:
	@tools/require-packages
	@clang-format -i $(SOURCES)

install: all
	@cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build compile_commands.json
