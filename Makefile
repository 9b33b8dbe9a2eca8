# A thin wrapper over CMake: installs what is missing, configures, builds, then plays or tests.
BUILD      ?= build
SFML_MAJOR ?= 2
BUILD_TYPE ?= Release
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# make test turns every compiler warning into an error, in all three builds.
WARNINGS_AS_ERRORS ?= OFF

SANITIZE_BUILD ?= $(BUILD)-sanitize
FUZZ_BUILD     ?= $(BUILD)-fuzz
FUZZ_SECONDS   ?= 60

.PHONY: all deps configure build sanitize-build fuzz-build format-check play package test bench docs clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DENGINE_SFML_MAJOR=$(SFML_MAJOR) \
	  -DZEPHRIN_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

play: build
	cd $(BUILD)/run && ./thump-tap-jab

# The Debian package thump-tap-jab_<version>_<arch>.deb, made by CPack and put here.
package: build
	rm -rf $(BUILD)/package
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package
	cp $(BUILD)/package/thump-tap-jab_*.deb .

# The same sources with AddressSanitizer and UndefinedBehaviorSanitizer, tested beside the normal build.
sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DENGINE_SFML_MAJOR=$(SFML_MAJOR) \
	  -DZEPHRIN_SANITIZE=ON -DZEPHRIN_BUILD_BENCH=OFF -DZEPHRIN_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

# The libFuzzer targets of tests/fuzz, built with clang; scripts/run-fuzz runs them.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DENGINE_SFML_MAJOR=$(SFML_MAJOR) \
	  -DZEPHRIN_FUZZ=ON -DZEPHRIN_BUILD_BENCH=OFF -DZEPHRIN_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j$(JOBS)

# Formatting is checked first: it takes a second and names the files to mend.
format-check: deps
	scripts/check-format

# A target-specific value reaches the prerequisites too: the three builds it configures.
test: WARNINGS_AS_ERRORS = ON
test: format-check build sanitize-build fuzz-build
	scripts/run-tests $(BUILD)
	scripts/run-tests $(SANITIZE_BUILD)
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The engine's HTML reference, from its public headers and docs/engine.md, into $(BUILD)/docs/html.
docs: configure
	cmake --build $(BUILD) --target docs

bench: build
	scripts/run-bench $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
