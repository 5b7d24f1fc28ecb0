# Everyday tasks. `make run` and `make test` install what they need on Debian, configure and build.
JOBS ?= $(shell nproc)
ARGS ?=
ROUNDS ?= 100
BUILD ?= build
TEST_BUILD ?= build-asan
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev \
           fonts-dejavu-core libpugixml-dev libglm-dev nlohmann-json3-dev libcli11-dev \
           libgtest-dev libgmock-dev googletest libbenchmark-dev zlib1g-dev

.PHONY: deps build run test bench killtest format clean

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

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
