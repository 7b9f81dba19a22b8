# Set-up commands: each installs the Debian packages it needs when they are
# missing (apt-get as root, else through sudo), configures and builds.
#   make run            build and start pixelkiln
#   make test           sanitizer build with warnings as errors, then all tests
#   make bench          release build, then the benchmarks

PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev fonts-dejavu-core
BENCH_PACKAGES := xvfb xauth

.PHONY: all deps bench-deps dev release run test bench clean

all: dev

deps:
	@./tools/install-packages $(PACKAGES)

bench-deps:
	@./tools/install-packages $(BENCH_PACKAGES)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j

release: deps
	cmake --preset release
	cmake --build --preset release -j

run: dev
	./build/dev/apps/pixelkiln/pixelkiln

test: deps
	cmake --preset asan
	cmake --build --preset asan -j
	QT_QPA_PLATFORM=offscreen ctest --preset asan

bench: release bench-deps
	./tools/run-benches build/release

clean:
	rm -rf build
