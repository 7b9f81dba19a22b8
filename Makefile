# Set-up commands: each installs the Debian packages it needs when they are
# missing (apt-get as root, else through sudo), configures and builds.
#   make run            build the three programs (no tests, no benches) and start pixelkiln
#   make run-lcd        the same, and start the virtual display pixelkiln-lcd
#   make run-dotwren    the same, and start dotwren
#   make programs       build the three programs only, in build/dev/apps/
#   make test           sanitizer build with warnings as errors, then all tests
#   make bench          release build, then the benchmarks
#   make fuzz           libFuzzer on the font readers, the C source tokenizer, the import
#                       through FreeType and the display model, FUZZ_SECONDS each (default 60)
#   make package        release build under /usr, then the .deb in build/package

PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools libpng-dev zlib1g-dev \
	libfreetype-dev libfontconfig-dev fonts-dejavu-core
# The font exchange tests check against the real tools: C compilers (GCC,
# Clang, and AVR's with avr-libc for the header in flash), the X11 bitmap fonts
# and the converters between their forms; the import through FreeType against
# the same bitmap fonts as PCF and OTB, and DejaVu's outlines as otf2bdf
# renders them.
TEST_PACKAGES := gcc clang gcc-avr avr-libc binutils-avr \
	xfonts-base xfonts-terminus fonts-terminus-otb fonts-dejavu-core xfonts-utils pcf2bdf otf2bdf \
	desktop-file-utils appstream man-db libxml2-utils shared-mime-info
# The installed tree's checks use the Debian tools that judge desktop entries,
# metainfo, man pages and MIME packages (the last five).
BENCH_PACKAGES := xvfb xauth xfonts-unifont xfonts-base pcf2bdf xfonts-utils libxcb-damage0-dev
FUZZ_PACKAGES := clang libclang-rt-14-dev
# CPack's DEB generator: dpkg-shlibdeps for Depends, file to find the binaries.
PACKAGE_PACKAGES := dpkg-dev file binutils
# Where docs/ is published on the web, for the screenshots in the metainfo.
SCREENSHOT_BASE_URL ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps test-deps bench-deps package-deps dev release programs run run-lcd run-dotwren test \
	bench fuzz \
	package clean

all: dev

deps:
	@./tools/install-packages $(PACKAGES)

# LVGL's lv_font_conv comes from npm where the registry answers: Debian's
# nodejs and npm where no node and npm are there yet (another node, such as
# NodeSource's, brings its own npm and conflicts with Debian's). Without them
# that one test skips, so a failed install stops nothing.
test-deps:
	@./tools/install-packages $(TEST_PACKAGES)
	@if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then \
		./tools/install-packages nodejs npm || \
			echo "nodejs and npm could not be installed; the lv_font_conv test will skip"; \
	fi

bench-deps:
	@./tools/install-packages $(BENCH_PACKAGES)

package-deps:
	@./tools/install-packages $(PACKAGE_PACKAGES)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j

release: deps
	cmake --preset release
	cmake --build --preset release -j

# The programs and what they link, not the tests and benches: the first
# window comes after under half of the whole build.
PROGRAMS := pixelkiln pixelkiln-commands pixelkiln-editor pixelkiln-lcd dotwren

programs: deps
	cmake --preset dev
	cmake --build --preset dev -j --target $(PROGRAMS)

run: programs
	./build/dev/apps/pixelkiln/pixelkiln

run-lcd: programs
	./build/dev/apps/pixelkiln-lcd/pixelkiln-lcd

run-dotwren: programs
	./build/dev/apps/dotwren/dotwren

test: deps test-deps
	cmake --preset asan
	cmake --build --preset asan -j
	QT_QPA_PLATFORM=offscreen ctest --preset asan

bench: bench-deps release
	./tools/run-benches build/release

fuzz: deps
	@./tools/install-packages $(FUZZ_PACKAGES)
	cmake -S . -B build/fuzz -G Ninja -DPK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j
	for target in fontformats csource fontimport displaymodel; do \
		mkdir -p build/fuzz/corpus-$$target && \
		./build/fuzz/tests/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) \
			build/fuzz/corpus-$$target tests/fuzz/corpus-$$target || exit 1; \
	done

# Debian's compiler and linker flags, hardening included, as a Debian package
# is built with them.
debian-flags = $(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1))

package: deps package-deps
	cmake --preset package -DPK_SCREENSHOT_BASE_URL="$(SCREENSHOT_BASE_URL)" \
		-DCMAKE_CXX_FLAGS="$(call debian-flags,CPPFLAGS) $(call debian-flags,CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(call debian-flags,LDFLAGS)"
	cmake --build --preset package -j
	rm -f build/package/*.deb
	cpack --config build/package/CPackConfig.cmake -B build/package
	@echo "The package: $$(ls build/package/*.deb)"

clean:
	rm -rf build
