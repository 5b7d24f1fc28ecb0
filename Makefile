# Everyday tasks. `make run` and `make test` install what they need on Debian, configure and build.
JOBS ?= $(shell nproc)
ARGS ?=
ROUNDS ?= 100
BUILD ?= build
TEST_BUILD ?= build-asan
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev \
           fonts-dejavu-core libpugixml-dev libglm-dev nlohmann-json3-dev libcli11-dev \
           libgtest-dev libgmock-dev googletest libbenchmark-dev zlib1g-dev gnuplot-nox

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = StoryXmlFuzz:story_xml StoryTemplateFuzz:story_template PrefsFuzz:prefs SettingsFuzz:settings \
               CommandLineFuzz:command_line

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: deps build run test bench killtest fuzz format clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q $$missing; \
	fi

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./scripts/run.sh $(BUILD)/bin/fingertip $(ARGS)

test: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# Kills a preference-store writer ROUNDS times during its saves and checks every store it leaves.
killtest: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target killtest killtest_writer
	$(BUILD)/bin/killtest --rounds $(ROUNDS)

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

.PHONY: install package
# The program, its resources, the menu entry and the icon under PREFIX (DESTDIR is put in front).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same files, installed to /usr: $(BUILD)/fingertip_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
