# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Morvex 3D: `make run` plays, `make test` runs the whole suite. Both first install whatever
# Debian packages the build and the tests need and this machine lacks.

BUILD   ?= build
# A second tree with AddressSanitizer and UndefinedBehaviorSanitizer; make test runs the suite there too.
SANITIZE_BUILD ?= build-asan
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

PACKAGES := g++ make cmake pkg-config \
            qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri \
            libx11-dev libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool fonts-dejavu-core \
            desktop-file-utils appstream dpkg-dev file strace openbox \
            weston qt6-wayland libweston-10-dev dbus at-spi2-core python3-pyatspi orca
# The desktop tests (tests/desktops): GNOME Shell and KWin with their Xwayland; only the tests need them.
PACKAGES += gnome-shell mutter kwin-wayland kwin-style-breeze qtwayland5 plasma-wayland-protocols xwayland libwayland-dev

WITH_DISPLAY := tools/with-display

PREFIX  ?= /usr/local

.PHONY: all deps configure build build-sanitized run test soak soak-sanitized bench install package clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Any sanitizer report fails its test: the first error ends the process with a non-zero status.
# Leaks are checked everywhere. Mesa, Qt and the libraries under them leave some memory at exit
# (tests/lsan.supp names them); with the stacks cut to the allocating function itself, those
# names match only allocations made inside the libraries, never ones our code makes while they
# call it (an event handler runs inside Qt's loop). For deeper allocation stacks when hunting a
# fault, run the test again by hand with malloc_context_size=30. Mesa's llvmpipe draws on the
# calling thread alone: its idle worker threads made LeakSanitizer's tracer crash now and then at
# exit (docs/testing.md); the pictures are the same.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:exitcode=23:detect_leaks=1:malloc_context_size=2 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=23 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
                 LP_NUM_THREADS=0

build-sanitized: deps
	cmake -S . -B $(SANITIZE_BUILD) -DMORVEX_SANITIZE=ON -DMORVEX_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# Only the program: a player need not wait for the tests and benchmarks to build.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target morvex3d
	$(BUILD)/src/app/morvex3d

# Both trees run serially under one display. In the sanitized tree a test is run again only when
# LeakSanitizer's own tracer crashed at exit after the test passed (docs/testing.md).
test: build build-sanitized
	$(WITH_DISPLAY) sh -c 'ctest --test-dir $(BUILD) --output-on-failure && \
	  env $(SANITIZER_ENV) tools/run-sanitized-tests $(SANITIZE_BUILD)'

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
# micro-benchmarks (game core, frame), then the program's process measurements (bench/perf).
bench: build
	$(WITH_DISPLAY) sh -c 'status=0; \
	  $(MAKE) --no-print-directory -C $(BUILD) run-micro-benchmarks || status=1; \
	  $(MAKE) --no-print-directory -C $(BUILD) run-performance || status=1; \
	  exit $$status'

# Only the program is built for it: the installation holds nothing else that is built.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target morvex3d
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the program in $(BUILD), its dependencies taken from what it links.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
