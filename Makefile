# Everyday tasks. `make run` and `make test` install what they need on Debian, configure and build.
JOBS ?= $(shell nproc)
ARGS ?=
ROUNDS ?= 100
BUILD ?= build
TEST_BUILD ?= build-asan
# What a build needs, by the names of Debian (and Ubuntu), Fedora and Arch. `make deps` installs the
# Debian ones with apt-get; elsewhere it prints the list for the system's package manager.
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libvorbis-dev \
           libpugixml-dev libglm-dev nlohmann-json3-dev libcli11-dev \
           libgtest-dev libgmock-dev googletest libbenchmark-dev zlib1g-dev gnuplot-nox help2man
FEDORA_PACKAGES = cmake gcc-c++ make pkgconf-pkg-config SDL2-devel SDL2_ttf-devel SDL2_image-devel \
           libvorbis-devel pugixml-devel glm-devel json-devel cli11-devel gtest-devel gmock-devel \
           google-benchmark-devel zlib-devel gnuplot help2man
ARCH_PACKAGES = cmake gcc make pkgconf sdl2 sdl2_ttf sdl2_image libvorbis pugixml glm nlohmann-json cli11 \
           gtest benchmark zlib gnuplot help2man
# The validators `make package-check` runs on the package (Debian names).
CHECK_PACKAGES = lintian desktop-file-utils appstream

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = StoryXmlFuzz:story_xml StoryTemplateFuzz:story_template PrefsFuzz:prefs SettingsFuzz:settings \
               CommandLineFuzz:command_line RecordingFuzz:recording WavFuzz:wav

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: deps build run test bench killtest fuzz werror format clean

deps:
	@$(MAKE) --no-print-directory apt-install APT_WANT="$(PACKAGES)"

# Installs the Debian packages in APT_WANT that are missing; without apt-get, says what to install.
.PHONY: apt-install
apt-install:
	@if ! command -v apt-get >/dev/null 2>&1; then \
	  if command -v dnf >/dev/null 2>&1; then echo "install with dnf: $(FEDORA_PACKAGES)"; \
	  elif command -v pacman >/dev/null 2>&1; then echo "install with pacman: $(ARCH_PACKAGES)"; \
	  else echo "no apt-get here: install these, by their Debian names (README.md gives Fedora's and Arch's):"; \
	    echo "  $(APT_WANT)"; fi; \
	  echo "(make deps installs nothing itself without apt-get)"; exit 0; fi; \
	missing=$$(for p in $(APT_WANT); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q $$missing; \
	fi

# Only what playing needs: the game and nothing else (benchmarks and tests have their own rules).
build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target fingertip

run: build
	./scripts/run.sh $(BUILD)/bin/fingertip $(ARGS)

test: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release -DFT_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# Kills a preference-store writer ROUNDS times during its saves and checks every store it leaves.
killtest: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target killtest killtest_writer
	$(BUILD)/bin/killtest --rounds $(ROUNDS)

# The monkey on each game under the sanitizers for about MINUTES wall minutes (MINUTES times
# SOAK_RATE game seconds: the sanitizer build plays about 18,000 game seconds a wall minute here).
# Fails on a broken invariant (the run's recording is kept in $(TEST_BUILD)/soak/<game>) or on any
# sanitizer report.
MINUTES ?= 1
SOAK_RATE ?= 18000
SOAK_SEED ?= 1
.PHONY: soak
soak: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS) --target fingertip
	@seconds=$$(awk 'BEGIN { printf "%d", $(MINUTES) * $(SOAK_RATE) }'); \
	for game in knife investigation; do dir=$(TEST_BUILD)/soak/$$game; rm -rf $$dir; mkdir -p $$dir; \
	  echo "== monkey on $$game: $$seconds s of game time, seed $(SOAK_SEED)"; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 $(TEST_BUILD)/bin/fingertip --headless --monkey --game $$game \
	    --seconds $$seconds --seed $(SOAK_SEED) --data-dir $$dir > $$dir/line.json 2> $$dir/log.txt; rc=$$?; \
	  cat $$dir/line.json; \
	  if grep -qE "Sanitizer|runtime error" $$dir/log.txt; then \
	    grep -E -A30 "Sanitizer|runtime error" $$dir/log.txt | head -80; echo "soak: a sanitizer report on $$game"; exit 1; fi; \
	  if [ $$rc -ne 0 ]; then grep -E "invariant|monkey:" $$dir/log.txt | tail -20; \
	    echo "soak: the monkey on $$game ended with exit code $$rc (log: $$dir/log.txt)"; exit 1; fi; done

# Warnings as errors where the sanitizer build does not look: gcc's optimised build of the program
# (its flow analysis warns only with optimisation) in $(BUILD), which keeps FT_WERROR on, and clang
# on the whole tree, tests and benchmarks included, in $(CLANG_BUILD).
CLANG_BUILD ?= build-clang
werror: deps
	@command -v clang++ >/dev/null || { if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q clang; }
	cmake --preset release -DFT_WERROR=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFT_WERROR=ON >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS from its seed corpus (copied, so the tree stays as it is).
