# Set-up commands for a fresh machine: `make run` and `make test`.
BUILD ?= build
RUN   ?= run
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build programa run test bench clean

# Sub-makes do not announce the folders they enter.
MAKEFLAGS += --no-print-directory

all: build

deps:
	@sh scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Builds the CMake target $(1). Only what was rebuilt (and any error) is
# shown: the per-target progress lines of an up-to-date build are left out.
define construir
	@{ cmake --build $(BUILD) --target $(1) -j $(JOBS) 2>&1; echo $$? >$(BUILD)/.build-rc; } \
	 | grep -Ev '^\[ *[0-9]+%\] (Built target|Automatic MOC)|^make\[[0-9]+\]: (Entering|Leaving) directory' || true
	@exit $$(cat $(BUILD)/.build-rc)
endef

# Everything: the program, the tests and the benchmarks.
build: configure
	$(call construir,all)

# The program and what its first start needs (the database and the
# workbook); the tests are left unbuilt.
programa: configure
	$(call construir,programa)

# The working folder gets the delivered database and workbook only when it
# has none, so a user's data is never overwritten; a database made by an
# earlier build gets the tables it lacks (with their delivered rows), the
# rest untouched.
define poner_carpeta
	@mkdir -p $(RUN)
	@if [ -f $(RUN)/kovalis.mdb ]; then $(BUILD)/kovalis-mkdb --incorporar $(RUN)/kovalis.mdb $(BUILD)/kovalis.mdb; \
	 else cp $(BUILD)/kovalis.mdb $(RUN)/kovalis.mdb; fi
	@[ -f $(RUN)/kovalis.xls ] || cp $(BUILD)/kovalis.xls $(RUN)/kovalis.xls
endef

run: programa
	$(poner_carpeta)
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ "$$QT_QPA_PLATFORM" != "offscreen" ]; then \
	  echo "No display found (DISPLAY is not set): Kovalis is a desktop program and needs one."; \
	  echo "Start it from a graphical session, or try: xvfb-run make run"; exit 1; fi
	@cd $(RUN) && ../$(BUILD)/kovalis

test: build
	$(poner_carpeta)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every benchmark program in turn (their *_autogen folders are skipped); the
# first one that fails stops the run with its status.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit $$?; fi; \
	done

clean:
	rm -rf $(BUILD)
