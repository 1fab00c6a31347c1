# Morvex 3D: `make run` plays, `make test` runs the whole suite. Both first install whatever
# Debian packages the build and the tests need and this machine lacks.

BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

PACKAGES := g++ make cmake pkg-config \
            qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri \
            libx11-dev libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool fonts-dejavu-core

WITH_DISPLAY := tools/with-display

.PHONY: all deps configure build run test bench clean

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

run: build
	$(BUILD)/src/app/morvex3d

test: build
	$(WITH_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure

bench: build
	$(WITH_DISPLAY) $(MAKE) --no-print-directory -C $(BUILD) run-benchmarks

clean:
	rm -rf $(BUILD)