fuzz: deps
	@command -v clang++ >/dev/null || { if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q clang; }
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
	  -DFT_FUZZ=ON -DFT_TESTS=OFF -DFT_BENCH=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(foreach t,$(FUZZ_TARGETS),fuzz_$(firstword $(subst :, ,$(t))))
	@for t in $(FUZZ_TARGETS); do name=$${t%%:*}; seeds=$${t##*:}; work=$(FUZZ_BUILD)/corpus/$$seeds; \
	  mkdir -p $$work && cp -n fuzz/corpus/$$seeds/* $$work/ 2>/dev/null; \
	  echo "== fuzz_$$name ($(FUZZ_SECONDS) s)"; \
	  $(FUZZ_BUILD)/bin/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -max_len=65536 \
	    $$work > $(FUZZ_BUILD)/fuzz_$$name.log 2>&1 || { tail -40 $(FUZZ_BUILD)/fuzz_$$name.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units|cov:" $(FUZZ_BUILD)/fuzz_$$name.log | tail -2; done

.PHONY: install uninstall package package-check
# The program, its resources, manual page, menu entry, metadata and icons under PREFIX (DESTDIR is put
# in front). The program goes to PREFIX/games, as Debian's games do.
install: build
	cmake --build --preset release -j $(JOBS) --target fingertip_packaging
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# Removes every file the last `make install` put down (listed in $(BUILD)/install_manifest.txt).
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/Uninstall.cmake

# A Debian package of the same files, installed to /usr: $(BUILD)/fingertip_<version>_<arch>.deb.
package: build
	cmake --build --preset release -j $(JOBS) --target fingertip_packaging
	cd $(BUILD) && cpack -G DEB

# The package through Debian's validators: lintian (no error allowed; the warnings kept are listed in
# packaging/lintian-kept), desktop-file-validate and appstreamcli on the files inside it.
package-check: package
	@command -v apt-get >/dev/null || { echo "make package-check runs Debian's validators: run it on Debian or Ubuntu"; exit 1; }
	@$(MAKE) --no-print-directory apt-install APT_WANT="$(CHECK_PACKAGES)"
	./packaging/check.sh $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)

# The browser build: a static site in $(WEB_BUILD)/ (index.html, index.js, index.wasm, index.data).
# The libraries are built once per machine from Debian's sources (scripts/web-libs.sh).
WEB_BUILD ?= build-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000
WEB_JOBS ?= $(JOBS)
export NODE_PATH ?= /usr/share/nodejs
.PHONY: web web-run web-test web-deps web-bench
# emscripten and python3 build and serve the page; scripts/web-libs.sh unpacks Debian's source
# packages (dpkg-source from dpkg-dev, xz-utils) checked against Debian's archive keys.
WEB_PACKAGES = emscripten python3 dpkg-dev xz-utils debian-archive-keyring
web-deps: deps
	@missing=$$(for p in $(WEB_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done; \
	  command -v node >/dev/null || echo nodejs; command -v npm >/dev/null || echo npm); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q $$missing; \
	fi

web: web-deps
	@prefix=$$(env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER JOBS=$(WEB_JOBS) scripts/web-libs.sh) && \
	env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release -DFT_WEB_PREFIX="$$prefix" \
	  -DFT_WEB_SITE="$(abspath $(WEB_BUILD))" >/dev/null
	cmake --build $(WEB_BUILD)/cmake -j $(WEB_JOBS)
	@ls -l $(WEB_BUILD)/index.html $(WEB_BUILD)/index.js $(WEB_BUILD)/index.wasm $(WEB_BUILD)/index.data

# Serves the site; open the address on a phone on the same network with WEB_HOST=0.0.0.0.
web-run: web
	@echo "fingertip: http://$(WEB_HOST):$(WEB_PORT)/"
	python3 -m http.server --bind $(WEB_HOST) --directory $(WEB_BUILD) $(WEB_PORT)

# The browser test: the site served on a free port, Debian's chromium driven by playwright-core
# (pinned in web/package-lock.json) as a phone. Screenshots go to $(WEB_BUILD)/shots, each game in a
# phone frame to docs/screenshots/web-*.png.
# WEB_TEST_PORT: the port the site is served on; by default one nothing else holds, so two test
# runs on one machine never talk to each other's pages.
WEB_TEST_PORT ?=
web-test: web
	@command -v chromium >/dev/null || { if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q chromium; }
	@node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 18 ? 0 : 1)' || \
	  { echo "web-test: nodejs $$(node --version) is too old: the browser test wants 18 or newer"; exit 1; }
	@[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
	@port="$(WEB_TEST_PORT)"; port=$${port:-$$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}; \
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD) $$port >$(WEB_BUILD)/http.log 2>&1 & server=$$!; \
	trap "kill $$server" EXIT; sleep 1; \
	kill -0 $$server 2>/dev/null || { echo "web-test: cannot serve on port $$port"; cat $(WEB_BUILD)/http.log; exit 1; }; \
	cd web && WEB_URL=http://127.0.0.1:$$port/ SHOTS=$(abspath $(WEB_BUILD))/shots \
	  FRAMED=$(abspath docs/screenshots) node --test browser.test.mjs

# The page's figures beside their anchors, measured in one run (bench/web_figures.mjs): its size,
# the first frame, the knife autoplay's frame rate beside a bare WebGL page's and the game's time a
# frame beside the native release build's (built here as the anchor). WEB_BENCH_ARGS: more options.
WEB_BENCH_ARGS ?=
web-bench: web
	@command -v chromium >/dev/null || { if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q chromium; }
	@[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target fingertip
	node bench/web_figures.mjs --site $(WEB_BUILD) --native $(BUILD)/bin/fingertip $(WEB_BENCH_ARGS)
