# Kestrune: one Makefile does all set-up on a fresh Debian 12 machine.
#   make run    install what is missing, build, generate the data, start the program
#   make test   the same set-up, then every test headless
#   make bench  the same set-up, then the benchmarks
#   make install   build, then install under PREFIX (default /usr/local), staged in DESTDIR if given
#   make package   build, then build/kestrune_<version>_<arch>.deb, checked by lintian

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
DESTDIR ?=
# Extra cmake options, e.g. CMAKE_ARGS=-DKESTRUNE_WERROR=ON (given, they are
# applied to an existing build folder too).
CMAKE_ARGS ?=

# Debian packages the build, the tests and the data generation need.
DEB_PACKAGES := cmake g++ make pkg-config \
	qt6-base-dev qt6-base-dev-tools libgl-dev \
	libsqlcipher-dev sqlcipher \
	libbenchmark-dev \
	fonts-dejavu-core fonts-dejavu-extra fonts-liberation \
	xvfb xauth
# The reading journal: Qt's SQLite driver, the card chart, PDF pages rendered in its tests.
DEB_PACKAGES += libqt6sql6-sqlite
DEB_PACKAGES += qt6-charts-dev libqt6opengl6-dev
DEB_PACKAGES += poppler-utils
# Installing and packaging: the desktop entry and metadata checks, dpkg-shlibdeps, lintian.
DEB_PACKAGES += desktop-file-utils appstream dpkg-dev lintian

.PHONY: all deps configure build run test bench install package clean

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Kestrune needs these Debian packages, which are not installed:$$missing"; \
	    echo "Install them as root:  apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ] || [ -n "$(CMAKE_ARGS)" ]; then \
	  cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: starting under xvfb-run (screenshots: see README)"; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/bin/kestrune; \
	else \
	  $(BUILD_DIR)/bin/kestrune; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/kestrune-bench

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# lintian fails on errors and prints its warnings and notes.
package: build
	cd $(BUILD_DIR) && cpack -G DEB
	lintian $(BUILD_DIR)/kestrune_*.deb

clean:
	rm -rf $(BUILD_DIR)
