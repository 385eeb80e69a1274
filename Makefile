# Two commands on a fresh Debian 12 machine: `make run` and `make test`; `make bench` times.
.PHONY: run test bench setup build build-asan build-soft build-aarch64 fuzz

setup:
	@tools/setup.sh

build: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan

# The extended arithmetic in software on this machine, where the x87 checks it.
build-soft: setup
	cmake --preset soft >/dev/null
	cmake --build --preset soft

# arm64: cross-built, its tests run under qemu.
build-aarch64: setup
	cmake --preset aarch64 >/dev/null
	cmake --build --preset aarch64

run: build
	build/dev/src/morvane

test: build build-asan build-soft build-aarch64 fuzz
	ctest --preset dev
	ctest --preset asan
	ctest --preset soft
	ctest --preset aarch64

# Each fuzz target runs for a minute from a copy of its committed corpus, which the run may
# grow in the build folder only; a crash leaves its input in build/fuzz and fails the rule.
FUZZ_TARGETS := text_to_number_fuzz refresh_screen_fuzz soft_extended_fuzz

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target && cp -r fuzz/corpus/$$target/. build/fuzz/corpus/$$target/ && \
	  echo "fuzz: running $$target for 60 s" && \
	  build/fuzz/fuzz/$$target -max_total_time=60 -timeout=10 -artifact_prefix=build/fuzz/ \
	    build/fuzz/corpus/$$target >build/fuzz/$$target.log 2>&1 || \
	  { tail -n 60 build/fuzz/$$target.log; exit 1; }; \
	done
	@for target in $(FUZZ_TARGETS); do \
	  echo "$$target: $$(grep -o 'Done [0-9]* runs' build/fuzz/$$target.log)"; \
	done

bench: build
	cmake --preset soft >/dev/null
	cmake --build --preset soft --target morvane_redraw_bench
	build/dev/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/dev/redraw_bench.json --benchmark_out_format=json >/dev/null
	build/soft/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/soft/redraw_bench.json --benchmark_out_format=json >/dev/null
	bench/ratios.py build/dev/redraw_bench.json build/soft/redraw_bench.json
	build/dev/bench/morvane_canvas_bench --benchmark_min_time=0.2
	bench/process_pair.py "start-up to first picture" 15 build/dev/bench/morvane_first_picture -- build/dev/bench/minimal_qt_window
	bench/process_pair.py "morvane-render writing a PNG" 15 build/dev/src/cli/morvane-render --seed 1 -o build/dev/bench.png -- build/dev/src/cli/morvane-render --help
