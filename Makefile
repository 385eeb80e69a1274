# Two commands on a fresh Debian 12 machine: `make run` and `make test`; `make bench` times.
.PHONY: run test bench setup build build-asan fuzz

setup:
	@tools/setup.sh

build: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan

run: build
	build/dev/src/morvane

test: build build-asan fuzz
	ctest --preset dev
	ctest --preset asan

# Each fuzz target runs for a minute from a copy of its committed corpus, which the run may
# grow in the build folder only; a crash leaves its input in build/fuzz and fails the rule.
FUZZ_TARGETS := text_to_number_fuzz refresh_screen_fuzz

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
	build/dev/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/dev/redraw_bench.json --benchmark_out_format=json >/dev/null
	bench/ratios.py build/dev/redraw_bench.json
	build/dev/bench/morvane_canvas_bench --benchmark_min_time=0.2
	bench/process_pair.py "start-up to first picture" 15 build/dev/bench/morvane_first_picture -- build/dev/bench/minimal_qt_window
	bench/process_pair.py "morvane-render writing a PNG" 15 build/dev/src/cli/morvane-render --seed 1 -o build/dev/bench.png -- build/dev/src/cli/morvane-render --help
	bench/process_pair.py "morvane-render writing a PNG at --scale 3" 15 build/dev/src/cli/morvane-render --seed 1 --scale 3 -o build/dev/bench.png -- build/dev/src/cli/morvane-render --help
	bench/process_pair.py "morvane-render writing a PNG and --samples" 15 build/dev/src/cli/morvane-render --seed 1 -o build/dev/bench.png --samples build/dev/bench.csv -- build/dev/src/cli/morvane-render --help
	bench/worksheet_pair.py "morvane-worksheet, 35 variants of one exercise" 5 build/dev/src/worksheet/morvane-worksheet build/dev/src/cli/morvane-render --kinds period --variants 35 --seed 1700000000
	bench/worksheet_pair.py "morvane-worksheet, 35 variants of all six exercises" 3 build/dev/src/worksheet/morvane-worksheet build/dev/src/cli/morvane-render --variants 35 --seed 1700000000
