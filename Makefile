# Set-up commands: each installs the Debian packages it needs when they are
# missing (apt-get as root, else through sudo), configures and builds.
#   make run            build and start pixelkiln
#   make run-dotwren    build and start dotwren
#   make test           sanitizer build with warnings as errors, then all tests
#   make bench          release build, then the benchmarks
#   make fuzz           libFuzzer on the font readers, FUZZ_SECONDS each (default 60)

PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools \
	fonts-dejavu-core
# The font exchange tests check against the real tools: a C compiler, the X11
# bitmap fonts and the converters between their forms.
TEST_PACKAGES := gcc xfonts-base xfonts-utils pcf2bdf otf2bdf
BENCH_PACKAGES := xvfb xauth xfonts-unifont pcf2bdf xfonts-utils
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

.PHONY: all deps test-deps bench-deps dev release run run-dotwren test bench fuzz clean

all: dev

deps:
	@./tools/install-packages $(PACKAGES)

test-deps:
	@./tools/install-packages $(TEST_PACKAGES)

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

run-dotwren: dev
	./build/dev/apps/dotwren/dotwren

test: deps test-deps
	cmake --preset asan
	cmake --build --preset asan -j
	QT_QPA_PLATFORM=offscreen ctest --preset asan

bench: release bench-deps
	./tools/run-benches build/release

fuzz: deps
	@./tools/install-packages $(FUZZ_PACKAGES)
	cmake -S . -B build/fuzz -G Ninja -DPK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j
	for target in fontfile bdf carray displaymodel; do \
		corpus=tests/fuzz/corpus; [ $$target = fontfile ] || corpus=tests/fuzz/corpus-$$target; \
		mkdir -p build/fuzz/corpus-$$target && \
		./build/fuzz/tests/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) \
			build/fuzz/corpus-$$target $$corpus || exit 1; \
	done

clean:
	rm -rf build
