# The front door. Every target installs the packages that it lacks.

JOBS   ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR ?= $(if $(CI),ON,OFF)
SOURCES = $(shell find QORBm2 host interfaces examples tests bench fuzz -name '*.h' -o -name '*.cpp')
# Each fuzz target runs this long, in seconds, from its seed corpus in fuzz/corpus and what earlier runs found.
FUZZ_SECONDS ?= 600
FUZZERS ?= ExpressionFuzzer ArrayDefinitionFuzzer GroupDefinitionFuzzer LateTypeCatalogFuzzer LegacyCatalogFuzzer \
           ModelLoaderFuzzer
WINDOWS_NEEDS = g++-mingw-w64-x86-64-posix=x86_64-w64-mingw32-g++-posix wine64=/usr/lib/wine/wine64 \
                libgtest-dev=/usr/src/googletest/CMakeLists.txt
FUZZ_NEEDS = clang-16=clang++-16 libclang-rt-16-dev=/usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-x86_64.a

configure = @tools/require-packages $(2) && cmake --preset $(1) -DQORBM2_WARNINGS_AS_ERRORS=$(WERROR) --log-level=WARNING >/dev/null
build     = @cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))
run_tests = @ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all demo test check windows bench fuzz format install clean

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
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --no-tests=error

# The Windows x64 libraries, tests and examples, built by the cross compiler; the tests run under Wine, with one Wine
# server for the whole run. Wine now and then fails to start a program on a busy machine (it ends at once, having
# printed nothing): a test that fails is run once more.
windows:
	$(call configure,windows,$(WINDOWS_NEEDS))
	$(call build,windows)
	@tools/wine-session build/windows/wine ctest --test-dir build/windows -j $(JOBS) --output-on-failure --no-tests=error \
	  --repeat until-pass:2

bench:
	$(call configure,release)
	$(call build,release,benchmarks)
	@build/release/bin/benchmarks --benchmark_out=build/bench.json --benchmark_out_format=json

# A finding stops the run; its input is kept in build/fuzz/runs/<target>/ and replays with the target's binary.
fuzz:
	$(call configure,fuzz,$(FUZZ_NEEDS))
	$(call build,fuzz,fuzzers)
	@for fuzzer in $(FUZZERS); do \
	  mkdir -p build/fuzz/runs/$$fuzzer && echo "Fuzzing $$fuzzer for $(FUZZ_SECONDS) s" && \
	  build/fuzz/bin/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/runs/$$fuzzer/ build/fuzz/runs/$$fuzzer fuzz/corpus/$$fuzzer \
	    > build/fuzz/runs/$$fuzzer.log 2>&1 || { tail -40 build/fuzz/runs/$$fuzzer.log; exit 1; }; \
	  grep -h "^stat::number_of_executed_units" build/fuzz/runs/$$fuzzer.log; \
	done

format:
	@tools/require-packages
	@clang-format -i $(SOURCES)

install: all
	@cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build compile_commands.json
