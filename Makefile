# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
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
