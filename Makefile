# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands on a fresh Debian 12 machine: `make run` and `make test`; `make check` is the
# quick subset while working, `make bench` times, `make package` builds the Debian package.
.PHONY: run site test test-web web-languages check bench setup setup-run setup-package setup-web setup-check program build build-check build-asan build-soft build-aarch64 fuzz package web

# `make run` installs what building and running the program need, nothing more; the other
# rules add the packaging, test, fuzz and benchmark tools.
setup-run:
	@tools/setup.sh run

setup-package:
	@tools/setup.sh package

setup-web:
	@tools/setup.sh web

setup-check:
	@tools/setup.sh check

setup:
	@tools/setup.sh all

program: setup-run
	cmake --preset release >/dev/null
	cmake --build --preset release

run: program
	build/release/src/morvane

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

# The page: the core in WebAssembly under the page's files, a static site in build/web, and the
# teacher's module with the worksheet's C libraries, built once from Debian's sources into
# build/wasm-libs. Debian's emscripten's optimiser finds its JavaScript parser through NODE_PATH.
web: setup-web
	tools/wasm_libraries.sh build/wasm-libs
	NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build --preset web

# The site as it is uploaded, every file beside its compressed copies and the hosts' settings:
# build/morvane-site.zip (and build/site, unzipped).
site: web
	NODE_PATH=/usr/share/nodejs cmake --build --preset web --target morvane_upload

# The package test installs the package on this machine and removes it: it runs alone, last.
test: build build-asan build-soft build-aarch64 fuzz package test-web
	ctest --preset dev
	ctest --preset asan
	ctest --preset soft
	ctest --preset aarch64
	NODE_PATH=/usr/share/nodejs ctest --preset web
	/usr/bin/python3 tests/package/check_package.py --deb-folder build/package --source .

# The browser edition: the built site in headless Chromium, against morvane-render's pictures;
# the practice page against morvane-worksheet's class sets, from the same build.
# The pages once more with the test catalogues of tests/texts, in build/web-languages.
web-languages: setup-web
	/usr/bin/python3 tests/texts/extra_languages_test.py --source . --write-catalogues build/wasm-languages/catalogues
	NODE_PATH=/usr/share/nodejs cmake --preset web -B build/wasm-languages -DBUILD_TESTING=OFF \
	  -DMORVANE_CATALOGUES=$(CURDIR)/build/wasm-languages/catalogues \
	  -DMORVANE_SITE_DIR=$(CURDIR)/build/web-languages >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/wasm-languages --target morvane_site

test-web: setup site web-languages
	cmake --preset dev >/dev/null
	cmake --build --preset dev --target morvane-render morvane-worksheet \
	  morvane_right_to_left_sample
	/usr/bin/python3 tests/web/run_tests.py --site build/web --upload build/site --tables build/wasm/src/web/window_tables.json \
	  --render build/dev/src/cli/morvane-render --out build/web-tests --languages-site build/web-languages

package: setup-package
	cmake --preset package >/dev/null
	cmake --build --preset package
	cpack --preset package

# The core's and the window's tests in the dev build: no soak, no real desktop, no
# sanitisers, no fuzzing, no page; it installs none of their tools.
build-check: setup-check
	cmake --preset dev >/dev/null
	cmake --build --preset dev

check: build-check
	ctest --preset check

# Each fuzz target runs for a minute from a copy of its committed corpus, which the run may
# grow in the build folder only; a crash, or an input that takes longer than the target's
# seconds (10 unless given), leaves its input in build/fuzz and fails the rule. The patterned
# pen's inputs take milliseconds however far their segments run off the picture: one that
# takes seconds is the pen stepping along them again.
FUZZ_TARGETS := text_to_number_fuzz refresh_screen_fuzz soft_extended_fuzz quick_routes_fuzz \
  patterned_pen_fuzz
