# A thin wrapper over CMake: installs what is missing, configures, builds, then plays or tests.
BUILD      ?= build
SFML_MAJOR ?= 2
BUILD_TYPE ?= Release
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

SANITIZE_BUILD ?= $(BUILD)-sanitize

.PHONY: all deps configure build sanitize-build play test bench clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DENGINE_SFML_MAJOR=$(SFML_MAJOR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

play: build
	cd $(BUILD)/run && ./thump-tap-jab

# The same sources with AddressSanitizer and UndefinedBehaviorSanitizer, tested beside the normal build.
sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DENGINE_SFML_MAJOR=$(SFML_MAJOR) \
	  -DZEPHRIN_SANITIZE=ON -DZEPHRIN_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

test: build sanitize-build
	scripts/run-tests $(BUILD)
	scripts/run-tests $(SANITIZE_BUILD)

bench: build
	scripts/run-bench $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
