# Thin wrappers around the CMake presets. `make run` and `make test` set up a
# fresh machine first (scripts/setup installs only what is missing).

JOBS          ?= 2
FUZZ_SECONDS  ?= 20
DEFAULT_DIR   := build/default
RELIGION      := $(DEFAULT_DIR)/src/app/religion
SAMPLE_DISC   := $(DEFAULT_DIR)/disc
PREFIX        ?= /usr/local

.PHONY: all setup build run test test-asan bench fuzz-smoke fuzz format clean install tour soak installer messages

all: build

setup:
	@bash scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j$(JOBS)

run: build
	@$(RELIGION) --content $(SAMPLE_DISC)

# The programs, the sample disc, the menu entry, the icon and the manuals under
# PREFIX (DESTDIR, when set, is put in front, for packaging).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(DEFAULT_DIR) --prefix "$(PREFIX)"

# po/religion.pot from the texts of the sources, merged into every po/LANG.po;
# translate what is new there (the test i18n.catalogue_LANG lists it).
messages:
	@bash po/messages.sh update

# The README's pictures: a headless run through every screen of the sample disc.
# They replace docs/tour only when the whole run succeeded; past about 3 MB in
# all they are reduced to palette PNGs.
TOUR_DIR := docs/tour
tour: build
	@rm -rf $(DEFAULT_DIR)/tour
	@bash scripts/tour.sh $(RELIGION) $(DEFAULT_DIR)/tests/testbed/religion_testbed $(SAMPLE_DISC) $(DEFAULT_DIR)/tour
	@mkdir -p $(TOUR_DIR) && rm -f $(TOUR_DIR)/*.png && cp $(DEFAULT_DIR)/tour/*.png $(TOUR_DIR)/
	@if [ $$(du -sk $(TOUR_DIR) | cut -f1) -gt 3072 ]; then \
	  for f in $(TOUR_DIR)/*.png; do convert "$$f" -colors 256 "PNG8:$$f"; done; \
	  echo "tour: reduced to palette PNGs, $$(du -sh $(TOUR_DIR) | cut -f1)"; fi

# The 32-bit Windows control installer, build/mingw/installer/VTPluginInstaller.exe.
# It carries our stand-in control unless VTPLUGIN_CONTROL_MODULE names the real one
# (the configure step says which).
VTPLUGIN_CONTROL_MODULE ?=
installer: setup
	@cmake --preset mingw -DVTPLUGIN_CONTROL_MODULE="$(VTPLUGIN_CONTROL_MODULE)" >/dev/null
	@cmake --build --preset mingw -j$(JOBS)

test: build
	@ctest --preset default
	@if command -v i686-w64-mingw32-g++ >/dev/null 2>&1; then \
	  cmake --preset mingw >/dev/null && cmake --build --preset mingw -j$(JOBS) && ctest --preset mingw; \
	else echo "test: MinGW-w64 for i686 is missing, so the Windows installer was not built"; fi

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j$(JOBS)
	@ctest --preset asan

# The long monkey soak: 100,000 seeded random events on the sample disc, a
# screenshot every 10,000 in build/default/soak; then as many on a copy of the
# disc with a tenth of its content taken away (SOAK_TENTH chooses which), in
# build/default/soak_tenth. Memory is measured from the 30,000th event on, once
# the run has met every screen (the first visit fills caches for good). The
# short ones are in make test.
SOAK_EVENTS ?= 100000
SOAK_WARMUP ?= 30000
SOAK_SEED   ?= 1
SOAK_TENTH  ?= 1
soak: build
	@bash tests/soak/soak.sh $(RELIGION) $(SAMPLE_DISC) $(DEFAULT_DIR)/soak $(SOAK_EVENTS) $(SOAK_WARMUP) $(SOAK_SEED) 15 10000
	@bash tests/soak/soak.sh $(RELIGION) $(SAMPLE_DISC) $(DEFAULT_DIR)/soak_tenth $(SOAK_EVENTS) $(SOAK_WARMUP) $(SOAK_SEED) 12 10000 $(SOAK_TENTH)

# Every benchmark appends its figures to one table (see bench/bench_table.h),
# printed at the end with each aim.
BENCH_TABLE := $(DEFAULT_DIR)/bench/table.tsv
bench: build
	@rm -f $(BENCH_TABLE)
	@set -e; for b in $(DEFAULT_DIR)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; RELIGION_BENCH_TABLE=$(abspath $(BENCH_TABLE)) "$$b"; done
	@echo; printf 'measure\tfigure\taim\tmet\n' | cat - $(BENCH_TABLE) 2>/dev/null | column -t -s "$$(printf '\t')"

# Every fuzz target runs FUZZ_SECONDS seconds from its seed corpus; any crash fails.
fuzz-smoke: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS) --target fuzzers
	@bash scripts/fuzz.sh --seconds $(FUZZ_SECONDS) && echo "fuzz-smoke: no crashes"

# The long campaign: each target until FUZZ_RUNS executions or FUZZ_HOURS hours,
# FUZZ_JOBS at a time, growing its corpus in build/fuzz/campaign (kept between
# runs). An input that crashes a target lands in build/fuzz/campaign/artifacts;
# once fixed, it belongs in fuzz/regressions/<target>, which the tests replay.
FUZZ_RUNS  ?= 10000000
FUZZ_HOURS ?= 1
FUZZ_JOBS  ?= 1
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS) --target fuzzers
	@bash scripts/fuzz.sh --seconds $$(( $(FUZZ_HOURS) * 3600 )) --runs $(FUZZ_RUNS) \
	  --jobs $(FUZZ_JOBS) --work build/fuzz/campaign

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build

# The missing-file sweep: every disc file the tours of tests/sweep/tours read,
# removed, unreadable and cut to half in turn; a summary table at the end.
# SWEEP_PROGRAM=build/asan/src/app/religion sweeps the sanitized build.
SWEEP_PROGRAM ?= $(RELIGION)
.PHONY: sweep
sweep: build
	@bash scripts/sweep.sh $(SWEEP_PROGRAM) $(SAMPLE_DISC) $(DEFAULT_DIR)/sweep