FUZZ_TIMEOUT_patterned_pen_fuzz := 2

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	@for entry in $(foreach target,$(FUZZ_TARGETS),$(target):$(or $(FUZZ_TIMEOUT_$(target)),10)); do \
	  target=$${entry%%:*}; timeout=$${entry##*:}; \
	  mkdir -p build/fuzz/corpus/$$target && cp -r fuzz/corpus/$$target/. build/fuzz/corpus/$$target/ && \
	  echo "fuzz: running $$target for 60 s" && \
	  build/fuzz/fuzz/$$target -max_total_time=60 -timeout=$$timeout -artifact_prefix=build/fuzz/ \
	    build/fuzz/corpus/$$target >build/fuzz/$$target.log 2>&1 || \
	  { tail -n 60 build/fuzz/$$target.log; exit 1; }; \
	done
	@for target in $(FUZZ_TARGETS); do \
	  echo "$$target: $$(grep -o 'Done [0-9]* runs' build/fuzz/$$target.log)"; \
	done

bench: build site
	@test -x build/dev/bench/morvane_redraw_bench || \
	  { echo "bench: needs Google Benchmark (Debian's libbenchmark-dev, which tools/setup.sh installs)"; exit 1; }
	cmake --preset soft >/dev/null
	cmake --build --preset soft --target morvane_redraw_bench
	build/dev/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/dev/redraw_bench.json --benchmark_out_format=json >/dev/null
	build/soft/bench/morvane_redraw_bench --benchmark_min_time=0.5 --benchmark_out=build/soft/redraw_bench.json --benchmark_out_format=json >/dev/null
	bench/ratios.py build/dev/redraw_bench.json build/soft/redraw_bench.json
	/usr/bin/python3 bench/web_bench.py --site build/web --upload build/site --native build/dev/redraw_bench.json --soft build/soft/redraw_bench.json
	/usr/bin/python3 bench/lighthouse_bench.py --upload build/site
	build/dev/bench/morvane_canvas_bench --benchmark_min_time=0.2
	bench/process_pair.py "start-up to first picture" 15 build/dev/bench/morvane_first_picture -- build/dev/bench/minimal_qt_window
	bench/process_pair.py "morvane-render writing a PNG" 15 build/dev/src/cli/morvane-render --seed 1 -o build/dev/bench.png -- build/dev/src/cli/morvane-render --help
	bench/process_pair.py "morvane-render writing a PNG at --scale 3" 15 build/dev/src/cli/morvane-render --seed 1 --scale 3 -o build/dev/bench.png -- build/dev/src/cli/morvane-render --help
	bench/process_pair.py "morvane-render writing a PNG and --samples" 15 build/dev/src/cli/morvane-render --seed 1 -o build/dev/bench.png --samples build/dev/bench.csv -- build/dev/src/cli/morvane-render --help
	bench/worksheet_pair.py "morvane-worksheet, 35 variants of one exercise" 5 build/dev/src/worksheet/morvane-worksheet build/dev/src/cli/morvane-render --kinds period --variants 35 --seed 1700000000
	bench/worksheet_pair.py "morvane-worksheet, 35 variants of all six exercises" 3 build/dev/src/worksheet/morvane-worksheet build/dev/src/cli/morvane-render --variants 35 --seed 1700000000
	bench/process_pair.py "morvane-worksheet, a Moodle bank for 35 students and six kinds, against the PDF of the same class" 5 build/dev/src/worksheet/morvane-worksheet --variants 35 --seed 1700000000 -o build/dev/bench-bank.xml -- build/dev/src/worksheet/morvane-worksheet --variants 35 --seed 1700000000 -o build/dev/bench-set.pdf
	node bench/wasm_worksheet.mjs build/wasm/tests/wasm/morvane_teacher_node_module.js build/dev/src/worksheet/morvane-worksheet
	/usr/bin/python3 bench/teacher_page_bench.py --site build/web --worksheet build/dev/src/worksheet/morvane-worksheet
