# Two commands on a fresh Debian 12 machine: `make run` and `make test`; `make bench` times.
.PHONY: run test bench setup build build-asan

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

test: build build-asan
	ctest --preset dev
	ctest --preset asan

bench: build
	build/dev/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/dev/redraw_bench.json --benchmark_out_format=json >/dev/null
	bench/ratios.py build/dev/redraw_bench.json
	build/dev/bench/morvane_canvas_bench --benchmark_min_time=0.2
	bench/startup/startup_bench.py build/dev/bench/morvane_first_picture build/dev/bench/minimal_qt_window 15
