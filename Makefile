# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Morvex 3D: `make run` plays, `make test` runs the whole suite, `make package` builds the Debian
# package. Each first installs the Debian packages it needs and this machine lacks: `make run` and
# `make install` only what building and playing needs, `make package` the packaging tools too,
# `make test` the test tools as well.

BUILD   ?= build
# A second tree with AddressSanitizer and UndefinedBehaviorSanitizer; make test runs the suite there too.
SANITIZE_BUILD ?= build-asan
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

# What each target needs is installed first where it is missing, and nothing is done where all of
# it is there (tools/install-missing). What building the game needs is debian/control's
# Build-Depends; what only the tests and the benchmarks use is listed here, once. Each entry is a
# Debian dependency, so a name that differs between releases is written as alternatives.
TEST_PACKAGES := pkg-config, libbenchmark-dev, libglu1-mesa-dev, reuse, file, blhc, \
                 weston, qt6-wayland, libweston-14-dev | libweston-10-dev, \
                 at-spi2-core, python3-pyatspi, orca, \
                 gnome-shell, mutter, kwin-wayland, kwin-style-breeze, qtwayland5, plasma-wayland-protocols, \
                 xwayland, libwayland-dev, locales
INSTALL_MISSING := tools/install-missing

WITH_DISPLAY := tools/with-display

PREFIX  ?= /usr/local

.PHONY: all deps deps-run deps-package configure configure-run build build-sanitized run test test-locale soak soak-sanitized bench \
        install package reproducible release-test release-package qa clean

all: build

deps:
	@$(INSTALL_MISSING) test "$(TEST_PACKAGES)"

deps-run:
	@$(INSTALL_MISSING) run

deps-package:
	@$(INSTALL_MISSING) package

# The whole tree: the program, the tests and the benchmarks.
configure: deps
	cmake -S . -B $(BUILD) -DMORVEX_TESTS=ON -DMORVEX_BENCH=ON $(CMAKE_FLAGS)

# For the program alone: a new tree leaves the tests and benchmarks out, so that their tools need
# not be installed; a tree that has them keeps them.
configure-run: deps-run
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DMORVEX_TESTS=OFF -DMORVEX_BENCH=OFF) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The sanitized tree's settings, written here alone (make test, make soak-sanitized; by hand, copy
# them). Any report fails its test: the first error ends the process with status 23. Leaks are
# checked everywhere; tests/lsan.supp names what Mesa, Qt and the libraries under them leave at
# exit, and with the stacks cut to the allocating function those names match only allocations
# made inside the libraries, never ones our code makes while they call it (an event handler runs
# inside Qt's loop); for deeper stacks when hunting a fault, run the test by hand with
# malloc_context_size=30. intercept_tls_get_addr=0: GCC 12's runtime misreads a thread-local
# block that malloc places 16 bytes into a page as a huge range, and the leak check's tracer
# crashes on it; what only such a block points to is still found
# (tests/sanitizer/LeakCheckTest.cpp). LP_NUM_THREADS=0: llvmpipe draws on the calling thread, so
# no worker threads are left for the leak check to scan; the pictures are the same. The tests
# that start Qt wait at the leak check for Qt's last thread to end
# (tests/support/LeakCheckAfterTheLastThread.cpp).
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:exitcode=23:detect_leaks=1:malloc_context_size=2 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=23 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0 \
                 LP_NUM_THREADS=0

# The tests on GNOME Shell and KWin run in the first tree only, which keeps their time down: the
# program's code they drive is what the sanitized window tests drive on X11 and on weston.
build-sanitized: deps
	cmake -S . -B $(SANITIZE_BUILD) -DMORVEX_SANITIZE=ON -DMORVEX_BENCH=OFF -DMORVEX_DESKTOP_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# Only the program: a player need not wait for the tests and benchmarks to build.
run: configure-run
	cmake --build $(BUILD) -j $(JOBS) --target morvex3d
	$(BUILD)/src/app/morvex3d

# Both trees run serially under one display, the second also when the first fails; any failure in
# either fails.
test: build build-sanitized
	$(WITH_DISPLAY) sh -c 'status=0; \
	  ctest --test-dir $(BUILD) --output-on-failure || status=1; \
	  env $(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure || status=1; \
	  exit $$status'

# The first tree's suite once more as a French-speaking player's desktop runs it: a Swiss French
# system whose desktop lists French, then German (TEST_LOCALE, TEST_LANGUAGES), the locale
# generated where the machine lacks it. Every test that reads the game's words names their
# language itself, so the runner's locale changes nothing.
TEST_LOCALE ?= fr_CH.UTF-8
TEST_LANGUAGES ?= fr:de
test-locale: build
	@tools/make-locale $(TEST_LOCALE)
	$(WITH_DISPLAY) env -u LC_ALL -u LC_MESSAGES LANG=$(TEST_LOCALE) LANGUAGE=$(TEST_LANGUAGES) \
	  ctest --test-dir $(BUILD) --output-on-failure

# The exerciser for a million events (MORVEX_EXERCISE_EVENTS sets it), printing its progress and
# memory; it fails if the resident memory grows after the warm-up. Not part of make test.
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target app_exerciser_tests
	$(WITH_DISPLAY) env MORVEX_SOAK=1 $(BUILD)/tests/app/app_exerciser_tests

# The same in the sanitized tree, 100 000 events by default, the memory not checked.
soak-sanitized: build-sanitized
	$(WITH_DISPLAY) env $(SANITIZER_ENV) MORVEX_SOAK=1 MORVEX_EXERCISE_EVENTS=$${MORVEX_EXERCISE_EVENTS:-100000} \
	  $(SANITIZE_BUILD)/tests/app/app_exerciser_tests

# Two parts under their own headings, and the second runs even when the first fails: the
# micro-benchmarks (game core, tournament, frame), then the program's process measurements (bench/perf).
bench: build
	$(WITH_DISPLAY) sh -c 'status=0; \
	  $(MAKE) --no-print-directory -C $(BUILD) run-micro-benchmarks || status=1; \
	  $(MAKE) --no-print-directory -C $(BUILD) run-performance || status=1; \
	  exit $$status'

# Only the program is built for it: the installation holds nothing else that is built. The
# program is stripped; DESTDIR is honoured. The layout is the Debian package's (games/, man6, doc).
install: configure-run
	cmake --build $(BUILD) -j $(JOBS) --target morvex3d
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian package (debian/) in $(BUILD)/package, built by dpkg-buildpackage from a copy of this
# tree without its tests (dpkg-buildpackage -us -uc -b in a checkout runs them), then lintian.
package: deps-package
	DEB_BUILD_OPTIONS="nocheck $(DEB_BUILD_OPTIONS)" DEB_BUILD_PROFILES=nocheck tools/build-package $(BUILD)/package
	lintian --fail-on error,warning $(BUILD)/package/morvex3d_*.changes

# Two package builds from two clones of HEAD at different paths, a minute apart, with different
# umask, locale and time zone, the second with its tests and in French as the reproducible-builds
# network builds it: their .deb files must be the same to the bit.
reproducible:
	@$(INSTALL_MISSING) test
	@tools/make-locale fr_CH.UTF-8
	tools/check-reproducible $(BUILD)/reproducible

# The README's test command as a new user on a fresh minimal Debian RELEASE (bookworm, trixie),
# in a chroot made from nothing with namespaces of its own; and the package alone built there as a
# distribution builds it (for sid, which moves daily). Both run as root, through sudo when not.
RELEASE ?= trixie
release-test:
	@$(INSTALL_MISSING) only mmdebstrap
	tools/release-test $(RELEASE) test

release-package:
	@$(INSTALL_MISSING) only mmdebstrap
	tools/release-test $(RELEASE) package

# Debian's QA tools on the package, on a fresh minimal RELEASE as in release-test: blhc on the
# build's log, piuparts (install, remove, purge) and reprotest (two builds under its variations,
# the .deb files compared); its builds on JOBS cores.
qa:
	@$(INSTALL_MISSING) only mmdebstrap
	JOBS=$(JOBS) tools/release-test $(RELEASE) qa

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
